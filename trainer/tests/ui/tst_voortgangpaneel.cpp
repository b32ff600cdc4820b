// The adult's view and the choice of who plays, in the real window over a real record file:
// what the view says (read back as assistive technology reads it), the export line by line
// and its save dialog, forgetting and removing only after "Ja", what the view says about a
// damaged file, and children's names: long ones shown whole (also drawn smaller, as on a
// small screen), too long ones refused with their length.
#include "groepspaneel.h"
#include "kinderen.h"
#include "kindkeuze.h"
#include "kindwissel.h"
#include "opslag.h"
#include "passend.h"
#include "schaalvenster.h"
#include "tekens.h"
#include "toepassing.h"
#include "venster.h"
#include "voorkeuren.h"
#include "voortgangantwoorden.h"
#include "voortgangbeheer.h"
#include "voortgangpaneel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace tintavo;
using namespace tintavo::test;

namespace {

// tijd `dagenGeleden` days ago, a second apart per `n`.
std::string Tijd(int dagenGeleden, int n)
{
    return QDateTime::currentDateTimeUtc()
        .addDays(-dagenGeleden)
        .addSecs(n - 3600)
        .toString(Qt::ISODateWithMs)
        .toStdString();
}

void Rij(Opslag& opslag, const char* kind, int dagenGeleden, int n, const char* gevraagd, const char* gekozen)
{
    AntwoordRij r;
    r.tijd = Tijd(dagenGeleden, n);
    r.kind = kind;
    r.modus = "Aanwijzen";
    r.gevraagd = gevraagd;
    r.gekozen = gekozen;
    r.goed = std::string(gevraagd) == gekozen;
    opslag.Schrijf(r);
}

QString Toegankelijk(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

// Whether nothing is drawn in a band along the left and right edge of button `knop`, inside its
// border, in `beeld` of it: a text cut by the button's edges runs through it.
bool RandenLeeg(const QImage& beeld, const QWidget* knop)
{
    const double schaal = static_cast<double>(beeld.width()) / knop->width();
    const int breedte = knop->width();
    const int hoogte = knop->height();
    for (const int links : {6, breedte - 10}) {
        const QRect band(qRound(links * schaal), qRound(hoogte / 4 * schaal), qRound(4 * schaal),
                         qRound(hoogte / 2 * schaal));
        const QRgb vlak = beeld.pixel(band.topLeft());
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (beeld.pixel(x, y) != vlak)
                    return false;
    }
    return true;
}

// Two names of LangsteKindnaam characters that differ only in the last, the children beside
// them, and the scale the window is drawn at: 1, or 0.75 as on a screen of 1024 x 600.
void LangeNamen()
{
    QTest::addColumn<QString>("eerste");
    QTest::addColumn<QString>("tweede");
    QTest::addColumn<int>("anderen");
    QTest::addColumn<double>("schaal");
    const QString w29(29, QLatin1Char('W'));
    const QString naam = QStringLiteral("Zoë 👍🏽 Ångström-Dvořák van Smi");
    for (const double schaal : {1.0, 0.75}) {
        const auto rij = [schaal](const char* wat) -> QTestData& {
            return QTest::addRow("%s, at %g", wat, schaal);
        };
        rij("a long Dutch name") << QStringLiteral("Anne-Marie van den Heuvel-Smit")
                                 << QStringLiteral("Anne-Marie van den Heuvel-Smid") << 1 << schaal;
        rij("30 wide letters") << w29 + QLatin1Char('M') << w29 + QLatin1Char('N') << 1 << schaal;
        rij("30 wide letters among 12 children")
            << w29 + QLatin1Char('M') << w29 + QLatin1Char('N') << 11 << schaal;
        rij("accents typed both ways and an emoji")
            << naam + QStringLiteral("e\u0301") << naam + QStringLiteral("e\u0300") << 5 << schaal;
    }
}

// Types `tekst` into the widget with the focus, one key press per code point, as a keyboard
// sends an emoji: one press with the whole character as its text.
void TypTekens(const QString& tekst)
{
    for (const char32_t teken : tekst.toUcs4())
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                            QString::fromUcs4(&teken, 1), Qt::NoModifier);
}

QStringList MetAnderen(const QString& eerste, int anderen)
{
    QStringList namen{eerste};
    for (int i = 0; i < anderen; ++i)
        namen << QStringLiteral("Kind %1").arg(i + 2);
    return namen;
}

// Whether a widget that shows a name draws the whole of its text inside itself, by the metrics
// of the font it draws in.
template <typename W> bool HeelIn(const W* w, const QString& tekst)
{
    const Passend getekend = w->Getekend();
    const QRect vak = w->Vak();
    return w->rect().contains(vak)
           && vak.contains(QFontMetrics(getekend.letter).boundingRect(vak, getekend.vlaggen, tekst));
}

bool HeelZichtbaar(const QWidget* w)
{
    if (const auto* label = qobject_cast<const Passendlabel*>(w))
        return HeelIn(label, label->text());
    if (const auto* knop = qobject_cast<const Passendeknop*>(w))
        return HeelIn(knop, knop->text());
    if (const auto* keuze = qobject_cast<const Passendekeuze*>(w))
        return HeelIn(keuze, keuze->currentText());
    if (const auto* knop = qobject_cast<const Kindknop*>(w))
        return HeelIn(knop, knop->text());
    return false;
}

} // namespace

