// The trainer's window as the user meets it: what it shows, where, and what each click, move
// and key does.  Every event goes through the window, so Qt's own hit testing picks the control.
#include "venster.h"

#include "helpteksten.h"
#include "toepassing.h"
#include "vormtegel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using namespace tintavo;
using namespace tintavo::test;

namespace {

QString Tekst(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    return {};
}

// Buttons, text fields and labels draw their text in different palette roles, so a colour check
// must ask for the role that fits the control. Anything that is neither a button nor a text field
// falls through to the window text role.
QPalette::ColorRole LetterRol(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w))
        return QPalette::ButtonText;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return QPalette::Text;
    return QPalette::WindowText;
}

// The font colour of an enabled control; a disabled one is drawn in the style's grey.
QColor LetterKleur(const QWidget* w, QPalette::ColorGroup groep = QPalette::Active)
{
    return w->palette().color(groep, LetterRol(w));
}

// The 13 boxes in save order as a string: 'x' checked, '.' not; families, '/', then Gewone,
// Lichte, Donkere.
QString Vinkjes(const VensterOpstelling& o)
{
    // Builds the string box by box, in the order of OptieNamen. With all boxes checked it is
    // "xxxxxxxxxx/xxx"; with yellow off it is "xxxxxx.xxx/xxx", yellow being the seventh family.
    QString s;
    for (int i = 0; i < AantalOpties; ++i) {
        // Indexes 0 to 9 are the ten colour families and 10 to 12 the three shades, so the slash
        // goes in just before the first shade.
        if (i == 10)
            s += QLatin1Char('/');
        s += o.Bediening<QCheckBox>(QStringLiteral("CheckBox") + QLatin1String(OptieNamen[std::size_t(i)]))
                     ->isChecked()
                 ? QLatin1Char('x')
                 : QLatin1Char('.');
    }
    return s;
}

// Counts the tiles that show by adding the yes or no of each as 1 or 0. Tiles are numbered from 1,
// so the loop includes AantalKleuren itself.
int ZichtbareTegels(const VensterOpstelling& o)
{
    int n = 0;
    for (int t = 1; t <= AantalKleuren; ++t)
        n += o.Zichtbaar(QStringLiteral("Shape%1").arg(t));
    return n;
}

// A mode button counts as active when it has both the active colour and the large 16-pixel font.
// The colour is read from the palette's Active group, so the answer also holds while the contact
// panel has the button disabled.
bool IsActief(const VensterOpstelling& o, const char* knop)
{
    const auto* k = o.Bediening<QPushButton>(QLatin1String(knop));
    return LetterKleur(k) == QtKleur(ActieveKnopKleur) && k->font().pixelSize() == 16;
}

} // namespace

// Qt Test finds the private slots by itself, pairs a function with the one of the same name ending
// in _data, and runs it once per row. init and cleanup are called around each of those runs.
class TestForm1 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void eersteBeeld();
    void indeling_data();
    void indeling();
    void tegelToontZijnKleurOpZijnThuisplaats_data();
    void tegelToontZijnKleurOpZijnThuisplaats();
    void paneelHeeftZijnRand_data();
    void paneelHeeftZijnRand();
    void panelenLiggenOpHunPlaats_data();
    void panelenLiggenOpHunPlaats();

    void drukOpTegelOfSmiley_data();
    void drukOpTegelOfSmiley();
    void sterDektAlleenZijnTeken();
    void dubbelklikNoemtTweeKeer();
    void zwevenKadertEnAchtergrondWist();

    void bedieningen_data();
    void bedieningen();
    void vakjesVolgenDeRegels_data();
    void vakjesVolgenDeRegels();

    void escape_data();
    void escape();
    void enter_data();
    void enter();
    void optiesSluitenAlsDeFocusVertrekt();
    void optiesKnopMetFocusInPaneelHoudtOpen();
    void optiesVanuitCodeVerborgenBlijvenDicht_data();
    void optiesVanuitCodeVerborgenBlijvenDicht();
    void aanwijsrondeMetToetsen();
    void pijlVanEenKnopGaatNaarHetBord();
    void f1OpentDeHelp();

    void toegankelijkeNamen_data();
    void toegankelijkeNamen();
    void tegelNaamVolgtZijnKleur();

    void contactberichtGaatZoalsGetypt();
    void uitgeschakeldPlaatjeIsFlauw();
    void verzendfoutToontMeldingEnHoudtHetBericht();
    void verzendfoutDanAnnulerenHerstelt();
    void kopieGeweigerdMeldtDatHetBerichtVerzondenIs();
    void activeringGebeurtEenmaal();
    void foutInHandlerToontFoutvensterEnGaatDoor();
    void stopBeeindigtDeLus();
    void vensterWegLaatTrainerZoalsHijWas_data();
    void vensterWegLaatTrainerZoalsHijWas();

private:
    std::unique_ptr<VensterOpstelling> o;
};

// Builds everything anew and waits until the window is active, not merely shown, because keys and
// focus changes go astray in an inactive window. If the wait fails, Qt Test does not run the test
// function.
void TestForm1::init()
{
    o = std::make_unique<VensterOpstelling>();
    o->venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&o->venster));
}

// Runs after a failed test too, so a window with an open panel or a changed mode never reaches the
// next row.
void TestForm1::cleanup()
{
    o.reset();
}

// [SECTION] What the window shows ------------------------------------------------------------

