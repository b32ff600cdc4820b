// The children's pictures: a catalogue whose pictures a child tells apart, and the rule that
// gives each child one of its own, kept through a new name and freed when the child goes.
#include "fakes.h"
#include "kinderen.h"
#include "plaatjes.h"
#include "tekens.h"

#include <QStringList>
#include <QTest>

#include <set>

using namespace tintavo;
using namespace tintavo::test;

namespace {

// "Noor=leeuw|Daan=boot" as a map.
Plaatjesverdeling Verdeling(const QString& tekst)
{
    // Every entry of `tekst` must hold an "=", because both halves are read without a look at
    // their number. An empty text gives an empty map, and a name written twice keeps its last
    // picture.
    Plaatjesverdeling verdeling;
    for (const QString& paar : tekst.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList delen = paar.split(QLatin1Char('='));
        verdeling[delen[0].toStdString()] = delen[1].toStdString();
    }
    return verdeling;
}

// The same map written back in the order of `namen`, so a failure reads like the table.
QString Tekst(const Plaatjesverdeling& verdeling, const std::vector<std::string>& namen)
{
    // Names without a picture are passed over, so a child left without one shows as a gap in the
    // text and not as an empty value.
    QStringList delen;
    for (const std::string& naam : namen)
        if (const auto plek = verdeling.find(naam); plek != verdeling.end())
            delen << QString::fromStdString(naam + "=" + plek->second);
    // Fewer parts than map entries means that some entry belongs to a name outside `namen`. With
    // Noor and Oud in the map and only Noor asked for, one part stands against two entries and the
    // remark is added, which makes the comparison fail instead of hiding Oud.
    if (delen.size() != static_cast<qsizetype>(verdeling.size()))
        delen << QStringLiteral("(and pictures of children who are not there)");
    return delen.join(QLatin1Char('|'));
}

} // namespace

