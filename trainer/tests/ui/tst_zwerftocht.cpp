// A long walk through the real window: a hundred thousand clicks, moves and keys, as a restless
// child and a curious adult give them, sent through the window so that Qt picks the control
// under the pointer.  Sound is a stand-in; the message box is the real one, closed as a user
// would; the contact mail goes through the real libcurl sender to a relay on 127.0.0.1 that
// takes, refuses or drops each connection at random.  After every gesture the window must keep
// the program's promises, read from the controls as the user sees them.
//
// One seed fixes the whole walk: the gestures, the trainer's draws and the relay's moods.
//   TINTAVO_ZWERF_ZAAD=<seed> TINTAVO_ZWERF_AANTAL=<gestures> tst_zwerftocht
// A failure, a crash or a gesture that hangs names the seed and the gesture, with the last
// gestures before it; the same seed walks the same way up to it.
#include "curlpost.h"
#include "emailadres.h"
#include "helpteksten.h"
#include "proefrelay.h"
#include "toepassing.h"
#include "venster.h"
#include "vormtegel.h"
#include "wachtendepost.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <ranges>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace std::chrono_literals;
using namespace tintavo;
using namespace tintavo::test;

namespace {

constexpr std::uint64_t StandaardZaad = 20250612;
constexpr std::uint64_t StandaardAantal = 100'000;
// Doe itself may wait up to 5 s for the window to become active again, so this term has to stay
// well above that.
constexpr auto Termijn = 20s; // a gesture that takes longer has hung

// Given to the trainer as the author's address; Post() expects the first message of a send to go
// to it and to nobody else.
const std::string AuteurAdres = "auteur@tintavo.example";
const QString Kindadres = QStringLiteral("kind@voorbeeld.example");
// Post() compares the box's text with this literally, so a change of wording in the program has to
// be made here too.
const QString VerzendFout =
    QStringLiteral("Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)");
// Indexed by mode. The second and third mode share one sentence, so the title alone does not tell
// them apart; Kijk() takes the mode from the buttons instead.
const std::array<QString, 4> ModusTekst{
    QStringLiteral("Klik op een kleur en luister."), QStringLiteral("Wijs de juiste kleur aan."),
    QStringLiteral("Wijs de juiste kleur aan."), QStringLiteral("Wijs de 'zelfde' kleuren aan.")};
// Modes count from 0 here and index the arrays, while the failure messages print the value plus 1:
// "mode 2" in a message is Aanwijzen.
enum { Luisteren, Aanwijzen, Oefening1, Oefening2 };

// Reads a decimal number from the environment. A variable that is unset, empty, not a number (such
// as "1e5") or too large for 64 bits gives the default; "0" is taken as it stands.
std::uint64_t Getal(const char* naam, std::uint64_t standaard)
{
    bool ok = false;
    const qulonglong waarde = qEnvironmentVariable(naam).toULongLong(&ok);
    return ok ? waarde : standaard;
}

// Packs red into the low byte and blue into the third, so that a pixel read back from the screen
// can be compared with a catalogue value: (255, 47, 47) becomes 0x2F2FFF.
Kleur AlsKleur(const QColor& c)
{
    return static_cast<Kleur>(c.red()) | static_cast<Kleur>(c.green()) << 8
           | static_cast<Kleur>(c.blue()) << 16;
}

// A value that is missing or no array gives an empty list, so a field absent from a relay message
// shows up as a mismatch in Post() and not as a crash.
QStringList Lijst(const QJsonValue& waarde)
{
    QStringList lijst;
    for (const QJsonValue& element : waarde.toArray())
        lijst << element.toString();
    return lijst;
}

// [SECTION] Gestures ---------------------------------------------------------------------------

enum class Soort { Klik, Dubbelklik, Sleep, Beweeg, Toets, Typ, VulAdres };

// One step of the walk, filled in by Kies() before anything is sent, so that it can be replayed,
// logged and judged. Fields that its kind does not use keep their defaults.
struct Gebaar {
    std::uint64_t nummer = 0;
    Soort soort = Soort::Beweeg;
    Qt::MouseButton knop = Qt::NoButton;
    QPoint p; // where the pointer goes (a drag starts here)
    QPoint q; // where a drag ends
    Qt::Key toets = Qt::Key_unknown;
    Qt::KeyboardModifiers met;
    QString tekst; // typed
    QString doel;  // the control under p before the gesture
};

// Turns a gesture into one line for the failure report. The control's name comes from `doel`,
// recorded beforehand, because by the time of the report that control may be hidden or covered.
QString Beschrijf(const Gebaar& g)
{
    static const QHash<int, QString> knoppen{{Qt::LeftButton, QStringLiteral("left")},
                                             {Qt::RightButton, QStringLiteral("right")},
                                             {Qt::MiddleButton, QStringLiteral("middle")}};
    const QString plek = QStringLiteral("(%1,%2) on %3").arg(g.p.x()).arg(g.p.y()).arg(g.doel);
    QString wat;
    switch (g.soort) {
    case Soort::Klik:
        wat = QStringLiteral("click %1 %2").arg(knoppen.value(g.knop), plek);
        break;
    case Soort::Dubbelklik:
        wat = QStringLiteral("double click %1 %2").arg(knoppen.value(g.knop), plek);
        break;
    case Soort::Sleep:
        wat = QStringLiteral("drag %1 from %2 to (%3,%4)")
                  .arg(knoppen.value(g.knop), plek)
                  .arg(g.q.x())
                  .arg(g.q.y());
        break;
    case Soort::Beweeg:
        wat = QStringLiteral("move to %1").arg(plek);
        break;
    case Soort::Toets:
        wat = QStringLiteral("key %1").arg(QKeySequence(g.toets | g.met).toString());
        break;
    case Soort::Typ:
        wat = QStringLiteral("type \"%1\"").arg(g.tekst);
        break;
    case Soort::VulAdres:
        // Both texts go in with one call to arg(), which replaces its markers in a single pass, so
        // a percent sign in the first text could not swallow the second.
        wat = QStringLiteral("click the address at %1, select all, type \"%2\"").arg(plek, g.tekst);
        break;
    }
    return QStringLiteral("  #%1 %2").arg(g.nummer).arg(wat);
}

// [SECTION] Hangs and crashes name the gesture --------------------------------------------------

char g_noodtekst[256] = "tst_zwerftocht: stopped before the first gesture\n";

// Runs inside signal handlers, possibly with the heap or a lock in a broken state. It therefore
// uses write() on a text made ready beforehand and neither allocates nor formats.
void Noodmelding()
{
    const auto n = ::write(STDERR_FILENO, g_noodtekst, std::strlen(g_noodtekst));
    (void)n;
}

// Indexed by signal number; the five signals caught below have numbers under 32.
std::array<struct sigaction, 32> g_vorigeActie{};

// Writes the message first and then gives the signal back. Without that second step a segmentation
// fault would return to this handler without end, since the same instruction faults again.
void Noodsignaal(int signaal)
{
    Noodmelding();
    // Back to the handler from before (the sanitizer's, or the default): the faulting
    // instruction runs again and meets it; abort() raises again by itself.
    sigaction(signaal, &g_vorigeActie[static_cast<std::size_t>(signaal)], nullptr);
}

// The number of the failing gesture doubles as the count for the replay: a failure at gesture 512
// is repeated with a walk of 512 gestures, which ends on that very gesture.
QString Herhaling(std::uint64_t zaad, std::uint64_t nummer)
{
    return QStringLiteral("seed %1, gesture %2; replay with TINTAVO_ZWERF_ZAAD=%1 TINTAVO_ZWERF_AANTAL=%2")
        .arg(zaad)
        .arg(nummer);
}

// Keeps the last gestures, and ends the run when one of them does not return in time.
class Waakhond {
public:
    // Takes over the fatal signals, keeping the former action of each so that Noodsignaal can put
    // it back, and then starts the watching thread. There should be one of these per process,
    // because the saved actions and the emergency text are global.
    explicit Waakhond(std::uint64_t zaad) : m_zaad(zaad)
    {
        for (int signaal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            struct sigaction actie {};
            actie.sa_handler = &Noodsignaal;
            sigemptyset(&actie.sa_mask);
            sigaction(signaal, &actie, &g_vorigeActie[static_cast<std::size_t>(signaal)]);
        }
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer ends the process by its own route after a report, so it gets the message
        // function as a callback as well.
        __sanitizer_set_death_callback(&Noodmelding);
#endif
        // Started in the constructor's body, when the mutex, the condition variable and both flags
        // already exist; Waak() touches them at once.
        m_draad = std::thread([this] { Waak(); });
    }

    // Tells the thread to stop and waits for it. The join is required: destroying a std::thread
    // that is still joinable ends the program through std::terminate.
    ~Waakhond()
    {
        {
            const std::lock_guard slot(m_slot);
            m_klaar = true;
        }
        m_wek.notify_all();
        m_draad.join();
    }

    Waakhond(const Waakhond&) = delete;
    Waakhond& operator=(const Waakhond&) = delete;

    // Must come before the gesture is sent, so that a crash or a hang inside it is reported under
    // its own number. It restarts the clock and makes the emergency text ready while formatting is
    // still allowed.
    void Begin(const Gebaar& g)
    {
        const std::lock_guard slot(m_slot);
        m_laatste.push_back(g);
        // Twelve gestures are kept, the running one included; the oldest drops out when a
        // thirteenth arrives.
        if (m_laatste.size() > 12)
            m_laatste.pop_front();
        m_sinds = std::chrono::steady_clock::now();
        m_bezig = true;
        // The fixed text takes about 100 characters and the four numbers at most 20 digits each,
        // so some 180 of the 256 bytes are used at most. snprintf would cut a longer text and
        // still end it with a zero.
        std::snprintf(g_noodtekst, sizeof g_noodtekst,
                      "tst_zwerftocht: stopped at gesture %llu of seed %llu; replay with "
                      "TINTAVO_ZWERF_ZAAD=%llu TINTAVO_ZWERF_AANTAL=%llu\n",
                      static_cast<unsigned long long>(g.nummer), static_cast<unsigned long long>(m_zaad),
                      static_cast<unsigned long long>(m_zaad), static_cast<unsigned long long>(g.nummer));
    }

    // Stops the clock between gestures, so that the time spent choosing the next one does not
    // count. The list stays, because Laatste() is asked for after a gesture has failed.
    void Einde()
    {
        const std::lock_guard slot(m_slot);
        m_bezig = false;
    }

