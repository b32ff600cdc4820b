// A school's shared record on a real PostgreSQL 15 on this machine, beside the same figures on
// each computer's own SQLite record in the same run:
//   1. 30 computers (processes, each with its own identity) answering as fast as they can for a
//      minute: answers per second committed, and none lost or doubled (counted by identity);
//   2. a computer that was offline for a week: 5,000 answers waiting, the time from the server's
//      return until the server has them all;
//   3. the group's view ("Wat kent de groep?") of 30 children over 2,000,000 answers (a school's
//      year): the read and the overview, median of five.
// Printed, never judged.
//
//   cmake --build <builddir> --target bench_gedeeld
// or bench_gedeeld_bin [SECONDS [ANSWERS]] (defaults 60 and 2000000; SECONDS 0: the group's view alone).
#include "gedeeldeopslag.h"
#include "opslag.h"
#include "schoolserver.h"
#include "voortgang.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <vector>

using namespace tintavo;

namespace {

constexpr int Schrijvers = 30;
constexpr int Kinderen = 30;

double Mediaan(std::vector<double> w)
{
    std::sort(w.begin(), w.end());
    return w[w.size() / 2];
}

std::vector<std::string> Namen()
{
    std::vector<std::string> namen;
    for (int i = 0; i < Kinderen; ++i)
        namen.push_back("Kind " + std::to_string(i));
    return namen;
}

// 1. Thirty writers for `seconden`: answers written, committed within the time, and how long the
// server took after that to have the rest.
void Schrijvers30(test::Schoolserver& school, const QString& map, int seconden, bool gedeeld)
{
    const QString programma = QCoreApplication::applicationDirPath() + "/tintavo-proefschrijver";
    const QString regel = gedeeld ? QString::fromStdString(school.Regel()) : QString();
    const QString voorvoegsel = gedeeld ? QStringLiteral("g") : QStringLiteral("l");
    if (gedeeld)
        school.Sql("TRUNCATE tintavo.antwoorden");
    std::vector<std::unique_ptr<QProcess>> processen;
    QElapsedTimer klok;
    klok.start();
    for (int i = 0; i < Schrijvers; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(programma, {map + QStringLiteral("/%1%2.db").arg(voorvoegsel).arg(i), regel,
                             QStringLiteral("%1%2").arg(voorvoegsel).arg(i), "0", QString::number(seconden)});
        processen.push_back(std::move(p));
    }
    QThread::msleep(static_cast<unsigned long>(seconden) * 1000 + 200);
    const long long binnenTijd =
        gedeeld ? school.Vraag("SELECT count(*) FROM tintavo.antwoorden").toLongLong() : 0;
    const double tijd = static_cast<double>(klok.elapsed()) / 1000.0;
    long long geschreven = 0;
    int mislukt = 0;
    for (auto& p : processen) {
        p->waitForFinished(-1);
        const QString uit = QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        geschreven += uit.section(' ', 1).toLongLong();
        mislukt += p->exitCode() != 0 ? 1 : 0;
    }
    const double totAlles = static_cast<double>(klok.elapsed()) / 1000.0;
    if (!gedeeld) {
        std::printf(
            "  own record only     %9lld answers in %.0f s: %8.0f answers/s committed to the 30 files\n",
            geschreven, static_cast<double>(seconden), static_cast<double>(geschreven) / seconden);
        return;
    }
    const QString telling =
        school.Vraag("SELECT count(*), count(DISTINCT (computer, rij)) FROM tintavo.antwoorden");
    std::printf(
        "  shared record       %9lld answers in %.0f s: %8.0f answers/s committed on the server within"
        " the time;\n"
        "                      all on the server %.1f s after the start; by identity on the server: %s"
        " (rows|distinct), writers written %lld, failed %d\n",
        geschreven, static_cast<double>(seconden), static_cast<double>(binnenTijd) / tijd, totAlles,
        qPrintable(telling), geschreven, mislukt);
}

// 2. 5,000 answers written while the server was away for `weg` seconds (long enough for the
// longest pause between attempts), then the time until the server has them all.
void Week(test::Schoolserver& school, const QString& map, int weg)
{
    school.Server().Stop();
    Opslag opslag((map + "/week.db").toStdString());
    opslag.Open();
    GedeeldeOpslag gedeeld(opslag);
    gedeeld.ZetRegel(school.Regel(), "week");
    QElapsedTimer klok;
    klok.start();
    for (int i = 0; i < 5000; ++i) {
        AntwoordRij r;
        r.kind = "Kind " + std::to_string(i % Kinderen);
        r.modus = "Aanwijzen";
        r.gevraagd = "Rood";
        r.gekozen = i % 4 ? "Rood" : "Roze";
        r.goed = i % 4 != 0;
        gedeeld.Schrijf(std::move(r));
    }
    opslag.Wacht();
    const double lokaal = static_cast<double>(klok.nsecsElapsed()) / 1e6;
    QThread::sleep(static_cast<unsigned long>(weg));
    klok.restart();
    school.Server().Start();
    const double start = static_cast<double>(klok.nsecsElapsed()) / 1e6;
    const bool alles = gedeeld.WachtTotVerzonden(std::chrono::seconds(300));
    const double drain = static_cast<double>(klok.nsecsElapsed()) / 1e6;
    std::printf("  own record only     5,000 answers committed to the file in %.0f ms\n", lokaal);
    std::printf(
        "  shared record       after %d s away: all 5,000 on the server %.1f s after the server was"
        " started (it took %.1f s to start)%s; on the server: %s\n",
        weg, drain / 1000.0, start / 1000.0, alles ? "" : " NOT ALL",
        qPrintable(school.Vraag("SELECT count(*) FROM tintavo.antwoorden WHERE computer LIKE 'week.%'")));
}

std::string Reeks(const std::vector<std::string>& w)
{
    std::string uit = "ARRAY[";
    for (std::size_t i = 0; i < w.size(); ++i)
        uit += (i ? ",'" : "'") + w[i] + "'";
    return uit + "]";
}

// 3. The group's view over `rijen` answers of 30 children spread over a year, on the server and
// in one computer's own file: each child's answers ask a colour three times in a row, every fifth
// time as the three marks of one board of exercise 2, so the server's read goes back to the
// beginning of boards as it does at school.
void Groep(test::Schoolserver& school, const QString& map, long long rijen)
{
    std::vector<std::string> kleuren;
    for (int k = 1; k <= AantalKleuren; ++k)
        kleuren.emplace_back(KleurNaam(k));
    QElapsedTimer klok;
    klok.start();
    school.Sql("TRUNCATE tintavo.antwoorden");
    const QString vul =
        QStringLiteral(
            "INSERT INTO tintavo.antwoorden(computer, rij, tijd, kind, modus, gevraagd, gekozen, goed, vraag)"
            " SELECT 'jaar.' || (g %% 30), g, to_char((now() AT TIME ZONE 'UTC') - ((%1 - g)::bigint *"
            " 31536000 / %1) * interval '1 second', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), 'Kind ' || ((g * "
            "7) %% 30),"
            " CASE WHEN (g / 90) %% 5 = 0 THEN 'Oefening 2' ELSE 'Aanwijzen' END, k[1 + (g / 90) %% 26],"
            " k[1 + ((g / 90) %% 26 + (CASE WHEN g %% 4 = 0 THEN 1 ELSE 0 END)) %% 26], g %% 4 <> 0,"
            " NOT ((g / 90) %% 5 = 0 AND (g / 30) %% 3 <> 0) FROM generate_series(1, %1) g, (SELECT "
            "%2::text[] k)"
            " kl;"
            " ANALYZE tintavo.antwoorden;")
            .arg(rijen)
            .arg(QString::fromStdString(Reeks(kleuren)))
            .replace("%%", "%");
    if (!school.Sql(vul)) {
        std::printf("  filling the server failed: %s\n", qPrintable(school.Fout()));
        return;
    }
    std::printf("  (the server filled with %lld answers in %.0f s)\n", rijen,
                static_cast<double>(klok.elapsed()) / 1000.0);

    // The same answers in one computer's own file.
    const std::string pad = (map + "/jaar.db").toStdString();
    {
        Opslag opslag(pad);
        opslag.Open();
        opslag.Wacht();
    }
    sqlite3* db = nullptr;
    sqlite3_open(pad.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* zet = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO antwoorden(tijd, kind, modus, gevraagd, gekozen, goed) VALUES(strftime("
                       "'%Y-%m-%dT%H:%M:%fZ', 'now', ?1), ?2, ?6, ?3, ?4, ?5)",
                       -1, &zet, nullptr);
    for (long long g = 1; g <= rijen; ++g) {
        const std::string wanneer = "-" + std::to_string((rijen - g) * 31536000 / rijen) + " seconds";
        const std::string kind = "Kind " + std::to_string((g * 7) % 30);
        const auto k = static_cast<std::size_t>((g / 90) % 26);
        const char* modus = (g / 90) % 5 == 0 ? "Oefening 2" : "Aanwijzen";
        const std::size_t gekozen = (k + (g % 4 == 0 ? 1 : 0)) % 26;
        sqlite3_bind_text(zet, 1, wanneer.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(zet, 2, kind.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(zet, 3, kleuren[k].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(zet, 4, kleuren[gekozen].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(zet, 5, g % 4 != 0 ? 1 : 0);
        sqlite3_bind_text(zet, 6, modus, -1, SQLITE_STATIC);
        sqlite3_step(zet);
        sqlite3_reset(zet);
    }
    sqlite3_finalize(zet);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    std::vector<int> alle;
    for (int k = 1; k <= AantalKleuren; ++k)
        alle.push_back(k);
    const std::vector<std::string> namen = Namen();
    const auto meet = [&](Voortgang& v) {
        std::vector<double> tijden;
        int bekend = 0;
        for (int keer = 0; keer < 5; ++keer) {
            const std::string vanaf = Opslag::Nu(); // only the overview's own week count uses it
            QElapsedTimer t;
            t.start();
            std::promise<int> klaar;
            v.LeesGroep(namen, [&](std::vector<std::vector<AntwoordRij>> groep) {
                int b = 0;
                for (const auto& rij : groep)
                    b += MaakOverzicht(rij, alle, vanaf).Bekend();
                klaar.set_value(b);
            });
            bekend = klaar.get_future().get();
            tijden.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
        return std::make_pair(Mediaan(tijden), bekend);
    };
    Opslag eigen(pad);
    eigen.Open();
    eigen.Wacht();
    const auto [lokaal, bekendLokaal] = meet(eigen);
    std::printf(
        "  own record only     %lld answers: read and overview of 30 children %.0f ms (%d colours known)\n",
        rijen, lokaal, bekendLokaal);
    Opslag leeg((map + "/leeg.db").toStdString());
    leeg.Open();
    GedeeldeOpslag gedeeld(leeg);
    gedeeld.ZetRegel(school.Regel(), "lezer");
    for (int i = 0; i < 300 && !gedeeld.Bereikt(); ++i)
        QThread::msleep(100);
    const auto [server, bekendServer] = meet(gedeeld);
    std::printf(
        "  shared record       %lld answers: read and overview of 30 children %.0f ms (%d colours known)\n",
        rijen, server, bekendServer);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconden = argc > 1 ? std::atoi(argv[1]) : 60;
    const long long rijen = argc > 2 ? std::atoll(argv[2]) : 2000000;
    QTemporaryDir map;
    test::Schoolserver school;
    if (!school.Start()) {
        std::printf("the server could not be started: %s\n", qPrintable(school.Fout()));
        return 1;
    }
    if (seconden > 0) {
        std::printf("1. %d computers answering as fast as they can for %d s\n", Schrijvers, seconden);
        Schrijvers30(school, map.path(), seconden, false);
        Schrijvers30(school, map.path(), seconden, true);
        std::printf("2. a computer offline: 5,000 answers waiting\n");
        Week(school, map.path(), 35);
    }
    std::printf("3. the group's view of 30 children\n");
    Groep(school, map.path(), rijen);
    return 0;
}
