/*
 * Shows an adult what one child knows of the colours, and lets them manage the children, import a
 * list of names, export answers and set up shared storage. The constructor makes the widgets once
 * without texts; VertaalTeksten and VolgRichting then fill in words and layout direction, and do
 * so again when either changes. A choice of child leads to Vernieuw, which asks Voortgangbeheer
 * for an overview and gets it back through a queued call to Teken. Actions that destroy answers
 * wait in m_ja until the adult confirms, and names read from a file wait in m_inTeLezen. Toon must
 * run before the view is used, since it drops whatever was left pending, fills the lists and
 * starts the timer.
 */
#include "voortgangpaneel.h"

#include "groepslijst.h"
#include "groepspaneel.h"
#include "kinderen.h"
#include "kindplaatje.h"
#include "passend.h"
#include "qtkleur.h"
#include "scherm.h"
#include "spiegel.h"
#include "taal.h"
#include "toepassing.h"
#include "verbinding.h"
#include "voortgang.h"
#include "voortgangbeheer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>

namespace tintavo {
namespace {

// The legend text in VertaalTeksten names these three colours in words (green, orange, grey), so a
// change here needs the same change there and in its translations.
const QColor BekendKleur(0x2E, 0x9E, 0x3A);
const QColor OnzekerKleur(0xF0, 0x8A, 0x00);
const QColor NietGevraagdKleur(0xB0, 0xB0, 0xB0);

// The length is passed along because a string_view need not end in a zero byte.
QString Q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A list of pictures whose closed box shows the chosen picture alone, and whose list opens wide
// enough for each picture's name beside it.
class Plaatjekeuze final : public QComboBox {
public:
    // The 26-pixel side fits inside the 32-pixel height given to the box. VulPlaatjes reads it
    // back through iconSize to render the pictures at the same size.
    explicit Plaatjekeuze(QWidget* ouder) : QComboBox(ouder) { setIconSize(QSize(26, 26)); }

    void showPopup() override
    {
        // The closed box is only 54 pixels wide, too narrow for a name. The width is set before
        // the base call, because that call works out the size of the list.
        view()->setMinimumWidth(240);
        QComboBox::showPopup();
    }

protected:
    // Draws the box in the platform's own style, then puts the picture where that style would have
    // placed the text, so the arrow and border stay as on other boxes.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionComboBox optie;
        initStyleOption(&optie);
        // With the text emptied, a style has no name to write in the narrow box.
        optie.currentText.clear();
        p.drawComplexControl(QStyle::CC_ComboBox, optie);
        const QRect vak =
            style()->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField, this);
        // The item data holds the picture's key, stored there by VulPlaatjes. With nothing chosen
        // the index is -1 and the key comes out empty.
        TekenKindplaatje(p, vak, itemData(currentIndex()).toString().toStdString());
    }
};