void TestForm1::eersteBeeld()
{
    TForm1& v = o->venster;
    QCOMPARE(v.windowTitle(), QStringLiteral("Tintavo"));
    // Size, minimum and maximum are all equal, which means the user cannot resize the window. The
    // fixed positions in the other tests rely on that.
    QCOMPARE(v.size(), QSize(1002, 707));
    QCOMPARE(v.minimumSize(), QSize(1002, 707));
    QCOMPARE(v.maximumSize(), QSize(1002, 707));
    // The title bar offers no close, system menu or minimise and maximise buttons.
    // CustomizeWindowHint is what makes Qt leave out the default set.
    QVERIFY(!(v.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(v.windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(v.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(v.windowFlags() & Qt::CustomizeWindowHint);

    // Centred, or from the top-left corner of a screen too small for it.
    const QRect vak = v.screen()->availableGeometry();
    // On a free area of 1920 x 1040 from the origin the window stands at (459, 166). On one 800
    // wide the difference is negative, and max() puts the window at the left edge instead of
    // partly outside it.
    QCOMPARE(v.pos(), QPoint(vak.x() + std::max(0, (vak.width() - 1002) / 2),
                             vak.y() + std::max(0, (vak.height() - 707) / 2)));

    for (const char* naam : {"GroupBox1", "BitBtn1", "MenuKnopKleuren", "MenuKnopGeluid", "MenuKnopLuisteren",
                             "MenuKnopAanwijzen", "MenuKnopOefening1", "MenuKnopOefening2", "Help", "Image1",
                             "Titel1", "Titel2"})
        QVERIFY2(o->Zichtbaar(QLatin1String(naam)), naam);
    // These controls exist from the start but are hidden, unlike the panels below, for which
    // findChild must return nothing.
    for (const char* naam : {"KleurenkeuzePaneel", "Goed", "Fout", "KiesKnop", "MenuKnopGeenGeluid"})
        QVERIFY2(!o->Zichtbaar(QLatin1String(naam)), naam);
    // The help and contact panels are built when first opened: nothing of them at start.
    for (const char* naam : {"HelpPanneel", "HelpPagina", "EmailPaneel", "EmailBericht", "EMailAdres"})
        QVERIFY2(o->venster.findChild<QWidget*>(QLatin1String(naam)) == nullptr, naam);
    // Every tile shows at the start, and none of the stars that belong to the tiles does.
    for (int t = 1; t <= AantalKleuren; ++t) {
        QVERIFY(o->Zichtbaar(QStringLiteral("Shape%1").arg(t)));
        QVERIFY(!o->Zichtbaar(QStringLiteral("OK%1").arg(t)));
    }

    auto* titel1 = o->Bediening<QLabel>(QStringLiteral("Titel1"));
    QCOMPARE(titel1->text(), QStringLiteral("Klik op een kleur en luister."));
    QCOMPARE(titel1->pos(), QPoint(304, 73));
    // The label must be at least as wide as its caption in the font really used, otherwise the
    // sentence would be cut off.
    QVERIFY(titel1->width() >= titel1->fontMetrics().horizontalAdvance(titel1->text()));
    QVERIFY(titel1->geometry().bottom() < 156); // above every tile of every mode
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("Titel2"))), QString());
    QVERIFY(o->Bediening(QStringLiteral("Titel2"))->font().underline());

    // Listening is the mode at start, so its button has the active look while the next mode button
    // keeps the small 11-pixel font.
    QVERIFY(IsActief(*o, "MenuKnopLuisteren"));
    QCOMPARE(o->Bediening(QStringLiteral("MenuKnopAanwijzen"))->font().pixelSize(), 11);

    // The bare background shows the light face colour.
    QCOMPARE(o->Pixel({30, 690}).rgb(), QApplication::palette().color(QPalette::Midlight).rgb());
    QCOMPARE(o->trainer.toestand().Leerproces, Modus::Luisteren); // the activation steps have run
}

// One row per control, checked by indeling. The place is the control's geometry inside its parent,
// so a box in the options panel counts from the panel's corner and not from the window's.
void TestForm1::indeling_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QRect>("plaats");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("vet");
    QTest::addColumn<QColor>("kleur");   // invalid: not checked
    QTest::addColumn<QString>("opener"); // the control clicked first, for a panel built when opened

    // A default-constructed QColor is invalid, which makes the check skip the colour of that row.
    const QColor zwart(Qt::black), rood(255, 0, 0), geen;
    // The lambda below holds this string by reference and copies its value into a row at the
    // moment of the call. The order of assignments and rows therefore matters: a row moved above
    // its assignment would look for a panel that has not been opened.
    QString opener;
    auto rij = [&opener](const char* naam, QRect plaats, const QString& tekst, const QString& hint,
                         int pixels, bool vet, QColor kleur) {
        QTest::newRow(naam) << QString::fromLatin1(naam) << plaats << tekst << hint << pixels << vet << kleur
                            << opener;
    };
    rij("GroupBox1", {0, -6, 1017, 41}, {}, {}, 11, false, geen);
    rij("Bevel1", {6, 7, 36, 31}, {}, {}, 11, false, geen);
    rij("Image1", {8, 10, 31, 40}, {}, "Contact", 11, false, geen);
    rij("MenuKnopKleuren", {60, 8, 114, 30}, "Opties kleuren",
        "Instellingen voor het aantal te gebruiken kleuren  tijdens het leerproces", 11, false, zwart);
    rij("MenuKnopGeluid", {188, 10, 31, 25}, {}, "Geen Geluid", 11, false, geen);
    rij("MenuKnopGeenGeluid", {183, 8, 42, 30}, {}, "Geluid", 11, false, geen);
    // The listen row carries the active look, 16 pixels and its own colour, because that is the
    // mode at start. The other mode buttons are expected in 11 pixels and black.
    rij("MenuKnopLuisteren", {231, 9, 114, 29}, "Luisteren",
        "Leerproces 1 (Klik op een kleur en luister /lees hoe de kleur noemt)", 16, false,
        QColor(255, 47, 47));
    rij("MenuKnopAanwijzen", {359, 9, 114, 29}, "Aanwijzen",
        "Leerproces 2 (Luister/lees de kleurnaam en duid de genoemde kleur aan)", 11, false, zwart);
    rij("MenuKnopOefening1", {486, 9, 114, 29}, "Oefening 1",
        "Oefening 1 (Zelfde actie als leerproces 2, met dit verschil dat de kleuren willekeurig door elkaar "
        "staan)",
        11, false, zwart);
    rij("MenuKnopOefening2", {612, 9, 114, 29}, "Oefening 2", "Oefening 2 (Wijs de 'zelfde' kleuren aan)", 11,
        false, zwart);
    rij("Help", {824, 10, 26, 28}, "?", "Help", 20, false, zwart);
    rij("BitBtn1", {921, 2, 90, 30}, "STOP", "Programma afsluiten", 11, false, zwart);
    rij("KiesKnop", {472, 156, 60, 57}, "?", "Klik hier voor de volgende opdracht", 40, true,
        QColor(255, 0, 255));
    rij("Titel2", {326, 137, 352, 48}, {}, {}, 33, true, QColor(128, 128, 0));
    // The options panel is hidden at this point but already built, so its geometry and that of its
    // boxes can be read without opening it. That is why these rows have no opener.
    rij("KleurenkeuzePaneel", {60, 34, 114, 362}, {}, {}, 11, false, geen);
    rij("CheckBoxWit", {5, 6, 68, 17}, "Wit", {}, 11, false, geen);
    rij("CheckBoxZwart", {5, 22, 68, 17}, "Zwart", {}, 11, false, geen);
    rij("CheckBoxGrijs", {5, 38, 68, 17}, "Grijs", {}, 11, false, geen);
    rij("CheckBoxRood", {5, 54, 68, 17}, "Rood", {}, 11, false, geen);
    rij("CheckBoxGroen", {5, 70, 68, 17}, "Groen", {}, 11, false, geen);
    rij("CheckBoxBlauw", {5, 86, 68, 17}, "Blauw", {}, 11, false, geen);
    rij("CheckBoxGeel", {5, 102, 68, 17}, "Geel", {}, 11, false, geen);
    rij("CheckBoxBruin", {5, 118, 68, 17}, "Bruin", {}, 11, false, geen);
    rij("CheckBoxPaars", {5, 134, 68, 17}, "Paars", {}, 11, false, geen);
    rij("CheckBoxOranje", {5, 150, 68, 17}, "Oranje", {}, 11, false, geen);
    rij("Label1", {-61, 162, 150, 15}, "_______________", {}, 11, false, geen);
    rij("CheckBoxGewone", {6, 186, 104, 17}, "Gewone kleuren", {}, 11, false, geen);
    rij("CheckBoxLichte", {5, 201, 104, 17}, "Lichte kleuren", {}, 11, false, geen);
    rij("CheckBoxDonkere", {5, 216, 104, 17}, "Donkere kleuren", {}, 11, false, geen);
    rij("CheckBoxKindslot", {5, 238, 100, 17}, "Kindslot",
        "Knoppen voor volwassenen werken pas na 2 seconden vasthouden", 11, false, geen);
    rij("VoortgangKnop", {5, 262, 104, 26}, "Voortgang",
        "Wat kent het kind? Antwoorden, kinderen en instellingen", 11, false, geen);
    // From here on the rows click "Help" first, since the help panel and its children come into
    // being at that click.
    opener = QStringLiteral("Help");
    rij("HelpPanneel", {600, 48, 393, 448}, {}, {}, 11, false, geen);
    rij("HelpOKKnop", {175, 11, 43, 25}, "OK", {}, 16, true, rood);
    QStringList pagina; // the general page, as "?" opens it in listen mode
    for (const std::string& regel : HelpProgramma("Tintavo-team"))
        pagina << QString::fromStdString(regel);
    // The expected text is put together from the same help lines the program uses, joined by line
    // breaks, so the row checks which page is shown and not a second copy of its wording.
    rij("HelpPagina", {5, 41, 374, 393}, pagina.join(QLatin1Char('\n')), "Klik hier", 13, false, zwart);
    // The contact panel needs another opener, and it applies to all the rows that follow.
    opener = QStringLiteral("Image1");
    rij("EmailPaneel", {240, 43, 513, 542}, {}, {}, 11, false, geen);
    rij("Label2", {22, 21, 316, 18}, "Vul uw emailadres in. U krijgt een kopie in uw mailbox.", {}, 13, false,
        QColor(Qt::white));
    // An untouched address field holds its own name as text. Tests that type an address select all
    // first, so that this text is replaced and not added to.
    rij("EMailAdres", {22, 41, 464, 26}, "EMailAdres", {}, 13, false, zwart);
    // The text ends in a line break, so what a user types at its end starts on the second line.
    rij("EmailBericht", {21, 89, 465, 384}, "Uw Bericht:\n", "Klik hier", 13, false, zwart);
    rij("VerzendKnop", {150, 493, 90, 25}, "Verzenden", {}, 13, true, QColor(0, 128, 0));
    rij("AnnuleerKnop", {262, 493, 90, 25}, "Annuleren", {}, 13, true, rood);
}

void TestForm1::indeling()
{
    QFETCH(QString, naam);
    QFETCH(QRect, plaats);
    QFETCH(QString, tekst);
    QFETCH(QString, hint);
    QFETCH(int, pixels);
    QFETCH(bool, vet);
    QFETCH(QColor, kleur);
    QFETCH(QString, opener);

    // The click comes before the control is looked up, because a control of the help or contact
    // panel does not exist until its panel has been opened.
    if (!opener.isEmpty())
        o->Klik(opener);
    const QWidget* w = o->Bediening(naam);
    QCOMPARE(w->geometry(), plaats);
    QCOMPARE(Tekst(w), tekst);
    QCOMPARE(w->toolTip(), hint);
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(w->font().bold(), vet);
    // The colour is compared only for rows that name one; LetterKleur picks the palette role that
    // fits the kind of control.
    if (kleur.isValid())
        QCOMPARE(LetterKleur(w), kleur);
}

void TestForm1::tegelToontZijnKleurOpZijnThuisplaats_data()
{
    QTest::addColumn<int>("tegel");
    // The row name holds both the tile number and the name of its colour, so a failure can be read
    // without looking up which colour belongs to the tile.
    for (int t = 1; t <= AantalKleuren; ++t)
        QTest::addRow("Shape%d %s", t, KleurVan(KleurnummerVanTegel(t)).naam.data()) << t;
}

void TestForm1::tegelToontZijnKleurOpZijnThuisplaats()
{
    // Tile numbers and colour numbers are two separate countings; KleurnummerVanTegel translates
    // between them.
    QFETCH(int, tegel);
    const QPoint plaats = ThuisPlaats(tegel);
    // The tile measures 65 x 65 pixels, numbered 0 to 64, so the pixel at (32, 32) read below is
    // its exact centre, well away from any frame.
    QCOMPARE(o->Bediening(QStringLiteral("Shape%1").arg(tegel))->geometry(), QRect(plaats, QSize(65, 65)));
    QCOMPARE(o->Pixel(plaats + QPoint(32, 32)), QtKleur(KleurVan(KleurnummerVanTegel(tegel)).waarde));
}

