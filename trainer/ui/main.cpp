// The program entry of tintavo: the application; the ports (sound, mail, message box,
// generator, clock); the Trainer over them; the one window, which borrows the Trainer; and the
// event loop until STOP.  Each lives until the end of main, the window shortest.
#include "berichtvenster.h"
#include "curlpost.h"
#include "form1.h"
#include "qtgeluid.h"
#include "toepassing.h"
#include "toeval.h"
#include "trainer.h"

#include "tintavo/instellingen.h"

#include <chrono>
#include <cstdint>

int main(int argc, char** argv)
{
    tintavo::Toepassing toepassing(argc, argv);

    tintavo::MersenneToeval toeval;
    tintavo::QtGeluid geluid;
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
    form1.show();
    return toepassing.exec();
}