// Makes a widget with its place and the view's standard type; callers set another font afterwards
// where they need one. The object name is functional: VertaalTeksten and the focus handling find
// widgets by it, so renaming one here means renaming it there as well. The parent owns the result.
template <typename W> W* Maak(QWidget* ouder, const char* naam, QRect plaats)
{
    auto* w = new W(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    w->setGeometry(plaats);
    w->setFont(Letter(17));
    return w;
}

// The constructor passes an empty text here, since VertaalTeksten sets the words in the current
// language.
QPushButton* Knop(QWidget* ouder, const char* naam, QRect plaats, const QString& tekst)
{
    auto* k = Maak<QPushButton>(ouder, naam, plaats);
    k->setText(tekst);
    return k;
}

// "Rood: kent de kleur. Laatste 7 dagen 2 van 2 goed, in totaal 3 van 3 goed."
QString InWoorden(const KleurStand& s)
{
    const QString naam = Q(KleurNaam(s.kleurnummer));
    // A colour never asked returns early, so that no "0 of 0" is read out.
    if (s.kennis == Kennis::NietGevraagd)
        return Voortgangpaneel::tr("%1: nog niet gevraagd.").arg(naam);
    const QString kennis = s.kennis == Kennis::Bekend ? Voortgangpaneel::tr("kent de kleur")
                                                      : Voortgangpaneel::tr("nog niet zeker");
    // The two strings go in with one call, so a percent sign in the first cannot be taken for a
    // placeholder. Each later call fills the lowest number still open, so the order of the counts
    // must follow %3 to %6.
    return Voortgangpaneel::tr("%1: %2. Laatste 7 dagen %3 van %4 goed, in totaal %5 van %6 goed.")
        .arg(naam, kennis)
        .arg(s.goed7)
        .arg(s.gevraagd7)
        .arg(s.goed)
        .arg(s.gevraagd);
}

// One colour: its tile, its Dutch name beneath it, a bar filled with the part answered right,
// and the counts.  The name is a label of its own, so that it wraps where a name is long.
class KleurStaaf final : public QWidget {
public:
    // Teken places the bars 75 pixels apart, 13 to a row: the last one ends at 12 * 75 + 72 = 972,
    // within the 982 pixels of the container.
    static constexpr int Breedte = 72;
    static constexpr int Hoogte = 120;

    // The sentence from InWoorden serves both as accessible name and as tooltip, so a screen
    // reader and the mouse give the same account of what is only painted.
    KleurStaaf(const KleurStand& stand, QWidget* ouder) : QWidget(ouder), m_stand(stand)
    {
        setObjectName(QStringLiteral("Kleur%1").arg(stand.kleurnummer));
        setAccessibleName(InWoorden(stand));
        setToolTip(accessibleName());
        auto* naam = new QLabel(Q(KleurNaam(stand.kleurnummer)), this);
        naam->setObjectName(QStringLiteral("Naam%1").arg(stand.kleurnummer));
        naam->setFont(Letter(12, true));
        naam->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        naam->setWordWrap(true);
        naam->setGeometry(NaamPlaats);
    }

protected:
    // Paints the tile, the bar and the counts at fixed places. The Dutch name is not painted here:
    // its label lies between tile and bar and draws itself.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Sixty pixels wide in a widget of 72, so 6 remain on either side; the bar below uses the
        // same edges.
        const QRect tegel(6, 0, 60, 36);
        const KleurInfo& info = KleurVan(m_stand.kleurnummer);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QtKleur(info.waarde));
        p.drawRect(tegel);
        // The name in the adult's language, small on the tile in the tile's own text colour: the
        // Dutch beneath stays as it is.
        if (const QString vertaald = VertaaldeKleurnaam(info.naam.data()); !vertaald.isEmpty()) {
            // Kept clear of the black outline, and used both for fitting the text and for drawing
            // it, so the two agree.
            const QRect vak = tegel.adjusted(2, 1, -2, -1);
            const Passend passend = PasIn(vertaald, Letter(12), vak.size(), 8);
            p.setFont(passend.letter);
            p.setPen(QtKleur(info.sterKleur));
            p.drawText(vak, Qt::AlignCenter | passend.vlaggen, vertaald);
        }
        const QRect balk(6, 70, 60, 14);
        p.setBrush(QColor(0xEE, 0xEE, 0xEE));
        p.drawRect(balk);
        // Two states are tested by name; what is left falls to grey.
        const QColor kleur = m_stand.kennis == Kennis::Bekend    ? BekendKleur
                             : m_stand.kennis == Kennis::Onzeker ? OnzekerKleur
                                                                 : NietGevraagdKleur;
        // A colour not asked yet keeps an empty bar, and the division below is never by zero.
        if (m_stand.gevraagd > 0) {
            // Starts one pixel in from the top and left, so the filling lies inside the outline.
            QRect vol = balk.adjusted(1, 1, 0, 0);
            // The full width is 59 pixels. Two right out of three gives 59 * 2 / 3 = 39; one out
            // of a hundred would round down to 0 and is raised to 3, so a single right answer is
            // visible. With none right the width stays 0.
            vol.setWidth(
                std::max(m_stand.goed > 0 ? 3 : 0, (balk.width() - 1) * m_stand.goed / m_stand.gevraagd));
            p.setPen(Qt::NoPen);
            p.setBrush(kleur);
            p.drawRect(vol);
            // An unsure colour with nothing right yet still shows its colour along the edge.
            p.setPen(QPen(kleur, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(balk);
        }
        p.setPen(Qt::black);
        p.setFont(Letter(14, true));
        // A dash stands for a colour not asked yet, where "0/0" would read like a score.
        const QString alles = m_stand.gevraagd
                                  ? QStringLiteral("%1/%2").arg(m_stand.goed).arg(m_stand.gevraagd)
                                  : QStringLiteral("–");
        p.drawText(QRect(0, 86, width(), 18), Qt::AlignHCenter, alles);
        p.setFont(Letter(12));
        p.drawText(QRect(0, 104, width(), 16), Qt::AlignHCenter,
                   Voortgangpaneel::tr("7 d: %1/%2").arg(m_stand.goed7).arg(m_stand.gevraagd7));
    }

private:
    // Two lines of 12-pixel type between the tile and the bar: "Donker" over "oranje".
    static constexpr QRect NaamPlaats{0, 38, Breedte, 31};
    // A copy, because the bar is repainted long after the overview it came from is gone.
    KleurStand m_stand;
};

// Turns a year-month-day text into day-month-year. A text that does not parse as a date is shown
// as it stands, so the line for that day is not lost.
QString Datum(const std::string& dag)
{
    const QDate d = QDate::fromString(QString::fromStdString(dag), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString::fromStdString(dag);
}

// What the rule says against a name the adult typed, or `anders` when it is not the length.
QString Bezwaar(const Kindnaamkeuring& keuring, const QString& anders)
{
    if (keuring.bezwaar != Kindnaamkeuring::Bezwaar::TeLang)
        return anders;
    // Gives both the limit and the length counted by the rule, so the adult sees how much must go.
    return Voortgangpaneel::tr("Een naam heeft ten hoogste %1 tekens; deze heeft er %2.")
        .arg(LangsteKindnaam)
        .arg(keuring.tekens);
}

QStringList Lijst(const std::vector<std::string>& namen)
{
    QStringList lijst;
    for (const std::string& naam : namen)
        lijst << QString::fromStdString(naam);
    return lijst;
}

} // namespace

// Places everything by hand, left to right, in the coordinates of the fixed window size. The
// covering panels are made after the figures and raised again when shown. Texts and mirroring come
// last, because both work on widgets that must already exist.
Voortgangpaneel::Voortgangpaneel(Voortgangbeheer& beheer, std::function<std::vector<int>()> kleurenInGebruik,
                                 QWidget* ouder)
    : QWidget(ouder), m_beheer(beheer), m_kleurenInGebruik(std::move(kleurenInGebruik))
{
    setObjectName(QStringLiteral("Voortgangpaneel"));
    setGeometry(0, 0, VensterBreedte, VensterHoogte);
    // A child widget paints no background of its own unless asked; without this, what lies beneath
    // would show through.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFA, 0xFA, 0xF5));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setFont(Letter(17));

    // A child's name is shown whole wherever it stands, in smaller type where it is long.
    auto* titel = Maak<Passendlabel>(this, "VoortgangTitel", {20, 8, 580, 46});
    titel->setFont(Letter(32, true));
    titel->ZetKleinste(16);
    m_titel = titel;
    m_nuSpeelt = Maak<Passendlabel>(this, "NuSpeelt", {610, 8, 252, 46});
    auto* sluiten = Knop(this, "VoortgangSluiten", {872, 12, 110, 38}, {});
    connect(sluiten, &QPushButton::clicked, this, &Voortgangpaneel::Sluit);

    auto* kindLabel = Maak<QLabel>(this, "KindLabel", {20, 62, 50, 32});
    m_kindKeuze = Maak<Passendekeuze>(this, "KindKeuze", {72, 62, 262, 32});
    kindLabel->setBuddy(m_kindKeuze);
    // This signal also comes when code changes the index, which is why VulKinderen silences the
    // box while refilling it and calls Vernieuw itself.
    connect(m_kindKeuze, &QComboBox::currentIndexChanged, this, [this] { Vernieuw(); });
    // The child's picture, and the pictures no other child has to choose from, each with its
    // Dutch name in the list.
    m_plaatjeKeuze = Maak<Plaatjekeuze>(this, "PlaatjeKeuze", {338, 62, 54, 32});
    // activated comes only from a choice by the user, so refilling the list does not end up here
    // again. The list is rebuilt after the choice because the child's picture belongs in front and
    // the set of free ones may have changed.
    connect(m_plaatjeKeuze, &QComboBox::activated, this, [this](int i) {
        m_beheer.KiesPlaatje(GekozenKind().toStdString(),
                             m_plaatjeKeuze->itemData(i).toString().toStdString());
        VulPlaatjes();
    });
    auto* laatSpelen = Knop(this, "KindSpeelt", {400, 62, 120, 32}, {});
    connect(laatSpelen, &QPushButton::clicked, this, &Voortgangpaneel::LaatSpelen);
    m_kindWeg = Knop(this, "KindWeg", {528, 62, 120, 32}, {});
    connect(m_kindWeg, &QPushButton::clicked, this, &Voortgangpaneel::VerwijderKind);

    // The field takes a name of any length: one too long is refused with its length, not cut.
    m_kindNaam = Maak<QLineEdit>(this, "KindNaam", {20, 102, 372, 32});
    auto* nieuw = Knop(this, "KindNieuw", {400, 102, 120, 32}, {});
    connect(nieuw, &QPushButton::clicked, this, &Voortgangpaneel::NieuwKind);
    auto* hernoem = Knop(this, "KindHernoem", {528, 102, 140, 32}, {});
    connect(hernoem, &QPushButton::clicked, this, &Voortgangpaneel::HernoemKind);

    m_bijhouden = Maak<QCheckBox>(this, "Bijhouden", {690, 62, 300, 32});
    // toggled also follows from setChecked, so Toon blocks it while it copies the stored settings
    // into the boxes; otherwise opening the view would write them back.
    connect(m_bijhouden, &QCheckBox::toggled, this, [this](bool aan) { m_beheer.ZetBijhouden(aan); });
    m_moeilijkVaker = Maak<QCheckBox>(this, "MoeilijkVaker", {690, 102, 300, 32});
    connect(m_moeilijkVaker, &QCheckBox::toggled, this, [this](bool aan) { m_beheer.ZetMoeilijkVaker(aan); });

    m_melding = Maak<Passendlabel>(this, "VoortgangMelding", {20, 140, 962, 48});
    m_melding->setWordWrap(true);
    m_melding->setFont(Letter(16, true));
    QPalette rood = m_melding->palette();
    rood.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    m_melding->setPalette(rood);

    // Room for two rows of bars: 2 * 124 = 248 pixels, ending at 440, just above the legend at
    // 442.
    m_kleuren = Maak<QWidget>(this, "Kleuren", {10, 192, 982, 2 * (KleurStaaf::Hoogte + 4)});
    // Lies exactly over the bars and is shown only while another child's answers are being read.
    m_lezen = Maak<QLabel>(this, "VoortgangLezen", m_kleuren->geometry());
    m_lezen->setAlignment(Qt::AlignCenter);
    m_lezen->setFont(Letter(20));
    m_lezen->hide();

    auto* legenda = Maak<QLabel>(this, "Legenda", {20, 442, 962, 26});
    legenda->setFont(Letter(15));

    // Nine lines each at most: a heading, seven days and "en nog ... dagen eerder".
    m_verwisselingen = Maak<QLabel>(this, "Verwisselingen", {20, 474, 470, 172});
    m_verwisselingen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_verwisselingen->setWordWrap(true);
    m_verwisselingen->setFont(Letter(15));
    m_dagen = Maak<QLabel>(this, "Dagen", {510, 474, 472, 172});
    m_dagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_dagen->setFont(Letter(15));

    auto* exporteren = Knop(this, "Exporteren", {20, 656, 140, 38}, {});
    connect(exporteren, &QPushButton::clicked, this, &Voortgangpaneel::Exporteren);
    auto* vergeten = Knop(this, "AllesVergeten", {170, 656, 160, 38}, {});
    connect(vergeten, &QPushButton::clicked, this, &Voortgangpaneel::VergeetAlles);

    auto* gedeeld = Knop(this, "GedeeldeOpslagKnop", {340, 656, 210, 38}, {});
    connect(gedeeld, &QPushButton::clicked, this, &Voortgangpaneel::ToonGedeeld);
    auto* inlezen = Knop(this, "GroepInlezen", {560, 656, 200, 38}, {});
    connect(inlezen, &QPushButton::clicked, this, &Voortgangpaneel::GroepInlezen);
    auto* groep = Knop(this, "GroepKnop", {770, 656, 212, 38}, {});
    connect(groep, &QPushButton::clicked, this, &Voortgangpaneel::ToonGroep);

    // Over the figures while the adult looks at a list read in.
    m_inlezen = Maak<QWidget>(this, "Inlezen", {10, 140, 982, 508});
    m_inlezen->setAutoFillBackground(true);
    QPalette lichtgeel = m_inlezen->palette();
    lichtgeel.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xD8));
    m_inlezen->setPalette(lichtgeel);
    m_inlezenKop = Maak<Passendlabel>(m_inlezen, "InlezenKop", {10, 6, 962, 36});
    m_inlezenKop->setFont(Letter(18, true));
    m_inlezenLijst = Maak<QPlainTextEdit>(m_inlezen, "InlezenLijst", {10, 46, 962, 408});
    m_inlezenLijst->setReadOnly(true);
    m_inlezenLijst->setFont(Letter(16));
    m_toevoegen = Knop(m_inlezen, "Toevoegen", {672, 462, 150, 38}, {});
    connect(m_toevoegen, &QPushButton::clicked, this, &Voortgangpaneel::VoegGroepToe);
    auto* annuleren = Knop(m_inlezen, "InlezenAnnuleren", {832, 462, 140, 38}, {});
    // The names are dropped together with the list, so nothing can be added later that the adult
    // no longer sees.
    connect(annuleren, &QPushButton::clicked, this, [this] {
        m_inlezen->hide();
        m_inTeLezen.clear();
    });
    m_inlezen->hide();

    // Over the figures while the adult sets the line to a school's shared record.
    m_gedeeld = Maak<QWidget>(this, "Gedeeld", {10, 140, 982, 508});
    m_gedeeld->setAutoFillBackground(true);
    m_gedeeld->setPalette(lichtgeel);
    auto* gedeeldKop = Maak<Passendlabel>(m_gedeeld, "GedeeldKop", {10, 6, 962, 36});
    gedeeldKop->setFont(Letter(18, true));
    auto* uitleg = Maak<QLabel>(m_gedeeld, "GedeeldUitleg", {10, 46, 962, 150});
    uitleg->setWordWrap(true);
    uitleg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    uitleg->setFont(Letter(15));
    auto* regelLabel = Maak<Passendlabel>(m_gedeeld, "GedeeldeRegelLabel", {10, 204, 962, 30});
    regelLabel->setFont(Letter(16, true));
    m_gedeeldeRegel = Maak<QLineEdit>(m_gedeeld, "GedeeldeRegel", {10, 238, 962, 36});
    m_gedeeldeRegel->setFont(Letter(16));
    regelLabel->setBuddy(m_gedeeldeRegel);
    // Enter in the field does the same as the save button.
    connect(m_gedeeldeRegel, &QLineEdit::returnPressed, this, &Voortgangpaneel::BewaarGedeeld);
    m_gedeeldeStand = Maak<QLabel>(m_gedeeld, "GedeeldeStand", {10, 284, 962, 170});
    m_gedeeldeStand->setWordWrap(true);
    m_gedeeldeStand->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_gedeeldeStand->setFont(Letter(15));
    auto* bewaren = Knop(m_gedeeld, "GedeeldBewaren", {672, 462, 150, 38}, {});
    connect(bewaren, &QPushButton::clicked, this, &Voortgangpaneel::BewaarGedeeld);
    auto* gedeeldSluiten = Knop(m_gedeeld, "GedeeldSluiten", {832, 462, 140, 38}, {});
    // Focus returns to the button that opened the panel, so someone using the keyboard goes on
    // from the same place.
    connect(gedeeldSluiten, &QPushButton::clicked, this, [this] {
        m_gedeeld->hide();
        findChild<QPushButton*>(QStringLiteral("GedeeldeOpslagKnop"))->setFocus(Qt::OtherFocusReason);
    });
    m_gedeeld->hide();

    // Covers the buttons to the right of x = 340. The two to the left remain usable while a
    // question is open, so a second question can replace the first; see Vraag.
    m_bevestiging = Maak<QWidget>(this, "Bevestiging", {340, 652, 650, 46});
    m_bevestiging->setAutoFillBackground(true);
    QPalette geel = m_bevestiging->palette();
    geel.setColor(QPalette::Window, QColor(0xFF, 0xF0, 0xB0));
    m_bevestiging->setPalette(geel);
    m_vraag = Maak<Passendlabel>(m_bevestiging, "Vraag", {8, 4, 440, 38});
    m_vraag->setFont(Letter(16, true));
    auto* ja = Knop(m_bevestiging, "Ja", {456, 4, 90, 38}, {});
    auto* nee = Knop(m_bevestiging, "Nee", {552, 4, 90, 38}, {});
    // m_ja is emptied before the action runs, so an action that asks a new question can store its
    // own without it being wiped afterwards. An empty m_ja does nothing.
    connect(ja, &QPushButton::clicked, this, [this] {
        m_bevestiging->hide();
        if (auto doe = std::exchange(m_ja, nullptr))
            doe();
    });
    connect(nee, &QPushButton::clicked, this, [this] {
        m_bevestiging->hide();
        m_ja = nullptr;
    });
    m_bevestiging->hide();

    // Takes the member, not the constructor's parameter, which was moved from in the initialiser
    // list and may be empty by now.
    m_groep = new Groepspaneel(beheer, m_kleurenInGebruik, this);
    // A child opened in the group view becomes the chosen child here, and its figures are read at
    // once.
    connect(m_groep, &Groepspaneel::KindGeopend, this, [this](const QString& kind) {
        VulKinderen(kind);
        m_kindKeuze->setFocus(Qt::OtherFocusReason);
    });
    connect(m_groep, &Groepspaneel::Gesloten, this,
            [this] { findChild<QPushButton*>(QStringLiteral("GroepKnop"))->setFocus(Qt::OtherFocusReason); });

    m_standKlok = new QTimer(this);
    // Looks twice a second. Toon starts the timer, and KijkNaarStand stops it once the view is
    // hidden.
    m_standKlok->setInterval(500);
    connect(m_standKlok, &QTimer::timeout, this, &Voortgangpaneel::KijkNaarStand);
    // The lookups by name are used without a check, so this call must stay below the last widget
    // made. Mirroring comes after it and works on the finished left-to-right places.
    VertaalTeksten();
    VolgRichting();
    hide();
}

