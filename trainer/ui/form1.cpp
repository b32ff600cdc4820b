#include "form1.h"

#include "afbeelding.h"
#include "kindkeuze.h"
#include "kindslot.h"
#include "kindwissel.h"
#include "klikvanger.h"
#include "paneel.h"
#include "passend.h"
#include "qtkleur.h"
#include "spiegel.h"
#include "svgicoon.h"
#include "taal.h"
#include "toepassing.h"
#include "vertaling.h"
#include "voortgang.h"
#include "voortgangbeheer.h"
#include "voortgangpaneel.h"
#include "vormtegel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace tintavo {
namespace {

// [SECTION] Small helpers ---------------------------------------------------------------------

template <typename W> W* Maak(QWidget* ouder, const char* naam, QRect plaats)
{
    auto* w = new W(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    w->setGeometry(plaats);
    return w;
}

void ZetKleur(QWidget* w, QPalette::ColorRole rol, const QColor& kleur)
{
    const QPalette& nu = w->palette();
    if (nu.color(QPalette::Active, rol) == kleur && nu.color(QPalette::Inactive, rol) == kleur)
        return;
    QPalette p = nu;
    const bool tekst = rol == QPalette::ButtonText || rol == QPalette::WindowText || rol == QPalette::Text;
    if (tekst) {
        // A disabled control keeps the style's grey text, whatever its own colour.
        p.setColor(QPalette::Active, rol, kleur);
        p.setColor(QPalette::Inactive, rol, kleur);
    } else {
        p.setColor(rol, kleur);
    }
    w->setPalette(p);
}

// A panel filled with its own colour, as the options, help and contact panels are; hidden.
Paneel* MaakPaneel(QWidget* ouder, const char* naam, QRect plaats, const QColor& vulling,
                   const Paneel::Rand& rand)
{
    auto* p = new Paneel(rand, ouder);
    p->setObjectName(QString::fromLatin1(naam));
    p->setGeometry(plaats);
    ZetKleur(p, QPalette::Window, vulling);
    p->hide();
    return p;
}

QPushButton* MaakKnop(QWidget* ouder, const char* naam, QRect plaats, const QString& tekst,
                      const QString& hint = {})
{
    auto* k = Maak<QPushButton>(ouder, naam, plaats);
    k->setText(tekst);
    k->setToolTip(hint);
    // A push button that holds the focus takes Enter itself.
    k->setAutoDefault(true);
    return k;
}

// A label that is only looked at: a press or move over it goes nowhere else.
void MaakStil(QLabel* l)
{
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_NoMousePropagation);
}

QString Regels(const std::vector<std::string>& regels)
{
    QStringList lijst;
    lijst.reserve(static_cast<qsizetype>(regels.size()));
    for (const auto& r : regels)
        lijst << QString::fromStdString(r);
    return lijst.join(QLatin1Char('\n'));
}

std::vector<std::string> Regels(const QString& tekst)
{
    std::vector<std::string> regels;
    for (const QString& r : tekst.split(QLatin1Char('\n')))
        regels.push_back(r.toStdString());
    return regels;
}

// STOP lies on the window, over the right end of the bar; its right edge is cut off.
constexpr QRect StopPlaats{921, 2, 90, 30};

struct OptieIndeling {
    Optie optie;
    const char* tekst;
    QRect plaats;
};

constexpr std::array<OptieIndeling, AantalOpties> OptieIndelingen{{
    {Optie::Wit, "Wit", {5, 6, 68, 17}},
    {Optie::Zwart, "Zwart", {5, 22, 68, 17}},
    {Optie::Grijs, "Grijs", {5, 38, 68, 17}},
    {Optie::Rood, "Rood", {5, 54, 68, 17}},
    {Optie::Groen, "Groen", {5, 70, 68, 17}},
    {Optie::Blauw, "Blauw", {5, 86, 68, 17}},
    {Optie::Geel, "Geel", {5, 102, 68, 17}},
    {Optie::Bruin, "Bruin", {5, 118, 68, 17}},
    {Optie::Paars, "Paars", {5, 134, 68, 17}},
    {Optie::Oranje, "Oranje", {5, 150, 68, 17}},
    // The shades are the adult's words; the families are colours, named in Dutch as the board
    // names them.
    {Optie::Gewone, QT_TRANSLATE_NOOP("tintavo::TForm1", "Gewone kleuren"), {6, 186, 104, 17}},
    {Optie::Lichte, QT_TRANSLATE_NOOP("tintavo::TForm1", "Lichte kleuren"), {5, 201, 104, 17}},
    {Optie::Donkere, QT_TRANSLATE_NOOP("tintavo::TForm1", "Donkere kleuren"), {5, 216, 104, 17}},
}};

// Each button's caption is its mode's name, ModusNaam.
struct ModusIndeling {
    Modus modus;
    const char* naam;
    const char* hint;
    QRect plaats;
};

constexpr std::array<ModusIndeling, 4> ModusIndelingen{{
    {Modus::Luisteren,
     "MenuKnopLuisteren",
     QT_TRANSLATE_NOOP("tintavo::TForm1",
                       "Leerproces 1 (Klik op een kleur en luister /lees hoe de kleur noemt)"),
     {231, 9, 114, 29}},
    {Modus::Aanwijzen,
     "MenuKnopAanwijzen",
     QT_TRANSLATE_NOOP("tintavo::TForm1",
                       "Leerproces 2 (Luister/lees de kleurnaam en duid de genoemde kleur aan)"),
     {359, 9, 114, 29}},
    {Modus::Oefening1,
     "MenuKnopOefening1",
     QT_TRANSLATE_NOOP("tintavo::TForm1",
                       "Oefening 1 (Zelfde actie als leerproces 2, met dit verschil dat de "
                       "kleuren willekeurig door elkaar staan)"),
     {486, 9, 114, 29}},
    {Modus::Oefening2,
     "MenuKnopOefening2",
     QT_TRANSLATE_NOOP("tintavo::TForm1", "Oefening 2 (Wijs de 'zelfde' kleuren aan)"),
     {612, 9, 114, 29}},
}};

std::size_t Index(Modus m)
{
    return KnopIndex(m);
}

std::size_t Index(Optie o)
{
    return static_cast<std::size_t>(o);
}

} // namespace

