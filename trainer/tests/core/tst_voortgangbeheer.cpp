// What the adult's view does, without a window, against a record and settings in memory: the
// children and who plays, the two switches, forgetting, and what the view is given to show.
#include "fakes.h"
#include "voortgangbeheer.h"

#include <QStringList>
#include <QTest>

#include <memory>
#include <optional>

using namespace tintavo;
using namespace tintavo::test;

namespace {

// "Noor Daan" as names.
std::vector<std::string> Namen(const QString& namen)
{
    std::vector<std::string> uit;
    for (const QString& naam : namen.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        uit.push_back(naam.toStdString());
    return uit;
}

QString Tekst(const std::vector<std::string>& namen)
{
    QStringList uit;
    for (const std::string& naam : namen)
        uit << QString::fromStdString(naam);
    return uit.join(QLatin1Char(' '));
}

// The view's work over a record and settings in memory, with `kinderen` in the settings and
// the first of them playing, as the window starts it.
struct Opstelling {
    FakeVoortgang voortgang;
    FakeVoortgangkeuzes keuzes;
    VoortgangAntwoorden antwoorden{voortgang, keuzes};
    Voortgangbeheer beheer{voortgang, antwoorden, keuzes};

    explicit Opstelling(const QString& kinderen)
    {
        keuzes.kinderen = Namen(kinderen);
        beheer.LaatSpelen(beheer.Namen().front());
    }
    void Rij(const std::string& kind, const char* gevraagd, const char* gekozen)
    {
        voortgang.Schrijf({0,
                           "2026-12-14T09:00:00.000Z",
                           kind,
                           "Aanwijzen",
                           gevraagd,
                           gekozen,
                           std::string(gevraagd) == gekozen,
                           {}});
    }
    QString Kinderen() const { return Tekst(keuzes.kinderen); }
    int Rijen(const std::string& kind) const
    {
        return static_cast<int>(std::count_if(voortgang.rijen.begin(), voortgang.rijen.end(),
                                              [&kind](const AntwoordRij& r) { return r.kind == kind; }));
    }
};

} // namespace

Q_DECLARE_METATYPE(tintavo::Voortgangbeheer::Verwijderd)

class VoortgangbeheerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A first child is there before the adult names one; a new name is checked by the rule and
    // kept after the others.
    void nieuwKind()
    {
        Opstelling o("");
        QCOMPARE(Tekst(o.beheer.Namen()), QStringLiteral("Kind"));
        QCOMPARE(o.beheer.Speler(), std::string("Kind"));
        QCOMPARE(o.beheer.Voeg("  Noor "), std::optional<std::string>("Noor"));
        QCOMPARE(o.Kinderen(), QStringLiteral("Kind Noor"));
        QCOMPARE(o.beheer.Voeg("NOOR"), std::nullopt);
        QCOMPARE(o.beheer.Voeg(" "), std::nullopt);
        QCOMPARE(o.Kinderen(), QStringLiteral("Kind Noor"));
        // A group is whole on "Wie speelt er?": the thirty-first child is not added.
        for (int i = 3; i <= 30; ++i)
            QVERIFY(o.beheer.Voeg("Kind " + std::to_string(i)));
        QCOMPARE(o.beheer.Namen().size(), std::size_t(30));
        QCOMPARE(o.beheer.Voeg("Sem"), std::nullopt);
        QCOMPARE(o.beheer.Namen().size(), std::size_t(30));
    }

    // A renamed child keeps its place, its answers and, when it plays, its turn.
    void hernoemen()
    {
        Opstelling o("Noor Daan");
        o.Rij("Noor", "Rood", "Rood");
        o.Rij("Daan", "Wit", "Zwart");
        QCOMPARE(o.beheer.Hernoem("Noor", " Noortje"), std::optional<std::string>("Noortje"));
        QCOMPARE(o.Kinderen(), QStringLiteral("Noortje Daan"));
        QCOMPARE(o.Rijen("Noortje"), 1);
        QCOMPARE(o.Rijen("Noor"), 0);
        QCOMPARE(o.beheer.Speler(), std::string("Noortje"));
        o.antwoorden.Beantwoord({Modus::Aanwijzen, 7, 7, true});
        QCOMPARE(o.Rijen("Noortje"), 2);

        // Taken, whatever its capitals: nothing changes.
        QCOMPARE(o.beheer.Hernoem("Daan", "noortje"), std::nullopt);
        QCOMPARE(o.Kinderen(), QStringLiteral("Noortje Daan"));
        QCOMPARE(o.Rijen("Daan"), 1);
        // Another child renamed: who plays stays.
        QCOMPARE(o.beheer.Hernoem("Daan", "Daan Jr"), std::optional<std::string>("Daan Jr"));
        QCOMPARE(o.beheer.Speler(), std::string("Noortje"));
    }