// Sets the fixed words of the view, at the start and at each change of language. Texts that hold a
// child's name, counts or a state are made elsewhere: by Vernieuw, Teken and ToonGedeeldeStand.
void Voortgangpaneel::VertaalTeksten()
{
    // Searches all descendants, so a name must occur once in the whole view, and a misspelt one
    // gives a null pointer that is used straight away. The tooltip is set even when empty, which
    // clears an earlier one.
    const auto zet = [this](const char* naam, const QString& tekst, const QString& hint = {}) {
        auto* knop = findChild<QAbstractButton*>(QString::fromLatin1(naam));
        ZetPassendeTekst(knop, tekst);
        knop->setToolTip(hint);
    };
    zet("VoortgangSluiten", tr("Sluiten"));
    ZetPassendeTekst(findChild<QLabel*>(QStringLiteral("KindLabel")), tr("Kind:"));
    m_plaatjeKeuze->setAccessibleName(tr("Plaatje"));
    m_plaatjeKeuze->setToolTip(tr("Plaatje"));
    zet("KindSpeelt", tr("Laat spelen"));
    zet("KindWeg", tr("Verwijderen"));
    m_kindNaam->setPlaceholderText(tr("Naam"));
    m_kindNaam->setAccessibleName(tr("Naam"));
    zet("KindNieuw", tr("Nieuw kind"));
    zet("KindHernoem", tr("Naam wijzigen"));
    zet("Bijhouden", tr("Antwoorden bijhouden"));
    zet("MoeilijkVaker", tr("Moeilijke kleuren vaker"),
        tr("Bij Aanwijzen en Oefening 1 komen kleuren die het kind de laatste keren fout had vaker terug."));
    m_lezen->setText(tr("De antwoorden worden gelezen."));
    findChild<QLabel*>(QStringLiteral("Legenda"))
        ->setText(tr("Groen: kent de kleur (de laatste 3 vragen goed).   Oranje: nog niet zeker.   "
                     "Grijs: nog niet gevraagd."));
    zet("Exporteren", tr("Exporteren"), tr("Alle antwoorden van dit kind bewaren als CSV-bestand"));
    zet("AllesVergeten", tr("Alles vergeten"));
    zet("GroepInlezen", tr("Groep inlezen"),
        tr("Namen van kinderen toevoegen uit een tekst- of CSV-bestand"));
    zet("GroepKnop", tr("Wat kent de groep?"));
    zet("GedeeldeOpslagKnop", tr("Gedeelde opslag"),
        tr("De antwoorden van alle computers van een school samen bewaren"));
    ZetPassendeTekst(findChild<QLabel*>(QStringLiteral("GedeeldKop")), tr("Gedeelde opslag"));
    findChild<QLabel*>(QStringLiteral("GedeeldUitleg"))
        ->setText(
            tr("Met een gedeelde opslag bewaren alle computers van een school de antwoorden en de groep "
               "samen, in een PostgreSQL-database. Elke computer bewaart elk antwoord eerst zelf en stuurt "
               "het daarna door; zonder netwerk wachten de antwoorden hier.\n\nPlak hieronder de regel die "
               "\"tintavo-klas opzetten\" gaf. Het wachtwoord staat niet in die regel: zet het op deze "
               "computer met \"tintavo-klas wachtwoord\". Laat het veld leeg om de antwoorden alleen op deze "
               "computer te bewaren."));
    ZetPassendeTekst(findChild<QLabel*>(QStringLiteral("GedeeldeRegelLabel")), tr("Gedeelde opslag:"));
    m_gedeeldeRegel->setAccessibleName(tr("Gedeelde opslag"));
    m_gedeeldeRegel->setPlaceholderText(tr("host=server dbname=tintavo user=tintavo_computer"));
    zet("GedeeldBewaren", tr("Bewaren"));
    zet("GedeeldSluiten", tr("Sluiten"));
    zet("Toevoegen", tr("Toevoegen"));
    zet("InlezenAnnuleren", tr("Annuleren"));
    zet("Ja", tr("Ja"));
    zet("Nee", tr("Nee"));
}