    QString Laatste() const
    {
        const std::lock_guard slot(m_slot);
        return LaatsteZonderSlot();
    }

private:
    // For callers that already hold m_slot. Waak() does when it reports a hang, and std::mutex is
    // not recursive, so calling Laatste() from there would lock up the thread that has to report
    // the lock-up.
    QString LaatsteZonderSlot() const
    {
        QStringList regels{QStringLiteral("last gestures:")};
        for (const Gebaar& g : m_laatste)
            regels << Beschrijf(g);
        return regels.join(QLatin1Char('\n'));
    }

    // Holds m_slot except while it waits. It wakes about every 250 ms, so a hang is reported
    // between roughly 20 and 20.25 s after Begin(). A spurious wake-up merely repeats the test
    // early.
    void Waak()
    {
        std::unique_lock slot(m_slot);
        while (!m_klaar) {
            m_wek.wait_for(slot, 250ms);
            if (m_bezig && std::chrono::steady_clock::now() - m_sinds > Termijn) {
                // While m_bezig is set, the back of the list is the gesture now running, since
                // Begin() adds it and sets the flag under one lock.
                const QString tekst =
                    QStringLiteral("tst_zwerftocht: a gesture hung for more than %1 s: %2\n%3\n")
                        .arg(std::chrono::seconds(Termijn).count())
                        .arg(Herhaling(m_zaad, m_laatste.back().nummer), LaatsteZonderSlot());
                std::fputs(qPrintable(tekst), stderr);
                std::fflush(stderr);
                // The hung thread cannot be made to return, so the process ends here. SIGABRT then
                // passes through Noodsignaal, which adds the replay line as well.
                std::abort();
            }
        }
    }

    std::uint64_t m_zaad;
    // Guards the list, the start time and both flags, which the test thread writes and the
    // watching thread reads. It is mutable because Laatste() is const and still has to lock.
    mutable std::mutex m_slot;
    std::condition_variable m_wek;
    std::deque<Gebaar> m_laatste;
    std::chrono::steady_clock::time_point m_sinds;
    bool m_bezig = false;
    bool m_klaar = false;
    std::thread m_draad;
};

// The offscreen platform cannot raise a context menu, grab the keyboard for it or size a
// message box to its text, and says so each time; a desktop does all three without a word.
QtMessageHandler g_testBericht = nullptr;

// Drops a message only when it is a warning whose text matches one of the three exactly. The rest
// goes on to the handler that was there before, so that an unexpected Qt warning still reaches the
// test log.
void Doorgeven(QtMsgType soort, const QMessageLogContext& waar, const QString& tekst)
{
    static const QStringList stil{QStringLiteral("This plugin does not support raise()"),
                                  QStringLiteral("This plugin does not support grabbing the keyboard"),
                                  QStringLiteral("This plugin does not support propagateSizeHints()")};
    if (soort == QtWarningMsg && stil.contains(tekst))
        return;
    g_testBericht(soort, waar, tekst);
}

// [SECTION] What the user sees ------------------------------------------------------------------

struct Beeld {
    // Indexed by Optie: the AantalFamilies family boxes come first, and the shade boxes stand at
    // 10, 11 and 12.
    std::array<bool, AantalOpties> vinkjes{};
    // Index 0 is unused in this and the next four arrays, so that a tile's number is its index.
    std::array<bool, AantalKleuren + 1> tegel{}; // visible, 1..26
    std::array<QRect, AantalKleuren + 1> vak{};
    std::array<bool, AantalKleuren + 1> ster{};
    std::array<QPoint, AantalKleuren + 1> sterPlaats{};
    int modus = -1;   // by the one mode button styled active; -1 when not exactly one
    QString knopFout; // a mode button in neither style
    QString titel1;
    bool titel1Zichtbaar = false;
    bool kiesKnop = false;
    bool titel2 = false;
    QString titel2Tekst;
    bool goed = false;
    bool fout = false;
    QPoint goedPlaats;
    QPoint foutPlaats;
    bool opties = false;
    bool help = false;
    bool email = false;
    // Read only while the contact panel is open, and empty otherwise. Post() therefore compares
    // with the picture from before the gesture when the panel has closed.
    QString adres;
    QString bericht;
    int sterren() const { return static_cast<int>(std::count(ster.begin() + 1, ster.end(), true)); }
};

// Totals for the report at the end of the run. They steer neither the walk nor the checks; they
// show whether a run actually reached the rarer states.
struct Tellers {
    // Indexed by the value of Soort, which has seven kinds.
    std::array<std::uint64_t, 7> soort{};
    std::uint64_t qtGebeurtenissen = 0;
    std::uint64_t vragen = 0, goedGeantwoord = 0, foutGeantwoord = 0;
    std::uint64_t sterrenGezet = 0, foutGemarkeerd = 0, bordenAf = 0;
    std::uint64_t verzonden = 0, verzendGelukt = 0, verzendMislukt = 0, adresGeweigerd = 0;
    std::uint64_t meldingen = 0, menus = 0;
    std::uint64_t zonderKleur = 0;     // gestures that left no colour in use
    std::uint64_t niemandTeVragen = 0; // clicks on "?" then
    std::array<std::uint64_t, 4> inModus{};
    qint64 traagsteMs = 0;
    std::uint64_t traagste = 0;
};

class Wandeling {
public:
    explicit Wandeling(std::uint64_t zaad)
        : relay(QStringLiteral("grillig:%1").arg(zaad)), curlPost("127.0.0.1", relay.Poort(), 30s, 2s),
          post(curlPost), trainer(toeval, geluid, post, melding, Auteur{AuteurAdres, "Tintavo-team"},
                                  [zaad] { return zaad; }),
          venster(trainer)
    {
        melding.ZetVoorTonen([this] { venster.WerkBij(); });
        // The xor gives the hands a different starting value from the plain seed that the relay
        // and the trainer receive, so their draws do not run in step with the trainer's, while one
        // seed still fixes the whole run.
        muis.Zaai(zaad ^ 0x9E3779B97F4A7C15ull);
        // The controls are looked up once, because Kijk() needs them after each gesture. A missing
        // one stops the test here, by name.
        for (int t = 1; t <= AantalKleuren; ++t) {
            m_tegels[static_cast<std::size_t>(t)] = Zoek<Vormtegel>(QStringLiteral("Shape%1").arg(t));
            m_sterren[static_cast<std::size_t>(t)] = Zoek<QLabel>(QStringLiteral("OK%1").arg(t));
            const KleurInfo& k = KleurVan(KleurnummerVanTegel(t));
            // The family's value is later used as an index into the option boxes, so families and
            // the first options have to be numbered alike.
            m_familie[static_cast<std::size_t>(t)] = static_cast<int>(k.familie);
            m_tint[static_cast<std::size_t>(t)] = static_cast<int>(k.tint == Tint::Gewoon  ? Optie::Gewone
                                                                   : k.tint == Tint::Licht ? Optie::Lichte
                                                                                           : Optie::Donkere);
        }
        // Turns the name in a question back into a colour number. A lookup of an unknown name
        // gives 0, which no colour has, and Vraag() relies on that.
        for (const KleurInfo& k : Catalogus())
            m_nummerVanNaam.insert(Naam(k.nummer), k.nummer);
        for (std::size_t i = 0; i < m_vakjes.size(); ++i)
            m_vakjes[i] = Zoek<QCheckBox>(QStringLiteral("CheckBox") + QLatin1String(OptieNamen[i]));
        // The walk checks the window without the child lock (tst_kindslot walks it locked): the
        // lock's box takes no click or key of the walk.
        Zoek<QCheckBox>(QStringLiteral("CheckBoxKindslot"))->setEnabled(false);
        // The order follows Luisteren, Aanwijzen, Oefening1, Oefening2, because the index of a
        // button is taken as its mode everywhere below.
        static const char* modi[] = {"MenuKnopLuisteren", "MenuKnopAanwijzen", "MenuKnopOefening1",
                                     "MenuKnopOefening2"};
        for (std::size_t m = 0; m < m_modusKnoppen.size(); ++m)
            m_modusKnoppen[m] = Zoek<QPushButton>(QLatin1String(modi[m]));
    }

    // Members are built in the order written here, and that order matters: curlPost needs the port
    // of the relay, post takes curlPost, the trainer takes the four before it and the window takes
    // the trainer. They are destroyed in reverse, so the window goes before what it shows.
    FakeGeluid geluid;
    Berichtvenster melding;
    MersenneToeval toeval;
    ProefRelay relay;
    CurlPost curlPost;
    WachtendePost post;
    Trainer trainer;
    TForm1 venster;
    MersenneToeval muis; // the hands
    Tellers tel;

    // The gesture n, chosen by the hands from what the window shows now.
    Gebaar Kies(std::uint64_t n, const Beeld& nu);
    // Gives the gesture to the window and returns what it broke, empty when nothing.
    QString Doe(const Gebaar& g, Beeld& nu, const Doosvanger& doos);
    Beeld Kijk() const;
    // The promises that hold after every gesture, whatever it was.
    QString Altijd(const Beeld& b) const;

private:
    // Does not return null: a control that is absent, or of another type than asked for, ends the
    // run with its name. Later() is the variant for controls that may not exist yet.
    template <typename W = QWidget> W* Zoek(const QString& naam) const
    {
        auto* w = venster.findChild<W*>(naam);
        if (!w)
            qFatal("no control %s", qPrintable(naam));
        return w;
    }
    QWidget* W(const char* naam) const { return Zoek(QLatin1String(naam)); }
    // A control of the help or contact panel: none until the panel is first opened.
    QWidget* Later(const char* naam) const { return venster.findChild<QWidget*>(QLatin1String(naam)); }
    // A point of a panel's control, or anywhere while the panel is not yet built.
    QPoint PuntVan(const char* naam)
    {
        const QWidget* w = Later(naam);
        return w ? PuntIn(Vak(w)) : PuntIn(venster.rect());
    }

