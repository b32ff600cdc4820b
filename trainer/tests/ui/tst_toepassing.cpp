// The application object: its name, the stand-in fonts, and the error box for an error that
// escapes an event handler anywhere in the program.
#include "toepassing.h"

#include "venster.h"

#include <QFontInfo>
#include <QtTest>

#include <stdexcept>

using namespace tintavo;
using namespace tintavo::test;

namespace {

// Fails on every user event it gets; counts the rest.
class Stoorzender final : public QObject {
public:
    int gekregen = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Onverwachte toestand");
        if (e->type() == QEvent::Type(QEvent::User + 1)) {
            ++gekregen;
            return true;
        }
        return QObject::event(e);
    }
};

} // namespace

class TestToepassing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void naamEnLetters();
    void ontsnapteFoutToontFoutvenster();
    void naDeFoutGaatDeLusDoor();
};

void TestToepassing::naamEnLetters()
{
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("tintavo"));
    QStringList vervangers = QFont::substitutes(QString::fromLatin1(VensterLetter));
    for (QString& v : vervangers)
        v = v.toLower(); // Qt keeps font names in lower case
    QCOMPARE(vervangers, (QStringList{QStringLiteral("liberation sans"), QStringLiteral("dejavu sans")}));
    const QFont letter = Letter(33, true);
    QCOMPARE(letter.pixelSize(), 33);
    QVERIFY(letter.bold());
    // Whatever face stands in, it is one of the two and has the pixel height asked for.
    const QFontInfo info(letter);
    QVERIFY2(info.family() == QLatin1String("Liberation Sans")
                 || info.family() == QLatin1String("DejaVu Sans"),
             qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), 33);
}

void TestToepassing::ontsnapteFoutToontFoutvenster()
{
    Stoorzender zender;
    Doosvanger doos;
    QEvent e(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&zender, &e), false);
    QCOMPARE(doos.aantal, 1);
    QCOMPARE(doos.titel, QStringLiteral("tintavo"));
    QCOMPARE(doos.tekst, QStringLiteral("Onverwachte toestand"));
    QCOMPARE(doos.icoon, QMessageBox::Critical);
    QCOMPARE(doos.knoppen, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestToepassing::naDeFoutGaatDeLusDoor()
{
    Stoorzender zender;
    Doosvanger doos;
    QCoreApplication::postEvent(&zender, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&zender, new QEvent(QEvent::Type(QEvent::User + 1)));
    QTRY_COMPARE(zender.gekregen, 1);
    QCOMPARE(doos.aantal, 1);
}

int main(int argc, char** argv)
{
    Toepassing toepassing(argc, argv);
    TestToepassing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toepassing.moc"