// [SECTION] Building the window ------------------------------------------------------------------

TForm1::TForm1(Trainer& trainer, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_trainer(trainer)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tintavo"));
    setFixedSize(VensterBreedte, VensterHoogte);
    setFont(Letter(11));
    // The window's face is the light colour of 3-D elements.
    ZetKleur(this, QPalette::Window, palette().color(QPalette::Midlight));
    setAutoFillBackground(true);
    setMouseTracking(true);

    // Created lowest first: a later control lies above an earlier one.  The help and contact
    // panels follow when first opened (MaakHelpPanneel).
    MaakBord();
    MaakMenubalk();
    MaakKleurenkeuzePaneel();
    Verbind();
    // The adult controls, which the lock puts behind a hold; its ring lies above every
    // control made so far.
    std::vector<QWidget*> volwassen{m_bitBtn1, m_image1, m_menuKnopKleuren, m_menuKnopGeluid,
                                    m_menuKnopGeenGeluid};
    volwassen.insert(volwassen.end(), m_modusKnoppen.begin(), m_modusKnoppen.end());
    volwassen.push_back(m_help);
    m_slot = std::make_unique<tintavo::Kindslot>(*this, std::move(volwassen));
    VertaalTeksten();
    VolgRichting();

    Handel(&Trainer::FormCreate);
}

TForm1::~TForm1()
{
    // The controls die after this body, with the QWidget beneath.  A control that dies with
    // the focus makes Qt report a focus change, and a dying text box may report its text gone:
    // neither may reach a handler of a window that is half destroyed, so everything that
    // leads to one is cut first.
    disconnect(m_focusVerbinding);
    const auto bronnen = findChildren<QObject*>();
    for (QObject* bron : bronnen)
        bron->disconnect(this);
}

void TForm1::MaakBord()
{
    for (int n = 1; n <= AantalKleuren; ++n)
        m_tegels[static_cast<std::size_t>(n)] = new Vormtegel(n, this);

    m_kiesKnop = Maak<QToolButton>(this, "KiesKnop", {472, 156, 60, 57});
    m_kiesKnop->setText(QStringLiteral("?"));
    m_kiesKnop->setFont(Letter(40, true));
    ZetKleur(m_kiesKnop, QPalette::ButtonText, QtKleur(Fuchsia));
    m_kiesKnop->setCursor(Qt::PointingHandCursor);
    m_kiesKnop->setFocusPolicy(Qt::NoFocus);
    m_kiesKnop->hide();

    m_goed = new Afbeelding(QStringLiteral(":/pictures/goed.svg"), Afbeelding::Schaal::Uitrekken, this);
    m_goed->setObjectName(QStringLiteral("Goed"));
    m_goed->setAccessibleName(QStringLiteral("Goed"));
    m_goed->resize(43, 42);
    m_goed->hide();
    m_fout = new Afbeelding(QStringLiteral(":/pictures/fout.svg"), Afbeelding::Schaal::Uitrekken, this);
    m_fout->setObjectName(QStringLiteral("Fout"));
    m_fout->setAccessibleName(QStringLiteral("Fout"));
    m_fout->resize(40, 40);
    m_fout->hide();

    for (int n = 1; n <= AantalKleuren; ++n) {
        auto* ster = new QLabel(QStringLiteral("*"), this);
        ster->setObjectName(QStringLiteral("OK%1").arg(n));
        MaakStil(ster);
        // Sized to its sign when first shown (WerkBij): measuring it loads the bold face,
        // which nothing else on the first frame needs.
        ster->setFont(Letter(53, true));
        ster->hide();
        m_sterren[static_cast<std::size_t>(n)] = ster;
    }

    // The titles cover what lies beneath them, in the window's own colour.
    m_titel1 = Maak<QLabel>(this, "Titel1", {304, 73, 481, 58});
    MaakStil(m_titel1);
    m_titel1->setFont(Letter(40));
    m_titel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_titel1->setAutoFillBackground(true);
    m_titel1->hide();

    m_titel2 = Maak<QLabel>(this, "Titel2", {326, 137, 352, 48});
    MaakStil(m_titel2);
    QFont titel2Letter = Letter(33, true);
    titel2Letter.setUnderline(true);
    m_titel2->setFont(titel2Letter);
    ZetKleur(m_titel2, QPalette::WindowText, QtKleur(0x008080));
    m_titel2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_titel2->setAutoFillBackground(true);

    // Beneath the Dutch name, smaller, the name in the adult's language.
    m_titel2Vertaling = Maak<QLabel>(this, "Titel2Vertaling", {326, 188, 352, 32});
    MaakStil(m_titel2Vertaling);
    m_titel2Vertaling->setFont(Letter(22));
    ZetKleur(m_titel2Vertaling, QPalette::WindowText, QtKleur(0x008080));
    m_titel2Vertaling->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_titel2Vertaling->hide();
}

void TForm1::MaakMenubalk()
{
    // Its upper edge lies above the window and its right end beyond it: only the bar shows.
    m_groupBox1 = Maak<QGroupBox>(this, "GroupBox1", {0, -6, 1017, 41});

    auto* bevel1 = Maak<QFrame>(m_groupBox1, "Bevel1", {6, 7, 36, 31});
    bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel1->setLineWidth(1);

    m_image1 =
        new Afbeelding(QStringLiteral(":/pictures/contact.svg"), Afbeelding::Schaal::Passend, m_groupBox1);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->ZetBediening(true); // before its name, which makes its accessible face
    m_image1->setGeometry(8, 10, 31, 40);

    m_menuKnopKleuren = MaakKnop(m_groupBox1, "MenuKnopKleuren", {60, 8, 114, 30}, {});

    m_menuKnopGeluid =
        new Afbeelding(QStringLiteral(":/pictures/geluid.svg"), Afbeelding::Schaal::Uitrekken, m_groupBox1);
    m_menuKnopGeluid->setObjectName(QStringLiteral("MenuKnopGeluid"));
    m_menuKnopGeluid->ZetBediening(true);
    m_menuKnopGeluid->setGeometry(188, 10, 31, 25);

    m_menuKnopGeenGeluid = new Afbeelding(QStringLiteral(":/pictures/geengeluid.svg"),
                                          Afbeelding::Schaal::Uitrekken, m_groupBox1);
    m_menuKnopGeenGeluid->setObjectName(QStringLiteral("MenuKnopGeenGeluid"));
    m_menuKnopGeenGeluid->ZetBediening(true);
    m_menuKnopGeenGeluid->setGeometry(183, 8, 42, 30);
    m_menuKnopGeenGeluid->hide();

    for (const auto& m : ModusIndelingen)
        m_modusKnoppen[Index(m.modus)] = MaakKnop(m_groupBox1, m.naam, m.plaats, {});

    m_help = Maak<QToolButton>(m_groupBox1, "Help", {824, 10, 26, 28});
    m_help->setText(QStringLiteral("?"));
    m_help->setFont(Letter(20));
    m_help->setFocusPolicy(Qt::NoFocus);

    // STOP lies on the window, over the right end of the bar; its right edge is cut off.
    m_bitBtn1 = MaakKnop(this, "BitBtn1", StopPlaats, {});
    m_bitBtn1->setIcon(SvgIcoon(QStringLiteral(":/pictures/stop.svg")));
}