void TestForm1::paneelHeeftZijnRand_data()
{
    // The pixels on a panel's diagonal, from its top-left corner inwards and from its
    // bottom-right corner inwards: 'r' the single-line border, 'l' light and 'd' dark edges of
    // a bevel, 'v' the panel's fill.
    QTest::addColumn<QString>("paneel");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("linksBoven");
    QTest::addColumn<QString>("rechtsOnder");
    // A raised bevel of one pixel is light at the top left and dark at the bottom right, with the
    // fill straight after it: "lv" against "dv".
    QTest::newRow("opties: verhoogd, 1 pixel")
        << QStringLiteral("KleurenkeuzePaneel") << QStringLiteral("MenuKnopKleuren") << QStringLiteral("lv")
        << QStringLiteral("dv");
    QTest::newRow("help: lijn, verhoogd en verhoogd, 2 pixels")
        << QStringLiteral("HelpPanneel") << QStringLiteral("Help") << QStringLiteral("rllllv")
        << QStringLiteral("rddddv");
    // The contact panel has a raised outer bevel and a lowered inner one, so light and dark swap
    // halfway. From the top left come one line pixel, two light, two dark and then the fill; from
    // the bottom right dark comes before light.
    QTest::newRow("contact: lijn, verhoogd en verlaagd, 2 pixels")
        << QStringLiteral("EmailPaneel") << QStringLiteral("Image1") << QStringLiteral("rllddv")
        << QStringLiteral("rddllv");
}

void TestForm1::paneelHeeftZijnRand()
{
    QFETCH(QString, paneel);
    QFETCH(QString, opener);
    QFETCH(QString, linksBoven);
    QFETCH(QString, rechtsOnder);
    o->Klik(opener);
    QWidget* w = o->Bediening(paneel);
    QVERIFY(w->isVisible());
    // The panel is grabbed as an image by itself, so pixel (0, 0) is the panel's own corner
    // wherever it lies in the window.
    const QImage beeld = w->grab().toImage();
    const QPalette& p = w->palette();
    // Translates a letter of the expected pattern into the panel's own palette colour. Any letter
    // other than 'r', 'l' and 'd' gives the fill.
    const auto kleur = [&p](QChar c) {
        switch (c.toLatin1()) {
        case 'r':
            return p.color(QPalette::Shadow);
        case 'l':
            return p.color(QPalette::Light);
        case 'd':
            return p.color(QPalette::Dark);
        default:
            return p.color(QPalette::Window);
        }
    };
    // The contact panel has its own mid-grey fill, while the other two are filled with the button
    // colour of their palette.
    QCOMPARE(p.color(QPalette::Window),
             paneel == QLatin1String("EmailPaneel") ? QColor(128, 128, 128) : p.color(QPalette::Button));
    // Four colours apart, so that each pixel tells which part it belongs to.
    const QSet<QRgb> kleuren{kleur(u'r').rgb(), kleur(u'l').rgb(), kleur(u'd').rgb(), kleur(u'v').rgb()};
    // If two of the four colours were equal, the set would be smaller and a wrong border could
    // pass unnoticed.
    QCOMPARE(kleuren.size(), 4);
    // Both diagonals are walked with one index, so the two patterns must be equally long. For the
    // help panel of 393 x 448 the second diagonal starts at (392, 447) and reaches the fill at
    // (387, 442) when i is 5.
    for (int i = 0; i < linksBoven.size(); ++i) {
        QCOMPARE(beeld.pixel(i, i), kleur(linksBoven[i]).rgb());
        QCOMPARE(beeld.pixel(w->width() - 1 - i, w->height() - 1 - i), kleur(rechtsOnder[i]).rgb());
    }
}

void TestForm1::panelenLiggenOpHunPlaats_data()
{
    // Both rows open and close the same two panels, in opposite order. Since a panel is built at
    // its first opening, the order of building differs, while the expected stacking is the same.
    QTest::addColumn<QStringList>("kliks");
    QTest::newRow("help first") << QStringList{"Help", "HelpOKKnop", "Image1", "AnnuleerKnop"};
    QTest::newRow("contact first") << QStringList{"Image1", "AnnuleerKnop", "Help", "HelpOKKnop"};
}

// The help and contact panels, built when first opened in whichever order, lie as they always
// have: above the options panel, the contact panel above the help panel, and both beneath the
// ring that draws a hold under the child lock.
void TestForm1::panelenLiggenOpHunPlaats()
{
    QFETCH(QStringList, kliks);
    for (const QString& klik : kliks)
        o->Klik(klik);
    QStringList volgorde; // lowest first
    // Qt keeps sibling widgets in their parent's child list in stacking order, the lowest first,
    // so reading the list gives the layers without looking at pixels.
    for (QObject* kind : o->venster.children()) {
        const QString naam = kind->objectName();
        if (naam == QLatin1String("KleurenkeuzePaneel") || naam == QLatin1String("HelpPanneel")
            || naam == QLatin1String("EmailPaneel") || naam == QLatin1String("Houdring"))
            volgorde << naam;
    }
    // The whole list is compared, so a panel that is missing or present twice fails as well as one
    // in the wrong layer.
    QCOMPARE(volgorde, (QStringList{"KleurenkeuzePaneel", "HelpPanneel", "EmailPaneel", "Houdring"}));
}

// [SECTION] Mouse over the board ---------------------------------------------------------------

void TestForm1::drukOpTegelOfSmiley_data()
{
    QTest::addColumn<QPoint>("punt"); // in the tile
    QTest::addColumn<Qt::MouseButton>("knop");
    QTest::addColumn<bool>("genoemd");

    // The right smiley covers 11..53 x 12..53 of the tile.
    QTest::newRow("smiley, linkerknop") << QPoint(32, 32) << Qt::LeftButton << false;
    QTest::newRow("smiley, rechterknop") << QPoint(32, 32) << Qt::RightButton << false;
    // The point (3, 3) lies left of and above the smiley, so the press lands on the tile itself
    // and the colour is named.
    QTest::newRow("vrije hoek, linkerknop") << QPoint(3, 3) << Qt::LeftButton << true;
    QTest::newRow("vrije hoek, rechterknop") << QPoint(3, 3) << Qt::RightButton << true;
    // The point (60, 62) is beyond 53 in both directions and so outside the smiley. The middle
    // button names the colour just as the left and right ones do.
    QTest::newRow("vrije rand onder, middelste knop") << QPoint(60, 62) << Qt::MiddleButton << true;
}

void TestForm1::drukOpTegelOfSmiley()
{
    QFETCH(QPoint, punt);
    QFETCH(Qt::MouseButton, knop);
    QFETCH(bool, genoemd);

    // A right answer in point mode leaves the smiley on the tile; it stays in listen mode.
    o->Klik(QStringLiteral("MenuKnopAanwijzen"));
    o->Klik(QStringLiteral("KiesKnop"));
    // The question is drawn by chance, so the test reads from the trainer which colour was asked
    // and works out the tile from it.
    const Kleur gezocht = o->trainer.toestand().GezochteKleur;
    const int nummer = KleurnummerVanWaarde(gezocht);
    // The number must be a real one, counted from 1, before a tile name is made from it.
    QVERIFY(nummer >= 1);
    // In point mode the tiles keep their home places, so the home tile of the asked colour is the
    // right answer.
    const QString tegel = QStringLiteral("Shape%1").arg(ThuisTegel(nummer));
    o->Klik(o->Punt(tegel, {3, 3}));
    QVERIFY(o->Zichtbaar(QStringLiteral("Goed")));
    // The smiley stands 11 pixels right of and 12 below the tile's corner, which is the area the
    // data rows aim at or avoid.
    QCOMPARE(o->Bediening(QStringLiteral("Goed"))->pos(), ThuisPlaats(ThuisTegel(nummer)) + QPoint(11, 12));
    o->Klik(QStringLiteral("MenuKnopLuisteren"));
    QVERIFY(o->Zichtbaar(QStringLiteral("Goed")));
    // The round in point mode may already have played sounds, so the count is noted here and the
    // press under test is judged by the difference.
    const auto gespeeld = o->geluid.nep.gespeeld.size();

    o->Klik(o->Punt(tegel, punt), knop);

    const auto* titel2 = o->Bediening<QLabel>(QStringLiteral("Titel2"));
    if (genoemd) {
        QVERIFY(titel2->isVisible());
        QCOMPARE(titel2->text(), Naam(nummer));
        QCOMPARE(o->geluid.nep.gespeeld.size(), gespeeld + 1);
    } else {
        // Nothing being named may show in two ways: the title is hidden, or it is visible and
        // empty. Both are accepted.
        QVERIFY(!titel2->isVisible() || titel2->text().isEmpty());
        QCOMPARE(o->geluid.nep.gespeeld.size(), gespeeld);
    }
}

// A star of exercise 2 is as large as its sign, whenever it is first shown: it covers no more
// of its tile than the sign does.
void TestForm1::sterDektAlleenZijnTeken()
{
    o->Klik(QStringLiteral("MenuKnopOefening2"));
    o->Klik(QStringLiteral("KiesKnop"));
    // The colour to look for is chosen by the trainer, so the test reads it from the state and
    // then searches for a tile with that fill.
    const Kleur zelfde = o->trainer.toestand().ZelfdeKleur;
    int tegel = 0;
    // The search stops at the first tile with the wanted fill. Tile numbers start at 1, so 0 can
    // stand for "not found", and the check after the loop catches that case.
    for (int n = 1; n <= AantalKleuren && tegel == 0; ++n)
        if (o->trainer.scherm().tegels[static_cast<std::size_t>(n)].vulling == zelfde)
            tegel = n;
    QVERIFY(tegel != 0);
    o->Klik(o->Punt(QStringLiteral("Shape%1").arg(tegel), {3, 3}));

    // Hidden stars are skipped in the loop below, so the visible ones are counted. Without the
    // count the test would pass when no star appeared at all.
    int getoond = 0;
    for (int n = 1; n <= AantalKleuren; ++n) {
        const auto* ster = o->Bediening<QLabel>(QStringLiteral("OK%1").arg(n));
        if (!ster->isVisible())
            continue;
        ++getoond;
        QCOMPARE(ster->size(), ster->sizeHint());
        // A tile is 65 pixels wide and high, so a star that stays under 64 both ways leaves part
        // of its tile uncovered.
        QVERIFY(ster->width() < 64 && ster->height() < 64);
    }
    QVERIFY(getoond >= 1);
}