// Mirrors the layout when the direction of reading differs from the one in force. The same calls
// serve both directions, so the comparison with m_gespiegeld matters: a repeat without a change
// would turn the layout round again.
void Voortgangpaneel::VolgRichting()
{
    if (isRightToLeft() == m_gespiegeld)
        return;
    m_gespiegeld = !m_gespiegeld;
    // Places are relative to the parent, so each container has its own children mirrored
    // separately. Bars made later are not covered by this; Teken reads m_gespiegeld to place them.
    SpiegelKinderen(this);
    SpiegelKinderen(m_bevestiging);
    SpiegelKinderen(m_kleuren);
    SpiegelKinderen(m_inlezen);
    SpiegelKinderen(m_gedeeld);
}

void Voortgangpaneel::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        VertaalTeksten();
        // What is drawn of the figures and the question open has words in it: drawn again.
        if (isVisible())
            Vernieuw();
        // A question and a preview are made of sentences in the former language, so they are
        // closed and their pending work dropped. A hidden view needs no new figures here, since
        // Toon reads them anyway.
        m_bevestiging->hide();
        m_ja = nullptr;
        m_inlezen->hide();
        m_inTeLezen.clear();
        // The shared storage panel stays open with what was typed in it; only the line about its
        // state is made again.
        if (m_gedeeld->isVisible())
            ToonGedeeldeStand();
    } else if (e->type() == QEvent::LayoutDirectionChange) {
        VolgRichting();
    }
}

