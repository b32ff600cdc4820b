// The application object: its name, the stand-in fonts, the icons drawn from SVG, Qt's own
// texts in the program's language, and the error box for an error that escapes an event
// handler anywhere in the program.
#include "opstart.h"
#include "svgicoon.h"
#include "taal.h"
#include "toepassing.h"

#include "venster.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QtTest>

#include <stdexcept>
#include <thread>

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
    void iconenScherpOpElkeSchaal_data();
    void iconenScherpOpElkeSchaal();
    void ontsnapteFoutToontFoutvenster();
    void naDeFoutGaatDeLusDoor();
    void qtsEigenTekstenInDeTaalVanHetProgramma();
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
    // Asked for by the name of a face the system has, so that Qt need not search all faces for
    // the likest one at each new size.
    QVERIFY2(QFontDatabase::families().contains(letter.family(), Qt::CaseInsensitive),
             qPrintable(letter.family()));
    QCOMPARE(letter.family().toLower(), info.family().toLower());
}

void TestToepassing::iconenScherpOpElkeSchaal_data()
{
    QTest::addColumn<QString>("bron");
    QTest::addColumn<double>("verhouding");
    QTest::newRow("STOP at 1") << QStringLiteral(":/pictures/stop.svg") << 1.0;
    QTest::newRow("STOP at 2") << QStringLiteral(":/pictures/stop.svg") << 2.0;
    QTest::newRow("window icon at 1.25") << QStringLiteral(":/pictures/tintavo.svg") << 1.25;
}

// An icon is the SVG drawn straight at the device pixels it is shown at, never a small one
// enlarged; disabled, it is greyed.
void TestToepassing::iconenScherpOpElkeSchaal()
{
    QFETCH(QString, bron);
    QFETCH(double, verhouding);
    const QSize maat(32, 32);
    const QSize pixels = maat * verhouding;

    QSvgRenderer tekening(bron);
    QVERIFY(tekening.isValid());
    QImage verwacht(pixels, QImage::Format_ARGB32_Premultiplied);
    verwacht.fill(Qt::transparent);
    {
        QPainter schilder(&verwacht);
        schilder.setRenderHint(QPainter::Antialiasing);
        QRect doel(QPoint(), tekening.defaultSize().scaled(pixels, Qt::KeepAspectRatio));
        doel.moveCenter(verwacht.rect().center());
        tekening.render(&schilder, doel);
    }
    verwacht.setDevicePixelRatio(verhouding);

    const QIcon icoon = SvgIcoon(bron);
    const QPixmap beeld = icoon.pixmap(maat, verhouding);
    QCOMPARE(beeld.size(), pixels);
    QCOMPARE(beeld.devicePixelRatio(), verhouding);
    QCOMPARE(beeld.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), verwacht);

    const QImage grijs = icoon.pixmap(maat, verhouding, QIcon::Disabled).toImage();
    QCOMPARE(grijs.size(), pixels);
    bool kleur = false;
    for (int y = 0; y < grijs.height(); ++y)
        for (int x = 0; x < grijs.width(); ++x) {
            const QColor c = grijs.pixelColor(x, y);
            kleur = kleur || std::abs(c.red() - c.green()) > 8 || std::abs(c.green() - c.blue()) > 8;
        }
    QVERIFY2(!kleur, "a disabled icon keeps colour");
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

// Qt's own buttons speak Dutch from the start; another language's texts replace them.
void TestToepassing::qtsEigenTekstenInDeTaalVanHetProgramma()
{
    const auto knoppen = [] {
        const QDialogButtonBox doos(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        return QStringList{doos.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')),
                           doos.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'))};
    };
    QCOMPARE(knoppen(), (QStringList{QStringLiteral("Opslaan"), QStringLiteral("Annuleren")}));
    QCOMPARE(ZetTaal(QStringLiteral("pl")), QStringLiteral("pl"));
    QCOMPARE(knoppen(), (QStringList{QStringLiteral("Zachowaj"), QStringLiteral("Anuluj")}));
    ZetTaal(QStringLiteral("en"));
    QCOMPARE(knoppen(), (QStringList{QStringLiteral("Save"), QStringLiteral("Cancel")}));
    ZetTaal(QStringLiteral("nl"));
    QCOMPARE(knoppen(), (QStringList{QStringLiteral("Opslaan"), QStringLiteral("Annuleren")}));
}

int main(int argc, char** argv)
{
    // As the program starts: the fonts' configuration is read beside the application's start,
    // while the first case already measures a text in the stand-in face.
    const std::jthread lettertypen = LeesLettertypenVooruit();
    Toepassing toepassing(argc, argv);
    TestToepassing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toepassing.moc"
