// The program entry of tintavo: the application; the ports (sound, mail, message box,
// generator, clock, the record of answers and the settings); the Trainer over them; the one
// window, which borrows the Trainer; and the event loop until STOP.  Each lives until the end
// of main, the window shortest.
//
// Options: --kindslot plays with the child lock for this run, without changing what is
// remembered; --help lists the options.  The child lock is remembered between runs in the
// user's settings (voorkeuren.h), as the adult last ticked or cleared its box.
#include "berichtvenster.h"
#include "curlpost.h"
#include "form1.h"
#include "gedeeldegroep.h"
#include "gedeeldeopslag.h"
#include "geluidproxy.h"
#include "kindslotscherm.h"
#include "opslag.h"
#include "opstart.h"
#include "schaal.h"
#include "taal.h"
#include "toepassing.h"
#include "toeval.h"
#include "trainer.h"
#include "voorkeuren.h"
#include "voortgangantwoorden.h"
#include "voortgangbeheer.h"
#include "wachtendepost.h"

#include "tintavo/instellingen.h"

#include <QDir>
#include <QEvent>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>
#include <thread>
#include <utility>

namespace {

// How long the sound layer waits after the first frame is drawn: the frame reaches the screen a
// refresh later (on a composited desktop, the compositor's next frame), and loading a dozen
// libraries meanwhile would only compete with that for the processor.  The first press comes
// later still.
constexpr std::chrono::milliseconds SchermWacht{20};
// How long the record waits after the first frame: no answer can be given that soon.
constexpr std::chrono::milliseconds OpslagWacht{250};

// Runs `daarna` once, when the first frame of the watched widget has been drawn: queued behind
// its first paint, so that nothing it does can hold that frame back.
class NaEersteBeeld final : public QObject {
public:
    explicit NaEersteBeeld(std::function<void()> daarna) : m_daarna(std::move(daarna)) {}

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::Paint && m_daarna) {
            object->removeEventFilter(this);
            QMetaObject::invokeMethod(this, std::exchange(m_daarna, nullptr), Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_daarna;
};

} // namespace

int main(int argc, char** argv)
{
    bool kindslot = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view optie = argv[i];
        if (optie == "--help" || optie == "-h") {
            std::fputs("Gebruik: tintavo [--kindslot]\n"
                       "Kleuters leren de namen van de kleuren.\n"
                       "\n"
                       "  --kindslot  spelen met kindslot: het venster vult het scherm en de knoppen\n"
                       "              voor volwassenen werken pas na 2 seconden vasthouden\n"
                       "  --help      deze hulp tonen\n",
                       stdout);
            return 0;
        }
        if (optie == "--kindslot")
            kindslot = true;
    }

    // The start-up tricks (opstart.h); the fonts' thread is joined at the end of main.
    const std::jthread lettertypen = tintavo::LeesLettertypenVooruit();

    // The window fills today's screens: one scale for the whole run, chosen before any window.
    // Qt draws it from 1 up; a smaller one is the view's below.
    tintavo::Toepassing toepassing(argc, argv);
    const double schaal = tintavo::schaal::ZetSchaal();
    tintavo::LaadGroepskaderVooruit();
    tintavo::ZetVensterIcoon();

    tintavo::MersenneToeval toeval;
    tintavo::GeluidProxy geluid;
    tintavo::CurlPost curlPost(tintavo::instellingen::RelayHost, tintavo::instellingen::RelayPort);
    tintavo::WachtendePost post(curlPost);
    tintavo::Berichtvenster melding;
    const auto klok = [] {
        return static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    };

    // The record of answers: $XDG_DATA_HOME/tintavo/voortgang.db, opened after the first frame.
    // The children and the record's switches are the settings'.
    tintavo::Opslag opslag(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                               .filePath(QStringLiteral("tintavo/voortgang.db"))
                               .toStdString());
    tintavo::Voorkeuren voorkeuren;
    // Everything the adult reads in the language they chose, else the desktop's.
    tintavo::ZetTaal(voorkeuren.Taal());
    tintavo::ZetVertalingTonen(voorkeuren.VertalingTonen());
    // A school's shared record over it, when the adult set one ("Gedeelde opslag"); else every
    // call goes to this computer's record alone.  The group's changes go there too.
    tintavo::GedeeldeOpslag gedeeld(opslag);
    tintavo::GedeeldeGroep groep(voorkeuren);
    tintavo::VoortgangAntwoorden antwoorden(gedeeld, groep);
    tintavo::Voortgangbeheer voortgangbeheer(gedeeld, antwoorden, groep);