    // The part of a control that can be seen, in window coordinates: cut by its parents.
    QRect Vak(const QWidget* w) const
    {
        // Maps the control to the window and cuts it by each parent up to the window itself. A
        // control 40 wide of which 15 stick out of its parent gives 25. One that lies wholly
        // outside gives an empty rectangle, for which PuntIn() still returns a point.
        QRect vak(w->mapTo(&venster, QPoint(0, 0)), w->size());
        for (const QWidget* ouder = w->parentWidget(); ouder; ouder = ouder->parentWidget())
            vak &= QRect(ouder->mapTo(&venster, QPoint(0, 0)), ouder->size());
        return vak;
    }
    QPoint PuntIn(const QRect& r)
    {
        // The braces matter: they fix the order of the two draws, x before y. In a call with round
        // brackets the compiler could choose the order, and one seed would then walk differently
        // per build. The max keeps an empty rectangle from asking for a draw out of 0.
        return {r.left() + muis.Random(std::max(1, r.width())),
                r.top() + muis.Random(std::max(1, r.height()))};
    }
    QPoint Doelpunt(const Beeld& nu);
    // An index into `gewichten`, each drawn as often as its weight says.
    template <typename Gewichten> int Weeg(const Gewichten& gewichten)
    {
        // With the weights 75, 13, 12 a draw of 80 passes the first (80 - 75 = 5 is left) and
        // stops at the second, so 1 is returned. A weight of 0 cannot be chosen, which callers use
        // to switch a choice off. The sum has to be above 0.
        int som = 0;
        for (int g : gewichten)
            som += g;
        int r = muis.Random(som);
        int i = 0;
        for (int g : gewichten) {
            if (r < g)
                return i;
            r -= g;
            ++i;
        }
        return i - 1;
    }
    QChar Letter() { return QChar(u'a' + muis.Random(26)); }
    bool InTekstveld(QPoint p) const
    {
        // childAt() gives the innermost control, which for a text box is its page and not the box
        // itself, so the search climbs through the parents.
        for (const QWidget* w = venster.childAt(p); w; w = w->parentWidget())
            if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
                return true;
        return false;
    }
    // Kies() asks this before it sends Enter or the space bar, since either key would press STOP
    // and end the walk.
    bool FocusOpStop() const { return venster.focusWidget() == W("BitBtn1"); }
    // The number of the topmost control at p when that is a tile, and 0 otherwise. A tile covered
    // by a panel therefore counts as not pressed, just as for the user.
    int TegelOnder(QPoint p) const
    {
        auto* tegel = qobject_cast<Vormtegel*>(venster.childAt(p));
        return tegel ? tegel->Nummer() : 0;
    }
    // The colour a tile shows in its middle.
    Kleur TegelKleur(int t) const
    {
        // Reads one painted pixel and not the trainer's state, so that the checks judge what is on
        // the screen. The middle is fill for each kind of figure: at width 41 it is (20, 32),
        // inside even the smallest circle.
        Vormtegel* tegel = m_tegels[static_cast<std::size_t>(t)];
        return AlsKleur(tegel->grab(QRect(tegel->width() / 2, 32, 1, 1)).toImage().pixelColor(0, 0));
    }
    // A colour is in use when the box of its family and the box of its shade are both checked. Its
    // home tile serves as the key to both, whatever that tile shows at the moment.
    bool InGebruik(const Beeld& b, int kleurnummer) const
    {
        const int t = ThuisTegel(kleurnummer);
        return b.vinkjes[static_cast<std::size_t>(m_familie[static_cast<std::size_t>(t)])]
               && b.vinkjes[static_cast<std::size_t>(m_tint[static_cast<std::size_t>(t)])];
    }
    QString Post(const Beeld& voor, const Beeld& na, const Doosvanger& doos, int meldingen, int verbindingen,
                 qsizetype berichten);
    // `hoorbaar`: the loudspeaker was on before and after the gesture.
    QString Vraag(const Beeld& voor, const Beeld& na, const Gebaar& g, bool klik, const QString& doel,
                  int tegel, int betreden, bool hoorbaar);
    QString Markering(const Beeld& voor, const Beeld& na, const Gebaar& g, int tegel, int betreden,
                      bool hoorbaar);

