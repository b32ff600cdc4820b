// Opening the teacher's view "Wat kent de groep?" over a record of 30 children with 10,000 and
// 100,000 answers between them, beside 30 children without answers (the floor) in the same run:
// how long the window is held by the opening itself, how long until the figures are drawn, and
// the longest stretch in which the window's thread handled no event meanwhile.  Each the median
// of a few openings.  Printed, never judged.
//
//   cmake --build <builddir> --target bench_groep_lezen
// or the program itself with the numbers of answers to try, e.g. bench_groep_lezen_bin 100000.
#include "fakes.h"
#include "groepspaneel.h"
#include "opslag.h"
#include "voortgangantwoorden.h"
#include "voortgangbeheer.h"

#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

using namespace tintavo;

namespace {

constexpr int Openingen = 5;
constexpr int AantalKinderen = 30;

std::vector<std::string> Namen()
{
    std::vector<std::string> namen;
    for (int i = 1; i <= AantalKinderen; ++i)
        namen.push_back("Kind " + std::to_string(i));
    return namen;
}

// A record of `rijen` answers of the 30 children in turn, spread over a month, written as the
// program writes them, in one transaction.
bool MaakBestand(const std::string& pad, int rijen)
{
    {
        Opslag opslag(pad); // the table and its index as the program makes them
        opslag.Open();
        opslag.Wacht();
        if (!opslag.Stand().schrijfbaar)
            return false;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(pad.c_str(), &db) != SQLITE_OK)
        return false;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* zet = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO antwoorden(tijd, kind, modus, gevraagd, gekozen, goed)"
                       " VALUES(strftime('%Y-%m-%dT%H:%M:%fZ', 'now', ?1), ?2, 'Aanwijzen', ?3, ?4, ?5)",
                       -1, &zet, nullptr);
    const std::vector<std::string> namen = Namen();
    std::uint32_t toeval = 12345; // a fixed course, so every run reads the same file
    for (int i = 0; i < rijen; ++i) {
        toeval = toeval * 1664525u + 1013904223u;
        const std::string& kind = namen[(toeval >> 12) % AantalKinderen];
        const int gevraagd = static_cast<int>(toeval >> 8) % AantalKleuren + 1;
        const bool goed = (toeval >> 4) % 4 != 0;
        const int gekozen = goed ? gevraagd : gevraagd % AantalKleuren + 1;
        const std::string wanneer =
            "-" + std::to_string(static_cast<long long>(rijen - i) * 2592000 / std::max(rijen, 1))
            + " seconds";
        sqlite3_bind_text(zet, 1, wanneer.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(zet, 2, kind.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(zet, 3, KleurNaam(gevraagd).data(), static_cast<int>(KleurNaam(gevraagd).size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(zet, 4, KleurNaam(gekozen).data(), static_cast<int>(KleurNaam(gekozen).size()),
                          SQLITE_STATIC);
        sqlite3_bind_int(zet, 5, goed ? 1 : 0);
        sqlite3_step(zet);
        sqlite3_reset(zet);
    }
    sqlite3_finalize(zet);
    const bool goed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return goed;
}

struct Opening {
    double vast = 0;    // ms the window's thread spent in the opening call itself
    double cijfers = 0; // ms until the figures were drawn
    double stilte = 0;  // ms: the longest stretch without an event handled meanwhile
};

double Mediaan(std::vector<double> w)
{
    std::sort(w.begin(), w.end());
    return w[w.size() / 2];
}

Opening Open(Groepspaneel& paneel)
{
    Opening o;
    QElapsedTimer klok;
    QElapsedTimer sindsTik;
    qint64 stilte = 0;
    QTimer tik; // handled between everything else: a late tick is a late frame
    tik.setInterval(2);
    QObject::connect(&tik, &QTimer::timeout, [&] {
        stilte = std::max(stilte, sindsTik.nsecsElapsed());
        sindsTik.restart();
    });
    QEventLoop lus;
    QObject::connect(&paneel, &Groepspaneel::Getoond, &lus, &QEventLoop::quit);
    tik.start();
    sindsTik.start();
    klok.start();
    paneel.Toon();
    o.vast = static_cast<double>(klok.nsecsElapsed()) / 1e6;
    stilte = std::max(stilte, sindsTik.nsecsElapsed());
    sindsTik.restart();
    if (!paneel.Actueel())
        lus.exec();
    o.cijfers = static_cast<double>(klok.nsecsElapsed()) / 1e6;
    // The drawing of the table is the window's own work: it ends the gap it falls in.
    stilte = std::max(stilte, sindsTik.nsecsElapsed());
    o.stilte = static_cast<double>(stilte) / 1e6;
    paneel.hide();
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir map;
    std::vector<int> alle(AantalKleuren);
    std::iota(alle.begin(), alle.end(), 1);
    std::vector<int> aantallen{0, 10000, 100000};
    if (argc > 1) {
        aantallen.clear();
        for (int i = 1; i < argc; ++i)
            aantallen.push_back(std::atoi(argv[i]));
    }

    std::printf("Opening the view of a group of %d children, all 26 colours, median of %d openings\n",
                AantalKinderen, Openingen);
    std::printf("%10s  %14s  %16s  %22s\n", "answers", "window held", "figures drawn", "longest event gap");
    for (const int rijen : aantallen) {
        const std::string pad = map.filePath(QStringLiteral("voortgang-%1.db").arg(rijen)).toStdString();
        if (!MaakBestand(pad, rijen)) {
            std::fprintf(stderr, "could not write %s\n", pad.c_str());
            return 1;
        }
        Opslag opslag(pad);
        opslag.Open();
        opslag.Wacht();
        test::FakeVoortgangkeuzes keuzes;
        keuzes.kinderen = Namen();
        VoortgangAntwoorden antwoorden(opslag, keuzes);
        antwoorden.ZetKind(keuzes.kinderen.front());
        Voortgangbeheer beheer(opslag, antwoorden, keuzes);
        Groepspaneel paneel(
            beheer, [&alle] { return alle; }, nullptr);
        std::vector<double> vast, cijfers, stilte;
        for (int i = 0; i < Openingen; ++i) {
            const Opening o = Open(paneel);
            vast.push_back(o.vast);
            cijfers.push_back(o.cijfers);
            stilte.push_back(o.stilte);
        }
        std::printf("%10d  %11.1f ms  %13.1f ms  %19.1f ms%s\n", rijen, Mediaan(vast), Mediaan(cijfers),
                    Mediaan(stilte), rijen == 0 ? "   (the floor)" : "");
        std::fflush(stdout);
    }
    return 0;
}