void TestForm1::dubbelklikNoemtTweeKeer()
{
    // The second press of a double click reaches the tile again.
    QTest::mouseDClick(o->venster.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       o->Midden(QStringLiteral("Shape4")));
    // Tile 4 is red, and the list holds its sound twice because both presses of the double click
    // name the colour.
    QCOMPARE(o->geluid.nep.gespeeld, (std::vector<std::string>{"Rood.wav", "Rood.wav"}));
}

void TestForm1::zwevenKadertEnAchtergrondWist()
{
    const QPoint geel = ThuisPlaats(7);
    // Tile 7 has colour number 16. The number of the tile cannot be used to look up the fill,
    // because tiles and colours are counted differently.
    const QColor fuchsia = QtKleur(Fuchsia), vulling = QtKleur(KleurVan(16).waarde);
    // Two pixels in from the left edge, at mid-height: this pixel is part of the frame while the
    // tile is framed and shows the tile's fill otherwise.
    const QPoint rand = geel + QPoint(2, 32);

    o->Beweeg(geel + QPoint(40, 40));
    QCOMPARE(o->Pixel(rand), fuchsia);

    // Over a title or the bar the frame stays: they are controls, not the background.
    o->Beweeg(o->Midden(QStringLiteral("Titel1")));
    o->Beweeg(o->Midden(QStringLiteral("GroupBox1")));
    QCOMPARE(o->Pixel(rand), fuchsia);

    // The point (30, 690) is bare background near the bottom left of the window. Moving there is
    // what takes the frame away.
    o->Beweeg({30, 690});
    QCOMPARE(o->Pixel(rand), vulling);

    // A smiley is a control too: moving from its tile onto it keeps both the frame and the
    // smiley; the background takes both away.
    o->Klik(QStringLiteral("MenuKnopAanwijzen"));
    o->Klik(QStringLiteral("KiesKnop"));
    const int tegel = ThuisTegel(KleurnummerVanWaarde(o->trainer.toestand().GezochteKleur));
    // A wrong answer needs some tile other than the asked one: tile 7 will do, unless it is the
    // right answer itself, and then tile 8 is used.
    const int ander = tegel == 7 ? 8 : 7; // a wrong answer
    o->Klik(ThuisPlaats(ander) + QPoint(3, 3));
    QVERIFY(o->Zichtbaar(QStringLiteral("Fout")));
    o->Beweeg({30, 690});
    QVERIFY(!o->Zichtbaar(QStringLiteral("Fout")));
    // Asking again draws a new colour, so the asked colour is read afresh below; the tile worked
    // out for the first question no longer counts.
    o->Klik(QStringLiteral("KiesKnop"));
    const Kleur gezocht = o->trainer.toestand().GezochteKleur;
    const int goed = ThuisTegel(KleurnummerVanWaarde(gezocht));
    o->Klik(ThuisPlaats(goed) + QPoint(3, 3));
    QVERIFY(o->Zichtbaar(QStringLiteral("Goed")));
    // The mouse first enters the tile at its corner, beside the smiley, so that the frame is
    // drawn. Only then does it move on to the smiley, which is the step under test.
    o->Beweeg(ThuisPlaats(goed) + QPoint(2, 2));
    o->Beweeg(o->Midden(QStringLiteral("Goed")));
    QVERIFY(o->Zichtbaar(QStringLiteral("Goed")));
    QCOMPARE(o->Pixel(ThuisPlaats(goed) + QPoint(2, 32)), fuchsia);
    o->Beweeg({30, 690});
    QVERIFY(!o->Zichtbaar(QStringLiteral("Goed")));
    // With the frame gone the edge pixel shows the tile's fill again, and that is the asked colour
    // because the right tile was clicked.
    QCOMPARE(o->Pixel(ThuisPlaats(goed) + QPoint(2, 32)), QtKleur(gezocht));
}

// [SECTION] Clicks on the controls -------------------------------------------------------------

// Each click is a control's name, optionally with "@x,y" for a point inside it.  Each
// expectation is "<name> zichtbaar|verborgen|aan|uit" or "<name> = <text>".
void TestForm1::bedieningen_data()
{
    QTest::addColumn<QStringList>("kliks");
    QTest::addColumn<QStringList>("verwacht");

    QTest::newRow("opties open en dicht")
        << QStringList{"MenuKnopKleuren"} << QStringList{"KleurenkeuzePaneel zichtbaar"};
    // The options button works as a switch: the second click hides the panel again. The focus is
    // not in the panel here; when it is, the same click ends with the panel open.
    QTest::newRow("opties tweemaal") << QStringList{"MenuKnopKleuren", "MenuKnopKleuren"}
                                     << QStringList{"KleurenkeuzePaneel verborgen"};
    QTest::newRow("geluid uit") << QStringList{"MenuKnopGeluid"}
                                << QStringList{"MenuKnopGeluid verborgen", "MenuKnopGeenGeluid zichtbaar"};
    QTest::newRow("geluid weer aan") << QStringList{"MenuKnopGeluid", "MenuKnopGeenGeluid"}
                                     << QStringList{"MenuKnopGeluid zichtbaar",
                                                    "MenuKnopGeenGeluid verborgen"};
    QTest::newRow("aanwijzen") << QStringList{"MenuKnopAanwijzen"}
                               << QStringList{"KiesKnop zichtbaar", "Titel1 = Wijs de juiste kleur aan.",
                                              "Titel2 verborgen"};
    QTest::newRow("vraag") << QStringList{"MenuKnopAanwijzen", "KiesKnop"}
                           << QStringList{"KiesKnop verborgen", "Titel2 zichtbaar"};
    // In the exercises the options button is disabled, so the set of colours cannot be changed
    // during a round. Going back to listening enables it again.
    QTest::newRow("oefening 1") << QStringList{"MenuKnopOefening1"}
                                << QStringList{"KiesKnop zichtbaar", "MenuKnopKleuren uit",
                                               "Titel1 = Wijs de juiste kleur aan."};
    QTest::newRow("oefening 2") << QStringList{"MenuKnopOefening2"}
                                << QStringList{"KiesKnop verborgen", "MenuKnopKleuren uit",
                                               "Titel1 = Wijs de 'zelfde' kleuren aan."};
    QTest::newRow("terug naar luisteren")
        << QStringList{"MenuKnopOefening2", "MenuKnopLuisteren"}
        << QStringList{"MenuKnopKleuren aan", "Titel1 = Klik op een kleur en luister."};
    QTest::newRow("help") << QStringList{"Help"} << QStringList{"HelpPanneel zichtbaar"};
    QTest::newRow("help dicht met OK")
        << QStringList{"Help", "HelpOKKnop"} << QStringList{"HelpPanneel verborgen"};
    QTest::newRow("help dicht met de pagina")
        << QStringList{"Help", "HelpPagina"} << QStringList{"HelpPanneel verborgen"};
    // The help page starts 5 pixels from the panel's left side, so a click at x = 2 hits the panel
    // itself and not the page.
    QTest::newRow("help dicht met de rand")
        << QStringList{"Help", "HelpPanneel@2,200"} << QStringList{"HelpPanneel verborgen"};
    // Opening the contact panel disables the whole bar except STOP, so the program can still be
    // ended while a message is being written.
    QTest::newRow("contact open") << QStringList{"Image1"}
                                  << QStringList{"EmailPaneel zichtbaar",
                                                 "MenuKnopKleuren uit",
                                                 "MenuKnopGeluid uit",
                                                 "MenuKnopLuisteren uit",
                                                 "MenuKnopAanwijzen uit",
                                                 "MenuKnopOefening1 uit",
                                                 "MenuKnopOefening2 uit",
                                                 "Help uit",
                                                 "BitBtn1 aan"};
    // While the contact panel is open the bar does nothing; tiles still work.
    QTest::newRow("contact open, bar doet niets")
        << QStringList{"Image1", "MenuKnopGeluid", "MenuKnopAanwijzen", "Help", "Shape3@3,3"}
        << QStringList{"MenuKnopGeluid zichtbaar", "KiesKnop verborgen", "HelpPanneel verborgen",
                       "Titel2 = Grijs", "EmailPaneel zichtbaar"};
    // The point (5, 300) is left of the message box, which starts at x = 21, so the click lands on
    // the panel's bare surface. Unlike the help panel, this one stays open.
    QTest::newRow("contact: klik in paneel en bericht laat het open")
        << QStringList{"Image1", "EmailPaneel@5,300", "EmailBericht", "Label2"}
        << QStringList{"EmailPaneel zichtbaar", "EmailBericht = Uw Bericht:\n"};
    // After "Annuleren" the message reads "Uw Bericht", a line break and a space, without the
    // colon it has when the panel is first opened. The comparison is exact, so both texts have to
    // stay as they are.
    QTest::newRow("contact annuleren")
        << QStringList{"Image1", "AnnuleerKnop"}
        << QStringList{"EmailPaneel verborgen", "MenuKnopLuisteren aan", "Help aan",
                       "EMailAdres = EMailAdres", "EmailBericht = Uw Bericht\n "};
}