    std::array<Vormtegel*, AantalKleuren + 1> m_tegels{};
    std::array<QLabel*, AantalKleuren + 1> m_sterren{};
    std::array<int, AantalKleuren + 1> m_familie{}; // the option box of a tile's home colour's family
    std::array<int, AantalKleuren + 1> m_tint{};    // and of its shade
    std::array<QCheckBox*, AantalOpties> m_vakjes{};
    std::array<QPushButton*, 4> m_modusKnoppen{};
    QHash<QString, int> m_nummerVanNaam;
    // Starts outside the window, so that the first gesture counts as a movement wherever it lands.
    QPoint m_muis{-1, -1};            // where the pointer is
    // Filled by Doe() after the gesture; Vraag() and Markering() read it and so must run after
    // that.
    std::vector<std::string> m_nieuw; // the sounds of the last gesture
};

// Reads the controls and not the trainer, so that a window that lags behind the trainer is caught.
// It changes nothing and may be called at any moment.
Beeld Wandeling::Kijk() const
{
    Beeld b;
    for (std::size_t i = 0; i < m_vakjes.size(); ++i)
        b.vinkjes[i] = m_vakjes[i]->isChecked();
    for (std::size_t t = 1; t <= AantalKleuren; ++t) {
        b.tegel[t] = m_tegels[t]->isVisible();
        b.vak[t] = m_tegels[t]->geometry();
        b.ster[t] = m_sterren[t]->isVisible();
        b.sterPlaats[t] = m_sterren[t]->pos();
    }
    int actief = 0;
    for (std::size_t m = 0; m < m_modusKnoppen.size(); ++m) {
        const QPushButton* knop = m_modusKnoppen[m];
        const QColor kleur = knop->palette().color(QPalette::Active, QPalette::ButtonText);
        const int pixels = knop->font().pixelSize();
        // Colour and size have to agree. A button with the active colour in the small size is in
        // neither style and ends up in knopFout.
        if (kleur == QtKleur(ActieveKnopKleur) && pixels == PuntenNaarPixels(12)) {
            ++actief;
            b.modus = static_cast<int>(m);
        } else if (kleur != QColor(Qt::black) || pixels != PuntenNaarPixels(8)) {
            b.knopFout =
                QStringLiteral("%1 has colour %2 at %3 px").arg(knop->objectName(), kleur.name()).arg(pixels);
        }
    }
    // With two active buttons the loop has left the number of the last one in modus, so it is
    // taken back. A fault already noted about a single button is kept, being more precise than the
    // count.
    if (actief != 1) {
        b.modus = -1;
        if (b.knopFout.isEmpty())
            b.knopFout = QStringLiteral("%1 mode buttons look active").arg(actief);
    }
    const auto* titel1 = Zoek<QLabel>(QStringLiteral("Titel1"));
    b.titel1 = titel1->text();
    b.titel1Zichtbaar = titel1->isVisible();
    b.kiesKnop = W("KiesKnop")->isVisible();
    const auto* titel2 = Zoek<QLabel>(QStringLiteral("Titel2"));
    b.titel2 = titel2->isVisible();
    b.titel2Tekst = titel2->text();
    const QWidget* goed = W("Goed");
    const QWidget* fout = W("Fout");
    b.goed = goed->isVisible();
    b.fout = fout->isVisible();
    b.goedPlaats = goed->pos();
    b.foutPlaats = fout->pos();
    b.opties = W("KleurenkeuzePaneel")->isVisible();
    // The help and contact panels are built on first use, so a null pointer simply means closed.
    const QWidget* help = Later("HelpPanneel");
    const QWidget* email = Later("EmailPaneel");
    b.help = help && help->isVisible();
    b.email = email && email->isVisible();
    if (b.email) {
        b.adres = Zoek<QLineEdit>(QStringLiteral("EMailAdres"))->text();
        b.bericht = Zoek<QPlainTextEdit>(QStringLiteral("EmailBericht"))->toPlainText();
    }
    return b;
}

// [SECTION] Choosing a gesture ----------------------------------------------------------------------

QPoint Wandeling::Doelpunt(const Beeld& nu)
{
    // The trainer's own state is consulted here to aim well, not to judge: a random child would
    // seldom finish a board of exercise 2, and that path has to be walked too.
    const Toestand& t = trainer.toestand();
    const Scherm& s = trainer.scherm();
    const bool vraag = (nu.modus == Aanwijzen || nu.modus == Oefening1) && !nu.kiesKnop;
    // A child who knows the colour: the tiles that answer right, or that earn a star.
    std::vector<int> slim;
    // With a question open these are the visible tiles in the colour asked for. In exercise 2 they
    // are those in the shared colour that have no star yet, because a press on a starred tile adds
    // nothing.
    if (vraag || nu.modus == Oefening2)
        for (int n = 1; n <= AantalKleuren; ++n) {
            const auto i = static_cast<std::size_t>(n);
            if (!nu.tegel[i] || (nu.modus == Oefening2 && nu.ster[i]))
                continue;
            if (s.tegels[i].vulling == (vraag ? t.GezochteKleur : t.ZelfdeKleur))
                slim.push_back(n);
        }
    std::vector<QRect> sterren;
    for (int n = 1; n <= AantalKleuren; ++n)
        if (nu.ster[static_cast<std::size_t>(n)])
            sterren.push_back(m_sterren[static_cast<std::size_t>(n)]->geometry());

    // Wider than `vraag`: it also holds while "?" still shows, which is just when a click on "?"
    // is useful.
    const bool vraagModus = nu.modus == Aanwijzen || nu.modus == Oefening1;
    // An adult at the options mostly unchecks: the board thins out down to the states
    // where no colour is in use at all.
    std::vector<int> aan;
    // Not empty in practice, since Altijd() has already demanded a checked family box and a
    // checked shade box of this picture.
    for (int i = 0; i < AantalOpties; ++i)
        if (nu.vinkjes[static_cast<std::size_t>(i)])
            aan.push_back(i);
    enum Doel {
        Tegel,
        SlimmeTegel,
        KiesKnop,
        Vakje,
        OptiesKnop,
        ModusKnop,
        Help,
        HelpPaneel,
        HelpOK,
        Luidspreker,
        Contact,
        Adres,
        Bericht,
        Verzend,
        Annuleer,
        EmailRand,
        Overal,
        Titel,
        Smiley,
        Ster
    };
    // The order follows the enum above, as the index drawn is used as a Doel. In listen mode with
    // nothing open, and no smiley or star shown, the sum is 585 and a tile gets 300 of it, about
    // half. With the options open the boxes get 500 of about 1000. The zeros for empty lists are
    // needed, because a draw from an empty list has no valid index.
    const int gewicht[] = {/* Tegel */ 300,
                           /* SlimmeTegel */ slim.empty() ? 0 : 120,
                           /* KiesKnop */ vraagModus ? 60 : 8,
                           /* Vakje */ nu.opties ? 500 : 4,
                           /* OptiesKnop */ 30,
                           /* ModusKnop */ 40,
                           /* Help */ 20,
                           /* HelpPaneel */ nu.help ? 40 : 2,
                           /* HelpOK */ nu.help ? 25 : 0,
                           /* Luidspreker */ 20,
                           /* Contact */ 25,
                           /* Adres */ nu.email ? 40 : 2,
                           /* Bericht */ nu.email ? 40 : 2,
                           /* Verzend */ nu.email ? 35 : 1,
                           /* Annuleer */ nu.email ? 12 : 1,
                           /* EmailRand */ nu.email ? 10 : 0,
                           /* Overal */ nu.opties ? 40 : 120,
                           /* Titel */ 10,
                           /* Smiley */ nu.goed || nu.fout ? 10 : 0,
                           /* Ster */ sterren.empty() ? 0 : 10};
    // Draws one element, each with the same chance. The list may not be empty.
    auto een = [this](const auto& lijst) {
        return lijst[static_cast<std::size_t>(muis.Random(static_cast<int>(lijst.size())))];
    };
    switch (Weeg(gewicht)) {
    case Tegel:
        // The first element is dropped because index 0 holds no tile but a null pointer.
        return PuntIn(een(m_tegels | std::views::drop(1))->geometry());
    case SlimmeTegel:
        return PuntIn(m_tegels[static_cast<std::size_t>(een(slim))]->geometry());
    case KiesKnop:
        return PuntIn(Vak(W("KiesKnop")));
    case Vakje:
        // Two times out of three a checked box is clicked, which unchecks it; the third time it is
        // a box drawn from all of them, checked or not. Together this thins the board out.
        return PuntIn(
            Vak(m_vakjes[static_cast<std::size_t>(muis.Random(3) ? een(aan) : muis.Random(AantalOpties))]));
    case OptiesKnop:
        return PuntIn(Vak(W("MenuKnopKleuren")));
    case ModusKnop:
        return PuntIn(Vak(een(m_modusKnoppen)));
    case Help:
        return PuntIn(Vak(W("Help")));
    case HelpPaneel:
        return PuntVan("HelpPanneel");
    case HelpOK:
        return PuntVan("HelpOKKnop");
    case Luidspreker:
        return PuntIn(Vak(W(muis.Random(2) ? "MenuKnopGeluid" : "MenuKnopGeenGeluid")));
    case Contact:
        return PuntIn(Vak(W("Image1")));
    case Adres:
        return PuntVan("EMailAdres");
    case Bericht:
        return PuntVan("EmailBericht");
    case Verzend:
        return PuntVan("VerzendKnop");
    case Annuleer:
        return PuntVan("AnnuleerKnop");
    case EmailRand:
        return PuntVan("EmailPaneel");
    case Overal:
        return PuntIn(venster.rect());
    case Titel:
        return PuntIn(Vak(W(muis.Random(2) ? "Titel1" : "Titel2")));
    case Smiley:
        return PuntIn(Vak(W(nu.goed ? "Goed" : "Fout")));
    default:
        return PuntIn(een(sterren));
    }
}

// Draws the next gesture from the hands alone and sends nothing. The choice depends on the
// picture, the focus and the trainer's state, so the same seed gives the same gesture as long as
// the program has behaved the same.
Gebaar Wandeling::Kies(std::uint64_t n, const Beeld& nu)
{
    Gebaar g;
    g.nummer = n;
    const QRect stop = Vak(W("BitBtn1"));
    // Any point but STOP for a press: STOP ends the program.
    auto drukpunt = [&] {
        // Draws again until the point is off STOP. Movements do not need this, as hovering over
        // STOP presses nothing.
        QPoint p = Doelpunt(nu);
        while (stop.contains(p))
            p = Doelpunt(nu);
        return p;
    };
    auto knop = [&] {
        // Of 100 presses about 75 are left, 13 right and 12 middle.
        switch (Weeg(std::array{75, 13, 12})) {
        case 0:
            return Qt::LeftButton;
        case 1:
            return Qt::RightButton;
        default:
            return Qt::MiddleButton;
        }
    };
    // Klik, Dubbelklik, Sleep, Beweeg, Toets, Typ, VulAdres
    g.soort = static_cast<Soort>(nu.email ? Weeg(std::array{420, 25, 20, 290, 150, 50, 60})
                                          : Weeg(std::array{440, 30, 20, 340, 150, 20, 0}));
    switch (g.soort) {
    case Soort::Klik:
        g.p = drukpunt();
        g.knop = knop();
        break;
    case Soort::Dubbelklik:
        g.p = drukpunt();
        // Three out of four are left at once and the rest are drawn as usual, which makes about 94
        // of 100 left: 75 + 25 x 0.75.
        g.knop = muis.Random(4) ? Qt::LeftButton : knop();
        break;
    case Soort::Sleep:
        // Not from a text field: a drag from a selection there starts a drag and drop, which
        // waits for a real mouse.
        g.p = drukpunt();
        // After ten points in a text field the drag is given up and becomes a click there, so that
        // this loop ends even when text fields cover most targets.
        for (int poging = 0; poging < 10 && InTekstveld(g.p); ++poging)
            g.p = drukpunt();
        if (InTekstveld(g.p))
            g.soort = Soort::Klik;
        // The end may lie on STOP. A button is clicked when the press and the release are both on
        // it, and the press was kept off STOP.
        g.q = PuntIn(venster.rect());
        g.knop = knop();
        break;
    case Soort::Beweeg:
        g.p = Doelpunt(nu);
        break;
    case Soort::Toets: {
        static constexpr std::array<Qt::Key, 5> toetsen{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab,
                                                        Qt::Key_Tab, Qt::Key_Space};
        // Weights for Escape, Enter, Tab, Shift+Tab, space and a letter, 108 in total.
        const int k = Weeg(std::array{8, 20, 30, 10, 20, 20}); // the last: a letter
        if (k == 5) {
            g.toets = static_cast<Qt::Key>(Qt::Key_A + muis.Random(26));
        } else {
            // Tab stands twice in the list; index 3 is the one that gets Shift and moves the focus
            // backwards.
            g.toets = toetsen[static_cast<std::size_t>(k)];
            if (k == 3)
                g.met = Qt::ShiftModifier;
        }
        // Enter and the space bar click a push button that has the focus, STOP too.
        if ((g.toets == Qt::Key_Return || g.toets == Qt::Key_Space) && FocusOpStop())
            g.toets = Qt::Key_Tab;
        break;
    }
    case Soort::Typ: {
        // One to six characters, all small letters unless spaces are allowed here.
        const int lengte = 1 + muis.Random(6);
        // Spaces go into text and boxes only.  A space on a push button clicks it, and a mode
        // button then hands the keys to the board, where the next space plays: the key
        // gestures try both, one at a time.
        const QWidget* focus = venster.focusWidget();
        // Depends on the focus before the first character. Letters do not move the focus, so the
        // answer holds for the whole text.
        const bool spatie = qobject_cast<const QLineEdit*>(focus)
                            || qobject_cast<const QPlainTextEdit*>(focus)
                            || qobject_cast<const QCheckBox*>(focus);
        for (int i = 0; i < lengte; ++i)
            g.tekst += spatie && muis.Random(8) == 0 ? QChar(u' ') : Letter();
        break;
    }
    case Soort::VulAdres:
        g.p = PuntVan("EMailAdres");
        // Three times out of four the whole address, otherwise its first 0 to 21 of 22 characters,
        // to get addresses that may be refused. With 0 nothing is typed, and what was in the field
        // stays there, selected.
        g.tekst =
            muis.Random(4) ? Kindadres : Kindadres.left(muis.Random(static_cast<int>(Kindadres.size())));
        break;
    }
    // Names the target now, before the gesture changes the window. Key gestures have no target and
    // leave the name empty.
    if (g.soort != Soort::Toets && g.soort != Soort::Typ) {
        g.doel = QStringLiteral("the background");
        const QWidget* onder = venster.childAt(g.p);
        for (const QWidget* w = onder; w && w != &venster; w = w->parentWidget())
            if (!w->objectName().isEmpty()) {
                // A text box's page is named after its box.
                g.doel = w == onder ? w->objectName() : w->objectName() + QStringLiteral(" (inside)");
                break;
            }
    }
    return g;
}

// [SECTION] Giving it, and what must hold afterwards ---------------------------------------------------

QString Wandeling::Altijd(const Beeld& b) const
{
    const Toestand& t = trainer.toestand();
    // The option rules.
    if (std::none_of(b.vinkjes.begin(), b.vinkjes.begin() + AantalFamilies, [](bool v) { return v; }))
        return QStringLiteral("no family box is checked");
    if (!b.vinkjes[10] && !b.vinkjes[11] && !b.vinkjes[12])
        return QStringLiteral("no shade box is checked");
    // The two locks are set and cleared together; the tests below therefore look at one of them
    // for both.
    if (t.DonkereUit != t.LichteUit)
        return QStringLiteral("the dark and light locks differ");
    if (t.DonkereUit) {
        if (!b.vinkjes[static_cast<std::size_t>(Optie::Gewone)]
            || b.vinkjes[static_cast<std::size_t>(Optie::Lichte)]
            || b.vinkjes[static_cast<std::size_t>(Optie::Donkere)])
            return QStringLiteral("shades locked to \"Gewone kleuren\", yet other shade boxes are checked");
        // The first two families come without shades and may stay checked under the lock, so the
        // search starts at index 2.
        if (std::any_of(b.vinkjes.begin() + 2, b.vinkjes.begin() + AantalFamilies, [](bool v) { return v; }))
            return QStringLiteral("shades locked, yet a family with shades is checked");
    }
    // The board shows exactly the tiles of the colours in use.
    for (std::size_t n = 1; n <= AantalKleuren; ++n)
        if (b.tegel[n]
            != (b.vinkjes[static_cast<std::size_t>(m_familie[n])]
                && b.vinkjes[static_cast<std::size_t>(m_tint[n])]))
            return QStringLiteral("Shape%1 is %2, its options say otherwise")
                .arg(n)
                .arg(b.tegel[n] ? "shown" : "hidden");

    if (b.goed && b.fout)
        return QStringLiteral("both smileys are shown");
    if (b.modus < 0)
        return QStringLiteral("mode buttons: %1").arg(b.knopFout);
    if (!b.knopFout.isEmpty())
        return QStringLiteral("mode buttons: %1").arg(b.knopFout);
    // The mode is known to be 0 to 3 here, which makes it usable as an index into ModusTekst.
    if (!b.titel1Zichtbaar || b.titel1 != ModusTekst[static_cast<std::size_t>(b.modus)])
        return QStringLiteral("Titel1 says \"%1\" in mode %2").arg(b.titel1).arg(b.modus + 1);

    // Question state.
    switch (b.modus) {
    case Luisteren:
        if (b.kiesKnop)
            return QStringLiteral("\"?\" is shown in listen mode");
        break;
    case Aanwijzen:
    case Oefening1:
        // In these modes either "?" waits to be clicked or a colour name is being asked. Both or
        // neither would leave the child without a clear next step.
        if (b.kiesKnop == b.titel2)
            return QStringLiteral("\"?\" and the colour name are both %1")
                .arg(b.kiesKnop ? "shown" : "hidden");
        if (b.titel2 && !m_nummerVanNaam.contains(b.titel2Tekst))
            return QStringLiteral("a question asks for \"%1\"").arg(b.titel2Tekst);
        break;
    case Oefening2:
        if (b.kiesKnop || b.titel2)
            return QStringLiteral("exercise 2 shows \"?\" or a colour name");
        break;
    }

    // The board's geometry.
    for (std::size_t n = 1; n <= AantalKleuren; ++n) {
        // Outside exercise 2 each tile stands at its home place at 65 x 65. In exercise 2 the
        // tiles are scattered and may be narrower, with the left edge from 91 to 870 and the top
        // from 156 to 595, so that the widest and lowest reach 935 and 660.
        const QRect& r = b.vak[n];
        if (b.modus != Oefening2) {
            if (r != QRect(ThuisPlaats(static_cast<int>(n)), QSize(65, 65)))
                return QStringLiteral("Shape%1 stands at %2,%3 %4x%5, not at home")
                    .arg(n)
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height());
        } else if (r.left() < 91 || r.left() > 870 || r.top() < 156 || r.top() > 595 || r.width() < 41
                   || r.width() > 65 || r.height() != 65) {
            return QStringLiteral("Shape%1 stands at %2,%3 %4x%5")
                .arg(n)
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        }
    }
    if (b.modus == Oefening2) {
        for (std::size_t a = 1; a <= AantalKleuren; ++a) {
            if (!b.tegel[a])
                continue;
            for (std::size_t c = a + 1; c <= AantalKleuren; ++c) {
                if (!b.tegel[c])
                    continue;
                const QRect &ra = b.vak[a], &rc = b.vak[c];
                // The distance between the two along x, negative when they overlap there. A tile
                // at 100 with width 41 and one at 150 give 150 - 141 = 9. The other order gives a
                // negative number, and the larger of the two is the gap. left() + width() is used
                // because right() in QRect is one pixel less.
                const int gatX =
                    std::max(rc.left() - (ra.left() + ra.width()), ra.left() - (rc.left() + rc.width()));
                const int gatY =
                    std::max(rc.top() - (ra.top() + ra.height()), ra.top() - (rc.top() + rc.height()));
                // Two rectangles are apart when they are so along one axis, hence the larger gap:
                // tiles side by side may overlap vertically as much as they like.
                if (std::max(gatX, gatY) < 6)
                    return QStringLiteral("Shape%1 and Shape%2 are %3 px apart")
                        .arg(a)
                        .arg(c)
                        .arg(std::max(gatX, gatY));
            }
            if (b.ster[a] && b.sterPlaats[a] != b.vak[a].topLeft())
                return QStringLiteral("the star of Shape%1 is not on it").arg(a);
        }
    }