class TestVoortgangpaneel : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_map;
    std::unique_ptr<Opslag> m_opslag;
    std::unique_ptr<Voorkeuren> m_voorkeuren;
    std::unique_ptr<VoortgangAntwoorden> m_antwoorden;
    std::unique_ptr<Voortgangbeheer> m_beheer;
    std::unique_ptr<VensterOpstelling> o;
    // The window drawn smaller, as on a small screen; none at scale 1.
    std::unique_ptr<Schaalvenster> m_klein;

    QString Pad() const { return m_map.filePath(QStringLiteral("voortgang.db")); }

    // The window over the record, as main builds it; the file opened as after the first frame.
    void Start(const QStringList& kinderen)
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tintavo"),
                  QStringLiteral("tintavo"))
            .setValue(QStringLiteral("voortgang/kinderen"), kinderen);
        m_opslag = std::make_unique<Opslag>(Pad().toStdString());
        m_voorkeuren = std::make_unique<Voorkeuren>();
        m_antwoorden = std::make_unique<VoortgangAntwoorden>(*m_opslag, *m_voorkeuren);
        m_beheer = std::make_unique<Voortgangbeheer>(*m_opslag, *m_antwoorden, *m_voorkeuren);
        o = std::make_unique<VensterOpstelling>();
        o->trainer.ZetAntwoorden(m_antwoorden.get());
        o->venster.ZetVoortgang(*m_beheer);
        o->venster.show();
        QVERIFY(QTest::qWaitForWindowActive(&o->venster));
        m_opslag->Open();
        m_antwoorden->Laad();
        m_opslag->Wacht();
    }

    void OpenVoortgang()
    {
        o->Klik(QStringLiteral("MenuKnopKleuren"));
        QVERIFY(o->Zichtbaar(QStringLiteral("VoortgangKnop")));
        o->Klik(QStringLiteral("VoortgangKnop"));
        QVERIFY(o->Zichtbaar(QStringLiteral("Voortgangpaneel")));
        WachtOpCijfers();
    }

    // The view's figures come when the record has read them.
    void WachtOpCijfers()
    {
        QTRY_VERIFY_WITH_TIMEOUT(o->venster.findChild<Voortgangpaneel*>()->Actueel(), 20000);
    }

    void KiesKind(const QString& naam)
    {
        auto* keuze = o->Bediening<QComboBox>(QStringLiteral("KindKeuze"));
        keuze->setCurrentIndex(keuze->findText(naam));
        WachtOpCijfers();
    }

    // The window from now on drawn at `schaal`, through the view a small screen shows it in.
    void Verklein(double schaal)
    {
        if (schaal >= 1)
            return;
        m_klein = std::make_unique<Schaalvenster>(&o->venster, schaal);
        m_klein->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_klein.get()));
    }

    // What widget `w` shows on the screen, at the window's scale.
    QImage Beeld(QWidget* w) const
    {
        if (!m_klein)
            return w->grab().toImage();
        const QRectF plek(w->mapTo(&o->venster, QPoint()), w->size());
        return m_klein->grab(m_klein->mapFromScene(plek).boundingRect()).toImage();
    }

    QString Tekst(const char* naam) const { return o->Bediening<QLabel>(QString::fromLatin1(naam))->text(); }

    int Rijen(const char* kind) const { return static_cast<int>(m_opslag->Rijen(kind).size()); }

    // The children who play, as the settings keep them.
    QStringList Kinderen() const
    {
        QStringList namen;
        for (const std::string& naam : m_beheer->Namen())
            namen << QString::fromStdString(naam);
        return namen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_map.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           m_map.filePath(QStringLiteral("config")));
    }

    void cleanup()
    {
        m_klein.reset();
        o.reset();
        m_beheer.reset();
        m_antwoorden.reset();
        m_voorkeuren.reset();
        m_opslag.reset();
        QFile::remove(Pad());
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tintavo"),
                  QStringLiteral("tintavo"))
            .clear();
    }

    // With two children a choice covers the board; the one chosen is who the answers are of.
    void tweeKinderenKiezenWieSpeelt()
    {
        Start({QStringLiteral("Noor"), QStringLiteral("Daan")});
        QVERIFY(o->Zichtbaar(QStringLiteral("Kindkeuze")));
        QCOMPARE(o->Bediening<QPushButton>(QStringLiteral("KindKnop2"))->text(), QStringLiteral("Daan"));
        QCOMPARE(QApplication::focusWidget(), o->Bediening(QStringLiteral("KindKnop1")));
        o->Klik(QStringLiteral("KindKnop2"));
        QTRY_VERIFY(!o->venster.findChild<QWidget*>(QStringLiteral("Kindkeuze")));

        o->Klik(QStringLiteral("MenuKnopAanwijzen"));
        o->Klik(QStringLiteral("KiesKnop"));
        const int tegel = ThuisTegel(o->trainer.toestand().KleurNummer);
        o->Klik(QStringLiteral("Shape%1").arg(tegel));
        m_opslag->Wacht();
        const auto rijen = m_opslag->Rijen("Daan");
        QCOMPARE(rijen.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(rijen[0].gevraagd), Naam(o->trainer.toestand().KleurNummer));
        QVERIFY(rijen[0].goed);
        QCOMPARE(Rijen("Noor"), 0);
    }

    // Every button shows its whole name, so that two children whose names differ only at the
    // end look different: on a large screen and, drawn smaller, on a small one.
    void langeNamenHeelOpDeKnoppen_data() { LangeNamen(); }

    void langeNamenHeelOpDeKnoppen()
    {
        QFETCH(QString, eerste);
        QFETCH(QString, tweede);
        QFETCH(int, anderen);
        QFETCH(double, schaal);
        QCOMPARE(AantalTekens(Tekens(eerste.toStdString())), LangsteKindnaam);
        QImage beelden[2];
        for (int i = 0; i < 2; ++i) {
            Start(MetAnderen(i == 0 ? eerste : tweede, anderen));
            Verklein(schaal);
            auto* knop = o->Bediening<QPushButton>(QStringLiteral("KindKnop1"));
            QCOMPARE(knop->text(), i == 0 ? eerste : tweede);
            QVERIFY(HeelZichtbaar(knop));
            beelden[i] = Beeld(knop);
            QVERIFY2(RandenLeeg(beelden[i], knop), "the name runs over the button's edges");
            cleanup();
        }
        QVERIFY(beelden[0] != beelden[1]);
    }

    // The view shows the chosen child's whole name: in its title, the list of children, who
    // plays, and the question before forgetting.
    void langeNamenHeelInHetOverzicht_data() { LangeNamen(); }

    void langeNamenHeelInHetOverzicht()
    {
        QFETCH(QString, eerste);
        QFETCH(QString, tweede);
        QFETCH(int, anderen);
        QFETCH(double, schaal);
        Start(MetAnderen(eerste, anderen) << tweede);
        o->Klik(QStringLiteral("KindKnop1"));
        OpenVoortgang();
        // Drawn smaller, the window takes its presses through the view: the buttons are
        // pressed here as a keyboard would.
        Verklein(schaal);
        const auto druk = [this](const char* knop) {
            o->Bediening<QPushButton>(QString::fromLatin1(knop))->click();
        };
        const QStringList namen{QStringLiteral("VoortgangTitel"), QStringLiteral("KindKeuze"),
                                QStringLiteral("NuSpeelt"), QStringLiteral("Vraag")};
        QList<QImage> beelden[2];
        for (int i = 0; i < 2; ++i) {
            KiesKind(i == 0 ? eerste : tweede);
            druk("KindSpeelt");
            druk("AllesVergeten");
            for (const QString& naam : namen) {
                beelden[i] << Beeld(o->Bediening(naam));
                QVERIFY2(HeelZichtbaar(o->Bediening(naam)), qPrintable(naam));
            }
            druk("Nee");
        }
        for (int n = 0; n < namen.size(); ++n)
            QVERIFY2(beelden[0][n] != beelden[1][n], qPrintable(namen[n]));

        // The list, opened, is as wide as the longest name.
        auto* keuze = o->Bediening<QComboBox>(QStringLiteral("KindKeuze"));
        keuze->showPopup();
        QAbstractItemView* lijst = keuze->view();
        QTRY_VERIFY(lijst->isVisible());
        for (const QString& naam : {eerste, tweede})
            QVERIFY(lijst->viewport()->width() > QFontMetrics(lijst->font()).horizontalAdvance(naam));
        keuze->hidePopup();
    }

    // A name is kept whole or refused with the reason: one too long is not cut to a shorter
    // name, nor taken for a child's name that shorter form is.
    void hetNaamveldKnipNiet_data()
    {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QStringList>("kinderen");
        const QString dertig = QStringLiteral("Anne-Marie van den Heuvel-Smit");
        const QString eenendertig = dertig + QLatin1Char('s');
        const QString teLang = QStringLiteral("Een naam heeft ten hoogste 30 tekens; deze heeft er 31.");
        const QString emoji = QString(29, QLatin1Char('a')) + QStringLiteral("😀");
        QTest::newRow("a new child of 31 characters")
            << "KindNieuw" << eenendertig << teLang << QStringList{dertig};
        QTest::newRow("renamed to 31 characters")
            << "KindHernoem" << eenendertig << teLang << QStringList{dertig};
        QTest::newRow("31 with an emoji last")
            << "KindNieuw" << QLatin1Char('a') + emoji << teLang << QStringList{dertig};
        QTest::newRow("30 with an emoji last, kept whole")
            << "KindNieuw" << emoji << QString() << QStringList{dertig, emoji};
        QTest::newRow("renamed to 30 with an emoji last, kept whole")
            << "KindHernoem" << emoji << QString() << QStringList{emoji};
        QTest::newRow("in use") << "KindNieuw" << dertig.toUpper()
                                << QStringLiteral("Typ eerst een naam die nog niet gebruikt wordt.")
                                << QStringList{dertig};
    }

    void hetNaamveldKnipNiet()
    {
        QFETCH(QString, knop);
        QFETCH(QString, getypt);
        QFETCH(QString, melding);
        QFETCH(QStringList, kinderen);
        const QString dertig = QStringLiteral("Anne-Marie van den Heuvel-Smit");
        Start({dertig});
        Rij(*m_opslag, "Anne-Marie van den Heuvel-Smit", 1, 0, "Rood", "Rood");
        m_opslag->Wacht();
        OpenVoortgang();
        o->Bediening(QStringLiteral("KindNaam"))->setFocus();
        TypTekens(getypt);
        o->Klik(knop);
        QCOMPARE(Tekst("VoortgangMelding"), melding);
        QCOMPARE(Kinderen(), kinderen);
        // The answers go with the name as kept, and the settings read it back the same.
        const std::string hernoemd = kinderen.constFirst().toStdString();
        QCOMPARE(Rijen(hernoemd.c_str()), 1);
        QCOMPARE(QString::fromStdString(Voorkeuren().Kinderen().front()), kinderen.constFirst());
    }

    void eenKindSpeeltMeteen()
    {
        Start({});
        QVERIFY(!o->venster.findChild<QWidget*>(QStringLiteral("Kindkeuze")));
        QCOMPARE(m_antwoorden->Kind(), std::string("Kind"));
    }

    void hetOverzichtZegtWatHetKindKent()
    {
        Start({QStringLiteral("Noor"), QStringLiteral("Daan")});
        o->Klik(QStringLiteral("KindKnop1"));
        Rij(*m_opslag, "Noor", 20, 0, "Rood", "Rood");
        Rij(*m_opslag, "Noor", 2, 1, "Rood", "Rood");
        Rij(*m_opslag, "Noor", 1, 2, "Rood", "Rood");
        for (int n = 0; n < 4; ++n)
            Rij(*m_opslag, "Noor", 1, 10 + n, "Paars", "Donker blauw");
        Rij(*m_opslag, "Noor", 1, 20, "Paars", "Paars");
        Rij(*m_opslag, "Daan", 1, 0, "Wit", "Zwart");
        m_opslag->Wacht();

        OpenVoortgang();
        QCOMPARE(Tekst("VoortgangTitel"), QStringLiteral("Wat kent Noor?"));
        QCOMPARE(
            Toegankelijk(o->Bediening(QStringLiteral("Kleur7"))),
            QStringLiteral("Rood: kent de kleur. Laatste 7 dagen 2 van 2 goed, in totaal 3 van 3 goed."));
        QCOMPARE(
            Toegankelijk(o->Bediening(QStringLiteral("Kleur22"))),
            QStringLiteral("Paars: nog niet zeker. Laatste 7 dagen 1 van 5 goed, in totaal 1 van 5 goed."));
        QCOMPARE(Toegankelijk(o->Bediening(QStringLiteral("Kleur1"))),
                 QStringLiteral("Wit: nog niet gevraagd."));
        // Every colour in use has its place; with all boxes checked, all 26.  Under each
        // square its Dutch name, whole: "Donker geel" is not to be told from "Geel" by a tooltip.
        const auto kleuren =
            o->Bediening(QStringLiteral("Kleuren"))->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(kleuren.size(), 26);
        for (int k = 1; k <= AantalKleuren; ++k) {
            auto* staaf = o->Bediening(QStringLiteral("Kleur%1").arg(k));
            auto* naam = staaf->findChild<QLabel*>(QStringLiteral("Naam%1").arg(k));
            QVERIFY(naam && naam->isVisible());
            QCOMPARE(naam->text(), Naam(k));
            QVERIFY(staaf->rect().contains(naam->geometry()));
            QVERIFY2(naam->heightForWidth(naam->width()) <= naam->height(), qPrintable(naam->text()));
            const QFontMetrics maat(naam->font());
            for (const QString& woord : naam->text().split(QLatin1Char(' ')))
                QVERIFY2(maat.horizontalAdvance(woord) <= naam->width(), qPrintable(woord));
        }
        QVERIFY(Tekst("Verwisselingen").contains(QStringLiteral("Donker blauw gekozen voor Paars: 4x")));
        const QString gisteren =
            QDateTime::currentDateTimeUtc().addSecs(-3600).addDays(-1).toLocalTime().date().toString(
                QStringLiteral("dd-MM-yyyy"));
        QVERIFY2(Tekst("Dagen").contains(QStringLiteral("%1: 2 goed, 4 fout").arg(gisteren)),
                 qPrintable(Tekst("Dagen")));
        QCOMPARE(Tekst("VoortgangMelding"), QString());

        KiesKind(QStringLiteral("Daan"));
        QCOMPARE(Tekst("VoortgangTitel"), QStringLiteral("Wat kent Daan?"));
        QVERIFY(Tekst("Verwisselingen").contains(QStringLiteral("Zwart gekozen voor Wit: 1x")));

        o->Klik(QStringLiteral("VoortgangSluiten"));
        QVERIFY(!o->Zichtbaar(QStringLiteral("Voortgangpaneel")));
    }

    // A record slow to read (a big file, or one that another program holds): the view is
    // there at once and says that it reads; the figures follow when they come.
    void deWeergaveWachtNietOpDeOpslag()
    {
        FakeVoortgang voortgang;
        FakeVoortgangkeuzes keuzes;
        VoortgangAntwoorden antwoorden(voortgang, keuzes);
        Voortgangbeheer beheer(voortgang, antwoorden, keuzes);
        voortgang.Schrijf({0, Tijd(1, 0), "Kind", "Aanwijzen", "Rood", "Rood", true, {}});
        voortgang.ophouden = true;
        Voortgangpaneel paneel(
            beheer, [] { return std::vector<int>{7}; }, nullptr);
        paneel.Toon();
        QVERIFY(paneel.isVisible());
        QCOMPARE(paneel.findChild<QLabel*>(QStringLiteral("VoortgangTitel"))->text(),
                 QStringLiteral("Wat kent Kind?"));
        auto* lezen = paneel.findChild<QLabel*>(QStringLiteral("VoortgangLezen"));
        QVERIFY(lezen->isVisible());
        QCOMPARE(lezen->text(), QStringLiteral("De antwoorden worden gelezen."));
        QVERIFY(!paneel.findChild<QWidget*>(QStringLiteral("Kleur7")));
        QVERIFY(!paneel.Actueel());

        voortgang.LaatLezen();
        QTRY_VERIFY(paneel.Actueel());
        QVERIFY(!lezen->isVisible());
        QCOMPARE(
            Toegankelijk(paneel.findChild<QWidget*>(QStringLiteral("Kleur7"))),
            QStringLiteral("Rood: nog niet zeker. Laatste 7 dagen 1 van 1 goed, in totaal 1 van 1 goed."));
    }

    // While the view is open the record's word changes (answers wait for a lock, then are
    // written): the view says so without being opened again, and reads its figures afresh.
    void deWeergaveVolgtWatDeOpslagZegt()
    {
        FakeVoortgang voortgang;
        FakeVoortgangkeuzes keuzes;
        VoortgangAntwoorden antwoorden(voortgang, keuzes);
        Voortgangbeheer beheer(voortgang, antwoorden, keuzes);
        Voortgangpaneel paneel(
            beheer, [] { return std::vector<int>{7}; }, nullptr);
        paneel.Toon();
        QTRY_VERIFY(paneel.Actueel());
        auto* melding = paneel.findChild<QLabel*>(QStringLiteral("VoortgangMelding"));
        QCOMPARE(melding->text(), QString());

        voortgang.stand.melding = "3 antwoorden wachten nog om bewaard te worden.";
        voortgang.stand.wachtend = 3;
        QTRY_COMPARE(melding->text(), QStringLiteral("3 antwoorden wachten nog om bewaard te worden."));

        voortgang.Schrijf({0, Tijd(1, 0), "Kind", "Aanwijzen", "Rood", "Rood", true, {}});
        voortgang.stand.melding.clear();
        voortgang.stand.wachtend = 0;
        QTRY_COMPARE(melding->text(), QString());
        QTRY_VERIFY(paneel.Actueel());
        QVERIFY(Toegankelijk(paneel.findChild<QWidget*>(QStringLiteral("Kleur7")))
                    .endsWith(QStringLiteral("in totaal 1 van 1 goed.")));
    }

    void deGedeeldeOpslagNeemtEenRegelZonderWachtwoord()
    {
        FakeVoortgang voortgang;
        FakeVoortgangkeuzes keuzes;
        VoortgangAntwoorden antwoorden(voortgang, keuzes);
        Voortgangbeheer beheer(voortgang, antwoorden, keuzes);
        Voortgangpaneel paneel(
            beheer, [] { return std::vector<int>{7}; }, nullptr);
        paneel.Toon();
        auto* knop = paneel.findChild<QPushButton*>(QStringLiteral("GedeeldeOpslagKnop"));
        QVERIFY(knop->isVisible());
        QTest::mouseClick(knop, Qt::LeftButton);
        auto* veld = paneel.findChild<QLineEdit*>(QStringLiteral("GedeeldeRegel"));
        auto* stand = paneel.findChild<QLabel*>(QStringLiteral("GedeeldeStand"));
        QVERIFY(veld->isVisible());
        QCOMPARE(paneel.focusWidget(), veld);
        QCOMPARE(Toegankelijk(veld), QStringLiteral("Gedeelde opslag"));
        QVERIFY(stand->text().startsWith(QStringLiteral("Er is geen gedeelde opslag")));

        // A password in the line is refused: it belongs in ~/.pgpass, never in the settings.
        QTest::keyClicks(veld,
                         QStringLiteral("host=school dbname=tintavo user=tintavo_computer password=geheim"));
        QTest::keyClick(veld, Qt::Key_Return);
        QVERIFY(stand->text().startsWith(QStringLiteral("Een wachtwoord hoort niet in deze regel")));
        QCOMPARE(keuzes.gedeeldeOpslag, std::string());
        veld->clear();
        QTest::keyClicks(veld, QStringLiteral("host='school"));
        QTest::mouseClick(paneel.findChild<QPushButton*>(QStringLiteral("GedeeldBewaren")), Qt::LeftButton);
        QVERIFY(
            stand->text().startsWith(QStringLiteral("De regel voor de gedeelde opslag is niet te lezen")));
        QCOMPARE(keuzes.gedeeldeOpslag, std::string());

        veld->clear();
        QTest::keyClicks(veld, QStringLiteral("  host=school dbname=tintavo user=tintavo_computer "));
        QTest::mouseClick(paneel.findChild<QPushButton*>(QStringLiteral("GedeeldBewaren")), Qt::LeftButton);
        QCOMPARE(keuzes.gedeeldeOpslag, std::string("host=school dbname=tintavo user=tintavo_computer"));
        QCOMPARE(stand->text(), QStringLiteral("Tintavo maakt verbinding met de gedeelde opslag."));
        // What the record then says shows while the view is open.
        voortgang.stand.gedeeld = tintavo::VoortgangStand::Gedeeld::NietBereikt;
        voortgang.stand.melding = "De gedeelde opslag is sinds 10:04 niet bereikt.";
        QTRY_COMPARE(stand->text(), QStringLiteral("De gedeelde opslag is sinds 10:04 niet bereikt."));
        voortgang.stand.gedeeld = tintavo::VoortgangStand::Gedeeld::Bereikt;
        voortgang.stand.melding.clear();
        QTRY_VERIFY(stand->text().startsWith(QStringLiteral("De gedeelde opslag is bereikt")));
    }

    void exportRegelVoorRegel()
    {
        Start({QStringLiteral("Noor, groep 2")});
        Rij(*m_opslag, "Noor, groep 2", 1, 0, "Licht geel", "Licht geel");
        Rij(*m_opslag, "Noor, groep 2", 1, 1, "Oranje", "Donker oranje");
        m_opslag->Wacht();
        const auto rijen = m_opslag->Rijen("Noor, groep 2");
        OpenVoortgang();
        const QString csv = m_map.filePath(QStringLiteral("noor.csv"));
        auto* paneel = o->venster.findChild<Voortgangpaneel*>();
        QSignalSpy geexporteerd(paneel, &Voortgangpaneel::Geexporteerd);
        paneel->Exporteer(csv);
        QTRY_COMPARE_WITH_TIMEOUT(geexporteerd.count(), 1, 20000);
        QVERIFY(geexporteerd.at(0).at(0).toBool());
        QCOMPARE(Tekst("VoortgangMelding"),
                 QStringLiteral("De antwoorden van Noor, groep 2 staan in \"%1\".").arg(csv));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList regels = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(regels,
                 QStringList({QStringLiteral("id,tijd,kind,modus,gevraagd,gekozen,goed"),
                              QStringLiteral("%1,%2,\"Noor, groep 2\",Aanwijzen,Licht geel,Licht geel,1")
                                  .arg(rijen[0].id)
                                  .arg(QString::fromStdString(rijen[0].tijd)),
                              QStringLiteral("%1,%2,\"Noor, groep 2\",Aanwijzen,Oranje,Donker oranje,0")
                                  .arg(rijen[1].id)
                                  .arg(QString::fromStdString(rijen[1].tijd)),
                              QString()}));
    }

    // "Exporteren" asks where in Qt's own save dialog, in Dutch, and offers the child's name as
    // a tidy file name.
    void exporterenVraagtInHetNederlandsNaarEenNetteNaam()
    {
        Start({QStringLiteral("O'Brien, Jr.")});
        OpenVoortgang();
        QString bestand, opslaan, annuleren, naamLabel;
        QTimer kijk;
        QDeadlineTimer deadline(20'000);
        connect(&kijk, &QTimer::timeout, this, [&] {
            auto* dialoog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialoog && !deadline.hasExpired())
                return;
            kijk.stop();
            if (!dialoog)
                return;
            bestand = dialoog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            naamLabel = dialoog->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text();
            auto* knoppen = dialoog->findChild<QDialogButtonBox*>();
            opslaan = knoppen->button(QDialogButtonBox::Save)->text();
            annuleren = knoppen->button(QDialogButtonBox::Cancel)->text();
            dialoog->reject();
        });
        kijk.start(10);
        o->Klik(QStringLiteral("Exporteren"));
        QTRY_VERIFY_WITH_TIMEOUT(!kijk.isActive(), 20'000);
        QCOMPARE(bestand, QStringLiteral("O'Brien, Jr.csv"));
        QCOMPARE(opslaan.remove(QLatin1Char('&')), QStringLiteral("Opslaan"));
        QCOMPARE(annuleren.remove(QLatin1Char('&')), QStringLiteral("Annuleren"));
        QCOMPARE(naamLabel.remove(QLatin1Char('&')), QStringLiteral("Bestandsnaam:"));
        QCOMPARE(Tekst("VoortgangMelding"), QString()); // nothing saved, nothing said
    }

    void allesVergetenVraagtEerst()
    {
        Start({QStringLiteral("Noor"), QStringLiteral("Daan")});
        o->Klik(QStringLiteral("KindKnop1"));
        Rij(*m_opslag, "Noor", 1, 0, "Rood", "Rood");
        Rij(*m_opslag, "Daan", 1, 0, "Rood", "Rood");
        m_opslag->Wacht();
        OpenVoortgang();
        o->Klik(QStringLiteral("AllesVergeten"));
        QVERIFY(o->Zichtbaar(QStringLiteral("Bevestiging")));
        QCOMPARE(Tekst("Vraag"), QStringLiteral("Alle antwoorden van Noor vergeten?"));
        o->Klik(QStringLiteral("Nee"));
        QCOMPARE(Rijen("Noor"), 1);
        o->Klik(QStringLiteral("AllesVergeten"));
        o->Klik(QStringLiteral("Ja"));
        WachtOpCijfers();
        QCOMPARE(Rijen("Noor"), 0);
        QCOMPARE(Rijen("Daan"), 1);
        QVERIFY(Toegankelijk(o->Bediening(QStringLiteral("Kleur7")))
                    .endsWith(QStringLiteral("nog niet gevraagd.")));

        // Removing Daan asks too, and takes his answers with him.
        KiesKind(QStringLiteral("Daan"));
        o->Klik(QStringLiteral("KindWeg"));
        QCOMPARE(Tekst("Vraag"), QStringLiteral("Daan verwijderen, met alle antwoorden?"));
        o->Klik(QStringLiteral("Ja"));
        QCOMPARE(Rijen("Daan"), 0);
        QCOMPARE(Kinderen(), QStringList{QStringLiteral("Noor")});
        QVERIFY(!o->Bediening(QStringLiteral("KindWeg"))->isEnabled()); // someone always plays
    }

    void kinderenToevoegenEnHernoemen()
    {
        Start({});
        Rij(*m_opslag, "Kind", 1, 0, "Rood", "Rood");
        m_opslag->Wacht();
        OpenVoortgang();
        o->Bediening(QStringLiteral("KindNaam"))->setFocus();
        o->Typ(QStringLiteral("Noor"));
        o->Klik(QStringLiteral("KindHernoem"));
        QCOMPARE(Kinderen(), QStringList{QStringLiteral("Noor")});
        QCOMPARE(Rijen("Noor"), 1);
        QCOMPARE(m_antwoorden->Kind(), std::string("Noor"));
        QCOMPARE(Tekst("VoortgangTitel"), QStringLiteral("Wat kent Noor?"));

        o->Bediening(QStringLiteral("KindNaam"))->setFocus();
        o->Typ(QStringLiteral("noor"));
        o->Klik(QStringLiteral("KindNieuw"));
        QCOMPARE(Kinderen().size(), 1); // the same name twice would mix two children
        QVERIFY(!Tekst("VoortgangMelding").isEmpty());
        o->Bediening<QLineEdit>(QStringLiteral("KindNaam"))->clear();
        o->Bediening(QStringLiteral("KindNaam"))->setFocus();
        o->Typ(QStringLiteral("Daan"));
        o->Klik(QStringLiteral("KindNieuw"));
        QCOMPARE(Kinderen(), QStringList({QStringLiteral("Noor"), QStringLiteral("Daan")}));
    }

    // Children named before have pictures as soon as the program starts; the adult gives one
    // another free picture, and the one it had is free again for a new child.
    void eenAnderPlaatjeKiezen()
    {
        Start({QStringLiteral("Noor"), QStringLiteral("Daan")});
        // Nothing is written at start; each child has the picture the rule gives it.
        QVERIFY(m_voorkeuren->Plaatjes().empty());
        const auto plaatjes = m_beheer->Plaatjes();
        QCOMPARE(plaatjes, (std::map<std::string, std::string>{{"Noor", "leeuw"}, {"Daan", "boot"}}));
        QCOMPARE(o->Bediening<Kindknop>(QStringLiteral("KindKnop2"))->Plaatje(), QStringLiteral("boot"));
        o->Klik(QStringLiteral("KindKnop1"));
        OpenVoortgang();
        auto* keuze = o->Bediening<QComboBox>(QStringLiteral("PlaatjeKeuze"));
        QCOMPARE(keuze->itemData(0).toString(), QStringLiteral("leeuw"));
        QCOMPARE(keuze->itemText(0), QStringLiteral("Leeuw"));
        QCOMPARE(keuze->findData(QStringLiteral("boot")), -1); // Daan's
        QCOMPARE(keuze->itemData(1).toString(), QStringLiteral("appel"));
        keuze->setFocus();
        QTest::keyClick(keuze, Qt::Key_Down);
        QCOMPARE(m_voorkeuren->Plaatjes().at("Noor"), std::string("appel"));
        QCOMPARE(keuze->itemData(0).toString(), QStringLiteral("appel"));
        QVERIFY(keuze->findData(QStringLiteral("leeuw")) > 0);

        o->Bediening(QStringLiteral("KindNaam"))->setFocus();
        o->Typ(QStringLiteral("Sem"));
        o->Klik(QStringLiteral("KindNieuw"));
        QCOMPARE(m_voorkeuren->Plaatjes().at("Sem"), std::string("leeuw"));
    }

    // The child switch in the bottom-left corner: the child who plays by its picture, and a click
    // on it shows "Wie speelt er?" again.
    void kindwisselToontDeKeuzeWeer()
    {
        Start({QStringLiteral("Noor"), QStringLiteral("Daan")});
        o->Klik(QStringLiteral("KindKnop1"));
        QTRY_VERIFY(!o->venster.findChild<QWidget*>(QStringLiteral("Kindkeuze")));
        auto* wissel = o->Bediening<Kindwissel>(QStringLiteral("Kindwissel"));
        QVERIFY(wissel->isVisible());
        QCOMPARE(wissel->Plaatje(), QStringLiteral("leeuw"));
        QCOMPARE(wissel->accessibleName(), QStringLiteral("Noor"));
        // Left of every tile (the home rows begin at 120, a scattered board at 91), at the bottom.
        QVERIFY(wissel->geometry().right() < 91);
        QVERIFY(wissel->geometry().bottom() < o->venster.height());
        QVERIFY(wissel->geometry().bottom() > o->venster.height() - 30);
        o->Klik(QStringLiteral("Kindwissel"));
        QVERIFY(o->Zichtbaar(QStringLiteral("Kindkeuze")));
        QCOMPARE(QApplication::focusWidget(), o->Bediening(QStringLiteral("KindKnop1")));
        o->Klik(QStringLiteral("KindKnop2"));
        QTRY_VERIFY(!o->venster.findChild<QWidget*>(QStringLiteral("Kindkeuze")));
        QCOMPARE(m_antwoorden->Kind(), std::string("Daan"));
        QCOMPARE(wissel->Plaatje(), QStringLiteral("boot"));
        // Right to left it stands in the bottom-right corner, right of every tile.
        o->venster.setLayoutDirection(Qt::RightToLeft);
        QTRY_VERIFY(wissel->geometry().left() > 935);
        QVERIFY(wissel->geometry().right() < o->venster.width());
        o->venster.setLayoutDirection(Qt::LeftToRight);
        QTRY_VERIFY(wissel->geometry().right() < 91);
    }

    // With the lock on, a click does nothing; a hold of two seconds shows the choice, without the
    // dots that guard the adult's controls.
    void kindwisselMetHetSlotNaVasthouden()
    {
        Start({QStringLiteral("Noor"), QStringLiteral("Daan")});
        o->Klik(QStringLiteral("KindKnop1"));
        QTRY_VERIFY(!o->venster.findChild<QWidget*>(QStringLiteral("Kindkeuze")));
        o->venster.ZetKindslot(true);
        auto* wissel = o->Bediening<Kindwissel>(QStringLiteral("Kindwissel"));
        Tijdstip nu = 1000;
        wissel->ZetKlok([&nu] { return nu; });
        const QPoint midden = o->Midden(QStringLiteral("Kindwissel"));
        o->Klik(midden);
        QVERIFY(!o->venster.findChild<QWidget*>(QStringLiteral("Kindkeuze")));
        QTest::mousePress(o->venster.windowHandle(), Qt::LeftButton, Qt::NoModifier, midden);
        nu += HoudDuur - 1;
        QTest::mouseRelease(o->venster.windowHandle(), Qt::LeftButton, Qt::NoModifier, midden);
        QVERIFY(!o->venster.findChild<QWidget*>(QStringLiteral("Kindkeuze")));
        QTest::mousePress(o->venster.windowHandle(), Qt::LeftButton, Qt::NoModifier, midden);
        nu += HoudDuur;
        QTRY_VERIFY(o->venster.findChild<QWidget*>(QStringLiteral("Kindkeuze")) != nullptr);
        QTest::mouseRelease(o->venster.windowHandle(), Qt::LeftButton, Qt::NoModifier, midden);
        QVERIFY(o->Zichtbaar(QStringLiteral("Kindkeuze")));
        QVERIFY(!o->venster.findChild<QWidget*>(QStringLiteral("Stippenlaag"))
                || !o->Zichtbaar(QStringLiteral("Stippenlaag")));
        // The child chooses with the keys, as on the board.
        QCOMPARE(QApplication::focusWidget(), o->Bediening(QStringLiteral("KindKnop1")));
        o->Toets(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), o->Bediening(QStringLiteral("KindKnop2")));
        o->Toets(Qt::Key_Return);
        QTRY_COMPARE(m_antwoorden->Kind(), std::string("Daan"));
    }

    // One child: nobody to switch to, no switch.
    void eenKindGeenKindwissel()
    {
        Start({QStringLiteral("Noor")});
        QVERIFY(!o->Zichtbaar(QStringLiteral("Kindwissel")));
    }

    void schakelaars()
    {
        Start({});
        OpenVoortgang();
        auto* bijhouden = o->Bediening<QCheckBox>(QStringLiteral("Bijhouden"));
        QVERIFY(bijhouden->isChecked());
        QVERIFY(!o->Bediening<QCheckBox>(QStringLiteral("MoeilijkVaker"))->isChecked());
        o->Klik(QStringLiteral("Bijhouden"));
        QVERIFY(!m_voorkeuren->Bijhouden());
        // The other switch: the questions now come from the weighted draw, and it is kept.
        QVERIFY(!m_antwoorden->Gewichten());
        o->Klik(QStringLiteral("MoeilijkVaker"));
        QVERIFY(m_voorkeuren->MoeilijkVaker());
        QVERIFY(m_antwoorden->Gewichten());
        o->Klik(QStringLiteral("VoortgangSluiten"));
        o->Klik(QStringLiteral("MenuKnopAanwijzen"));
        o->Klik(QStringLiteral("KiesKnop"));
        o->Klik(QStringLiteral("Shape1"));
        m_opslag->Wacht();
        QCOMPARE(Rijen("Kind"), 0);
    }

    // "Groep inlezen": the list is shown first, with the names already there and the lines that
    // cannot be used; nothing is added on "Annuleren", every new name at once on "Toevoegen".
    void eenGroepInlezenToontEerstDeLijst()
    {
        Start({QStringLiteral("Noor")});
        OpenVoortgang();
        auto* paneel = o->venster.findChild<Voortgangpaneel*>();
        const QString lijst = m_map.filePath(QStringLiteral("groep.csv"));
        {
            QFile f(lijst);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\xEF\xBB\xBFgroep;naam\r\nbijen;Daan\r\nbijen;noor\r\nvlinders;" + QByteArray(31, 'W')
                    + "\r\nvlinders;\"Sem; de kleine\"\r\n");
        }
        for (const char* knop : {"InlezenAnnuleren", "Toevoegen"}) {
            paneel->LeesGroepIn(lijst);
            QVERIFY(o->Zichtbaar(QStringLiteral("Inlezen")));
            QCOMPARE(o->Bediening<QPlainTextEdit>(QStringLiteral("InlezenLijst"))->toPlainText(),
                     QStringLiteral("Nieuw: 2\n    Daan\n    Sem; de kleine\n\n"
                                    "Al in de groep, blijven zoals ze zijn: 1\n    Noor\n\n"
                                    "Niet gebruikt: 1\n"
                                    "    Regel 4: Een naam heeft ten hoogste 30 tekens; deze heeft er 31."));
            QCOMPARE(Kinderen(), QStringList{QStringLiteral("Noor")});
            o->Klik(QString::fromLatin1(knop));
            QVERIFY(!o->Zichtbaar(QStringLiteral("Inlezen")));
        }
        QCOMPARE(Kinderen(), QStringList({QStringLiteral("Noor"), QStringLiteral("Daan"),
                                          QStringLiteral("Sem; de kleine")}));
        QCOMPARE(o->Bediening<QComboBox>(QStringLiteral("KindKeuze"))->count(), 3);
        QCOMPARE(Tekst("VoortgangMelding"), QStringLiteral("2 kinderen toegevoegd."));
    }

    // A file that cannot be a list: one message, and no child added.
    void eenOnbruikbareLijstVoegtNietsToe_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("melding");
        QByteArray lang;
        for (int i = 0; i <= 10000; ++i)
            lang += "Kind " + QByteArray::number(i) + '\n';
        QByteArray groot;
        for (int i = 0; i < 30; ++i)
            groot += "Kind " + QByteArray::number(i) + '\n';
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                                  << "\"%1\" is geen tekst in UTF-8; er is niemand toegevoegd.";
        QTest::newRow("Latin-1") << QByteArray("Noël\nZoë\n").replace("\xC3\xAB", "\xEB")
                                 << "\"%1\" is geen tekst in UTF-8; er is niemand toegevoegd.";
        QTest::newRow("10,001 lines")
            << lang << "\"%1\" heeft meer dan 10.000 regels; er is niemand toegevoegd.";
        QTest::newRow("more than the group holds")
            << groot
            << "Een groep heeft ten hoogste 30 kinderen. De lijst heeft 30 nieuwe namen en er kunnen er nog "
               "29 bij; er is niemand toegevoegd.";
    }
    void eenOnbruikbareLijstVoegtNietsToe()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, melding);
        Start({});
        OpenVoortgang();
        const QString lijst = m_map.filePath(QStringLiteral("lijst.txt"));
        {
            QFile f(lijst);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhoud);
        }
        o->venster.findChild<Voortgangpaneel*>()->LeesGroepIn(lijst);
        QVERIFY(!o->Zichtbaar(QStringLiteral("Inlezen")));
        QCOMPARE(Tekst("VoortgangMelding"), melding.arg(lijst));
        QCOMPARE(Kinderen(), QStringList{QStringLiteral("Kind")});
    }

    // "Groep inlezen" asks for the file in Qt's own dialog, in Dutch; cancelled, nothing happens.
    void groepInlezenVraagtInQtsEigenVenster()
    {
        Start({});
        OpenVoortgang();
        bool bestaand = false;
        QString annuleren;
        QTimer kijk;
        QDeadlineTimer deadline(20'000);
        connect(&kijk, &QTimer::timeout, this, [&] {
            auto* dialoog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialoog && !deadline.hasExpired())
                return;
            kijk.stop();
            if (!dialoog)
                return;
            bestaand = dialoog->fileMode() == QFileDialog::ExistingFile
                       && dialoog->acceptMode() == QFileDialog::AcceptOpen
                       && dialoog->testOption(QFileDialog::DontUseNativeDialog);
            annuleren = dialoog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
            dialoog->reject();
        });
        kijk.start(10);
        o->Klik(QStringLiteral("GroepInlezen"));
        QTRY_VERIFY_WITH_TIMEOUT(!kijk.isActive(), 20'000);
        QVERIFY(bestaand);
        QCOMPARE(annuleren.remove(QLatin1Char('&')), QStringLiteral("Annuleren"));
        QVERIFY(!o->Zichtbaar(QStringLiteral("Inlezen")));
        QCOMPARE(Kinderen(), QStringList{QStringLiteral("Kind")});
    }

    // "Wat kent de groep?": a row per child, each colour as the child's own view says it, the
    // answers of the last 7 days; in order by name or by colours known; a click on a row opens
    // that child's view; the export writes the table.
    void deGroepInEenTabel()
    {
        Start({QStringLiteral("Noor"), QStringLiteral("daan"), QStringLiteral("Sem")});
        o->Klik(QStringLiteral("KindKnop1"));
        for (int n = 0; n < 3; ++n)
            Rij(*m_opslag, "Sem", 1, n, "Rood", "Rood");
        Rij(*m_opslag, "Sem", 1, 3, "Paars", "Paars");
        Rij(*m_opslag, "Sem", 1, 4, "Paars", "Paars");
        Rij(*m_opslag, "Sem", 1, 5, "Paars", "Paars");
        Rij(*m_opslag, "Noor", 20, 0, "Rood", "Donker rood");
        Rij(*m_opslag, "Noor", 1, 1, "Paars", "Paars");
        m_opslag->Wacht();
        OpenVoortgang();
        o->Klik(QStringLiteral("GroepKnop"));
        auto* groep = o->venster.findChild<Groepspaneel*>();
        QVERIFY(o->Zichtbaar(QStringLiteral("Groepspaneel")));
        QTRY_VERIFY_WITH_TIMEOUT(groep->Actueel(), 20000);
        auto* tabel = o->Bediening<QTableWidget>(QStringLiteral("GroepTabel"));
        const auto rijen = [tabel] {
            QStringList namen;
            for (int r = 0; r < tabel->rowCount(); ++r)
                namen << tabel->item(r, 0)->text() + QLatin1Char(' ') + tabel->item(r, 1)->text()
                             + QLatin1Char(' ') + tabel->item(r, 2)->text();
            return namen;
        };
        QCOMPARE(rijen(), QStringList({QStringLiteral("daan 0 0"), QStringLiteral("Noor 1 0"),
                                       QStringLiteral("Sem 6 2")}));
        QCOMPARE(tabel->columnCount(), 3 + AantalKleuren);
        const auto cel = [tabel](int rij, int kleur) { return tabel->item(rij, 2 + kleur); };
        QCOMPARE(cel(2, 7)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Sem kent Rood."));
        QCOMPARE(cel(2, 7)->background().color(), QColor(0x2E, 0x9E, 0x3A));
        QCOMPARE(cel(1, 7)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Noor kent Rood nog niet zeker."));
        QCOMPARE(cel(1, 7)->background().color(), QColor(0xF0, 0x8A, 0x00));
        QCOMPARE(cel(0, 7)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("daan is Rood nog niet gevraagd."));
        QCOMPARE(cel(0, 7)->background().color(), QColor(0xB0, 0xB0, 0xB0));
        for (int r = 0; r < tabel->rowCount(); ++r)
            QVERIFY(HeelZichtbaar(tabel->cellWidget(r, 0)));

        o->Klik(QStringLiteral("OpBekend"));
        QCOMPARE(rijen(), QStringList({QStringLiteral("Sem 6 2"), QStringLiteral("daan 0 0"),
                                       QStringLiteral("Noor 1 0")}));
        QHeaderView* kop = tabel->horizontalHeader();
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {},
                          QPoint(kop->sectionViewportPosition(0) + 20, kop->height() / 2));
        QCOMPARE(rijen().first(), QStringLiteral("daan 0 0"));

        const QString csv = m_map.filePath(QStringLiteral("groep.csv"));
        QSignalSpy geexporteerd(groep, &Groepspaneel::Geexporteerd);
        groep->Exporteer(csv);
        QCOMPARE(geexporteerd.count(), 1);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList regels = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(regels.size(), 5);
        QVERIFY(regels[0].startsWith(QStringLiteral("naam,antwoorden_7_dagen,bekend,Wit,")));
        QVERIFY(regels[3].startsWith(QStringLiteral("Sem,6,2,niet_gevraagd,")));
        QCOMPARE(regels[3].count(QStringLiteral(",bekend")), 2);

        // A click on Noor's row: her own view.
        tabel->scrollToItem(tabel->item(1, 5));
        QTest::mouseClick(tabel->viewport(), Qt::LeftButton, {},
                          tabel->visualItemRect(tabel->item(1, 5)).center());
        QVERIFY(!o->Zichtbaar(QStringLiteral("Groepspaneel")));
        QVERIFY(o->Zichtbaar(QStringLiteral("Voortgangpaneel")));
        WachtOpCijfers();
        QCOMPARE(Tekst("VoortgangTitel"), QStringLiteral("Wat kent Noor?"));
    }

    // The group's figures are read where the record reads: the view is there at once and says
    // that it reads; they are drawn when they come.
    void deGroepWachtNietOpDeOpslag()
    {
        FakeVoortgang voortgang;
        FakeVoortgangkeuzes keuzes;
        keuzes.kinderen = {"Noor", "Daan"};
        voortgang.Schrijf({0, {}, "Daan", "Aanwijzen", "Rood", "Rood", true, {}});
        VoortgangAntwoorden antwoorden(voortgang, keuzes);
        Voortgangbeheer beheer(voortgang, antwoorden, keuzes);
        QWidget ouder;
        ouder.resize(VensterBreedte, VensterHoogte);
        Groepspaneel groep(
            beheer,
            [] {
                return std::vector<int>{7, 22};
            },
            &ouder);
        ouder.show();
        voortgang.ophouden = true;
        groep.Toon();
        QVERIFY(groep.isVisible());
        QVERIFY(groep.findChild<QLabel*>(QStringLiteral("GroepLezen"))->isVisible());
        QVERIFY(!groep.Actueel());
        QCoreApplication::processEvents();
        QCOMPARE(groep.findChild<QTableWidget*>()->rowCount(), 0);
        voortgang.LaatLezen();
        QTRY_VERIFY_WITH_TIMEOUT(groep.Actueel(), 20000);
        QVERIFY(!groep.findChild<QLabel*>(QStringLiteral("GroepLezen"))->isVisible());
        QCOMPARE(groep.findChild<QTableWidget*>()->rowCount(), 2);
        QCOMPARE(groep.findChild<QTableWidget*>()->columnCount(), 5);
    }

    void beschadigdBestandStaatInHetOverzicht()
    {
        QFile f(Pad());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("geen database\n").repeated(500));
        f.close();
        Start({});
        OpenVoortgang();
        const QString melding = Tekst("VoortgangMelding");
        QVERIFY2(melding.startsWith(QStringLiteral("Het bestand met de antwoorden was beschadigd.")),
                 qPrintable(melding));
        QVERIFY(o->Bediening(QStringLiteral("VoortgangMelding"))->isVisible());
    }
};

int main(int argc, char** argv)
{
    Toepassing toepassing(argc, argv);
    TestVoortgangpaneel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_voortgangpaneel.moc"
