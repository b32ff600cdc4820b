// Keeping one answer: what a tile press in point mode costs the GUI thread with the record on
// (the answer handed to the record's worker), beside the same press with the record off, each
// the median and the worst of 1,000 presses; and, for the reader, how long the worker then
// takes until the answer is committed in the file.  Printed, never judged.
#include "fakes.h"
#include "opslag.h"
#include "trainer.h"
#include "voorkeuren.h"
#include "voortgangantwoorden.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace tintavo;
using Klok = std::chrono::steady_clock;

namespace {

constexpr int Drukken = 1000;

struct Uitslag {
    double mediaan = 0;
    double slechtst = 0;
};

Uitslag Meet(std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us.back()};
}

// 1,000 presses on a tile with a question pending, each timed alone, with a pause between
// them as a child's presses have.
Uitslag Druk(Antwoorden* antwoorden)
{
    test::FakeGeluid geluid;
    test::FakePost post;
    test::FakeMelding melding;
    MersenneToeval toeval;
    Trainer trainer(toeval, geluid, post, melding, Auteur{"a@b.example", "A"},
                    [] { return std::uint64_t{1}; });
    trainer.ZetAntwoorden(antwoorden);
    trainer.FormCreate();
    trainer.FormActivate();
    trainer.MenuKnopAanwijzenClick();
    std::vector<double> us;
    for (int i = 0; i < Drukken; ++i) {
        trainer.KiesKnopClick();
        const auto begin = Klok::now();
        trainer.ShapeMouseDown(4);
        us.push_back(std::chrono::duration<double, std::micro>(Klok::now() - begin).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Meet(us);
}

} // namespace

int main()
{
    QTemporaryDir map;
    Opslag opslag(map.filePath(QStringLiteral("voortgang.db")).toStdString());
    opslag.Open();
    opslag.Wacht();
    // The real settings, as a new file has them (answers kept), read at every answer as in play.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(map.path()));
    Voorkeuren voorkeuren;
    VoortgangAntwoorden antwoorden(opslag, voorkeuren);
    antwoorden.ZetKind("Kind");

    const Uitslag uit = Druk(nullptr);
    const Uitslag aan = Druk(&antwoorden);
    opslag.Wacht();

    std::vector<double> commit;
    for (int i = 0; i < 200; ++i) {
        const auto begin = Klok::now();
        antwoorden.Beantwoord({Modus::Aanwijzen, 7, 7, true});
        opslag.Wacht();
        commit.push_back(std::chrono::duration<double, std::micro>(Klok::now() - begin).count());
    }
    const Uitslag vast = Meet(commit);

    std::printf("tile press with an answer, GUI thread, %d presses (median / worst):\n", Drukken);
    std::printf("  %-34s %8.1f us %8.1f us\n", "record on", aan.mediaan, aan.slechtst);
    std::printf("  %-34s %8.1f us %8.1f us   (floor)\n", "record off", uit.mediaan, uit.slechtst);
    std::printf("  %-34s %8.1f us\n", "record's own cost (medians)", aan.mediaan - uit.mediaan);
    std::printf("answer to committed in the file (WAL), 200 answers: %.0f us median, %.0f us worst\n",
                vast.mediaan, vast.slechtst);
    std::printf("rows in the file: %zu\n", opslag.Rijen("Kind").size());
    return 0;
}