    void verwijderen_data()
    {
        QTest::addColumn<QString>("kinderen"); // the first plays
        QTest::addColumn<QString>("weg");
        QTest::addColumn<Voortgangbeheer::Verwijderd>("uitkomst");
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("speler");
        QTest::newRow("another child") << "Noor Daan Mila"
                                       << "Daan" << Voortgangbeheer::Verwijderd::Ja << "Noor Mila"
                                       << "Noor";
        QTest::newRow("the one who plays: the first plays now")
            << "Noor Daan Mila"
            << "Noor" << Voortgangbeheer::Verwijderd::AnderSpeelt << "Daan Mila"
            << "Daan";
        QTest::newRow("the last one stays") << "Noor"
                                            << "Noor" << Voortgangbeheer::Verwijderd::Niet << "Noor"
                                            << "Noor";
        QTest::newRow("a name no child has") << "Noor Daan"
                                             << "noor" << Voortgangbeheer::Verwijderd::Niet << "Noor Daan"
                                             << "Noor";
    }

    // A removed child's answers go with it; a child that stays keeps them.
    void verwijderen()
    {
        QFETCH(QString, kinderen);
        QFETCH(QString, weg);
        QFETCH(Voortgangbeheer::Verwijderd, uitkomst);
        QFETCH(QString, over);
        QFETCH(QString, speler);
        Opstelling o(kinderen);
        for (const std::string& kind : Namen(kinderen))
            o.Rij(kind, "Rood", "Rood");
        QCOMPARE(o.beheer.Verwijder(weg.toStdString()), uitkomst);
        QCOMPARE(o.Kinderen(), over);
        QCOMPARE(QString::fromStdString(o.beheer.Speler()), speler);
        const bool verwijderd = uitkomst != Voortgangbeheer::Verwijderd::Niet;
        for (const std::string& kind : Namen(kinderen))
            QCOMPARE(o.Rijen(kind), verwijderd && kind == weg.toStdString() ? 0 : 1);
    }

    // "Alles vergeten" takes every answer of that child alone, and the colours it missed no
    // longer come back more often.
    void vergeten()
    {
        Opstelling o("Noor Daan");
        o.beheer.ZetMoeilijkVaker(true);
        o.Rij("Noor", "Rood", "Donker rood");
        o.Rij("Daan", "Rood", "Donker rood");
        o.antwoorden.Laad();
        QCOMPARE((*o.antwoorden.Gewichten())[7], 24); // missed: three times the base of 4, in halves
        o.beheer.Vergeet("Daan");
        QCOMPARE(o.Rijen("Daan"), 0);
        QCOMPARE((*o.antwoorden.Gewichten())[7], 24);
        o.beheer.Vergeet("Noor");
        QCOMPARE(o.Rijen("Noor"), 0);
        QCOMPARE((*o.antwoorden.Gewichten())[7], 8);
    }

    // The switches are the settings' alone: what the view sets is what the answers obey.
    void schakelaars()
    {
        Opstelling o("");
        QVERIFY(o.beheer.Bijhouden());
        QVERIFY(!o.beheer.MoeilijkVaker());
        QVERIFY(!o.antwoorden.Gewichten());
        o.beheer.ZetBijhouden(false);
        o.beheer.ZetMoeilijkVaker(true);
        QVERIFY(!o.keuzes.bijhouden);
        QVERIFY(o.keuzes.moeilijkVaker);
        o.antwoorden.Beantwoord({Modus::Aanwijzen, 7, 6, false});
        QCOMPARE(o.Rijen("Kind"), 0);
        QVERIFY(o.antwoorden.Gewichten());
        o.keuzes.bijhouden = true; // set elsewhere, the next answer is kept
        o.antwoorden.Beantwoord({Modus::Aanwijzen, 7, 6, false});
        QCOMPARE(o.Rijen("Kind"), 1);
    }

    // What the view is given: the overview of the chosen child, the export, the record's word.
    void watDeWeergaveKrijgt()
    {
        Opstelling o("Noor Daan");
        o.Rij("Noor", "Rood", "Rood");
        o.Rij("Noor", "Paars", "Donker blauw");
        o.Rij("Daan", "Wit", "Zwart");
        Overzicht overzicht;
        o.beheer.LeesOverzicht("Noor", {1, 7, 22}, "2026-12-10T00:00:00.000Z",
                               [&overzicht](Overzicht gelezen) { overzicht = std::move(gelezen); });
        QCOMPARE(overzicht.antwoorden, 2);
        QCOMPARE(overzicht.kleuren.size(), std::size_t{3});
        QCOMPARE(overzicht.kleuren[1].goed7, 1);
        QCOMPARE(overzicht.kleuren[2].gevraagd, 1);
        QCOMPARE(overzicht.kleuren[0].kennis, Kennis::NietGevraagd);
        QCOMPARE(overzicht.verwisselingen.size(), std::size_t{1});
        std::string csv;
        o.beheer.Csv("Daan", [&csv](std::string tekst) { csv = std::move(tekst); });
        QCOMPARE(QString::fromStdString(csv),
                 QStringLiteral("id,tijd,kind,modus,gevraagd,gekozen,goed\n"
                                "3,2026-12-14T09:00:00.000Z,Daan,Aanwijzen,Wit,Zwart,0\n"));
        QCOMPARE(o.beheer.Melding(), std::string());
        o.voortgang.stand = {false, "De antwoorden worden niet bewaard."};
        QCOMPARE(o.beheer.Melding(), std::string("De antwoorden worden niet bewaard."));
    }