// [SECTION] What the buttons do ------------------------------------------------------------------

void Voortgangpaneel::LaatSpelen()
{
    // Looking at a child does not change who plays; only this button does. The signal goes out
    // after the record has changed, so whoever listens finds the new player.
    m_beheer.LaatSpelen(GekozenKind().toStdString());
    Vernieuw();
    Q_EMIT KindGekozen();
}

// Adds the typed name and selects the new child. On a refusal the text stays in the field, so it
// can be corrected.
void Voortgangpaneel::NieuwKind()
{
    const std::string getypt = m_kindNaam->text().toStdString();
    // Asked first, so that a full group gets its own message and not one about the name.
    if (m_beheer.Namen().size() >= GrootsteGroep) {
        Melding(tr("Een groep heeft ten hoogste %1 kinderen; verwijder er eerst een.").arg(GrootsteGroep));
        return;
    }
    const auto naam = m_beheer.Voeg(getypt);
    if (!naam) {
        Melding(Bezwaar(m_beheer.KeurNaam(getypt), tr("Typ eerst een naam die nog niet gebruikt wordt.")));
        return;
    }
    m_kindNaam->clear();
    // Selects by the name the record returned rather than the typed text, since the list is filled
    // from the record's names.
    VulKinderen(QString::fromStdString(*naam));
}

// Gives the chosen child the name in the field. The old name goes along to KeurNaam, so that the
// objection is worked out for this child's renaming and not for a new child.
void Voortgangpaneel::HernoemKind()
{
    const std::string oud = GekozenKind().toStdString();
    const std::string getypt = m_kindNaam->text().toStdString();
    const auto naam = m_beheer.Hernoem(oud, getypt);
    if (!naam) {
        Melding(Bezwaar(m_beheer.KeurNaam(getypt, oud),
                        tr("Typ eerst de nieuwe naam, een die nog niet gebruikt wordt.")));
        return;
    }
    m_kindNaam->clear();
    VulKinderen(QString::fromStdString(*naam));
}

void Voortgangpaneel::VerwijderKind()
{
    const QString naam = GekozenKind();
    // The name is copied into the action. The list of children stays usable while the question is
    // open, and the child named in the question must be the one removed.
    Vraag(tr("%1 verwijderen, met alle antwoorden?").arg(naam), [this, naam] {
        const Voortgangbeheer::Verwijderd uitkomst = m_beheer.Verwijder(naam.toStdString());
        if (uitkomst == Voortgangbeheer::Verwijderd::Niet)
            return;
        // The signal goes out only when the removal changed who plays; removing another child
        // leaves the game alone.
        if (uitkomst == Voortgangbeheer::Verwijderd::AnderSpeelt)
            Q_EMIT KindGekozen();
        VulKinderen(Speler());
    });
}

void Voortgangpaneel::VergeetAlles()
{
    const QString naam = GekozenKind();
    // Holds on to the name for the same reason as in VerwijderKind. Vernieuw afterwards reads
    // whichever child is chosen by then.
    Vraag(tr("Alle antwoorden van %1 vergeten?").arg(naam), [this, naam] {
        m_beheer.Vergeet(naam.toStdString());
        Vernieuw();
    });
}

void Voortgangpaneel::Exporteren()
{
    const QString pad = QFileDialog::getSaveFileName(
        this, tr("Antwoorden exporteren"), QString::fromStdString(Exportbestand(GekozenKind().toStdString())),
        tr("CSV-bestand (*.csv)"), nullptr, QFileDialog::DontUseNativeDialog);
    // An empty path means the adult cancelled. The writing is a method of its own that needs no
    // dialog.
    if (!pad.isEmpty())
        Exporteer(pad);
}

void Voortgangpaneel::GroepInlezen()
{
    const QString pad = QFileDialog::getOpenFileName(this, tr("Groep inlezen"), QString(),
                                                     tr("Lijst met namen (*.txt *.csv);;Alle bestanden (*)"),
                                                     nullptr, QFileDialog::DontUseNativeDialog);
    if (!pad.isEmpty())
        LeesGroepIn(pad);
}