    tintavo::Trainer trainer(
        toeval, geluid, post, melding,
        tintavo::Auteur{tintavo::instellingen::AuteurAdres, tintavo::instellingen::AuteurNaam}, klok);
    trainer.ZetAntwoorden(&antwoorden);
    tintavo::TForm1 form1(trainer);
    form1.ZetVoortgang(voortgangbeheer);
    melding.ZetVoorTonen([&form1] { form1.WerkBij(); });
    form1.ZetKindslot(kindslot || voorkeuren.Kindslot());
    QObject::connect(&form1, &tintavo::TForm1::KindslotGekozen, &voorkeuren,
                     &tintavo::Voorkeuren::ZetKindslot);
    QObject::connect(&form1, &tintavo::TForm1::TaalGekozen, &voorkeuren, &tintavo::Voorkeuren::ZetTaal);
    QObject::connect(&form1, &tintavo::TForm1::VertalingTonenGekozen, &voorkeuren,
                     &tintavo::Voorkeuren::ZetVertalingTonen);
    // The server's group, when another computer changed it, on this window's thread; one read
    // before a change made here is set aside (the next read has it).
    gedeeld.ZetBijGroep([&form1, &groep, &gedeeld,
                         &voortgangbeheer](tintavo::GedeeldeOpslag::Kinderlijst lijst, long long teller) {
        QMetaObject::invokeMethod(
            &form1,
            [&form1, &groep, &gedeeld, &voortgangbeheer, lijst = std::move(lijst), teller] {
                if (teller == gedeeld.Groepsteller() && groep.NeemOver(lijst)) {
                    voortgangbeheer.GroepGewijzigd();
                    form1.GroepGewijzigd();
                }
            },
            Qt::QueuedConnection);
    });
    // joinen: the line was set just now, and this computer's children join the school's group.
    const auto volgGedeeld = [&voorkeuren, &groep, &gedeeld](bool joinen) {
        const std::string regel = voorkeuren.GedeeldeOpslag();
        if (regel.empty()) {
            groep.ZetZender(nullptr);
            gedeeld.ZetRegel({}, {});
            return;
        }
        groep.ZetZender([&gedeeld](std::string soort, std::string kind, std::string waarde) {
            gedeeld.Groep(std::move(soort), std::move(kind), std::move(waarde));
        });
        gedeeld.ZetRegel(regel, voorkeuren.Computer().toStdString());
        if (joinen)
            groep.StuurAlles();
    };
    QObject::connect(&voorkeuren, &tintavo::Voorkeuren::Gewijzigd, &form1,
                     [volgGedeeld](tintavo::Voorkeuren::Sleutel sleutel) {
                         if (sleutel == tintavo::Voorkeuren::Sleutel::GedeeldeOpslag)
                             volgGedeeld(true);
                     });
    // Once the first frame is on the screen, the sound layer is loaded and connects to the sound
    // server in the background, so that the first name is heard as quickly as the next ones.
    // The record waits a moment longer:
    // checking a long one reads the whole file (tens of milliseconds for 100,000 answers).  An
    // answer given before then is kept and written once the file is open.
    NaEersteBeeld naEersteBeeld([&geluid, &opslag, &antwoorden, volgGedeeld] {
        QTimer::singleShot(SchermWacht, &geluid, [&geluid] { geluid.MaakKlaar(); });
        QTimer::singleShot(OpslagWacht, [&opslag, &antwoorden, volgGedeeld] {
            opslag.Open();
            volgGedeeld(false);
            antwoorden.Laad();
        });
    });
    form1.installEventFilter(&naEersteBeeld);
    tintavo::Kindslotscherm scherm(form1, schaal);
    scherm.Toon();
    return toepassing.exec();
}