    // A record slow to read: the ask returns at once, and the overview that comes later holds
    // what was asked before it and nothing given after.
    void hetOverzichtKomtAlsDeRijenGelezenZijn()
    {
        Opstelling o("Noor");
        o.voortgang.ophouden = true;
        o.Rij("Noor", "Rood", "Rood");
        std::optional<Overzicht> overzicht;
        o.beheer.LeesOverzicht("Noor", {7}, "2026-12-10T00:00:00.000Z",
                               [&overzicht](Overzicht gelezen) { overzicht = std::move(gelezen); });
        QVERIFY(!overzicht);
        o.Rij("Noor", "Rood", "Donker rood");
        o.voortgang.LaatLezen();
        QVERIFY(overzicht);
        QCOMPARE(overzicht->antwoorden, 1);
        QCOMPARE(overzicht->kleuren[0].goed, 1);
    }

    // A list read in is added all at once after the children there are, each name by the rule;
    // a list that would make the group too large adds nothing.
    void eenGroepKomtErInEens_data()
    {
        QTest::addColumn<QString>("kinderen");
        QTest::addColumn<QString>("lijst");
        QTest::addColumn<QString>("erbij");
        QTest::addColumn<QString>("daarna");
        QString negenentwintig;
        for (int i = 1; i <= 29; ++i)
            negenentwintig += QStringLiteral("K%1 ").arg(i);
        QTest::newRow("new names after the others") << "Noor"
                                                    << "Daan Sem"
                                                    << "Daan Sem"
                                                    << "Noor Daan Sem";
        QTest::newRow("a name already there, or twice, is not added again") << "Noor"
                                                                            << "noor Daan DAAN"
                                                                            << "Daan"
                                                                            << "Noor Daan";
        QTest::newRow("30 in all fit")
            << "Noor" << negenentwintig << negenentwintig.trimmed() << "Noor " + negenentwintig.trimmed();
        QTest::newRow("31 do not, and none is added") << "Noor Daan" << negenentwintig << ""
                                                      << "Noor Daan";
    }
    void eenGroepKomtErInEens()
    {
        QFETCH(QString, kinderen);
        QFETCH(QString, lijst);
        QFETCH(QString, erbij);
        QFETCH(QString, daarna);
        Opstelling o(kinderen);
        QCOMPARE(Tekst(o.beheer.VoegGroep(Namen(lijst))), erbij);
        QCOMPARE(o.Kinderen(), daarna);
        QCOMPARE(o.beheer.Speler(), std::string("Noor"));
    }

    // The group's view: every child in the order of the children, each with the overview its
    // own view shows, given when the record has read them, and not before.
    void deGroepKomtAlsDeRijenGelezenZijn()
    {
        Opstelling o("Noor Daan Sem");
        o.voortgang.ophouden = true;
        for (int i = 0; i < 3; ++i)
            o.Rij("Daan", "Rood", "Rood");
        o.Rij("Noor", "Paars", "Donker blauw");
        o.voortgang.Schrijf({0, "2026-12-01T09:00:00.000Z", "Noor", "Aanwijzen", "Wit", "Wit", true, {}});
        o.Rij("Weg", "Rood", "Rood"); // no child of the group
        std::optional<std::vector<Groepsrij>> groep;
        o.beheer.LeesGroep({1, 7, 22}, "2026-12-10T00:00:00.000Z",
                           [&groep](std::vector<Groepsrij> gelezen) { groep = std::move(gelezen); });
        QVERIFY(!groep);
        o.voortgang.LaatLezen();
        QVERIFY(groep);
        QCOMPARE(groep->size(), std::size_t{3});
        QCOMPARE((*groep)[0].kind, std::string("Noor"));
        QCOMPARE((*groep)[0].overzicht.antwoorden, 2);
        QCOMPARE((*groep)[0].overzicht.antwoorden7, 1);
        QCOMPARE((*groep)[0].overzicht.kleuren[0].kennis, Kennis::Onzeker);
        QCOMPARE((*groep)[0].overzicht.kleuren[2].kennis, Kennis::Onzeker);
        QCOMPARE((*groep)[1].kind, std::string("Daan"));
        QCOMPARE((*groep)[1].overzicht.kleuren[1].kennis, Kennis::Bekend);
        QCOMPARE((*groep)[1].overzicht.Bekend(), 1);
        QCOMPARE((*groep)[2].overzicht.antwoorden, 0);
        QCOMPARE((*groep)[2].overzicht.kleuren.size(), std::size_t{3});
    }
};

QTEST_GUILESS_MAIN(VoortgangbeheerTest)
#include "tst_voortgangbeheer.moc"
