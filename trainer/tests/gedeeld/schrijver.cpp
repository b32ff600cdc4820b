// One computer of a school for the tests and the bench: its own record (a SQLite file) and the
// shared record over it, as tintavo makes them, writing answers as fast as it can.
//
//   tintavo-proefschrijver FILE LINE COMPUTER ANSWERS [SECONDS] [--dood-na-commit]
//
// Writes ANSWERS answers (or, with SECONDS, as many as it can for that long), then waits until
// the server has every one (at most 120 s) and prints "verzonden N" with the answers it wrote.
// --dood-na-commit: the process kills itself (SIGKILL) right after the server's first commit,
// before its record marks the rows sent.  Exit 0 when all reached the server, 1 when not.
#include "gedeeldeopslag.h"
#include "opslag.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "gebruik: %s BESTAND REGEL COMPUTER ANTWOORDEN [SECONDEN] [--dood-na-commit]\n",
                     argv[0]);
        return 2;
    }
    const int antwoorden = std::atoi(argv[4]);
    int seconden = 0;
    bool dood = false;
    for (int i = 5; i < argc; ++i) {
        if (std::string(argv[i]) == "--dood-na-commit")
            dood = true;
        else
            seconden = std::atoi(argv[i]);
    }
    tintavo::Opslag opslag(argv[1]);
    opslag.Open();
    tintavo::GedeeldeOpslag gedeeld(opslag);
    if (dood)
        gedeeld.ZetNaCommit([] { std::raise(SIGKILL); });
    gedeeld.ZetRegel(argv[2], argv[3]);
    static const char* kleuren[] = {"Rood", "Geel", "Blauw", "Groen", "Oranje", "Paars"};
    const auto eind = std::chrono::steady_clock::now() + std::chrono::seconds(seconden);
    long long geschreven = 0;
    for (long long i = 0; seconden > 0 ? std::chrono::steady_clock::now() < eind : i < antwoorden; ++i) {
        tintavo::AntwoordRij rij;
        rij.kind = "Kind " + std::to_string(i % 30);
        rij.modus = "Aanwijzen";
        rij.gevraagd = kleuren[i % 6];
        rij.gekozen = kleuren[(i * 7) % 6];
        rij.goed = rij.gevraagd == rij.gekozen;
        gedeeld.Schrijf(std::move(rij));
        ++geschreven;
        // The local record writes one transaction per answer as it comes; a writer faster than
        // its disk waits for it now and then instead of growing its queue without end.
        if (geschreven % 1000 == 0)
            opslag.Wacht();
    }
    opslag.Wacht();
    // Without a line there is no server: the answers are in the file.
    const bool alles = std::string(argv[2]).empty() || gedeeld.WachtTotVerzonden(std::chrono::seconds(300));
    std::printf("verzonden %lld\n", geschreven);
    std::fflush(stdout);
    return alles ? 0 : 1;
}