    // Panels and the bar.
    if (int(b.opties) + int(b.help) + int(b.email) > 1)
        return QStringLiteral("two panels are open");
    // While the contact panel is open the bar is out of reach, and as soon as it closes the whole
    // row has to work again.
    const bool bar = !b.email;
    for (const char* naam : {"MenuKnopGeluid", "MenuKnopGeenGeluid", "MenuKnopLuisteren", "MenuKnopAanwijzen",
                             "MenuKnopOefening1", "MenuKnopOefening2", "Help"})
        if (W(naam)->isEnabled() != bar)
            return QStringLiteral("%1 is %2 while the contact panel is %3")
                .arg(QLatin1String(naam))
                .arg(bar ? "disabled" : "enabled", b.email ? "open" : "closed");
    const bool opties = W("MenuKnopKleuren")->isEnabled();
    // With the contact panel closed this demands the button in listen and point mode only. For the
    // exercises Doe() checks at their start that it is disabled.
    if (b.email ? opties : (b.modus <= Aanwijzen && !opties))
        return QStringLiteral("\"Opties kleuren\" is %1 in mode %2")
            .arg(opties ? "enabled" : "disabled")
            .arg(b.modus + 1);
    if (W("MenuKnopGeluid")->isVisible() == W("MenuKnopGeenGeluid")->isVisible())
        return QStringLiteral("not exactly one loudspeaker is shown");

    // A key never lands on a control the user cannot see or use.
    if (const QWidget* focus = venster.focusWidget();
        focus && focus != &venster && (!focus->isVisible() || !focus->isEnabled()))
        return QStringLiteral("%1 holds the focus while %2")
            .arg(focus->objectName(), focus->isVisible() ? "disabled" : "hidden");
    // STOP stays there and usable, on top.
    const QWidget* stop = W("BitBtn1");
    // childAt() has to give STOP itself in its middle, so a panel, tile or smiley lying over it is
    // caught even though the button is visible and enabled.
    if (!stop->isVisible() || !stop->isEnabled() || venster.childAt(Vak(stop).center()) != stop)
        return QStringLiteral("STOP cannot be reached");
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return QStringLiteral("a box or menu is still open");
    return {};
}