void TForm1::MaakKleurenkeuzePaneel()
{
    m_kleurenkeuzePaneel =
        MaakPaneel(this, "KleurenkeuzePaneel", {60, 34, 114, 362}, palette().color(QPalette::Button),
                   {.enkeleLijn = false,
                    .buiten = Paneel::Bevel::Verhoogd,
                    .binnen = Paneel::Bevel::Geen,
                    .bevelBreedte = 1});
    for (const auto& o : OptieIndelingen) {
        if (o.optie == Optie::Gewone) {
            // The separator between the families and the shades; its left part lies outside
            // the panel, so the line starts at the panel's edge.
            auto* label1 = Maak<QLabel>(m_kleurenkeuzePaneel, "Label1", {-61, 162, 150, 15});
            MaakStil(label1);
            label1->setText(QStringLiteral("_______________"));
        }
        auto* box = new QCheckBox(m_kleurenkeuzePaneel);
        box->setObjectName(QStringLiteral("CheckBox") + QLatin1String(OptieNaam(o.optie)));
        box->setGeometry(o.plaats);
        box->setChecked(true);
        m_opties[Index(o.optie)] = box;
    }
    // The adult's part of the panel, behind "Opties kleuren", which a child cannot open while
    // the lock is on: the lock's box, then what the child knows.
    m_kindslotBox = Maak<QCheckBox>(m_kleurenkeuzePaneel, "CheckBoxKindslot", {5, 238, 100, 17});
    m_voortgangKnop = MaakKnop(m_kleurenkeuzePaneel, "VoortgangKnop", {5, 262, 104, 26}, {});
    // The adult's language, and whether a colour's name is shown in it beneath the Dutch.
    m_taalLabel = Maak<QLabel>(m_kleurenkeuzePaneel, "TaalLabel", {5, 294, 104, 15});
    MaakStil(m_taalLabel);
    m_taalKeuze = Maak<QComboBox>(m_kleurenkeuzePaneel, "TaalKeuze", {5, 310, 104, 24});
    m_taalLabel->setBuddy(m_taalKeuze);
    for (const Taal& taal : Talen)
        m_taalKeuze->addItem(QString::fromUtf8(taal.eigenNaam), QString::fromLatin1(taal.code));
    m_vertalingBox = Maak<QCheckBox>(m_kleurenkeuzePaneel, "CheckBoxVertaling", {5, 338, 104, 17});
    // Tab goes through the families, then "Lichte", "Donkere" and "Gewone kleuren", then the
    // adult's controls from top to bottom.
    setTabOrder(m_opties[Index(Optie::Oranje)], m_opties[Index(Optie::Lichte)]);
    setTabOrder(m_opties[Index(Optie::Lichte)], m_opties[Index(Optie::Donkere)]);
    setTabOrder(m_opties[Index(Optie::Donkere)], m_opties[Index(Optie::Gewone)]);
    setTabOrder(m_opties[Index(Optie::Gewone)], m_kindslotBox);
    setTabOrder(m_kindslotBox, m_voortgangKnop);
    setTabOrder(m_voortgangKnop, m_taalKeuze);
    setTabOrder(m_taalKeuze, m_vertalingBox);
}

void TForm1::ZetVoortgang(Voortgangbeheer& beheer)
{
    m_beheer = &beheer;
    QStringList namen;
    for (const std::string& naam : beheer.Namen())
        namen << QString::fromStdString(naam);
    beheer.LaatSpelen(namen.constFirst().toStdString());
    // The view itself is built when it is first opened: nothing of it before the first frame.
    m_maakVoortgang = [this, &beheer] {
        auto* paneel = new Voortgangpaneel(
            beheer,
            [this] {
                std::vector<int> kleuren;
                for (int k = 1; k <= AantalKleuren; ++k)
                    if (m_trainer.InGebruik(k))
                        kleuren.push_back(k);
                return kleuren;
            },
            this);
        connect(paneel, &Voortgangpaneel::Gesloten, this, [this] {
            m_werkKindwisselBij();
            setFocus(Qt::OtherFocusReason);
        });
        return paneel;
    };
    // The child switch in the corner, over every control made before it.
    m_kindwissel = new Kindwissel([this] { return Kindslot(); }, this);
    m_werkKindwisselBij = [this, &beheer] {
        const std::string speler = beheer.Speler();
        m_kindwissel->ZetKind(QString::fromStdString(speler), QString::fromStdString(beheer.Plaatje(speler)));
        PlaatsKindwissel();
        m_kindwissel->setVisible(beheer.Namen().size() > 1);
        m_kindwissel->raise();
    };
    connect(m_kindwissel, &Kindwissel::Wissel, this, [this, &beheer] { ToonKindkeuze(beheer); });
    m_werkKindwisselBij();
    if (namen.size() > 1)
        ToonKindkeuze(beheer);
}

void TForm1::GroepGewijzigd()
{
    if (m_beheer == nullptr)
        return;
    m_werkKindwisselBij();
    if (auto* keuze = findChild<Kindkeuze*>(); keuze && keuze->isVisible()) {
        keuze->hide();
        keuze->deleteLater();
        ToonKindkeuze(*m_beheer);
    }
    if (m_voortgangPaneel)
        m_voortgangPaneel->GroepGewijzigd();
}

