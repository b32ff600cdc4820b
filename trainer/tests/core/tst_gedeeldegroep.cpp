// A computer's group beside a school's: what is handed on of each change the adult makes, and
// the server's group taken over.
#include "fakes.h"
#include "gedeeldegroep.h"
#include "kinderen.h"

#include <QtTest>

using tintavo::GedeeldeGroep;
using tintavo::Kinderen;
using Stappen = std::vector<std::vector<std::string>>;

Q_DECLARE_METATYPE(Stappen)

class TestGedeeldeGroep : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void elkeWijzigingWordtDeStappenVoorDeServer_data();
    void elkeWijzigingWordtDeStappenVoorDeServer();
    void deGroepVanDeServerWordtOvergenomenZonderIetsTerugTeSturen();
};

void TestGedeeldeGroep::elkeWijzigingWordtDeStappenVoorDeServer_data()
{
    QTest::addColumn<std::function<void(Kinderen&)>>("doe");
    QTest::addColumn<Stappen>("stappen");
    QTest::newRow("nieuw kind") << std::function<void(Kinderen&)>([](Kinderen& k) { k.Voeg("Yara"); })
                                << Stappen{{"voeg", "Yara", "appel"}};
    QTest::newRow("groep ingelezen") << std::function<void(Kinderen&)>([](Kinderen& k) {
        k.VoegAlle({"Yara", "Ben"});
    }) << Stappen{{"voeg", "Yara", "appel"}, {"voeg", "Ben", "papegaai"}};
    // The record renames the child on the server itself, keeping its place and picture.
    QTest::newRow("hernoemd") << std::function<void(Kinderen&)>([](Kinderen& k) {
        k.Hernoem("Sam", "Samuel");
    }) << Stappen{};
    QTest::newRow("verwijderd") << std::function<void(Kinderen&)>([](Kinderen& k) { k.Verwijder("Sam"); })
                                << Stappen{{"verwijder", "Sam", ""}};
    QTest::newRow("ander plaatje") << std::function<void(Kinderen&)>([](Kinderen& k) {
        k.KiesPlaatje("Noor", "uil");
    }) << Stappen{{"plaatje", "Noor", "uil"}};
}

void TestGedeeldeGroep::elkeWijzigingWordtDeStappenVoorDeServer()
{
    QFETCH(std::function<void(Kinderen&)>, doe);
    QFETCH(Stappen, stappen);
    tintavo::test::FakeVoortgangkeuzes instellingen;
    instellingen.kinderen = {"Sam", "Noor"};
    instellingen.plaatjes = {{"Sam", "leeuw"}}; // Noor's is the rule's, not kept yet
    GedeeldeGroep groep(instellingen);
    Stappen gestuurd;
    groep.ZetZender([&](std::string s, std::string k, std::string w) { gestuurd.push_back({s, k, w}); });
    Kinderen kinderen(groep);
    doe(kinderen);
    QCOMPARE(gestuurd, stappen);
    // The settings keep the change as without a server.
    QCOMPARE(instellingen.kinderen, kinderen.Namen());

    // Without a sender nothing is handed on.
    gestuurd.clear();
    groep.ZetZender(nullptr);
    kinderen.Voeg("Later");
    QVERIFY(gestuurd.empty());
}

void TestGedeeldeGroep::deGroepVanDeServerWordtOvergenomenZonderIetsTerugTeSturen()
{
    tintavo::test::FakeVoortgangkeuzes instellingen;
    instellingen.kinderen = {"Sam"};
    GedeeldeGroep groep(instellingen);
    Stappen gestuurd;
    groep.ZetZender([&](std::string s, std::string k, std::string w) { gestuurd.push_back({s, k, w}); });
    groep.StuurAlles(); // this computer's children join the school's group
    QCOMPARE(gestuurd, (Stappen{{"voeg", "Sam", "leeuw"}}));

    gestuurd.clear();
    QVERIFY(groep.NeemOver({{"Noor", "uil"}, {"Sam", "boot"}}));
    QCOMPARE(instellingen.kinderen, (std::vector<std::string>{"Noor", "Sam"}));
    QCOMPARE(instellingen.plaatjes, (std::map<std::string, std::string>{{"Noor", "uil"}, {"Sam", "boot"}}));
    QVERIFY(gestuurd.empty());
    QVERIFY(!groep.NeemOver({{"Noor", "uil"}, {"Sam", "boot"}})); // the same: nothing changes
    QVERIFY(!groep.NeemOver({}));                                 // someone always plays
    QCOMPARE(instellingen.kinderen.size(), std::size_t{2});
    // A change after it is handed on against the group taken over.
    Kinderen(groep).Verwijder("Noor");
    QCOMPARE(gestuurd, (Stappen{{"verwijder", "Noor", ""}}));
}

QTEST_APPLESS_MAIN(TestGedeeldeGroep)
#include "tst_gedeeldegroep.moc"