// Checks the rule at two levels: through `Kinderen`, working on fake settings that the test can
// read back, and through the free function `VerdeelPlaatjes`, which needs no settings at all. The
// table test feeds short texts to the helpers above, so one row describes the settings at the
// start, the acts and the outcome.
class PlaatjesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // At least 40, each one character on its own with a Dutch name, no key or emoji twice.
    void elkPlaatjeIsEenTekenMetEenEigenSleutelEnNaam()
    {
        QVERIFY(AllePlaatjes.size() >= 40);
        // The sets hold views into the catalogue's own text, so nothing is copied and a repeat is
        // found by content, not by address.
        std::set<std::string_view> sleutels;
        std::set<std::string_view> emoji;
        std::set<std::string_view> namen;
        for (const Kindplaatje& p : AllePlaatjes) {
            const QString wat = QString::fromUtf8(p.sleutel.data(), static_cast<qsizetype>(p.sleutel.size()));
            QVERIFY2(!p.sleutel.empty() && !p.naam.empty(), qPrintable(wat));
            // Counted in characters after `Tekens`, not in bytes: one emoji takes several bytes in
            // UTF-8, so the size of the view would say nothing here.
            QVERIFY2(AantalTekens(Tekens(p.emoji)) == 1, qPrintable(wat));
            // `insert` gives false in `second` when the value was already there, so the message
            // names the later of two equal entries.
            QVERIFY2(sleutels.insert(p.sleutel).second, qPrintable(wat));
            QVERIFY2(emoji.insert(p.emoji).second, qPrintable(wat));
            QVERIFY2(namen.insert(p.naam).second, qPrintable(wat));
            // Addresses are compared: the lookup has to return the catalogue's own entry, not
            // merely one with the same content.
            QCOMPARE(PlaatjeVan(p.sleutel), &p);
        }
        // An unknown key gives a null pointer, so callers must test for it. The table below uses
        // this same key as one that no picture has.
        QCOMPARE(PlaatjeVan("draak"), nullptr);
    }

    // kinderen: the names the settings keep, "|" between them; bewaard: the pictures they keep.
    // stappen, one after the other: "+Sem" adds a child, "-Noor" removes one, "Noor>Nora"
    // renames one, "Noor=giraf" chooses a picture for one ("!" after a step: it is refused).
    // verwacht: each child's picture afterwards, in the children's order.
    void elkKindEenEigenPlaatje_data()
    {
        QTest::addColumn<QString>("kinderen");
        QTest::addColumn<QString>("bewaard");
        QTest::addColumn<QString>("stappen");
        QTest::addColumn<QString>("verwacht");
        // No names and no pictures are kept, yet one child called "Kind" comes out, already with
        // the first picture of the catalogue.
        QTest::newRow("the first child on a fresh computer") << ""
                                                             << ""
                                                             << ""
                                                             << "Kind=leeuw";
        // These three pictures open the catalogue in this order, and the other rows lean on that:
        // leeuw is taken, so Daan gets boot and then Sem gets appel.
        QTest::newRow("a new child gets the first free picture") << "Noor"
                                                                 << "Noor=leeuw"
                                                                 << "+Daan +Sem"
                                                                 << "Noor=leeuw|Daan=boot|Sem=appel";
        QTest::newRow("first free in catalogue order, not after the last one given")
            << "Noor"
            << "Noor=boot"
            << "+Daan"
            << "Noor=boot|Daan=leeuw";
        QTest::newRow("a renamed child keeps its picture") << "Noor|Daan"
                                                           << "Noor=giraf|Daan=boot"
                                                           << "Noor>Nora"
                                                           << "Nora=giraf|Daan=boot";
        // The new name differs from the old one in capitals alone, so it must not be refused as a
        // name already in use. Sem then gets appel, since leeuw and boot are both still taken.
        QTest::newRow("a new name in other capitals keeps it too") << "Noor|Daan"
                                                                   << "Noor=boot|Daan=leeuw"
                                                                   << "Noor>NOOR +Sem"
                                                                   << "NOOR=boot|Daan=leeuw|Sem=appel";
        QTest::newRow("a removed child's picture is free again") << "Noor|Daan"
                                                                 << "Noor=leeuw|Daan=boot"
                                                                 << "-Noor +Sem"
                                                                 << "Daan=boot|Sem=leeuw";
        // Kept pictures go before free ones, whatever the order of the children. Noor is first in
        // line but has nothing kept, and leeuw is Daan's, so Noor gets boot and Sem appel. Handing
        // out in a single pass would give leeuw to Noor.
        QTest::newRow("children named before get the first free ones, in order")
            << "Noor|Daan|Sem"
            << "Daan=leeuw"
            << ""
            << "Noor=boot|Daan=leeuw|Sem=appel";
        QTest::newRow("a key no picture has is replaced") << "Noor"
                                                          << "Noor=draak"
                                                          << ""
                                                          << "Noor=leeuw";
        QTest::newRow("one picture kept for two: the first child keeps it") << "Noor|Daan"
                                                                            << "Noor=boot|Daan=boot"
                                                                            << ""
                                                                            << "Noor=boot|Daan=leeuw";
        // Oud is not among the children, so its entry has to vanish as well as free its picture:
        // an entry left behind would bring the remark of `Tekst` into the outcome.
        QTest::newRow("a picture kept for a child no longer there is free") << "Noor"
                                                                            << "Oud=leeuw|Noor=boot"
                                                                            << "+Sem"
                                                                            << "Noor=boot|Sem=leeuw";
        QTest::newRow("a free picture can be chosen, and its old one is free")
            << "Noor|Daan"
            << "Noor=leeuw|Daan=boot"
            << "Noor=giraf +Sem"
            << "Noor=giraf|Daan=boot|Sem=leeuw";
        // A refused choice changes nothing for either child: there is no swap, and Noor does not
        // lose leeuw by asking.
        QTest::newRow("another child's picture cannot be chosen") << "Noor|Daan"
                                                                  << "Noor=leeuw|Daan=boot"
                                                                  << "Noor=boot!"
                                                                  << "Noor=leeuw|Daan=boot";
        QTest::newRow("a picture there is not cannot be chosen") << "Noor|Daan"
                                                                 << "Noor=leeuw|Daan=boot"
                                                                 << "Noor=draak!"
                                                                 << "Noor=leeuw|Daan=boot";
        QTest::newRow("no picture for a child there is not") << "Noor"
                                                             << "Noor=leeuw"
                                                             << "Mila=giraf!"
                                                             << "Noor=leeuw";
    }

    void elkKindEenEigenPlaatje()
    {
        QFETCH(QString, kinderen);
        QFETCH(QString, bewaard);
        QFETCH(QString, stappen);
        QFETCH(QString, verwacht);
        FakeVoortgangkeuzes keuzes;
        for (const QString& naam : kinderen.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            keuzes.kinderen.push_back(naam.toStdString());
        // Names and pictures are both in place before `Kinderen` is built on these settings, so it
        // starts from what the row says was kept.
        keuzes.plaatjes = Verdeling(bewaard);
        Kinderen k(keuzes);
        // Taken by value, because the mark of a refusal is cut off the step before it is read.
        for (QString stap : stappen.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool geweigerd = stap.endsWith(QLatin1Char('!'));
            if (geweigerd)
                stap.chop(1);
            // Stays false for a step that fits none of the four forms, so a slip in a row without
            // "!" fails at the check below.
            bool gedaan = false;
            if (stap.startsWith(QLatin1Char('+')))
                gedaan = k.Voeg(stap.mid(1).toStdString());
            else if (stap.startsWith(QLatin1Char('-')))
                gedaan = k.Verwijder(stap.mid(1).toStdString());
            else if (const auto delen = stap.split(QLatin1Char('>')); delen.size() == 2)
                gedaan = k.Hernoem(delen[0].toStdString(), delen[1].toStdString());
            else if (const auto keus = stap.split(QLatin1Char('=')); keus.size() == 2)
                gedaan = k.KiesPlaatje(keus[0].toStdString(), keus[1].toStdString());
            // The step must succeed exactly when it carries no "!". "Noor=boot!" is cut to
            // "Noor=boot", `KiesPlaatje` has to return false, and false differs from true.
            QVERIFY2(gedaan != geweigerd, qPrintable(stap));
            // After every step that changes something the settings keep what the children have.
            if (gedaan)
                QCOMPARE(Tekst(keuzes.plaatjes, k.Namen()), Tekst(k.Plaatjes(), k.Namen()));
        }
        QCOMPARE(Tekst(k.Plaatjes(), k.Namen()), verwacht);
        const auto vrij = k.VrijePlaatjes();
        // Free and given pictures together make up the whole catalogue. A picture given twice, or
        // one both given and listed as free, would break the sum.
        QCOMPARE(vrij.size() + k.Plaatjes().size(), AllePlaatjes.size());
    }

    // More children than pictures: each picture once, and the children left over have none.
    void meerKinderenDanPlaatjes()
    {
        std::vector<std::string> namen;
        // Two more names than pictures, so the last two children must come away empty-handed.
        for (std::size_t i = 0; i < AllePlaatjes.size() + 2; ++i)
            namen.push_back("Kind " + std::to_string(i + 1));
        // Nothing is kept beforehand, so the outcome depends on the order of the names and of the
        // catalogue alone.
        const Plaatjesverdeling verdeling = VerdeelPlaatjes(namen, {});
        // The children left over have no entry at all, rather than an entry with an empty key;
        // otherwise the map would be two larger.
        QCOMPARE(verdeling.size(), AllePlaatjes.size());
        for (std::size_t i = 0; i < AllePlaatjes.size(); ++i)
            QCOMPARE(verdeling.at(namen[i]), std::string(AllePlaatjes[i].sleutel));
        QVERIFY(VrijePlaatjes(verdeling).empty());
    }

    // Kept from before: read once, kept at once, so they stay as they are when a child is added.
    void bewaarPlaatjesHoudtWatGegevenIs()
    {
        FakeVoortgangkeuzes keuzes;
        keuzes.kinderen = {"Noor", "Daan"};
        Kinderen k(keuzes);
        // The settings begin with names but no pictures, and no child is added, removed or renamed
        // here, so this call is what has to bring the pictures into them.
        k.BewaarPlaatjes();
        QCOMPARE(keuzes.plaatjes, Verdeling(QStringLiteral("Noor=leeuw|Daan=boot")));
    }
};

// No widgets or windows are used, so a core application without a GUI is enough. The moc output is
// included below because the class with `Q_OBJECT` lives in a .cpp file.
QTEST_GUILESS_MAIN(PlaatjesTest)
#include "tst_plaatjes.moc"