void TForm1::PlaatsKindwissel()
{
    // Bottom-left, left of every tile of every board and away from the adult's controls.
    constexpr int Zijde = 56;
    constexpr int Rand = 8;
    m_kindwissel->setGeometry(isRightToLeft() ? VensterBreedte - Rand - Zijde : Rand,
                              VensterHoogte - Rand - Zijde, Zijde, Zijde);
}

void TForm1::ToonKindkeuze(Voortgangbeheer& beheer)
{
    if (auto* oud = findChild<Kindkeuze*>(); oud && oud->isVisible())
        return;
    QList<Kindkeuze::Kind> kinderen;
    for (const std::string& naam : beheer.Namen())
        kinderen.push_back({QString::fromStdString(naam), QString::fromStdString(beheer.Plaatje(naam))});
    auto* keuze = new Kindkeuze(kinderen, this);
    connect(keuze, &Kindkeuze::Gekozen, this, [this, &beheer](const QString& naam) {
        beheer.LaatSpelen(naam.toStdString());
        m_werkKindwisselBij();
        setFocus(Qt::OtherFocusReason);
    });
    keuze->show();
    keuze->raise();
    if (auto* eerste = keuze->findChild<QPushButton*>(QStringLiteral("KindKnop1")))
        eerste->setFocus(Qt::OtherFocusReason);
}

// [SECTION] Events -------------------------------------------------------------------------------

template <typename... P, typename... A> void TForm1::Handel(void (Trainer::*handler)(P...), A&&... argumenten)
{
    try {
        (m_trainer.*handler)(std::forward<A>(argumenten)...);
    } catch (...) {
        const std::exception_ptr fout = std::current_exception();
        WerkBij();
        MeldFout(fout);
    }
    WerkBij();
    // STOP: the loop ends as soon as it takes up the request, without a question, once the
    // window shows what the handler left.
    if (m_trainer.scherm().afsluiten)
        QCoreApplication::exit(0);
}

template <typename Bron, typename Signaal>
void TForm1::Bij(Bron* bron, Signaal signaal, void (Trainer::*handler)())
{
    connect(bron, signaal, this, [this, handler] { Handel(handler); });
}

void TForm1::Verbind()
{
    for (Vormtegel* tegel : m_tegels) {
        if (!tegel)
            continue;
        connect(tegel, &Vormtegel::Ingedrukt, this, [this](int n) { Handel(&Trainer::ShapeMouseDown, n); });
        connect(tegel, &Vormtegel::Bewogen, this, [this](int n) { Handel(&Trainer::ShapeMouseMove, n); });
    }
    Bij(m_kiesKnop, &QToolButton::clicked, &Trainer::KiesKnopClick);
    Bij(m_menuKnopKleuren, &QPushButton::clicked, &Trainer::MenuKnopKleurenClick);
    connect(m_voortgangKnop, &QPushButton::clicked, this, [this] {
        if (!m_voortgangPaneel && m_maakVoortgang)
            m_voortgangPaneel = std::exchange(m_maakVoortgang, nullptr)();
        if (!m_voortgangPaneel)
            return;
        // The view covers the board; the options panel closes behind it.
        if (m_trainer.scherm().kleurenkeuzePaneelZichtbaar)
            Handel(&Trainer::MenuKnopKleurenClick);
        m_voortgangPaneel->Toon();
    });
    m_focusVerbinding = connect(qApp, &QApplication::focusChanged, this, &TForm1::FocusVeranderd);
    for (const auto& o : OptieIndelingen) {
        const Optie optie = o.optie;
        // Only a user's click: the rules' own changes come back through rendering.
        connect(m_opties[Index(optie)], &QCheckBox::clicked, this,
                [this, optie] { Handel(&Trainer::OptieGeklikt, optie); });
    }
    Bij(m_menuKnopGeluid, &Afbeelding::Geklikt, &Trainer::MenuKnopGeluidClick);
    Bij(m_menuKnopGeenGeluid, &Afbeelding::Geklikt, &Trainer::MenuKnopGeluidClick);
    for (const auto& [modus, klik] : ModusKlikken)
        Bij(m_modusKnoppen[Index(modus)], &QPushButton::clicked, klik);
    for (QPushButton* knop : m_modusKnoppen) {
        // A mode is chosen to be played: the keys go to the board, not back to the button.
        connect(knop, &QPushButton::clicked, this, [this, knop] { GeefFocusAanVenster(knop); });
    }
    // Arrows on a button of the bar would move the focus along the bar; they move the frame.
    for (QWidget* knop : {static_cast<QWidget*>(m_menuKnopKleuren), static_cast<QWidget*>(m_bitBtn1)})
        knop->installEventFilter(this);
    for (QPushButton* knop : m_modusKnoppen)
        knop->installEventFilter(this);
    Bij(m_help, &QToolButton::clicked, &Trainer::HelpClick);
    Bij(m_image1, &Afbeelding::Geklikt, &Trainer::Image1Click);
    Bij(m_bitBtn1, &QPushButton::clicked, &Trainer::BitBtn1Click);

    // The tiles, over which a finger slides.
    for (Vormtegel* tegel : m_tegels) {
        if (tegel)
            tegel->installEventFilter(this);
    }
    connect(m_taalKeuze, &QComboBox::activated, this, [this](int i) {
        const QString code = m_taalKeuze->itemData(i).toString();
        ZetTaal(code); // every window hears it, this one too (changeEvent)
        Q_EMIT TaalGekozen(code);
    });
    connect(m_vertalingBox, &QCheckBox::clicked, this, [this](bool aan) {
        ZetVertalingTonen(aan);
        Q_EMIT VertalingTonenGekozen(aan);
    });
    connect(m_kindslotBox, &QCheckBox::clicked, this, [this](bool aan) {
        ZetKindslot(aan);
        Q_EMIT KindslotGekozen(aan);
    });
}