void TestForm1::bedieningen()
{
    QFETCH(QStringList, kliks);
    QFETCH(QStringList, verwacht);

    for (const QString& klik : kliks) {
        // A click without "@" gives one part and goes to the control by name. "HelpPanneel@2,200"
        // gives two parts, and the second is split at the comma into the point (2, 200).
        const QStringList delen = klik.split(QLatin1Char('@'));
        if (delen.size() == 1) {
            o->Klik(klik);
        } else {
            const QStringList xy = delen[1].split(QLatin1Char(','));
            o->Klik(o->Punt(delen[0], {xy[0].toInt(), xy[1].toInt()}));
        }
    }
    for (const QString& v : verwacht) {
        // Splits at the first space only, so the expected text may hold spaces: "Titel1 = Wijs de
        // juiste kleur aan." becomes the name "Titel1" and the rest, from which mid(2) later
        // removes the "= ".
        const qsizetype spatie = v.indexOf(QLatin1Char(' '));
        const QString naam = v.left(spatie), wat = v.mid(spatie + 1);
        // Hidden is handled before the control is fetched, because a panel that was never opened
        // does not exist yet. That happens in the row where "Help" is clicked while the contact
        // panel has it disabled.
        if (wat == QLatin1String("verborgen")) {
            QVERIFY2(!o->Zichtbaar(naam), qPrintable(v));
            continue;
        }
        const QWidget* w = o->Bediening(naam);
        if (wat == QLatin1String("zichtbaar"))
            QVERIFY2(w->isVisible(), qPrintable(v));
        else if (wat == QLatin1String("aan"))
            QVERIFY2(w->isEnabled(), qPrintable(v));
        else if (wat == QLatin1String("uit"))
            QVERIFY2(!w->isEnabled(), qPrintable(v));
        else if (wat.startsWith(QLatin1String("= ")))
            QCOMPARE(Tekst(w), wat.mid(2));
        else
            QFAIL(qPrintable(QStringLiteral("onbekende verwachting ") + v));
    }
}

void TestForm1::vakjesVolgenDeRegels_data()
{
    QTest::addColumn<QStringList>("vakjes"); // clicked in this order
    QTest::addColumn<QString>("vinkjes");
    QTest::addColumn<int>("tegels");

    // All boxes start checked. Without the light shades 18 tiles remain, and the row below that
    // also switches off the dark ones ends with 10, one normal tile for each family.
    QTest::newRow("lichte kleuren uit") << QStringList{"Lichte"} << "xxxxxxxxxx/x.x" << 18;
    QTest::newRow("rood uit") << QStringList{"Rood"} << "xxx.xxxxxx/xxx" << 23;
    // The rules check the last shade box again at once.
    QTest::newRow("gewone als laatste tint")
        << QStringList{"Lichte", "Donkere", "Gewone"} << "xxxxxxxxxx/x.." << 10;
    // Switching off the last family, red, does not bring red back. White is checked in its place
    // with the normal shade alone, which leaves a single tile.
    QTest::newRow("rood als laatste familie")
        << QStringList{"Wit", "Zwart", "Grijs", "Groen", "Blauw", "Geel", "Bruin", "Paars", "Oranje", "Rood"}
        << "x........./x.." << 1;
}

void TestForm1::vakjesVolgenDeRegels()
{
    QFETCH(QStringList, vakjes);
    QFETCH(QString, vinkjes);
    QFETCH(int, tegels);

    // The boxes are clicked with the mouse, so the panel has to be open first.
    o->Klik(QStringLiteral("MenuKnopKleuren"));
    for (const QString& vakje : vakjes)
        o->Klik(o->Punt(QStringLiteral("CheckBox") + vakje, {6, 8}));
    QCOMPARE(Vinkjes(*o), vinkjes);
    QCOMPARE(ZichtbareTegels(*o), tegels);
    // Clicks on the boxes must not close the panel, or a user could change only one option per
    // opening.
    QVERIFY(o->Zichtbaar(QStringLiteral("KleurenkeuzePaneel")));
}

// [SECTION] Keys and focus ---------------------------------------------------------------------

void TestForm1::escape_data()
{
    QTest::addColumn<QStringList>("kliks");
    QTest::addColumn<QString>("focus"); // empty: wherever the clicks left it
    QTest::addColumn<bool>("luisteren");

    // The mode button is clicked first so that Escape has something to undo: it should bring the
    // trainer back to listening.
    QTest::newRow("na een modusknop") << QStringList{"MenuKnopAanwijzen"} << QString() << true;
    QTest::newRow("in een optievakje")
        << QStringList{"MenuKnopAanwijzen", "MenuKnopKleuren"} << "CheckBoxGeel" << true;
    // With the contact panel open Escape must do nothing, so a half-written message and the mode
    // are both kept.
    QTest::newRow("contactpaneel open")
        << QStringList{"MenuKnopAanwijzen", "Image1"} << "EMailAdres" << false;
    QTest::newRow("in het bericht") << QStringList{"MenuKnopAanwijzen", "Image1"} << "EmailBericht" << false;
}

void TestForm1::escape()
{
    QFETCH(QStringList, kliks);
    QFETCH(QString, focus);
    QFETCH(bool, luisteren);

    for (const QString& klik : kliks)
        o->Klik(klik);
    if (!focus.isEmpty())
        o->Bediening(focus)->setFocus(Qt::TabFocusReason);
    // Noted before the key is pressed, so the check afterwards can tell that Escape neither opened
    // nor closed the contact panel.
    const bool contact = o->Zichtbaar(QStringLiteral("EmailPaneel"));

    o->Toets(Qt::Key_Escape);

    // The two mode buttons are checked against each other: exactly one of them has the active look
    // after the key, and the title must agree with it.
    QCOMPARE(IsActief(*o, "MenuKnopLuisteren"), luisteren);
    QCOMPARE(IsActief(*o, "MenuKnopAanwijzen"), !luisteren);
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("Titel1"))),
             luisteren ? QStringLiteral("Klik op een kleur en luister.")
                       : QStringLiteral("Wijs de juiste kleur aan."));
    // This holds in every row: in the second one Escape has to close the panel, and in the others
    // it was not open.
    QVERIFY(!o->Zichtbaar(QStringLiteral("KleurenkeuzePaneel")));
    QCOMPARE(o->Zichtbaar(QStringLiteral("EmailPaneel")), contact);
    if (contact) // the disabled mode button shows grey text, not its own colour
        QVERIFY(LetterKleur(o->Bediening(QStringLiteral("MenuKnopAanwijzen")), QPalette::Disabled)
                != QtKleur(ActieveKnopKleur));
}

void TestForm1::enter_data()
{
    QTest::addColumn<QStringList>("kliks");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("helpOpen");
    QTest::addColumn<bool>("optiesOpen");

    // With no focus named, the focus stays wherever the click on "Help" left it, and Enter still
    // closes the help.
    QTest::newRow("geen knop met focus") << QStringList{"Help"} << QString() << false << false;
    QTest::newRow("focus op OK") << QStringList{"Help"} << "HelpOKKnop" << false << false;
    QTest::newRow("focus op de pagina") << QStringList{"Help"} << "HelpPagina" << false << false;
    // A push button with the focus takes Enter itself: here "Opties kleuren" opens its panel.
    QTest::newRow("focus op een andere knop")
        << QStringList{"MenuKnopKleuren", "MenuKnopKleuren", "Help"} << QString() << false << true;
}

void TestForm1::enter()
{
    QFETCH(QStringList, kliks);
    QFETCH(QString, focus);
    QFETCH(bool, helpOpen);
    QFETCH(bool, optiesOpen);

    for (const QString& klik : kliks)
        o->Klik(klik);
    if (!focus.isEmpty())
        o->Bediening(focus)->setFocus(Qt::TabFocusReason);
    // The help must really be open before Enter is pressed, otherwise finding it closed afterwards
    // would say nothing.
    QVERIFY(o->Zichtbaar(QStringLiteral("HelpPanneel")));

    o->Toets(Qt::Key_Return);

    // In the last row Enter goes to the options button, which has kept the focus from the earlier
    // clicks. Its panel opens, and the help closes along with that.
    QCOMPARE(o->Zichtbaar(QStringLiteral("HelpPanneel")), helpOpen);
    QCOMPARE(o->Zichtbaar(QStringLiteral("KleurenkeuzePaneel")), optiesOpen);
    QVERIFY(IsActief(*o, "MenuKnopLuisteren"));
}