// Works in three stages: note what the gesture ought to do, from the state before it; send it and
// let boxes and menus go; compare the new picture with the old. `nu` holds the picture before on
// entry and the one after on return, also when a check fails. What is expected has to be worked
// out first, because the gesture may hide the control it pressed.
QString Wandeling::Doe(const Gebaar& g, Beeld& nu, const Doosvanger& doos)
{
    const Beeld voor = nu;
    QWindow* raam = venster.windowHandle();
    // Keyboard play: Space and Enter that no control takes, while no panel is open, ask the
    // question of modes 2 and 3 while "?" shows, and otherwise press the tile the keys are on.
    const bool speelToets = g.soort == Soort::Toets && (g.toets == Qt::Key_Return || g.toets == Qt::Key_Space)
                            && !voor.opties && !voor.help && !voor.email
                            && (!venster.focusWidget() || venster.focusWidget() == &venster);
    // While "?" shows in modes 2 and 3 the key asks the question and does not press a tile;
    // toetsDruk below excludes this case.
    const bool vraagToets =
        speelToets && voor.kiesKnop && (voor.modus == Aanwijzen || voor.modus == Oefening1);
    // Read before the key is sent. Without a visible tile under the keys toetsDruk is false and no
    // tile is expected to be pressed.
    const int toetsTegel = trainer.ToetsTegel();
    const bool toetsDruk =
        speelToets && !vraagToets && toetsTegel > 0 && voor.tegel[static_cast<std::size_t>(toetsTegel)];
    // The tile this gesture presses, by pointer or by key, and 0 for none. For a drag the place
    // where it begins counts, since a tile reacts to the press and not to the release.
    const int tegel = (g.soort == Soort::Klik || g.soort == Soort::Dubbelklik || g.soort == Soort::Sleep)
                          ? TegelOnder(g.p)
                          : (toetsDruk ? toetsTegel : 0);
    // The mode button this gesture presses, if any.
    int betreden = -1;
    // A left click on a control; a drag clicks too when it ends where it began.
    const bool klik = ((g.soort == Soort::Klik || g.soort == Soort::Dubbelklik)
                       || (g.soort == Soort::Sleep && venster.childAt(g.q) == venster.childAt(g.p)))
                      && g.knop == Qt::LeftButton;
    if (klik)
        for (std::size_t m = 0; m < m_modusKnoppen.size(); ++m)
            if (venster.childAt(g.p) == m_modusKnoppen[m] && m_modusKnoppen[m]->isEnabled())
                betreden = static_cast<int>(m);
    // Escape goes back to listen mode from anywhere, except while the contact panel has the mode
    // buttons disabled.
    if (g.soort == Soort::Toets && g.toets == Qt::Key_Escape && m_modusKnoppen[0]->isEnabled())
        betreden = Luisteren;
    // Enter and the space bar click the push button that has the focus.
    const bool drukToets =
        (g.soort == Soort::Toets && (g.toets == Qt::Key_Return || g.toets == Qt::Key_Space))
        || (g.soort == Soort::Typ && g.tekst.contains(QLatin1Char(' ')));
    for (std::size_t m = 0; m < m_modusKnoppen.size(); ++m)
        if (drukToets && venster.focusWidget() == m_modusKnoppen[m] && m_modusKnoppen[m]->isEnabled())
            betreden = static_cast<int>(m);
    // True when the pointer really moves to bare background. At an unchanged place Qt has no
    // movement to report, so nothing may be expected of it.
    const bool achtergrond =
        (g.soort == Soort::Klik || g.soort == Soort::Dubbelklik || g.soort == Soort::Beweeg) && g.p != m_muis
        && !venster.childAt(g.p);
    // With the focus on a push button Enter belongs to that button, so the help page is expected
    // to close only in the other cases.
    const bool enterSluitHelp = g.soort == Soort::Toets && g.toets == Qt::Key_Return && voor.help
                                && !qobject_cast<QPushButton*>(venster.focusWidget());
    const bool geluidVoor = W("MenuKnopGeluid")->isVisible();
    // Sounds, boxes, connections and messages are counted from the start of the walk, so the
    // counts before the gesture are kept and the checks look at the difference.
    const std::size_t gespeeld = geluid.gespeeld.size();
    const int meldingen = doos.aantal;
    // Takes in what the relay has already reported; otherwise a late line from an earlier send
    // would be blamed on this gesture.
    relay.LeesBij();
    const int verbindingen = relay.Verbindingen();
    const qsizetype berichten = relay.Berichten().size();

    auto typ = [&](const QString& tekst) {
        for (QChar c : tekst) {
            QTest::keyClick(raam, c.toLatin1());
            tel.qtGebeurtenissen += 2;
        }
    };
    switch (g.soort) {
    case Soort::Klik:
        QTest::mouseClick(raam, g.knop, Qt::NoModifier, g.p);
        tel.qtGebeurtenissen += 2;
        break;
    case Soort::Dubbelklik:
        QTest::mouseDClick(raam, g.knop, Qt::NoModifier, g.p);
        tel.qtGebeurtenissen += 4;
        break;
    case Soort::Sleep:
        QTest::mousePress(raam, g.knop, Qt::NoModifier, g.p);
        QTest::mouseMove(raam, g.q);
        QTest::mouseRelease(raam, g.knop, Qt::NoModifier, g.q);
        tel.qtGebeurtenissen += 3;
        break;
    case Soort::Beweeg:
        QTest::mouseMove(raam, g.p);
        tel.qtGebeurtenissen += 1;
        break;
    case Soort::Toets:
        QTest::keyClick(raam, g.toets, g.met);
        tel.qtGebeurtenissen += 2;
        break;
    case Soort::Typ:
        typ(g.tekst);
        break;
    case Soort::VulAdres:
        QTest::mouseClick(raam, Qt::LeftButton, Qt::NoModifier, g.p);
        // Selects the present address so that the first character typed replaces it.
        QTest::keyClick(raam, Qt::Key_A, Qt::ControlModifier);
        tel.qtGebeurtenissen += 4;
        typ(g.tekst);
        break;
    }
    // Remembers where the pointer ended, which `achtergrond` needs at the next gesture. Keys leave
    // it where it was.
    if (g.soort != Soort::Toets && g.soort != Soort::Typ)
        m_muis = g.soort == Soort::Sleep ? g.q : g.p;
    // A context menu of a text field: the user did not want it and closes it.
    while (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
        ++tel.menus;
    }
    // The desktop gives the window back its activation when a box or menu has gone.
    if (!venster.isActiveWindow()) {
        venster.activateWindow();
        // Qt gives keys to the active window, so the walk waits here for the activation; after 5 s
        // it goes on to the checks.
        const QDeadlineTimer termijn(5000);
        while (!venster.isActiveWindow() && !termijn.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // The general rules come first, then the mail, the mode, the sound and the help page, and last
    // the question or the mark. A gesture that breaks several things is reported by the most
    // general one.
    nu = Kijk();
    if (QString fout = Altijd(nu); !fout.isEmpty())
        return fout;
    if (std::none_of(nu.tegel.begin() + 1, nu.tegel.end(), [](bool v) { return v; }))
        ++tel.zonderKleur;
    if (QString fout = Post(voor, nu, doos, meldingen, verbindingen, berichten); !fout.isEmpty())
        return fout;

    if (betreden >= 0) {
        if (nu.modus != betreden)
            return QStringLiteral("the mode button of mode %1 gave mode %2")
                .arg(betreden + 1)
                .arg(nu.modus + 1);
        if (nu.opties || nu.help)
            return QStringLiteral("a mode button left a panel open");
        // Listen mode is left out here: a name from the board may show there.
        if (betreden != Luisteren && nu.titel2)
            return QStringLiteral("a new mode %1 shows a colour name").arg(betreden + 1);
        if ((betreden == Aanwijzen || betreden == Oefening1) && !nu.kiesKnop)
            return QStringLiteral("a new mode %1 has no \"?\"").arg(betreden + 1);
        if (betreden == Oefening2 && nu.sterren() > 0)
            return QStringLiteral("a new board of exercise 2 shows stars");
        // Relies on both exercises being the last two modes.
        if (betreden >= Oefening1) {
            // The exercises use every colour: all boxes checked, all tiles shown, the options
            // out of reach; exercise 1 deals each colour once, exercise 2 repaints a few tiles
            // with one of them.
            if (std::count(nu.vinkjes.begin(), nu.vinkjes.end(), true) != AantalOpties
                || std::count(nu.tegel.begin() + 1, nu.tegel.end(), true) != AantalKleuren
                || W("MenuKnopKleuren")->isEnabled())
                return QStringLiteral("exercise %1 began without every colour, or with the options in reach")
                    .arg(betreden - 1);
            // Counts how many tiles show each colour; number 0 stands for a painted value that is
            // not in the catalogue and is a fault. Exercise 1 needs a highest count of 1. In
            // exercise 2 one colour may occur up to 6 times: with it on 4 tiles, the other 22
            // tiles show 22 different colours, which makes 23 keys.
            QHash<int, int> keer;
            for (int n = 1; n <= AantalKleuren; ++n)
                ++keer[KleurnummerVanWaarde(TegelKleur(n))];
            const auto dubbel = std::count_if(keer.begin(), keer.end(), [](int k) { return k > 1; });
            const int meest = *std::max_element(keer.begin(), keer.end());
            if (keer.contains(0) || (betreden == Oefening1 ? meest != 1 : (dubbel > 1 || meest > 6)))
                return QStringLiteral(
                           "exercise %1 began with %2 colours on its 26 tiles, one of them %3 times")
                    .arg(betreden - 1)
                    .arg(keer.size())
                    .arg(meest);
        }
        ++tel.inModus[static_cast<std::size_t>(betreden)];
    } else if (nu.modus != voor.modus) {
        return QStringLiteral("the mode changed from %1 to %2 without a mode button")
            .arg(voor.modus + 1)
            .arg(nu.modus + 1);
    }
    // What is heard: nothing with the loudspeaker off; the name of a tile pressed in listen mode.
    const bool hoorbaar = geluidVoor && W("MenuKnopGeluid")->isVisible();
    // The sounds added by this gesture. Vraag() and Markering() use the same list.
    m_nieuw.assign(geluid.gespeeld.begin() + static_cast<std::ptrdiff_t>(gespeeld), geluid.gespeeld.end());
    if (!geluidVoor && !W("MenuKnopGeluid")->isVisible() && !m_nieuw.empty())
        return QStringLiteral("the sound is off, yet %1 played").arg(QString::fromStdString(m_nieuw.front()));
    const bool druk =
        g.soort == Soort::Klik || g.soort == Soort::Dubbelklik || g.soort == Soort::Sleep || toetsDruk;
    // Looks at the last sound only, because a double click says the name twice. The mode must be
    // listen before and after, so that a press that also changes mode is not judged.
    if (druk && tegel > 0 && voor.modus == Luisteren && nu.modus == Luisteren && betreden < 0 && hoorbaar
        && (m_nieuw.empty() || m_nieuw.back() != KleurVan(KleurnummerVanTegel(tegel)).wav))
        return QStringLiteral("a press on Shape%1 in listen mode did not say its name").arg(tegel);
    if (enterSluitHelp && nu.help)
        return QStringLiteral("Enter left the help page open");
    if (!voor.help && nu.help) {
        if (!klik || g.doel != QLatin1String("Help"))
            return QStringLiteral("the help page opened without a click on \"?\"");
        // A double click's second click finds the options closed by its first.
        const bool optiesPagina = voor.opties && g.soort != Soort::Dubbelklik;
        // Chosen by mode, with the options page going first when the options were open. The name
        // handed to HelpProgramma is the one the constructor gave the trainer for the author.
        const std::vector<std::string> pagina = optiesPagina            ? HelpOptiesKleuren()
                                                : nu.modus == Luisteren ? HelpProgramma("Tintavo-team")
                                                : nu.modus == Aanwijzen ? HelpAanwijzen()
                                                : nu.modus == Oefening1 ? HelpOefening1()
                                                                        : HelpOefening2();
        QStringList regels;
        for (const std::string& regel : pagina)
            regels << QString::fromStdString(regel);
        // Compared as one text, so a missing, extra or reordered line is caught as well.
        if (Zoek<QPlainTextEdit>(QStringLiteral("HelpPagina"))->toPlainText()
            != regels.join(QLatin1Char('\n')))
            return QStringLiteral("the help page is not the one of mode %1%2")
                .arg(nu.modus + 1)
                .arg(optiesPagina ? " with the options open" : "");
    }
    if (klik && g.doel == QLatin1String("Image1") && !voor.email && !nu.email)
        return QStringLiteral("a click on the contact picture did not open the contact panel");
    // The name on the screen is tested apart from the sound above, since it has to appear with the
    // loudspeaker off too.
    if (druk && tegel > 0 && voor.modus == Luisteren && nu.modus == Luisteren && betreden < 0
        && (!nu.titel2 || nu.titel2Tekst != Naam(KleurnummerVanTegel(tegel))))
        return QStringLiteral("a press on Shape%1 in listen mode shows \"%2\"")
            .arg(tegel)
            .arg(nu.titel2 ? nu.titel2Tekst : QString());
    if (achtergrond) {
        // Leaving the controls for the bare background closes the options and takes the smiley
        // away, as the program clears up on that movement.
        if (nu.opties || nu.goed || nu.fout)
            return QStringLiteral("the pointer over the background left the options or a smiley");
        if (nu.modus == Luisteren && !nu.titel2Tekst.isEmpty())
            return QStringLiteral("the pointer over the background left the name \"%1\" in listen mode")
                .arg(nu.titel2Tekst);
    }
    // A key that asks the question is passed on as if it were a click on "?", so both ways go
    // through the same checks.
    if (QString fout = Vraag(voor, nu, g, klik || vraagToets,
                             vraagToets ? QStringLiteral("KiesKnop") : g.doel, tegel, betreden, hoorbaar);
        !fout.isEmpty())
        return fout;
    // Vraag() returns at once outside modes 2 and 3, and Markering() outside exercise 2, so at
    // most one of them judges a gesture.
    return Markering(voor, nu, g, tegel, betreden, hoorbaar);
}

// Modes 2 and 3: "?" asks, one press on a tile answers, and the smiley says whether the tile
// shows the colour asked for.
QString Wandeling::Vraag(const Beeld& voor, const Beeld& na, const Gebaar& g, bool klik, const QString& doel,
                         int tegel, int betreden, bool hoorbaar)
{
    // A gesture that pressed a mode button starts the mode afresh and has been checked in Doe()
    // already.
    if (betreden >= 0 || na.modus != voor.modus || (na.modus != Aanwijzen && na.modus != Oefening1))
        return {};
    // `doel`: what was clicked; "KiesKnop" too for the key that asks as "?" does.
    const bool vraagKlik = voor.kiesKnop && klik && doel == QLatin1String("KiesKnop");
    if (vraagKlik && na.kiesKnop) {
        // With no colour in use there is nothing to ask, and "?" must not hang in a draw.
        for (int k = 1; k <= AantalKleuren; ++k)
            if (InGebruik(voor, k))
                return QStringLiteral("\"?\" asked nothing, though %1 is in use").arg(Naam(k));
        ++tel.niemandTeVragen;
        return {};
    }
    if (voor.kiesKnop && !na.kiesKnop) {
        if (!vraagKlik)
            return QStringLiteral("a question began without a click on \"?\"");
        // The name on the screen must be in the catalogue and its colour in use, by the boxes as
        // they are after the gesture. An unknown name gives 0.
        const int nummer = m_nummerVanNaam.value(na.titel2Tekst);
        if (!na.titel2 || nummer == 0 || !InGebruik(na, nummer))
            return QStringLiteral("\"?\" asked for \"%1\", not a colour in use").arg(na.titel2Tekst);
        if (na.modus == Aanwijzen && !na.tegel[static_cast<std::size_t>(ThuisTegel(nummer))])
            return QStringLiteral("\"?\" asked for \"%1\", whose tile is hidden").arg(na.titel2Tekst);
        if (na.goed || na.fout)
            return QStringLiteral("\"?\" left the last smiley");
        // Exactly one sound, the name of the colour asked: a leftover sound or a name said twice
        // fails too.
        if (hoorbaar && m_nieuw != std::vector<std::string>{std::string(KleurVan(nummer).wav)})
            return QStringLiteral("\"?\" asked for \"%1\" and played %2 sounds")
                .arg(na.titel2Tekst)
                .arg(m_nieuw.size());
        ++tel.vragen;
        return {};
    }
    // "?" shows before and after, so no question was involved and there is nothing to judge.
    if (voor.kiesKnop)
        return {};
    // A question was pending: a press on a tile answers it, nothing else does.  The second
    // press of a double click may reach a tile the first one uncovered (by closing a panel).
    if (tegel > 0 && na.kiesKnop == false)
        return QStringLiteral("a press on Shape%1 left the question open").arg(tegel);
    // From here on the question was open before the gesture and is gone after it, so it must have
    // been answered. An open question that stays open while no tile was pressed is fine.
    if (!na.kiesKnop)
        return {};
    // The first click took away what covered the tile, so `tegel` is still 0. The tile is then
    // found by its place in the earlier picture.
    if (tegel == 0 && g.soort == Soort::Dubbelklik)
        for (int n = 1; n <= AantalKleuren; ++n)
            if (voor.tegel[static_cast<std::size_t>(n)]
                && voor.vak[static_cast<std::size_t>(n)].contains(g.p))
                tegel = n;
    if (tegel == 0)
        return QStringLiteral("the question ended without a press on a tile");
    const QRect& vak = voor.vak[static_cast<std::size_t>(tegel)];
    // Compares the colour painted on the tile with the name that was asked before the gesture, so
    // the answer is judged without asking the trainer.
    const bool juist = KleurnummerVanWaarde(TegelKleur(tegel)) == m_nummerVanNaam.value(voor.titel2Tekst);
    // The happy smiley stands 11 right and 12 below the corner of the tile, the sad one 13 and 12.
    // For a tile at (100, 200) that is (111, 212) or (113, 212), so the place also shows that the
    // right tile was judged.
    if (juist && !(na.goed && na.goedPlaats == vak.topLeft() + QPoint(11, 12)))
        return QStringLiteral("a right answer on Shape%1 shows no happy smiley on it").arg(tegel);
    if (!juist && !(na.fout && na.foutPlaats == vak.topLeft() + QPoint(13, 12)))
        return QStringLiteral("a wrong answer on Shape%1 shows no sad smiley on it").arg(tegel);
    if (hoorbaar && m_nieuw != std::vector<std::string>{juist ? "Goed.wav" : "Fout.wav"})
        return QStringLiteral("a %1 answer played %2 sounds")
            .arg(juist ? "right" : "wrong")
            .arg(m_nieuw.size());
    ++(juist ? tel.goedGeantwoord : tel.foutGeantwoord);
    return {};
}

// Exercise 2: a press on a tile without a star marks it.  Every star stands on a tile of one
// colour; a right mark adds a star, a wrong one takes them all away, a full board starts anew.
QString Wandeling::Markering(const Beeld& voor, const Beeld& na, const Gebaar& g, int tegel, int betreden,
                             bool hoorbaar)
{
    // A double click is two marks with one picture after them, so it cannot be judged step by
    // step. A tile that has its star already is not marked again.
    if (betreden >= 0 || voor.modus != Oefening2 || na.modus != Oefening2 || tegel == 0
        || g.soort == Soort::Dubbelklik || voor.ster[static_cast<std::size_t>(tegel)])
        return {};
    const QRect& vak = voor.vak[static_cast<std::size_t>(tegel)];
    // GeenKleur means that no star was set, in which case there is no colour to compare with yet.
    // The stars share one colour, so it does not matter which of them is read last.
    Kleur sterkleur = GeenKleur;
    for (int n = 1; n <= AantalKleuren; ++n)
        if (voor.ster[static_cast<std::size_t>(n)])
            sterkleur = TegelKleur(n); // the board has not moved: no star, or it is not finished
    // The places of all tiles are compared; a board that was dealt anew has its tiles elsewhere.
    const bool nieuwBord = na.vak != voor.vak;
    // On a new board the pressed tile already wears its next colour, so its old one can no longer
    // be read. The colour of the stars is then filled in, which makes the comparison neutral.
    const Kleur kleur = nieuwBord ? sterkleur : TegelKleur(tegel);
    // The sad smiley on this tile means that the trainer judged the mark wrong: the stars have to
    // go and the board has to stay, and the tile may not have had the colour of the stars.
    if (na.fout && na.foutPlaats == vak.topLeft() + QPoint(13, 12)) {
        if (na.sterren() > 0 || nieuwBord)
            return QStringLiteral("a wrong mark on Shape%1 kept stars or the board").arg(tegel);
        if (sterkleur != GeenKleur && kleur == sterkleur)
            return QStringLiteral("Shape%1 has the starred colour, yet its mark was wrong").arg(tegel);
        if (hoorbaar && m_nieuw != std::vector<std::string>{"Fout.wav"})
            return QStringLiteral("a wrong mark played %1 sounds").arg(m_nieuw.size());
        ++tel.foutGemarkeerd;
        return {};
    }
    if (!na.goed || na.goedPlaats != vak.topLeft() + QPoint(11, 12))
        return QStringLiteral("a mark on Shape%1 shows no smiley on it").arg(tegel);
    // The mark completed the board: the happy smiley stands where the tile was, the new board has
    // no stars, and this is the one right mark that is heard.
    if (nieuwBord) {
        if (na.sterren() > 0)
            return QStringLiteral("a new board shows stars");
        if (hoorbaar && m_nieuw != std::vector<std::string>{"Goed.wav"})
            return QStringLiteral("a finished board played %1 sounds").arg(m_nieuw.size());
        ++tel.bordenAf;
        return {};
    }
    // The star must be on this tile, and the total must have grown by one, so that no other star
    // came or went with it.
    if (!na.ster[static_cast<std::size_t>(tegel)] || na.sterren() != voor.sterren() + 1)
        return QStringLiteral("a right mark on Shape%1 gave no star").arg(tegel);
    if (sterkleur != GeenKleur && kleur != sterkleur)
        return QStringLiteral("Shape%1 got a star, but not the colour of the other stars").arg(tegel);
    // Silence is expected with the loudspeaker on or off, so `hoorbaar` plays no part here.
    if (!m_nieuw.empty())
        return QStringLiteral("a right mark played %1").arg(QString::fromStdString(m_nieuw.front()));
    ++tel.sterrenGezet;
    return {};
}

// The contact mail: a send goes out over one connection per message, a failure shows the one
// message box, and either way the panel closes, reset.
QString Wandeling::Post(const Beeld& voor, const Beeld& na, const Doosvanger& doos, int meldingen,
                        int verbindingen, qsizetype berichten)
{
    // A send ends with the panel closed (sent, or only the copy refused) or with the error
    // box and the panel kept as typed (the author's message did not go out).
    const bool gesloten = voor.email && !na.email;
    // A send can be recognised by what it leaves behind: a box, a closed panel, or both when only
    // the copy was refused.
    const int dMelding = doos.aantal - meldingen;
    const bool verzendOfSluit = voor.email && (gesloten || dMelding > 0);
    if (verzendOfSluit) // the relay has written all it has to say before its last answer of the send
        relay.WachtTot([] { return false; }, 2);
    else
        relay.LeesBij();
    const int dVerbinding = relay.Verbindingen() - verbindingen;
    const qsizetype dBericht = relay.Berichten().size() - berichten;
    tel.meldingen += static_cast<std::uint64_t>(dMelding);
    // Without a send or a close nothing may have happened at all, neither on the screen nor at the
    // relay.
    if (!verzendOfSluit) {
        if (dMelding != 0 || dVerbinding != 0 || dBericht != 0)
            return QStringLiteral("%1 boxes, %2 connections, %3 messages without \"Verzenden\"")
                .arg(dMelding)
                .arg(dVerbinding)
                .arg(dBericht);
        return {};
    }
    // Read from the controls themselves, because Kijk() leaves these texts empty once the panel is
    // closed. They exist, as the panel was open before the gesture.
    const QString adres = Zoek<QLineEdit>(QStringLiteral("EMailAdres"))->text();
    const QString bericht = Zoek<QPlainTextEdit>(QStringLiteral("EmailBericht"))->toPlainText();
    // Closing puts the starting texts back, so that the next user does not find what the last one
    // typed.
    const bool teruggezet = adres == QLatin1String("EMailAdres") && bericht == QLatin1String("Uw Bericht\n ");
    const bool bewaard = !gesloten && adres == voor.adres && bericht == voor.bericht;
    if (gesloten && !teruggezet)
        return QStringLiteral("the contact panel closed, but holds \"%1\" and \"%2\"").arg(adres, bericht);
    if (gesloten && dMelding == 0 && dVerbinding == 0)
        return {}; // "Annuleren"

    if (dMelding > 1 || dVerbinding > 2) {
        // More than one send in one gesture (a double click, or spaces typed while "Verzenden"
        // has the focus): every send but the last failed at the author's message, since a
        // message that went out closes the panel.
        tel.verzonden += 2;
        // A failed send costs one connection and one box; a send that reaches the author opens two
        // connections. A double click that fails first and then succeeds gives 1 + 2 = 3
        // connections, 1 box and 2 messages, within 1 + 2. The panel has to be closed exactly when
        // a message went out.
        if (dBericht > 2 || dBericht > dVerbinding || dVerbinding > dMelding + 2 || (dBericht > 0) != gesloten
            || (!gesloten && !bewaard))
            return QStringLiteral(
                       "%1 sends in one gesture gave %2 connections, %3 messages, and the panel %4")
                .arg(dMelding)
                .arg(dVerbinding)
                .arg(dBericht)
                .arg(gesloten  ? QStringLiteral("closed")
                     : bewaard ? QStringLiteral("kept")
                               : QStringLiteral("changed"));
        return {};
    }
    ++tel.verzonden;
    if (dVerbinding > 2 || dBericht > dVerbinding)
        return QStringLiteral("one send gave %1 boxes, %2 connections, %3 messages")
            .arg(dMelding)
            .arg(dVerbinding)
            .arg(dBericht);
    const auto geldig = GeldigEmailAdres(voor.adres.toStdString());
    // No connection means that the address was refused before anything was sent. That is right
    // only for an address that GeldigEmailAdres rejects too, and then the box must appear and the
    // typed text must stay.
    if (dVerbinding == 0) {
        if (geldig)
            return QStringLiteral("\"%1\" is an address, yet nothing was sent").arg(voor.adres);
        if (dMelding != 1 || doos.tekst != VerzendFout || !bewaard)
            return QStringLiteral("a refused address gave %1 boxes (\"%2\"), and the panel %3 what was typed")
                .arg(dMelding)
                .arg(doos.tekst, bewaard ? QStringLiteral("kept") : QStringLiteral("lost"));
        ++tel.adresGeweigerd;
        return {};
    }
    // The author's message goes first and the copy follows only after it went out. That leaves
    // three outcomes as connections and messages: 1 and 0, the author's failed; 2 and 1, the copy
    // failed; 2 and 2, both went out.
    if (dVerbinding == 1 && dBericht == 1)
        return QStringLiteral("the author's message went out, and the copy was never tried");
    if (dVerbinding == 2 && dBericht == 0)
        return QStringLiteral("the copy was tried after the author's message failed");
    // The address in the form GeldigEmailAdres returns, which is what the mails and the box have
    // to show.
    const QString getypt = QString::fromStdString(geldig.value_or(std::string()));
    const bool gelukt = dBericht == 2;
    const bool alleenKopieMislukt = dBericht == 1;
    // Both out: no box. Copy refused: a box that names the address, while the panel still closes.
    // Author's message failed: the general error text.
    const QString verwacht =
        gelukt ? QString()
        : alleenKopieMislukt
            ? QStringLiteral("Uw bericht is verzonden, maar de kopie naar %1 kon niet worden "
                             "afgeleverd.")
                  .arg(getypt)
            : VerzendFout;
    const QString gezien = dMelding == 1 ? doos.tekst : QString();
    if (gezien != verwacht)
        return QStringLiteral("%1 of 2 messages went out, and the box said \"%2\" instead of \"%3\"")
            .arg(dBericht)
            .arg(gezien, verwacht);
    if (dBericht == 0 && !bewaard)
        return QStringLiteral("the author's message failed, and the panel lost what was typed");
    if (dBericht > 0 && !gesloten)
        return QStringLiteral("the author's message went out, and the panel stayed open");
    if (dBericht >= 1) {
        // `berichten` is the count from before the gesture, so it is the index of the first new
        // message, and the copy stands one place further.
        const QJsonObject eerste = relay.Berichten().at(berichten);
        // The envelope goes to the author alone, the reply address is the child's, and the text
        // arrives line by line as it was typed.
        if (Lijst(eerste.value(QStringLiteral("rcpt_tos")))
                != QStringList{QString::fromStdString(AuteurAdres)}
            || Lijst(eerste.value(QStringLiteral("adressen")).toObject().value(QStringLiteral("Reply-To")))
                   != QStringList{getypt}
            || Lijst(eerste.value(QStringLiteral("regels"))) != voor.bericht.split(QLatin1Char('\n')))
            return QStringLiteral("the author got something else than was typed: %1")
                .arg(QString::fromUtf8(QJsonDocument(eerste).toJson(QJsonDocument::Compact)));
    }
    if (dBericht == 2
        && Lijst(relay.Berichten().at(berichten + 1).value(QStringLiteral("rcpt_tos")))
               != QStringList{getypt})
        return QStringLiteral("the copy did not go to %1 alone").arg(getypt);
    ++(gelukt ? tel.verzendGelukt : tel.verzendMislukt);
    return {};
}

// Folds what the user sees into one number: two runs of one seed must give the same.
void Vingerafdruk(std::uint64_t& h, const Beeld& b)
{
    // Each value is mixed in by an xor and a multiplication, so the result depends on the order of
    // the values as well as on the values themselves.
    auto voeg = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull; };
    std::uint64_t bits = 0;
    for (bool v : b.vinkjes)
        bits = bits << 1 | v;
    for (std::size_t n = 1; n <= AantalKleuren; ++n)
        bits = bits << 2 | std::uint64_t(b.tegel[n]) << 1 | b.ster[n];
    voeg(bits);
    voeg(static_cast<std::uint64_t>(b.modus) << 8 | std::uint64_t(b.kiesKnop) << 7
         | std::uint64_t(b.titel2) << 6 | std::uint64_t(b.goed) << 5 | std::uint64_t(b.fout) << 4
         | std::uint64_t(b.opties) << 3 | std::uint64_t(b.help) << 2 | std::uint64_t(b.email) << 1);
    voeg(qHash(b.titel2Tekst));
    // Places are added in exercise 2 alone, since Altijd() pins the tiles to their homes in the
    // other modes. The width, at most 65, fits in the low 8 bits below y.
    if (b.modus == Oefening2)
        for (std::size_t n = 1; n <= AantalKleuren; ++n)
            voeg(static_cast<std::uint64_t>(b.vak[n].x()) << 32
                 | static_cast<std::uint32_t>(b.vak[n].y() << 8 | b.vak[n].width()));
}

} // namespace