// The help and contact panels are built when first opened: their text boxes load a face of
// their own and lay out a document, milliseconds that would otherwise come before the first
// frame.  Each is laid where it would lie had it been built with the window, directly above
// the options panel, the help panel below the contact panel.
void TForm1::MaakHelpPanneel()
{
    m_helpPanneel = MaakPaneel(this, "HelpPanneel", {600, 48, 393, 448}, palette().color(QPalette::Button),
                               {.enkeleLijn = true,
                                .buiten = Paneel::Bevel::Verhoogd,
                                .binnen = Paneel::Bevel::Verhoogd,
                                .bevelBreedte = 2});

    m_helpOKKnop = MaakKnop(m_helpPanneel, "HelpOKKnop", {175, 11, 43, 25}, {});
    m_helpOKKnop->setFont(Letter(16, true));
    ZetKleur(m_helpOKKnop, QPalette::ButtonText, QtKleur(0x0000FF));

    m_helpPagina = Maak<QPlainTextEdit>(m_helpPanneel, "HelpPagina", {5, 41, 374, 393});
    m_helpPagina->setReadOnly(true);
    m_helpPagina->setFont(Letter(13));
    ZetKleur(m_helpPagina, QPalette::Text, Qt::black);
    m_helpPagina->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_helpPagina->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A page in another language may run longer than the Dutch, which always fits.
    m_helpPagina->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Bij(m_helpOKKnop, &QPushButton::clicked, &Trainer::HelpOKKnopClick);
    Bij(new Klikvanger(m_helpPagina->viewport()), &Klikvanger::Geklikt, &Trainer::HelpPaginaClick);
    Bij(new Klikvanger(m_helpPanneel), &Klikvanger::Geklikt, &Trainer::HelpPanneelClick);
    ZetContextmenus();
    LegBoven(m_helpPanneel, m_kleurenkeuzePaneel);
    VertaalTeksten();
    if (m_gespiegeld)
        Spiegel({m_helpPanneel});
}

void TForm1::MaakEmailPaneel()
{
    m_emailPaneel = MaakPaneel(this, "EmailPaneel", {240, 43, 513, 542}, QtKleur(0x808080),
                               {.enkeleLijn = true,
                                .buiten = Paneel::Bevel::Verhoogd,
                                .binnen = Paneel::Bevel::Verlaagd,
                                .bevelBreedte = 2});
    const QFont letter = Letter(13);

    auto* label2 = Maak<QLabel>(m_emailPaneel, "Label2", {22, 21, 316, 18});
    m_emailUitleg = label2;
    MaakStil(label2);
    label2->setFont(letter);
    label2->setWordWrap(true);
    ZetKleur(label2, QPalette::WindowText, Qt::white);

    m_emailAdres = Maak<QLineEdit>(m_emailPaneel, "EMailAdres", {22, 41, 464, 26});
    label2->setBuddy(m_emailAdres); // the address field is named by the line above it
    m_emailAdres->setFont(letter);
    ZetKleur(m_emailAdres, QPalette::Text, Qt::black);

    m_emailBericht = Maak<QPlainTextEdit>(m_emailPaneel, "EmailBericht", {21, 89, 465, 384});
    m_emailBericht->setFont(letter);
    ZetKleur(m_emailBericht, QPalette::Text, Qt::black);
    m_emailBericht->setTabChangesFocus(false); // Tab types a tab into the message

    m_verzendKnop = MaakKnop(m_emailPaneel, "VerzendKnop", {150, 493, 90, 25}, {});
    m_verzendKnop->setFont(Letter(13, true));
    ZetKleur(m_verzendKnop, QPalette::ButtonText, QtKleur(0x008000));

    m_annuleerKnop = MaakKnop(m_emailPaneel, "AnnuleerKnop", {262, 493, 90, 25}, {});
    m_annuleerKnop->setFont(Letter(13, true));
    ZetKleur(m_annuleerKnop, QPalette::ButtonText, QtKleur(0x0000FF));

    Bij(new Klikvanger(m_emailPaneel), &Klikvanger::Geklikt, &Trainer::HelpPanneelClick);
    Bij(new Klikvanger(m_emailBericht->viewport()), &Klikvanger::Geklikt, &Trainer::HelpPaginaClick);
    Bij(m_verzendKnop, &QPushButton::clicked, &Trainer::VerzendKnopClick);
    Bij(m_annuleerKnop, &QPushButton::clicked, &Trainer::AnnuleerKnopClick);
    // What the user types is the model's text from the first key on.
    connect(m_emailAdres, &QLineEdit::textEdited, this,
            [this](const QString& tekst) { m_trainer.ZetEmailAdres(tekst.toStdString()); });
    connect(m_emailBericht, &QPlainTextEdit::textChanged, this,
            [this] { m_trainer.ZetEmailBericht(Regels(m_emailBericht->toPlainText())); });
    ZetContextmenus();
    LegBoven(m_emailPaneel, m_helpPanneel != nullptr ? m_helpPanneel : m_kleurenkeuzePaneel);
    VertaalTeksten();
    if (m_gespiegeld)
        Spiegel({m_emailPaneel});
}