void TestForm1::optiesSluitenAlsDeFocusVertrekt()
{
    o->Klik(QStringLiteral("MenuKnopKleuren"));
    o->Klik(o->Punt(QStringLiteral("CheckBoxGeel"), {6, 8}));
    // The click has to give the box the focus, because the panel closes when the focus leaves it.
    // Without this the steps below would prove nothing.
    QCOMPARE(QApplication::focusWidget(), o->Bediening(QStringLiteral("CheckBoxGeel")));
    // A tile takes no focus: the panel stays.
    o->Klik(o->Midden(QStringLiteral("Shape1")));
    QVERIFY(o->Zichtbaar(QStringLiteral("KleurenkeuzePaneel")));

    // Tab goes from "Oranje" through the shades, "Gewone kleuren" last, then the adult's
    // "Kindslot", "Voortgang", "Taal" and "Vertaling tonen" at the panel's foot, then leaves the
    // panel.
    o->Bediening(QStringLiteral("CheckBoxOranje"))->setFocus(Qt::TabFocusReason);
    for (const char* volgende : {"CheckBoxLichte", "CheckBoxDonkere", "CheckBoxGewone", "CheckBoxKindslot",
                                 "VoortgangKnop", "TaalKeuze", "CheckBoxVertaling"}) {
        o->Toets(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), o->Bediening(QLatin1String(volgende)));
    }
    // After seven Tabs the focus is on the last control of the panel and the panel is still open;
    // the next Tab is the one that leaves it.
    QVERIFY(o->Zichtbaar(QStringLiteral("KleurenkeuzePaneel")));
    o->Toets(Qt::Key_Tab);
    // The focus is checked as well as the panel, to show that the panel closed because the focus
    // had gone elsewhere.
    QVERIFY(!o->Bediening(QStringLiteral("KleurenkeuzePaneel"))->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(!o->Zichtbaar(QStringLiteral("KleurenkeuzePaneel")));
    QVERIFY(IsActief(*o, "MenuKnopLuisteren"));
    // The seventh mark is off because of the click on yellow at the start. Closing the panel by
    // Tab keeps the choice that was made in it.
    QCOMPARE(Vinkjes(*o), QStringLiteral("xxxxxx.xxx/xxx"));
}

// Differs from clicking the button twice, where the focus is not in the panel and the second click
// closes it.
void TestForm1::optiesKnopMetFocusInPaneelHoudtOpen()
{
    // The press moves the focus out (the panel closes), the click opens it again.
    o->Klik(QStringLiteral("MenuKnopKleuren"));
    o->Bediening(QStringLiteral("CheckBoxRood"))->setFocus(Qt::MouseFocusReason);
    o->Klik(QStringLiteral("MenuKnopKleuren"));
    QVERIFY(o->Zichtbaar(QStringLiteral("KleurenkeuzePaneel")));
}

void TestForm1::optiesVanuitCodeVerborgenBlijvenDicht_data()
{
    QTest::addColumn<QString>("hoe");
    QTest::newRow("muis over de achtergrond") << "achtergrond";
    QTest::newRow("help opent") << "Help";
    QTest::newRow("geluidsknop") << "MenuKnopGeluid";
}

// The panel is hidden by the program while one of its boxes has the focus. Losing the focus in
// that way must not open the panel again or change a box.
void TestForm1::optiesVanuitCodeVerborgenBlijvenDicht()
{
    QFETCH(QString, hoe);
    o->Klik(QStringLiteral("MenuKnopKleuren"));
    o->Bediening(QStringLiteral("CheckBoxRood"))->setFocus(Qt::MouseFocusReason);

    if (hoe == QLatin1String("achtergrond"))
        o->Beweeg({30, 690});
    else
        o->Klik(hoe);
    // Lets queued events run before the checks, so a late focus or paint event that would show the
    // panel again has had its chance.
    QCoreApplication::processEvents();

    QVERIFY(!o->Zichtbaar(QStringLiteral("KleurenkeuzePaneel")));
    QCOMPARE(QApplication::focusWidget(), &o->venster); // the focus goes to the window
    o->Beweeg(o->Midden(QStringLiteral("Shape9")));     // the window is drawn anew
    QVERIFY(!o->Zichtbaar(QStringLiteral("KleurenkeuzePaneel")));
    // All marks are still set: moving the focus onto the red box and then hiding the panel did not
    // toggle it.
    QCOMPARE(Vinkjes(*o), QStringLiteral("xxxxxxxxxx/xxx"));
}

// [SECTION] Keyboard play ----------------------------------------------------------------------

namespace {

// The tile the keys' frame is on, moved with arrow keys to `doel` on the home grid.
void PijlenNaar(VensterOpstelling& o, int doel)
{
    // The place is read anew at every step, first moving sideways until the column is right and
    // then up or down. At most 20 steps are taken, so keys that do nothing end in a failed check
    // and not in an endless loop.
    for (int stap = 0; stap < 20 && o.trainer.ToetsTegel() != doel; ++stap) {
        const QPoint nu = ThuisPlaats(o.trainer.ToetsTegel());
        const QPoint naar = ThuisPlaats(doel);
        if (naar.x() != nu.x())
            o.Toets(naar.x() > nu.x() ? Qt::Key_Right : Qt::Key_Left);
        else
            o.Toets(naar.y() > nu.y() ? Qt::Key_Down : Qt::Key_Up);
    }
    // A failed comparison returns from this helper only. The calling test goes on, but Qt Test
    // already counts it as failed.
    QCOMPARE(o.trainer.ToetsTegel(), doel);
}

} // namespace

void TestForm1::aanwijsrondeMetToetsen()
{
    // The mode button hands the keys to the board: Enter asks, as "?" does.
    o->Klik(QStringLiteral("MenuKnopAanwijzen"));
    // The window itself has the focus after the click and not the button, otherwise Enter would
    // press the mode button again instead of asking a question.
    QCOMPARE(QApplication::focusWidget(), &o->venster);
    o->Toets(Qt::Key_Return);
    QVERIFY(!o->Zichtbaar(QStringLiteral("KiesKnop")));
    // The asked colour is random, so the tile to walk to comes from the trainer's state.
    const int gevraagd = ThuisTegel(KleurnummerVanWaarde(o->trainer.toestand().GezochteKleur));
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("Titel2"))), Naam(KleurnummerVanTegel(gevraagd)));

    // The first arrow frames blue, nearest the centre; the next ones walk to the asked tile.
    o->Toets(Qt::Key_Left);
    QCOMPARE(o->Pixel(ThuisPlaats(6) + QPoint(2, 32)), QtKleur(Fuchsia));
    PijlenNaar(*o, gevraagd);
    QCOMPARE(o->Pixel(ThuisPlaats(gevraagd) + QPoint(2, 32)), QtKleur(Fuchsia));
    // When the asked tile is tile 6 itself, the frame rightly stays there. In the other cases tile
    // 6 must show its plain fill again, which proves that the frame moved and was not drawn twice.
    if (gevraagd != 6)
        QCOMPARE(o->Pixel(ThuisPlaats(6) + QPoint(2, 32)), QtKleur(o->trainer.scherm().tegels[6].vulling));

    // The space bar answers on the framed tile: right.
    o->Toets(Qt::Key_Space);
    QVERIFY(o->Zichtbaar(QStringLiteral("Goed")));
    QCOMPARE(o->Bediening(QStringLiteral("Goed"))->pos(), ThuisPlaats(gevraagd) + QPoint(11, 12));
    // A right answer ends the round, so the question button is back for the next one.
    QVERIFY(o->Zichtbaar(QStringLiteral("KiesKnop")));
    // Only the last sound is compared, because asking the question may have played one before it.
    QCOMPARE(o->geluid.nep.gespeeld.back(), std::string("Goed.wav"));
}

void TestForm1::pijlVanEenKnopGaatNaarHetBord()
{
    // STOP has the focus: an arrow moves the frame and takes the keys to the board, so the
    // space bar then names the framed tile instead of ending the program.
    o->Bediening(QStringLiteral("BitBtn1"))->setFocus(Qt::TabFocusReason);
    o->Toets(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), &o->venster);
    // The first arrow puts the frame on tile 6, the same starting tile as in the round in point
    // mode, though another arrow key is used here.
    QCOMPARE(o->trainer.ToetsTegel(), 6);
    o->Toets(Qt::Key_Space);
    // STOP had the focus before the arrow. If the keys had stayed with it, the space bar would
    // have pressed it and set this flag.
    QVERIFY(!o->trainer.scherm().afsluiten);
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("Titel2"))), Naam(KleurnummerVanTegel(6)));
    // With the options panel open the arrows are the boxes' own.
    o->Klik(QStringLiteral("MenuKnopKleuren"));
    o->Toets(Qt::Key_Right);
    // The frame is still on tile 6, so the arrow did not reach the board while the options panel
    // was open.
    QCOMPARE(o->trainer.ToetsTegel(), 6);
}

void TestForm1::f1OpentDeHelp()
{
    o->Klik(QStringLiteral("MenuKnopOefening1"));
    o->Toets(Qt::Key_F1);
    QVERIFY(o->Zichtbaar(QStringLiteral("HelpPanneel")));
    // Only the first line of the page is compared. It shows that F1 opens the page of the current
    // mode, here exercise 1, and not the general page of listen mode.
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("HelpPagina"))).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Oefening 1"));
    o->Toets(Qt::Key_Return); // Enter still closes it
    QVERIFY(!o->Zichtbaar(QStringLiteral("HelpPanneel")));
}

// [SECTION] Assistive technology -----------------------------------------------------------------

