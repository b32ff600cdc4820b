// How long a parent waits between the end of a recording and the file on disk.
//   1. BewaarOpname alone (cut, level, WAV, write with fsync and rename), on a 5 s recording.
//   2. With a sound server (scripts/met-geluidserver --bron): the window of tintavo-stem,
//      offscreen, recording a tone from the stand-in microphone; from the press that stops the
//      recording to the file in place.
// Figures are printed, never judged.
#include "bewaar.h"
#include "opname.h"
#include "opnemer.h"
#include "poorten.h"
#include "proefmicrofoon.h"
#include "stemvenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <numbers>
#include <random>
#include <vector>

using namespace tintavo;

namespace {

constexpr int Rate = OpnameRate;

void Druk(const char* wat, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s min %7.2f ms  median %7.2f ms  max %7.2f ms  (%zu runs)\n", wat, ms.front(),
                ms[ms.size() / 2], ms.back(), ms.size());
}

// 0.5 s of room noise, a 0.6 s word (a 220 Hz tone with overtones), then noise to 5 s.
std::vector<float> Opname()
{
    std::mt19937 toeval(20261215);
    std::normal_distribution<double> ruis(0.0, 0.003);
    std::vector<float> s(std::size_t(5 * Rate));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / Rate;
        double v = ruis(toeval);
        if (t >= 0.5 && t < 1.1)
            for (int h = 1; h <= 4; ++h)
                v += 0.3 / h * std::sin(2.0 * std::numbers::pi * 220.0 * h * t);
        s[i] = float(v);
    }
    return s;
}

class StilGeluid final : public Geluid {
public:
    void Speel(const std::string&) override {}
};

// A steady tone of 10 s for the stand-in microphone: longer than any recording here.
std::vector<float> Toon()
{
    std::vector<float> s(std::size_t(10 * Rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = float(0.275 * std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / Rate));
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication toepassing(argc, argv);
    std::signal(SIGPIPE, SIG_IGN); // a stand-in microphone let go of ends its writer, not this

    QTemporaryDir map;
    constexpr int Rondes = 20;

    const std::vector<float> opname = Opname();
    std::vector<double> bewerken, schrijven, samen;
    for (int r = 0; r < Rondes; ++r) {
        QElapsedTimer klok;
        klok.start();
        const BewerkteOpname b = BewerkOpname(opname, Rate);
        const std::vector<char> wav = WavBytes(b.samples, Rate);
        const double na = double(klok.nsecsElapsed()) / 1e6;
        BewaarHeel((map.path() + "/Rood.wav").toStdString(), wav);
        const double totaal = double(klok.nsecsElapsed()) / 1e6;
        bewerken.push_back(na);
        schrijven.push_back(totaal - na);
        klok.restart();
        BewaarOpname(opname, Rate, (map.path() + "/Groen.wav").toStdString());
        samen.push_back(double(klok.nsecsElapsed()) / 1e6);
    }
    Druk("cut, level and WAV bytes of a 5 s recording", bewerken);
    Druk("write whole (fsync, rename)", schrijven);
    Druk("BewaarOpname, all of it", samen);

    if (!qEnvironmentVariableIsSet("TINTAVO_BRON")) {
        std::printf("(no stand-in microphone: run under scripts/met-geluidserver --bron for the window)\n");
        return 0;
    }
    StilGeluid geluid;
    StemVenster venster(geluid, map.path() + "/venster");
    venster.show();
    auto* opnemen = venster.findChild<QPushButton*>("opnemen:Rood.wav");
    const QString doel = map.path() + "/venster/Rood.wav";
    const std::vector<float> toon = Toon();
    std::vector<double> knop;
    for (int r = 0; r < 10; ++r) {
        QFile::remove(doel);
        QSignalSpy stukken(venster.findChild<Opnemer*>(), &Opnemer::Niveau);
        QTest::mouseClick(opnemen, Qt::LeftButton);
        Proefmicrofoon microfoon(toon, Rate);
        if (!QTest::qWaitFor([&] { return stukken.count() >= 20; }, 5000)) {
            std::printf("the stand-in microphone gave nothing\n");
            return 1;
        }
        QElapsedTimer klok;
        klok.start();
        QTest::mouseClick(opnemen, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(doel); }, 5000)) {
            std::printf("no file after the press: %s\n", qPrintable(venster.Melding()));
            return 1;
        }
        knop.push_back(double(klok.nsecsElapsed()) / 1e6);
    }
    Druk("window: the press that stops to the file in place", knop);
    return 0;
}