void TForm1::VertaalTeksten()
{
    m_kiesKnop->setToolTip(tr("Klik hier voor de volgende opdracht"));
    m_kiesKnop->setAccessibleName(m_kiesKnop->toolTip()); // its caption "?" says nothing
    m_image1->setToolTip(tr("Contact"));
    m_image1->setAccessibleName(tr("Contact"));
    ZetPassendeTekst(m_menuKnopKleuren, tr("Opties kleuren"));
    m_menuKnopKleuren->setToolTip(
        tr("Instellingen voor het aantal te gebruiken kleuren  tijdens het leerproces"));
    m_menuKnopGeluid->setToolTip(tr("Geen Geluid"));
    // Named after what it shows; the hint says what a click does.
    m_menuKnopGeluid->setAccessibleName(tr("Geluid aan"));
    m_menuKnopGeenGeluid->setToolTip(tr("Geluid"));
    m_menuKnopGeenGeluid->setAccessibleName(tr("Geluid uit"));
    for (const auto& m : ModusIndelingen) {
        QPushButton* knop = m_modusKnoppen[Index(m.modus)];
        // The caption is fitted at the size the mode's state gives it, when rendered.
        knop->setText(QCoreApplication::translate("Modus", ModusNaam(m.modus).data()));
        knop->setToolTip(QCoreApplication::translate("tintavo::TForm1", m.hint));
    }
    m_help->setToolTip(tr("Help"));
    m_help->setAccessibleName(tr("Help"));
    ZetPassendeTekst(m_bitBtn1, tr("STOP"));
    m_bitBtn1->setToolTip(tr("Programma afsluiten"));

    for (const auto& o : OptieIndelingen) {
        QCheckBox* box = m_opties[Index(o.optie)];
        if (Index(o.optie) < Index(Optie::Gewone)) {
            box->setText(QString::fromUtf8(o.tekst));
            box->setToolTip(VertaaldeKleurnaam(o.tekst));
        } else {
            ZetPassendeTekst(box, QCoreApplication::translate("tintavo::TForm1", o.tekst));
        }
    }
    ZetPassendeTekst(m_kindslotBox, tr("Kindslot"));
    m_kindslotBox->setToolTip(tr("Knoppen voor volwassenen werken pas na 2 seconden vasthouden"));
    ZetPassendeTekst(m_voortgangKnop, tr("Voortgang"));
    m_voortgangKnop->setToolTip(tr("Wat kent het kind? Antwoorden, kinderen en instellingen"));
    m_taalLabel->setText(tr("Taal"));
    m_taalKeuze->setToolTip(tr("De taal van alles wat een volwassene leest; de kleuren blijven Nederlands"));
    m_taalKeuze->setAccessibleName(tr("Taal"));
    m_taalKeuze->setCurrentIndex(std::max(0, m_taalKeuze->findData(HuidigeTaal())));
    ZetPassendeTekst(m_vertalingBox, tr("Vertaling tonen"));
    m_vertalingBox->setToolTip(tr("Onder de Nederlandse naam van een kleur die naam in uw taal"));
    m_vertalingBox->setChecked(VertalingTonen());

    if (m_helpPanneel != nullptr) {
        // Every line of a page stands against the side the language begins on, its title too
        // when that is the name "Tintavo" in Latin letters on an Arabic page.
        QTextOption richting = m_helpPagina->document()->defaultTextOption();
        richting.setAlignment(QGuiApplication::isRightToLeft() ? Qt::AlignRight | Qt::AlignAbsolute
                                                               : Qt::AlignLeft | Qt::AlignAbsolute);
        m_helpPagina->document()->setDefaultTextOption(richting);
        ZetPassendeTekst(m_helpOKKnop, tr("OK"));
        m_helpPagina->setToolTip(tr("Klik hier"));
        m_helpPagina->setAccessibleName(tr("Klik hier"));
    }
    if (m_emailPaneel != nullptr) {
        m_emailUitleg->setText(tr("Vul uw emailadres in. U krijgt een kopie in uw mailbox."));
        // Over the address field's width where another language needs it.
        constexpr int EigenBreedte = 316;
        const int nodig = m_emailUitleg->fontMetrics().horizontalAdvance(m_emailUitleg->text());
        m_emailUitleg->resize(nodig <= EigenBreedte ? EigenBreedte
                                                    : std::min(nodig + 4, m_emailAdres->width()),
                              m_emailUitleg->height());
        m_emailBericht->setToolTip(tr("Klik hier"));
        m_emailBericht->setAccessibleName(tr("Klik hier"));
        ZetPassendeTekst(m_verzendKnop, tr("Verzenden"));
        ZetPassendeTekst(m_annuleerKnop, tr("Annuleren"));
    }
    m_slot->VertaalTeksten();
}

void TForm1::Spiegel(const std::vector<QWidget*>& delen)
{
    for (QWidget* deel : delen) {
        // The bar reaches beyond the window on the right: its parts mirror within the window.
        const int breedte = deel->parentWidget() == m_groupBox1 ? width() : deel->parentWidget()->width();
        deel->move(breedte - deel->x() - deel->width(), deel->y());
        // A panel's own parts mirror within it; the bar's parts and STOP are single controls.
        if (deel->parentWidget() == this && deel != m_bitBtn1)
            SpiegelKinderen(deel);
    }
}

void TForm1::VolgRichting()
{
    if (isRightToLeft() == m_gespiegeld)
        return;
    m_gespiegeld = !m_gespiegeld;
    if (m_kindwissel != nullptr)
        PlaatsKindwissel();
    const QList<QWidget*> balk = m_groupBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::vector<QWidget*> delen(balk.begin(), balk.end());
    for (QWidget* deel : {static_cast<QWidget*>(m_bitBtn1), static_cast<QWidget*>(m_kleurenkeuzePaneel),
                          static_cast<QWidget*>(m_helpPanneel), static_cast<QWidget*>(m_emailPaneel)})
        if (deel != nullptr)
            delen.push_back(deel);
    Spiegel(delen);
    // STOP reaches past the window's right edge, where only its bevel is lost; at its mirror
    // place its caption would be cut, so from right to left it stands against the left edge.
    m_bitBtn1->move(m_gespiegeld ? 0 : StopPlaats.x(), StopPlaats.y());
}

void TForm1::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        VertaalTeksten();
        m_trainer.TaalGewisseld();
        WerkBij();
    } else if (e->type() == QEvent::LayoutDirectionChange) {
        VolgRichting();
    }
}

void TForm1::LegBoven(QWidget* paneel, const QWidget* onder)
{
    const QObjectList& kinderen = children(); // lowest first
    for (qsizetype i = kinderen.indexOf(onder) + 1; i < kinderen.size(); ++i) {
        auto* erboven = qobject_cast<QWidget*>(kinderen[i]);
        if (erboven != nullptr && erboven != paneel) {
            paneel->stackUnder(erboven);
            return;
        }
    }
}

bool TForm1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Activeer();
    return QWidget::event(e);
}

void TForm1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_eersteKeerGetoond)
        return;
    m_eersteKeerGetoond = false;
    Centreer();
    // No control holds the focus at first, so Enter goes to the help panel's OK.
    setFocus(Qt::OtherFocusReason);
    // While who plays is still to be chosen, the keys choose and nothing beneath plays.
    if (auto* keuze = findChild<Kindkeuze*>(); keuze && keuze->isVisible())
        if (auto* eerste = keuze->findChild<QPushButton*>(QStringLiteral("KindKnop1")))
            eerste->setFocus(Qt::OtherFocusReason);
    Activeer();
}

void TForm1::Activeer()
{
    // The activation steps run once; a later activation (after a message box, or coming back
    // from another program) must not reset the mode, the sound or the board.
    if (!m_trainer.IsGeactiveerd())
        Handel(&Trainer::FormActivate);
}