// One test for the whole walk: every gesture builds on the state the previous ones left, so it
// cannot be cut into separate cases.
class TestZwerftocht : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zwerftocht();
};

void TestZwerftocht::zwerftocht()
{
    const std::uint64_t zaad = Getal("TINTAVO_ZWERF_ZAAD", StandaardZaad);
    const std::uint64_t aantal = Getal("TINTAVO_ZWERF_AANTAL", StandaardAantal);
    qInfo("seed %llu, %llu gestures", static_cast<unsigned long long>(zaad),
          static_cast<unsigned long long>(aantal));

    Wandeling w(zaad);
    QVERIFY2(w.relay.IsKlaar(), "the relay did not start");
    w.venster.show();
    // Without an active window the keys would not arrive and the focus rules could not be tested.
    QVERIFY(QTest::qWaitForWindowActive(&w.venster));
    Doosvanger doos;
    g_testBericht = qInstallMessageHandler(&Doorgeven);
    // Puts the former handler back on every way out, also when QFAIL returns from the middle of
    // the walk.
    const auto terug = qScopeGuard([] { qInstallMessageHandler(g_testBericht); });
    Waakhond hond(zaad);
    QElapsedTimer klok;
    klok.start();

    Beeld nu = w.Kijk();
    // The window must keep its promises before the first gesture too, since Kies() and Doe() build
    // on a picture that has passed.
    QCOMPARE(w.Altijd(nu), QString());
    std::uint64_t afdruk = 0xCBF29CE484222325ull;
    for (std::uint64_t n = 1; n <= aantal; ++n) {
        // Choosing takes place before Begin() and so is outside the 20 s; the clock runs over the
        // sending and the checks.
        const Gebaar g = w.Kies(n, nu);
        hond.Begin(g);
        const qint64 begin = klok.elapsed();
        const QString fout = w.Doe(g, nu, doos);
        const qint64 duur = klok.elapsed() - begin;
        hond.Einde();
        ++w.tel.soort[static_cast<std::size_t>(g.soort)];
        if (duur > w.tel.traagsteMs) {
            w.tel.traagsteMs = duur;
            w.tel.traagste = n;
        }
        // Added before the result is looked at, with the picture after the gesture. The final
        // number is printed for comparing two runs and is not checked here.
        Vingerafdruk(afdruk, nu);
        if (!fout.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1\n%2\n%3").arg(fout, Herhaling(zaad, n), hond.Laatste())));
    }

    const Tellers& t = w.tel;
    // The totals are for reading only; a run in which some state was not reached still passes.
    qInfo("%llu gestures (%llu clicks, %llu double clicks, %llu drags, %llu moves, %llu keys, %llu typed, "
          "%llu addresses) as %llu events in %lld ms; slowest gesture #%llu took %lld ms",
          static_cast<unsigned long long>(aantal), static_cast<unsigned long long>(t.soort[0]),
          static_cast<unsigned long long>(t.soort[1]), static_cast<unsigned long long>(t.soort[2]),
          static_cast<unsigned long long>(t.soort[3]), static_cast<unsigned long long>(t.soort[4]),
          static_cast<unsigned long long>(t.soort[5]), static_cast<unsigned long long>(t.soort[6]),
          static_cast<unsigned long long>(t.qtGebeurtenissen), static_cast<long long>(klok.elapsed()),
          static_cast<unsigned long long>(t.traagste), static_cast<long long>(t.traagsteMs));
    qInfo("modes entered %llu/%llu/%llu/%llu; %llu questions, %llu right and %llu wrong answers; "
          "%llu stars, %llu wrong marks, %llu boards finished; no colour in use after %llu gestures, \"?\" "
          "clicked then %llu times",
          static_cast<unsigned long long>(t.inModus[0]), static_cast<unsigned long long>(t.inModus[1]),
          static_cast<unsigned long long>(t.inModus[2]), static_cast<unsigned long long>(t.inModus[3]),
          static_cast<unsigned long long>(t.vragen), static_cast<unsigned long long>(t.goedGeantwoord),
          static_cast<unsigned long long>(t.foutGeantwoord), static_cast<unsigned long long>(t.sterrenGezet),
          static_cast<unsigned long long>(t.foutGemarkeerd), static_cast<unsigned long long>(t.bordenAf),
          static_cast<unsigned long long>(t.zonderKleur), static_cast<unsigned long long>(t.niemandTeVragen));
    qInfo("%llu sends: %llu went out, %llu failed at the relay, %llu refused for the address; %llu error "
          "boxes; "
          "relay: %d connections, %lld messages; %llu context menus closed; fingerprint %016llx",
          static_cast<unsigned long long>(t.verzonden), static_cast<unsigned long long>(t.verzendGelukt),
          static_cast<unsigned long long>(t.verzendMislukt),
          static_cast<unsigned long long>(t.adresGeweigerd), static_cast<unsigned long long>(t.meldingen),
          w.relay.Verbindingen(), static_cast<long long>(w.relay.Berichten().size()),
          static_cast<unsigned long long>(t.menus), static_cast<unsigned long long>(afdruk));

    // After all that, STOP still ends the program.
    QCOMPARE(LusNa([&w] {
                 // The walk kept its presses and keys away from STOP, so this is the first time it
                 // is pressed, after everything else has been tried.
                 QTest::mouseClick(
                     w.venster.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     w.venster.findChild<QWidget*>(QStringLiteral("BitBtn1"))->geometry().center());
             }),
             0);
}

// Its own main() instead of QTEST_MAIN, because the test has to run under the program's
// Toepassing, which must exist before the first control is made.
int main(int argc, char** argv)
{
    Toepassing toepassing(argc, argv);
    TestZwerftocht test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zwerftocht.moc"