// Reads and judges a list of names and shows what would happen; the group does not change until
// VoegGroepToe. Every failure reports itself and ends the method with nothing pending.
void Voortgangpaneel::LeesGroepIn(const QString& pad)
{
    // An earlier preview goes first, so that after a failed reading its names cannot still be
    // added.
    m_inlezen->hide();
    m_inTeLezen.clear();
    // A list of names is small: a file of many megabytes is none, and is not read whole.
    constexpr qint64 Grootste = 16 * 1024 * 1024;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        Melding(tr("Het bestand \"%1\" kon niet worden gelezen; er is niemand toegevoegd.").arg(pad));
        return;
    }
    // Asks for one byte over the limit, which is enough to notice a file that is too large:
    // 16777216 bytes pass, 16777217 do not.
    const QByteArray inhoud = bestand.read(Grootste + 1);
    if (inhoud.size() > Grootste) {
        Melding(tr("\"%1\" is te groot voor een lijst met namen; er is niemand toegevoegd.").arg(pad));
        return;
    }
    // The current names go along so that the result can tell new children from those already
    // present.
    const Groepslijst lijst = LeesGroepslijst(
        std::string_view(inhoud.constData(), static_cast<std::size_t>(inhoud.size())), m_beheer.Namen());
    // Past this switch the list is usable, since each failure returns. There is no default, so a
    // compiler can warn when a kind of failure is added.
    switch (lijst.fout) {
    case Groepslijst::Fout::Geen:
        break;
    case Groepslijst::Fout::GeenTekst:
        Melding(tr("\"%1\" is geen tekst in UTF-8; er is niemand toegevoegd.").arg(pad));
        return;
    case Groepslijst::Fout::TeVeelRegels:
        // The number written as each language writes it, by its translator.
        static_assert(MeesteRegels == 10000, "the message names the longest list");
        Melding(tr("\"%1\" heeft meer dan 10.000 regels; er is niemand toegevoegd.").arg(pad));
        return;
    // The list is refused as a whole rather than filled up to the limit, so the adult decides who
    // is left out.
    case Groepslijst::Fout::TeVeelKinderen:
        Melding(tr("Een groep heeft ten hoogste %1 kinderen. De lijst heeft %2 nieuwe namen en er kunnen er "
                   "nog %3 bij; er is niemand toegevoegd.")
                    .arg(GrootsteGroep)
                    .arg(lijst.aantalNieuw)
                    .arg(lijst.ruimte));
        return;
    }
    // Builds the preview as plain text. The new names come first, even when there are none; the
    // headings for names already present and lines refused appear only when they have something
    // beneath them.
    QStringList regels{tr("Nieuw: %n", "", static_cast<int>(lijst.nieuw.size()))};
    for (const std::string& naam : lijst.nieuw)
        regels << QStringLiteral("    ") + QString::fromStdString(naam);
    if (!lijst.aanwezig.empty()) {
        regels << QString()
               << tr("Al in de groep, blijven zoals ze zijn: %n", "",
                     static_cast<int>(lijst.aanwezig.size()));
        for (const std::string& naam : lijst.aanwezig)
            regels << QStringLiteral("    ") + QString::fromStdString(naam);
    }
    if (!lijst.geweigerd.empty()) {
        regels << QString() << tr("Niet gebruikt: %n", "", static_cast<int>(lijst.geweigerd.size()));
        // Each refused line is given by its number, with the length as the reason where that was
        // the objection and "geen naam" otherwise.
        for (const GeweigerdeRegel& r : lijst.geweigerd)
            regels << QStringLiteral("    ")
                          + tr("Regel %1: %2").arg(r.regel).arg(Bezwaar(r.keuring, tr("geen naam")));
    }
    m_inlezenKop->setText(lijst.nieuw.empty() ? tr("Er staan geen nieuwe namen in \"%1\".").arg(pad)
                                              : tr("Uit \"%1\" komen erbij:").arg(pad));
    m_inlezenLijst->setPlainText(regels.join(QLatin1Char('\n')));
    // Holds the same names the preview lists as new, so what is added is what the adult saw.
    m_inTeLezen = lijst.nieuw;
    // With nothing new the add button is off and could not take the focus, so the cancel button
    // gets it below.
    m_toevoegen->setEnabled(!lijst.nieuw.empty());
    m_melding->clear();
    m_inlezen->show();
    m_inlezen->raise();
    (lijst.nieuw.empty() ? findChild<QPushButton*>(QStringLiteral("InlezenAnnuleren")) : m_toevoegen)
        ->setFocus(Qt::OtherFocusReason);
}

void Voortgangpaneel::VoegGroepToe()
{
    m_inlezen->hide();
    // The exchange empties the pending list at the same moment, so a second press has nothing left
    // to add.
    const std::vector<std::string> erbij = m_beheer.VoegGroep(std::exchange(m_inTeLezen, {}));
    VulKinderen(GekozenKind());
    // Must come after VulKinderen, because that runs Vernieuw, which overwrites the message line.
    // The number is what the record really added, not what was offered.
    Melding(erbij.empty() ? tr("Er is niemand toegevoegd.")
                          : tr("%n kinderen toegevoegd.", "", static_cast<int>(erbij.size())));
}

void Voortgangpaneel::ToonGroep()
{
    // An open question is dropped, so that its action cannot be confirmed after the adult has been
    // looking at something else.
    m_bevestiging->hide();
    m_ja = nullptr;
    m_groep->Toon();
}

// [SECTION] Drawing ------------------------------------------------------------------------------

QString Voortgangpaneel::GekozenKind() const
{
    // The name shown is also the key by which the record finds the child, so the items in the list
    // must be the exact names.
    return m_kindKeuze->currentText();
}

QString Voortgangpaneel::Speler() const
{
    return QString::fromStdString(m_beheer.Speler());
}

// Refills the list of children and selects the given one, then reads its figures. A name no longer
// in the group gives index -1, which becomes 0: the first child.
void Voortgangpaneel::VulKinderen(const QString& kiezen)
{
    const QStringList namen = Lijst(m_beheer.Namen());
    {
        // Without this, clearing, filling and selecting could each start a reading of their own;
        // the single call below replaces them.
        const QSignalBlocker stil(m_kindKeuze);
        m_kindKeuze->clear();
        m_kindKeuze->addItems(namen);
        m_kindKeuze->setCurrentIndex(std::max(0, static_cast<int>(namen.indexOf(kiezen))));
    }

    // The last child cannot be removed, so a group always keeps someone to show.
    m_kindWeg->setEnabled(namen.size() > 1);
    Vernieuw();
}