void TForm1::Centreer()
{
    // Without a window manager nothing else would place the window.  On a screen smaller
    // than the window its top-left corner stays on the screen: the bar with STOP, the only
    // way to end the program, must never lie above the screen's edge.  A window shown smaller
    // in a view of its own is placed by that view.
    if (graphicsProxyWidget())
        return;
    if (const QScreen* scherm = screen()) {
        const QRect vak = scherm->availableGeometry();
        move(vak.x() + std::max(0, (vak.width() - width()) / 2),
             vak.y() + std::max(0, (vak.height() - height()) / 2));
    }
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // The window has no close box: STOP is the program's own way to end.
    if (e->spontaneous())
        e->ignore();
    else
        QWidget::closeEvent(e);
}

namespace {

bool ZonderToetsen(const QKeyEvent* e)
{
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

bool TForm1::Pijl(const QKeyEvent* e)
{
    if (!ZonderToetsen(e) || !m_trainer.ToetsenSpelen())
        return false;
    Richting richting = Richting::Links;
    switch (e->key()) {
    case Qt::Key_Left:
        richting = Richting::Links;
        break;
    case Qt::Key_Right:
        richting = Richting::Rechts;
        break;
    case Qt::Key_Up:
        richting = Richting::Omhoog;
        break;
    case Qt::Key_Down:
        richting = Richting::Omlaag;
        break;
    default:
        return false;
    }
    // From here on Space and Enter press the board, not the button the focus was on.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != this && isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
    Handel(&Trainer::PijlGedrukt, richting);
    return true;
}

bool TForm1::eventFilter(QObject* object, QEvent* e)
{
    if (e->type() == QEvent::MouseMove && qobject_cast<Vormtegel*>(object)
        && Veeg(object, static_cast<QMouseEvent*>(e)))
        return true;
    if (e->type() == QEvent::KeyPress && !Kindslot() && Pijl(static_cast<QKeyEvent*>(e)))
        return true;
    return QWidget::eventFilter(object, e);
}

// [SECTION] The child lock ---------------------------------------------------------------------

void TForm1::ZetKlok(std::function<Tijdstip()> klok)
{
    m_slot->ZetKlok(std::move(klok));
}

void TForm1::ZetStippenZaad(std::uint64_t zaad)
{
    m_slot->ZetZaad(zaad);
}

bool TForm1::Kindslot() const
{
    return m_slot->Aan();
}

void TForm1::ZetKindslot(bool aan)
{
    m_kindslotBox->setChecked(aan);
    if (aan == Kindslot())
        return;
    m_slot->ZetAan(aan);
    ZetContextmenus();
    // Switched on from the options panel, the panel closes: what is in it is the adult's.
    if (aan && m_trainer.scherm().kleurenkeuzePaneelZichtbaar)
        Handel(&Trainer::MenuKnopKleurenClick);
    Q_EMIT KindslotVeranderd(aan);
}

bool TForm1::Veeg(QObject* object, const QMouseEvent* e)
{
    // A finger that touched down on one tile keeps that tile as Qt's mouse grab; as it slides
    // on, the frame follows it over the board, as the pointer's would.  Under the lock a
    // dragged mouse does the same.
    const bool vinger =
        e->pointingDevice() && e->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
    if (!(vinger || (Kindslot() && e->buttons() != Qt::NoButton)))
        return false;
    auto* bron = static_cast<QWidget*>(object);
    const QPoint punt = bron->mapTo(this, e->position().toPoint());
    QWidget* onder = childAt(punt);
    if (auto* tegel = qobject_cast<Vormtegel*>(onder))
        Handel(&Trainer::ShapeMouseMove, tegel->Nummer());
    else if (!onder && rect().contains(punt))
        Handel(&Trainer::FormMouseMove);
    return true;
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    if (Kindslot()) {
        // Only play: the arrows move the frame and Space and Enter ask or press the framed
        // tile, each held key once; every other key does nothing.
        e->accept();
        const bool pijl = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || e->key() == Qt::Key_Up
                          || e->key() == Qt::Key_Down;
        const bool kiesToets =
            e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (!(pijl || kiesToets) || !ZonderToetsen(e) || !m_slot->Telt(pijl, e->isAutoRepeat()))
            return;
        if (pijl)
            Pijl(e);
        else if (m_trainer.ToetsenSpelen())
            Handel(&Trainer::KiesToetsGedrukt);
        return;
    }
    const bool zonderToetsen = ZonderToetsen(e);
    if (e->key() == Qt::Key_Escape && zonderToetsen) {
        // The message text keeps its Escape; everywhere else it clicks a mode button.
        if (m_emailBericht == nullptr || QApplication::focusWidget() != m_emailBericht)
            Handel(&Trainer::EscapeGedrukt);
        e->accept();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m_trainer.HelpOKKnopIsStandaard()) {
        // A push button with the focus has taken Enter itself before it gets here.
        Handel(&Trainer::HelpOKKnopClick);
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_F1 && zonderToetsen) {
        Handel(&Trainer::F1Gedrukt);
        e->accept();
        return;
    }
    if (Pijl(e)) {
        e->accept();
        return;
    }
    // Space and Enter reach the window only when no control has taken them: a push button
    // with the focus clicks itself, a text field types.
    const bool kiesToets =
        e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (kiesToets && zonderToetsen && m_trainer.ToetsenSpelen()) {
        Handel(&Trainer::KiesToetsGedrukt);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm1::mouseMoveEvent(QMouseEvent* e)
{
    // Only the bare background counts: a move over a control is that control's.  A finger
    // that touched down on the background moves the frame over the tiles it reaches.
    if (Veeg(this, e)) {
        e->accept();
        return;
    }
    if (!childAt(e->position().toPoint()))
        Handel(&Trainer::FormMouseMove);
    QWidget::mouseMoveEvent(e);
}

void TForm1::FocusVeranderd(QWidget* oud, QWidget* nieuw)
{
    // The options panel closes when the focus goes from one of its boxes to another control
    // of this window.  A panel the model has hidden already stays hidden.
    if (!m_trainer.scherm().kleurenkeuzePaneelZichtbaar)
        return;
    if (!oud || !m_kleurenkeuzePaneel->isAncestorOf(oud))
        return;
    if (!nieuw || nieuw->window() != this || m_kleurenkeuzePaneel->isAncestorOf(nieuw))
        return;
    Handel(&Trainer::MenuKnopKleurenClick);
}

// [SECTION] Rendering ----------------------------------------------------------------------------

// No context menu anywhere while locked: a long press of a finger opens nothing either.
void TForm1::ZetContextmenus()
{
    for (QWidget* w : {static_cast<QWidget*>(m_emailAdres), static_cast<QWidget*>(m_emailBericht),
                       static_cast<QWidget*>(m_helpPagina)}) {
        if (w != nullptr)
            w->setContextMenuPolicy(Kindslot() ? Qt::NoContextMenu : Qt::DefaultContextMenu);
    }
}

void TForm1::GeefFocusAanVenster(QWidget* w)
{
    // The window's own focus control, also while a message box has the focus: when the
    // window is active again, Qt would otherwise hand the focus on to the next control in
    // the tab chain, which may well be STOP.
    const QWidget* focus = focusWidget();
    if (focus && focus != this && (focus == w || w->isAncestorOf(focus)))
        setFocus(Qt::OtherFocusReason);
}

void TForm1::ZetZichtbaar(QWidget* w, bool zichtbaar)
{
    if (!zichtbaar)
        GeefFocusAanVenster(w);
    w->setVisible(zichtbaar);
}

void TForm1::ZetIngeschakeld(QWidget* w, bool ingeschakeld)
{
    if (!ingeschakeld)
        GeefFocusAanVenster(w);
    w->setEnabled(ingeschakeld);
}

void TForm1::WerkBij()
{
    const Scherm& s = m_trainer.scherm();

    for (int n = 1; n <= AantalKleuren; ++n) {
        const auto i = static_cast<std::size_t>(n);
        m_tegels[i]->ZetTegel(s.tegels[i]);
        ZetZichtbaar(m_tegels[i], s.tegels[i].zichtbaar);

        QLabel* ster = m_sterren[i];
        ster->move(s.sterren[i].links, s.sterren[i].boven);
        if (s.sterren[i].zichtbaar && !ster->testAttribute(Qt::WA_Resized))
            ster->adjustSize();
        ZetKleur(ster, QPalette::WindowText, QtKleur(s.sterren[i].kleur));
        ZetZichtbaar(ster, s.sterren[i].zichtbaar);
    }

    ZetZichtbaar(m_kiesKnop, s.kiesKnopZichtbaar);
    m_goed->move(s.goed.links, s.goed.boven);
    ZetZichtbaar(m_goed, s.goed.zichtbaar);
    m_fout->move(s.fout.links, s.fout.boven);
    ZetZichtbaar(m_fout, s.fout.zichtbaar);

    // The rules keep the Dutch instruction; it is shown in the adult's language.
    const QString titel1 = QCoreApplication::translate("Trainer", s.titel1.tekst.c_str());
    if (m_titel1->text() != titel1) {
        m_titel1->setText(titel1);
        m_titel1->adjustSize(); // grows to the right, from its fixed left edge
    }
    ZetZichtbaar(m_titel1, s.titel1.zichtbaar);
    m_titel2->setText(QString::fromStdString(s.titel2.tekst));
    ZetZichtbaar(m_titel2, s.titel2.zichtbaar);
    const bool luisteren = s.Knop(Modus::Luisteren).fontKleur == ActieveKnopKleur;
    const QString vertaling =
        luisteren && s.titel2.zichtbaar ? VertaaldeKleurnaam(s.titel2.tekst.c_str()) : QString();
    if (m_titel2Vertaling->text() != vertaling)
        ZetPassendeTekst(m_titel2Vertaling, vertaling);
    ZetZichtbaar(m_titel2Vertaling, !vertaling.isEmpty());

    ZetIngeschakeld(m_menuKnopKleuren, s.menuKnopKleurenIngeschakeld);
    ZetZichtbaar(m_menuKnopGeluid, s.menuKnopGeluid.zichtbaar);
    ZetIngeschakeld(m_menuKnopGeluid, s.menuKnopGeluid.ingeschakeld);
    ZetZichtbaar(m_menuKnopGeenGeluid, s.menuKnopGeenGeluid.zichtbaar);
    ZetIngeschakeld(m_menuKnopGeenGeluid, s.menuKnopGeenGeluid.ingeschakeld);
    for (const auto& m : ModusIndelingen) {
        QPushButton* knop = m_modusKnoppen[Index(m.modus)];
        const ModusKnop& model = s.Knop(m.modus);
        ZetIngeschakeld(knop, model.ingeschakeld);
        ZetKleur(knop, QPalette::ButtonText, QtKleur(model.fontKleur));
        QFont f = knop->font();
        f.setPixelSize(PuntenNaarPixels(model.fontPunten));
        f = PassendeLetter(knop, f);
        if (knop->font() != f)
            knop->setFont(f);
    }
    ZetIngeschakeld(m_help, s.helpIngeschakeld);

    for (const auto& o : OptieIndelingen) {
        QCheckBox* box = m_opties[Index(o.optie)];
        // Rendering never runs a box's handler: only the user's click does.
        const QSignalBlocker stil(box);
        box->setChecked(s.Aangevinkt(o.optie));
    }
    ZetZichtbaar(m_kleurenkeuzePaneel, s.kleurenkeuzePaneelZichtbaar);

    if (s.helpPanneelZichtbaar && m_helpPanneel == nullptr)
        MaakHelpPanneel();
    if (m_helpPanneel != nullptr) {
        const QString pagina = Regels(s.helpPagina);
        if (m_helpPagina->toPlainText() != pagina)
            m_helpPagina->setPlainText(pagina);
        ZetZichtbaar(m_helpPanneel, s.helpPanneelZichtbaar);
    }

    if (s.emailPaneelZichtbaar && m_emailPaneel == nullptr)
        MaakEmailPaneel();
    if (m_emailPaneel != nullptr) {
        const QString adres = QString::fromStdString(s.emailAdres);
        if (m_emailAdres->text() != adres)
            m_emailAdres->setText(adres);
        const QString bericht = Regels(s.emailBericht);
        if (m_emailBericht->toPlainText() != bericht) {
            const QSignalBlocker stil(m_emailBericht);
            m_emailBericht->setPlainText(bericht);
        }
        ZetZichtbaar(m_emailPaneel, s.emailPaneelZichtbaar);
    }
}

} // namespace tintavo