void TestForm1::toegankelijkeNamen_data()
{
    QTest::addColumn<QString>("bediening");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("opener"); // clicked first, for a panel built when opened
    QTest::newRow("white tile") << "Shape1"
                                << "Wit" << QString();
    QTest::newRow("dark blue tile") << "Shape14"
                                    << "Donker blauw" << QString();
    QTest::newRow("light orange tile") << "Shape26"
                                       << "Licht oranje" << QString();
    QTest::newRow("happy smiley") << "Goed"
                                  << "Goed" << QString();
    QTest::newRow("sad smiley") << "Fout"
                                << "Fout" << QString();
    QTest::newRow("loudspeaker, sound on") << "MenuKnopGeluid"
                                           << "Geluid aan" << QString();
    // This picture button is hidden while the sound is on, but it has its name all the same, since
    // the name does not depend on being shown.
    QTest::newRow("loudspeaker, sound off") << "MenuKnopGeenGeluid"
                                            << "Geluid uit" << QString();
    QTest::newRow("the man with the hat") << "Image1"
                                          << "Contact" << QString();
    QTest::newRow("a mode button by its caption") << "MenuKnopAanwijzen"
                                                  << "Aanwijzen" << QString();
    QTest::newRow("STOP by its caption") << "BitBtn1"
                                         << "STOP" << QString();
    QTest::newRow("an option box by its caption") << "CheckBoxRood"
                                                  << "Rood" << QString();
    // A bare "?" says nothing when read aloud, so the name comes from the hint instead of from the
    // caption.
    QTest::newRow("the question button by its hint") << "KiesKnop"
                                                     << "Klik hier voor de volgende opdracht" << QString();
    QTest::newRow("the help button by its hint") << "Help"
                                                 << "Help" << QString();
    QTest::newRow("the help page by its hint") << "HelpPagina"
                                               << "Klik hier" << QStringLiteral("Help");
    QTest::newRow("the address field by the line above it")
        << "EMailAdres"
        << "Vul uw emailadres in. U krijgt een kopie in uw mailbox." << QStringLiteral("Image1");
}

void TestForm1::toegankelijkeNamen()
{
    QFETCH(QString, bediening);
    QFETCH(QString, naam);
    QFETCH(QString, opener);
    if (!opener.isEmpty())
        o->Klik(opener);
    // Asks Qt for what a screen reader would get. The result may be null, so it is checked before
    // the name is read.
    QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(o->Bediening(bediening));
    QVERIFY(toegang);
    QCOMPARE(toegang->text(QAccessible::Name), naam);
}

void TestForm1::tegelNaamVolgtZijnKleur()
{
    // Exercise 1 deals the colours anew: every tile is named after the colour it now shows.
    o->Klik(QStringLiteral("MenuKnopOefening1"));
    // Counts the tiles whose colour differs from their home colour. If the deal had left every
    // tile in place, the name check could not tell the shown colour from the home colour, so the
    // count must be above 0.
    int verplaatst = 0;
    for (int n = 1; n <= AantalKleuren; ++n) {
        // The colour is taken from the trainer's screen model, and the name the window reports has
        // to agree with it.
        const int kleur =
            KleurnummerVanWaarde(o->trainer.scherm().tegels[static_cast<std::size_t>(n)].vulling);
        QAccessibleInterface* toegang =
            QAccessible::queryAccessibleInterface(o->Bediening(QStringLiteral("Shape%1").arg(n)));
        QCOMPARE(toegang->text(QAccessible::Name), Naam(kleur));
        QCOMPARE(toegang->role(), QAccessible::Button);
        // The comparison gives true or false, which adds 1 or 0 to the count.
        verplaatst += kleur != KleurnummerVanTegel(n);
    }
    QVERIFY(verplaatst > 0);

    // Pressed through assistive technology, a tile acts as under the mouse.
    o->Klik(QStringLiteral("MenuKnopLuisteren"));
    QAccessibleInterface* zwart =
        QAccessible::queryAccessibleInterface(o->Bediening(QStringLiteral("Shape2")));
    QVERIFY(zwart->actionInterface());
    // Carries out the press action a screen reader would use, with no mouse event involved. Back
    // in listen mode this must name the colour as a click does.
    zwart->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("Titel2"))), QStringLiteral("Zwart"));
}

// [SECTION] Contact mail -----------------------------------------------------------------------

void TestForm1::contactberichtGaatZoalsGetypt()
{
    o->Klik(QStringLiteral("Image1"));
    o->Klik(QStringLiteral("EMailAdres"));
    // Selects the text that is already in the field, so that typing replaces it and the address
    // stands alone.
    o->Toets(Qt::Key_A, Qt::ControlModifier);
    o->Typ(QStringLiteral("ouder@voorbeeld.be"));
    o->Klik(QStringLiteral("EmailBericht"));
    // Goes to the end of the text already there, after its line break, so the typed words form the
    // second line.
    o->Toets(Qt::Key_End, Qt::ControlModifier);
    o->Typ(QStringLiteral("Mooi"));
    o->Toets(Qt::Key_Tab); // a tab in the text, not the next control
    o->Typ(QStringLiteral("programma"));
    QCOMPARE(QApplication::focusWidget(), o->Bediening(QStringLiteral("EmailBericht")));

    o->Klik(QStringLiteral("VerzendKnop"));

    // One click on "Verzenden" sends two mails: first the message to the author, with the typed
    // address as the reply address, and then a copy to that address.
    QCOMPARE(o->post.verzonden.size(), std::size_t{2});
    QCOMPARE(o->post.verzonden[0].antwoordAan, std::string("ouder@voorbeeld.be"));
    // The message is cut into lines at the line break, and the tab typed in the middle arrives
    // unchanged.
    QCOMPARE(o->post.verzonden[0].regels, (std::vector<std::string>{"Uw Bericht:", "Mooi\tprogramma"}));
    QCOMPARE(o->post.verzonden[1].naar, std::string("ouder@voorbeeld.be"));
    QVERIFY(!o->Zichtbaar(QStringLiteral("EmailPaneel")));
    // After a successful send the panel is closed and the address field is back at its starting
    // text, so the next user does not find this address there.
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("EMailAdres"))), QStringLiteral("EMailAdres"));
}

void TestForm1::uitgeschakeldPlaatjeIsFlauw()
{
    QWidget* luidspreker = o->Bediening(QStringLiteral("MenuKnopGeluid"));
    // A picture of the enabled loudspeaker, kept to compare with the same button when disabled and
    // when enabled again.
    const QImage aan = luidspreker->grab().toImage();
    o->Klik(QStringLiteral("Image1"));
    QVERIFY(!luidspreker->isEnabled());
    QVERIFY(luidspreker->grab().toImage() != aan);
    o->Klik(QStringLiteral("AnnuleerKnop"));
    // Must match pixel for pixel: closing the contact panel brings back the normal picture, with
    // nothing left of the faded one.
    QCOMPARE(luidspreker->grab().toImage(), aan);
}

// The author's message did not go out: the error box, then the panel stays open with what was
// typed, so that "Verzenden" can try again; "Annuleren" still resets it.
void TestForm1::verzendfoutToontMeldingEnHoudtHetBericht()
{
    o->post.lukt = 0;
    o->Klik(QStringLiteral("Image1"));
    o->Klik(QStringLiteral("EMailAdres"));
    o->Toets(Qt::Key_A, Qt::ControlModifier);
    o->Typ(QStringLiteral("ouder@voorbeeld.be"));
    o->Klik(QStringLiteral("EmailBericht"));
    o->Toets(Qt::Key_End, Qt::ControlModifier);
    o->Typ(QStringLiteral("Graag meer kleuren"));

    // Has to exist before the click on "Verzenden", because the message box opens while that click
    // is being handled. It records the title, text and buttons for the checks afterwards.
    Doosvanger doos;
    bool paneelTijdensMelding = false;
    // Called while the box is open. It notes whether the contact panel still shows behind the box,
    // which cannot be seen once the click has returned.
    doos.bijOpenen = [&] { paneelTijdensMelding = o->Zichtbaar(QStringLiteral("EmailPaneel")); };
    o->Klik(QStringLiteral("VerzendKnop"));

    QCOMPARE(doos.aantal, 1);
    QCOMPARE(doos.titel, QStringLiteral("tintavo"));
    QCOMPARE(doos.tekst,
             QStringLiteral("Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)"));
    QCOMPARE(doos.knoppen, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(paneelTijdensMelding);
    QVERIFY(o->Zichtbaar(QStringLiteral("EmailPaneel")));
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("EMailAdres"))), QStringLiteral("ouder@voorbeeld.be"));
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("EmailBericht"))),
             QStringLiteral("Uw Bericht:\nGraag meer kleuren"));
    // The bar stays disabled because the contact panel is still open after the failure.
    QVERIFY(!o->Bediening(QStringLiteral("MenuKnopLuisteren"))->isEnabled());

    // Online again: "Verzenden" once more sends what is in the panel, and closes it.
    o->post.lukt = -1;
    o->Klik(QStringLiteral("VerzendKnop"));
    // Still one: the second try brought up no new error box.
    QCOMPARE(doos.aantal, 1);
    // The failed try left nothing in this list, so the two entries are the message and the copy of
    // the second try, and index 0 is the message.
    QCOMPARE(o->post.verzonden.size(), std::size_t{2});
    QCOMPARE(o->post.verzonden[0].regels, (std::vector<std::string>{"Uw Bericht:", "Graag meer kleuren"}));
    QCOMPARE(o->post.verzonden[1].naar, std::string("ouder@voorbeeld.be"));
    QVERIFY(!o->Zichtbaar(QStringLiteral("EmailPaneel")));
    QVERIFY(o->Bediening(QStringLiteral("MenuKnopLuisteren"))->isEnabled());
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("EMailAdres"))), QStringLiteral("EMailAdres"));
}