// Opens the view in a fresh state: covering panels closed, pending work dropped, settings taken
// from the record, and the child now playing chosen.
void Voortgangpaneel::Toon()
{
    m_bevestiging->hide();
    m_ja = nullptr;
    m_inlezen->hide();
    m_inTeLezen.clear();
    m_groep->hide();
    m_gedeeld->hide();
    {
        // Silent, because these are the stored values being shown, not a choice by the adult to be
        // stored.
        const QSignalBlocker a(m_bijhouden);
        const QSignalBlocker b(m_moeilijkVaker);
        m_bijhouden->setChecked(m_beheer.Bijhouden());
        m_moeilijkVaker->setChecked(m_beheer.MoeilijkVaker());
    }
    VulKinderen(Speler());
    show();
    raise();
    m_standKlok->start();
    findChild<QPushButton*>(QStringLiteral("VoortgangSluiten"))->setFocus(Qt::OtherFocusReason);
}

void Voortgangpaneel::ToonGedeeld()
{
    // Starts from the stored line each time, so text typed earlier but not saved is gone, and so
    // is the objection to it.
    m_gedeeldeRegel->setText(QString::fromStdString(m_beheer.GedeeldeOpslag()));
    m_gedeeldeFout.clear();
    ToonGedeeldeStand();
    m_gedeeld->show();
    m_gedeeld->raise();
    m_gedeeldeRegel->setFocus(Qt::OtherFocusReason);
}

// Checks the typed line and stores it only when there is no objection; a refused line leaves the
// stored one in force. An empty field skips the check and is stored as empty, which switches
// shared storage off.
void Voortgangpaneel::BewaarGedeeld()
{
    const std::string regel = m_gedeeldeRegel->text().trimmed().toStdString();
    const auto fout = regel.empty() ? std::nullopt : gedeeld::KeurRegel(regel);
    m_gedeeldeFout = fout ? QString::fromStdString(*fout) : QString();
    if (!fout)
        m_beheer.ZetGedeeldeOpslag(regel);
    ToonGedeeldeStand();
}

// Chooses one sentence, the most pressing first: an objection to the typed line, then no storage
// set, then storage reached, then connecting, then the record's own message. The timer calls this
// while the panel is open, so the text follows the connection.
void Voortgangpaneel::ToonGedeeldeStand()
{
    QString tekst;
    const VoortgangStand stand = m_beheer.Stand();
    if (!m_gedeeldeFout.isEmpty()) {
        tekst = m_gedeeldeFout;
    } else if (m_beheer.GedeeldeOpslag().empty()) {
        tekst = tr("Er is geen gedeelde opslag: de antwoorden worden alleen op deze computer bewaard.");
    } else if (stand.gedeeld == VoortgangStand::Gedeeld::Bereikt) {
        tekst = tr("De gedeelde opslag is bereikt: hier staan de antwoorden van alle computers.");
    } else if (stand.melding.empty() || stand.gedeeld == VoortgangStand::Gedeeld::Uit) {
        // Also covers a line that is stored while the connection still counts as off, as well as
        // one that has nothing to report yet.
        tekst = tr("Tintavo maakt verbinding met de gedeelde opslag.");
    } else {
        tekst = QString::fromStdString(stand.melding);
    }
    m_gedeeldeStand->setText(tekst);
}

// Takes over a change in the group made outside this view. While hidden there is nothing to do,
// since Toon fills the lists again. The chosen child stays chosen if still present; otherwise the
// first one is.
void Voortgangpaneel::GroepGewijzigd()
{
    if (!isVisible())
        return;
    VulKinderen(GekozenKind());
    if (m_groep->isVisible())
        m_groep->Toon();
}

// The text lasts until the next Vernieuw, which puts the record's message in its place. A caller
// that does both must therefore call this one last.
void Voortgangpaneel::Melding(const QString& tekst)
{
    m_melding->setText(tekst);
}

// Fills the picture list for the chosen child: its own picture first, if it has one, then the free
// ones. That order is what makes index 0 the right choice at the end.
void Voortgangpaneel::VulPlaatjes()
{
    const std::string kind = GekozenKind().toStdString();
    const QSignalBlocker stil(m_plaatjeKeuze);
    m_plaatjeKeuze->clear();
    // Rendered for the screen's pixel ratio, so the pictures stay sharp on a dense display.
    const int zijde = m_plaatjeKeuze->iconSize().height();
    const auto voeg = [this, zijde](std::string_view sleutel) {
        // The key goes in as item data; the painting of the closed box and the handling of a
        // choice both read it from there.
        m_plaatjeKeuze->addItem(QIcon(Kindplaatjebeeld(sleutel, zijde, devicePixelRatioF())),
                                Kindplaatjenaam(sleutel), Q(sleutel));
    };
    if (const std::string eigen = m_beheer.Plaatje(kind); !eigen.empty())
        voeg(eigen);
    for (const Kindplaatje* vrij : m_beheer.VrijePlaatjes())
        voeg(vrij->sleutel);
    m_plaatjeKeuze->setCurrentIndex(0);
}

