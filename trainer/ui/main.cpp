// The program entry of tintavo: the application; the ports (sound, mail, message box,
// generator, clock); the Trainer over them; the one window, which borrows the Trainer; and the
// event loop until STOP.  Each lives until the end of main, the window shortest.
#include "berichtvenster.h"
#include "curlpost.h"
#include "form1.h"
#include "geluidproxy.h"
#include "schaal.h"
#include "schaalvenster.h"
#include "toepassing.h"
#include "toeval.h"
#include "trainer.h"

#include "tintavo/instellingen.h"

#include <QEvent>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace {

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
    // The window fills today's screens: one scale for the whole run, known before the
    // application.  Qt draws it from 1 up; a smaller one is the view's below.
    const double schaal = tintavo::schaal::ZetSchaalVoorStart(argc, argv);
    tintavo::Toepassing toepassing(argc, argv);
    tintavo::schaal::RuimSchaalOp();

    tintavo::MersenneToeval toeval;
    tintavo::GeluidProxy geluid;
    tintavo::CurlPost post(tintavo::instellingen::RelayHost, tintavo::instellingen::RelayPort);
    tintavo::Berichtvenster melding;
    const auto klok = [] {
        return static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    };

    tintavo::Trainer trainer(
        toeval, geluid, post, melding,
        tintavo::Auteur{tintavo::instellingen::AuteurAdres, tintavo::instellingen::AuteurNaam}, klok);
    tintavo::TForm1 form1(trainer);
    melding.ZetVoorTonen([&form1] { form1.WerkBij(); });
    // The sound layer is loaded, and connects to the sound server in the background, once the
    // window is on screen: nothing of it holds the first frame back, and the first name is
    // heard as quickly as the next ones.
    NaEersteBeeld geluidKlaar([&geluid] { geluid.MaakKlaar(); });
    form1.installEventFilter(&geluidKlaar);
    std::optional<tintavo::Schaalvenster> kleiner;
    if (schaal < 1)
        kleiner.emplace(&form1, schaal);
    if (kleiner)
        kleiner->show();
    else
        form1.show();
    return toepassing.exec();
}