void TestForm1::verzendfoutDanAnnulerenHerstelt()
{
    o->post.lukt = 0;
    o->Klik(QStringLiteral("Image1"));
    o->Klik(QStringLiteral("EMailAdres"));
    o->Toets(Qt::Key_A, Qt::ControlModifier);
    o->Typ(QStringLiteral("ouder@voorbeeld.be"));
    Doosvanger doos;
    o->Klik(QStringLiteral("VerzendKnop"));
    QCOMPARE(doos.aantal, 1);
    QVERIFY(o->Zichtbaar(QStringLiteral("EmailPaneel")));

    o->Klik(QStringLiteral("AnnuleerKnop"));
    QVERIFY(!o->Zichtbaar(QStringLiteral("EmailPaneel")));
    QVERIFY(o->Bediening(QStringLiteral("MenuKnopLuisteren"))->isEnabled());
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("EMailAdres"))), QStringLiteral("EMailAdres"));
    // The same reset text as after cancelling without a failed send, so the error leaves no trace
    // in the panel.
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("EmailBericht"))), QStringLiteral("Uw Bericht\n "));
    // Back in the window, the focus is not handed on to some other button (STOP would take
    // the next Enter).
    o->venster.activateWindow(); // what the desktop does when the box has gone
    QVERIFY(QTest::qWaitForWindowActive(&o->venster));
    // Focus settles through events after the window becomes active, so the comparison is repeated
    // until it holds or the time runs out.
    QTRY_COMPARE(QApplication::focusWidget(), &o->venster);
}

// The author has the message; only the copy to the typed address was refused: the user is
// told just that, and the panel closes as after a success.
void TestForm1::kopieGeweigerdMeldtDatHetBerichtVerzondenIs()
{
    // One mail gets through, the message to the author, and the next one, the copy, is refused.
    o->post.lukt = 1;
    o->Klik(QStringLiteral("Image1"));
    o->Klik(QStringLiteral("EMailAdres"));
    o->Toets(Qt::Key_A, Qt::ControlModifier);
    // Typed with spaces around it on purpose: the message box below shows the address without
    // them, so the trimmed form is the one in use.
    o->Typ(QStringLiteral("  ouder@voorbeeld.be "));

    Doosvanger doos;
    o->Klik(QStringLiteral("VerzendKnop"));

    QCOMPARE(doos.aantal, 1);
    QCOMPARE(doos.tekst, QStringLiteral("Uw bericht is verzonden, maar de kopie naar ouder@voorbeeld.be kon "
                                        "niet worden afgeleverd."));
    // The refused copy is not in the list; the one entry is the mail to the author.
    QCOMPARE(o->post.verzonden.size(), std::size_t{1});
    QCOMPARE(o->post.verzonden[0].naar, std::string("auteur@tintavo.example"));
    QVERIFY(!o->Zichtbaar(QStringLiteral("EmailPaneel")));
    QVERIFY(o->Bediening(QStringLiteral("MenuKnopLuisteren"))->isEnabled());
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("EMailAdres"))), QStringLiteral("EMailAdres"));
    // Back in the window, the focus is not handed on to some other button (STOP would take
    // the next Enter).
    o->venster.activateWindow(); // what the desktop does when the box has gone
    QVERIFY(QTest::qWaitForWindowActive(&o->venster));
    QTRY_COMPARE(QApplication::focusWidget(), &o->venster);
}

// [SECTION] Start and stop ---------------------------------------------------------------------

void TestForm1::activeringGebeurtEenmaal()
{
    // Mode and sound are both changed from their starting values. If the start-up steps ran a
    // second time, they would put listening and sound back, and the checks at the end would show
    // it.
    o->Klik(QStringLiteral("MenuKnopOefening2"));
    o->Klik(QStringLiteral("MenuKnopGeluid"));
    // A copy and not a reference, so a new deal of the places would show up as a difference.
    const auto plaatsen = o->trainer.toestand().Posities;
    std::vector<QRect> tegels;
    for (int t = 1; t <= AantalKleuren; ++t)
        tegels.push_back(o->Bediening(QStringLiteral("Shape%1").arg(t))->geometry());

    // Activation comes again after a message box, from another program, after a new show.
    QEvent weg(QEvent::WindowDeactivate), terug(QEvent::WindowActivate);
    QApplication::sendEvent(&o->venster, &weg);
    QApplication::sendEvent(&o->venster, &terug);
    {
        Doosvanger doos;
        // A message box takes the activation away from the window and gives it back on closing,
        // which is the everyday way for activation to come again.
        o->melding.Toon("Even iets anders");
        QCOMPARE(doos.aantal, 1);
    }
    o->venster.hide();
    o->venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&o->venster));

    QVERIFY(IsActief(*o, "MenuKnopOefening2"));
    QVERIFY(o->Zichtbaar(QStringLiteral("MenuKnopGeenGeluid")));
    QCOMPARE(o->trainer.toestand().Leerproces, Modus::Oefening2);
    QVERIFY(!o->trainer.toestand().GeluidAan);
    // The places are numbered from 1, so index 0 is left out. X and Y are compared separately, and
    // a failure therefore tells which of them moved.
    for (int p = 1; p <= 60; ++p) {
        QCOMPARE(o->trainer.toestand().Posities[static_cast<std::size_t>(p)].X,
                 plaatsen[static_cast<std::size_t>(p)].X);
        QCOMPARE(o->trainer.toestand().Posities[static_cast<std::size_t>(p)].Y,
                 plaatsen[static_cast<std::size_t>(p)].Y);
    }
    // Tiles count from 1 but the vector from 0, so tile 1 is compared with entry 0.
    for (int t = 1; t <= AantalKleuren; ++t)
        QCOMPARE(o->Bediening(QStringLiteral("Shape%1").arg(t))->geometry(),
                 tegels[static_cast<std::size_t>(t - 1)]);
}

void TestForm1::foutInHandlerToontFoutvensterEnGaatDoor()
{
    o->geluid.storing = true;
    {
        Doosvanger doos;
        o->Klik(ThuisPlaats(2) + QPoint(30, 30));
        QCOMPARE(doos.aantal, 1);
        QCOMPARE(doos.titel, QStringLiteral("tintavo"));
        QCOMPARE(doos.tekst, QStringLiteral("De geluidskaart antwoordt niet"));
        QCOMPARE(doos.icoon, QMessageBox::Critical);
    }
    // The window shows what the handler did up to the error, and the program goes on.
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("Titel2"))), QStringLiteral("Zwart"));
    o->geluid.storing = false;
    o->Klik(ThuisPlaats(1) + QPoint(30, 30));
    QCOMPARE(Tekst(o->Bediening(QStringLiteral("Titel2"))), QStringLiteral("Wit"));
    // Only the second click is in the list. The failed sound was not recorded as played, and sound
    // works again as soon as the fault is gone.
    QCOMPARE(o->geluid.nep.gespeeld, std::vector<std::string>{"Wit.wav"});
}

void TestForm1::stopBeeindigtDeLus()
{
    o->Klik(QStringLiteral("Help")); // STOP works with a panel open too
    // The click is passed as a function so that it happens while the event loop is running. The
    // loop must end by itself with result 0; a STOP that did nothing would leave it running.
    QCOMPARE(LusNa([this] { o->Klik(QStringLiteral("BitBtn1")); }), 0);
}

void TestForm1::vensterWegLaatTrainerZoalsHijWas_data()
{
    QTest::addColumn<QString>("paneel");
    QTest::addColumn<QString>("focus");
    QTest::newRow("focus op een optievakje")
        << QStringLiteral("MenuKnopKleuren") << QStringLiteral("CheckBoxRood");
    QTest::newRow("focus in het getypte bericht")
        << QStringLiteral("Image1") << QStringLiteral("EmailBericht");
}

void TestForm1::vensterWegLaatTrainerZoalsHijWas()
{
    // The trainer outlives its window: the controls dying with the window, the one with the
    // focus among them, run no handler and take nothing from the trainer's screen model.
    QFETCH(QString, paneel);
    QFETCH(QString, focus);
    o->Klik(paneel);
    o->Klik(focus);
    // Some text is typed first, so the message in the trainer differs from the starting text and a
    // reset or loss would be noticed.
    if (focus == QLatin1String("EmailBericht"))
        o->Typ(QStringLiteral("Tot ziens"));
    // The case is about the control that has the focus when the window goes, so the focus must
    // really be on it.
    QCOMPARE(QApplication::focusWidget(), o->Bediening(focus));
    // Has to be a copy: a reference would follow the trainer and compare its state with itself.
    const Scherm voor = o->trainer.scherm();
    // At least one panel must be open, otherwise the comparisons after the window has gone could
    // not show a panel being closed by mistake.
    QVERIFY(voor.kleurenkeuzePaneelZichtbaar || voor.emailPaneelZichtbaar);

    o->VensterWeg();
    const Scherm& na = o->trainer.scherm();
    QCOMPARE(na.kleurenkeuzePaneelZichtbaar, voor.kleurenkeuzePaneelZichtbaar);
    QCOMPARE(na.emailPaneelZichtbaar, voor.emailPaneelZichtbaar);
    QCOMPARE(na.emailBericht, voor.emailBericht);
    QVERIFY(na.opties == voor.opties);
}

// Written out instead of using QTEST_MAIN, so that the tests run under Toepassing and not under a
// plain QApplication. It is built first because no widget may exist before the application object,
// and the result of qExec becomes the exit code.
int main(int argc, char** argv)
{
    Toepassing toepassing(argc, argv);
    TestForm1 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1.moc"