// Starts a new reading for the chosen child. Titles and messages change at once, while the figures
// follow later through Teken.
void Voortgangpaneel::Vernieuw()
{
    const QString kind = GekozenKind();
    VulPlaatjes();
    m_titel->setText(tr("Wat kent %1?").arg(kind));
    m_nuSpeelt->setText(tr("Nu speelt: %1").arg(Speler()));
    // Kept apart from the label, which may later show a message about the adult's own action.
    // KijkNaarStand compares with this copy to see whether the record has something new to say.
    m_stand = QString::fromStdString(m_beheer.Melding());
    m_melding->setText(m_stand);

    // Another child's figures are taken away at once, so that none is read as this one's; the
    // same child's stay until the new ones are read.
    if (kind != m_getoondKind) {
        m_getoondKind = kind;
        // Direct children only: deleting a bar also deletes the name label inside it, and a list
        // that held those labels too would go on to delete them twice.
        for (QWidget* oud : m_kleuren->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            delete oud;
        m_verwisselingen->clear();
        m_dagen->clear();
        m_lezen->show();
    }
    // Stays false until Teken has drawn the answer to the latest request.
    m_actueel = false;
    // Numbers the readings, so that only the newest is drawn. If reading 5 starts while 4 is still
    // under way, the result of 4 finds m_lezing at 5 and is dropped, even if it arrives last.
    const int lezing = ++m_lezing;
    // Seven times 24 hours back from this moment in UTC, not from midnight.
    const std::string vanaf =
        QDateTime::currentDateTimeUtc().addDays(-7).toString(Qt::ISODateWithMs).toStdString();
    // The panel may be destroyed before the answer comes, so the callback holds a QPointer and
    // looks at it only on the window's thread. The call is posted to qApp for the same reason: it
    // outlives the panel. Queued, it runs from the event loop and never in the middle of this
    // method.
    m_beheer.LeesOverzicht(kind.toStdString(), m_kleurenInGebruik(), vanaf,
                           [zelf = QPointer(this), lezing](Overzicht o) mutable {
                               // Read on the record's thread; drawn on the window's.
                               QMetaObject::invokeMethod(
                                   qApp,
                                   [zelf = std::move(zelf), lezing, o = std::move(o)] {
                                       if (zelf && zelf->m_lezing == lezing)
                                           zelf->Teken(o);
                                   },
                                   Qt::QueuedConnection);
                           });
}

// Replaces the figures with those of a finished reading. The old bars are removed here as well,
// because Vernieuw leaves them in place when the child stays the same.
void Voortgangpaneel::Teken(const Overzicht& o)
{
    m_lezen->hide();
    for (QWidget* oud : m_kleuren->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete oud;
    // Example: bar 14 falls in row 1, column 1, so at x = 75, y = 124; mirrored, x becomes 982 -
    // 75 - 72 = 835. The container has the height for two rows, so for 26 bars.
    constexpr int PerRij = 13;
    for (std::size_t i = 0; i < o.kleuren.size(); ++i) {
        auto* staaf = new KleurStaaf(o.kleuren[i], m_kleuren);
        const int rij = static_cast<int>(i) / PerRij;
        const int kolom = static_cast<int>(i) % PerRij;
        const int links = m_gespiegeld ? m_kleuren->width() - kolom * 75 - KleurStaaf::Breedte : kolom * 75;
        staaf->setGeometry(links, rij * (KleurStaaf::Hoogte + 4), KleurStaaf::Breedte, KleurStaaf::Hoogte);
        // A widget added to a parent that is already visible stays hidden until it is shown.
        staaf->show();
    }

    QStringList verwisseld{QStringLiteral("<b>%1</b>").arg(tr("Vaak verwisseld"))};
    // The bold heading makes the label read its text as HTML, so these lines are escaped to appear
    // literally.
    for (const Verwisseling& v : o.verwisselingen)
        verwisseld << QString::fromStdString(v.Tekst()).toHtmlEscaped();
    if (o.verwisselingen.empty())
        verwisseld << tr("Nog niets verwisseld.");
    m_verwisselingen->setText(verwisseld.join(QStringLiteral("<br>")));

    QStringList dagen{QStringLiteral("<b>%1</b>").arg(tr("Gespeelde dagen"))};
    // Together with the heading and the line about earlier days this makes at most nine lines,
    // which is what the label has room for. With ten days, seven are listed and the last line
    // speaks of three more.
    constexpr std::size_t ToonDagen = 7;
    for (std::size_t i = 0; i < std::min(o.dagen.size(), ToonDagen); ++i)
        dagen << tr("%1: %2 goed, %3 fout")
                     .arg(Datum(o.dagen[i].dag))
                     .arg(o.dagen[i].goed)
                     .arg(o.dagen[i].fout);
    if (o.dagen.size() > ToonDagen)
        dagen << tr("en nog %n dagen eerder", "", static_cast<int>(o.dagen.size() - ToonDagen));
    if (o.dagen.empty())
        dagen << tr("Nog niet gespeeld.");
    m_dagen->setText(dagen.join(QStringLiteral("<br>")));
    // Set before the signal, so that a listener already finds the view up to date.
    m_actueel = true;
    Q_EMIT Getoond();
}

// Runs on the timer, to pick up changes in the record for which no signal arrives here.
void Voortgangpaneel::KijkNaarStand()
{
    if (m_gedeeld->isVisible())
        ToonGedeeldeStand();
    // The timer ends itself at the first tick after the view is hidden, so Sluit need not stop it.
    if (!isVisible()) {
        m_standKlok->stop();
        return;
    }
    // What the record says changes while the view is open (answers that wait, a lock or a full
    // disk gone): its word is shown and the figures are read again, since rows that waited may
    // be in the file now.  A word of the adult's own action stays until then.
    if (QString::fromStdString(m_beheer.Melding()) != m_stand)
        Vernieuw();
}

// Asks the record for the child's answers as CSV and writes them once they arrive. Path and name
// are copied, so the message is about the exported child even if another has been chosen
// meanwhile.
void Voortgangpaneel::Exporteer(const QString& pad)
{
    const QString kind = GekozenKind();
    m_beheer.Csv(kind.toStdString(), [zelf = QPointer(this), pad, kind](std::string csv) mutable {
        QMetaObject::invokeMethod(
            qApp,
            [zelf = std::move(zelf), pad, kind, csv = std::move(csv)] {
                // Written whole or not at all: a half-written export never replaces an earlier one.
                QSaveFile bestand(pad);
                // The steps stop at the first failure. Only commit puts the file in its final
                // place; without it QSaveFile discards what was written.
                const bool gelukt =
                    bestand.open(QIODevice::WriteOnly)
                    && bestand.write(QByteArray::fromStdString(csv)) == static_cast<qint64>(csv.size())
                    && bestand.commit();
                // The file is written even if the view is gone by now; only the message and the
                // signal need it.
                if (!zelf)
                    return;
                zelf->Melding(gelukt ? tr("De antwoorden van %1 staan in \"%2\".").arg(kind, pad)
                                     : tr("Het bestand \"%1\" kon niet worden geschreven.").arg(pad));
                Q_EMIT zelf->Geexporteerd(gelukt);
            },
            Qt::QueuedConnection);
    });
}

// Shows a question and keeps its action for the Ja button. There is one place for it, so a new
// question replaces an open one together with its action.
void Voortgangpaneel::Vraag(const QString& tekst, std::function<void()> ja)
{
    m_vraag->setText(tekst);
    m_ja = std::move(ja);
    m_bevestiging->show();
    m_bevestiging->raise();
    // The focus lands on Nee, so that pressing the space bar straight away refuses rather than
    // deletes.
    m_bevestiging->findChild<QPushButton*>(QStringLiteral("Nee"))->setFocus(Qt::OtherFocusReason);
}

// Leaves pending questions and lists as they are; Toon clears them at the next opening.
void Voortgangpaneel::Sluit()
{
    hide();
    Q_EMIT Gesloten();
}

void Voortgangpaneel::keyPressEvent(QKeyEvent* e)
{
    // The board beneath gets no keys while the adult looks: Escape closes the view.
    if (e->key() == Qt::Key_Escape)
        Sluit();
    // A key event not accepted would pass on to the parent widget. This holds for Escape too,
    // which closes the view and must not then act on what lies beneath.
    e->accept();
}

} // namespace tintavo
