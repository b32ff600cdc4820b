// Start-up, STOP and the colour catalogue.
#include "opstelling.h"

#include <QSet>

using namespace tintavo;
using namespace tintavo::test;

// Drives the trainer through `Opstelling`, which joins it to a screen, a generator, and message
// and mail doubles that can be read afterwards. Tests build their own, so no state passes from one
// to the next; `catalogusKlopt` needs none, as it reads the fixed colour table.
class StartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eersteBeeld()
    {
        Opstelling o;
        QCOMPARE(o.t().Leerproces, Modus::Luisteren);
        QVERIFY(o.t().GeluidAan);
        QCOMPARE(o.t().VorigLeerproces, Modus::Geen);
        QCOMPARE(o.ZichtbareTegels().size(), 26);
        // The loop runs over tile numbers, which differ from colour numbers: tile 4 shows colour
        // 7. `KleurnummerVanTegel` has to translate before the fill is compared.
        for (int t = 1; t <= AantalKleuren; ++t) {
            const Tegel& tegel = o.s().Shape(t);
            QCOMPARE(tegel.vulling, KleurVan(KleurnummerVanTegel(t)).waarde);
            QCOMPARE(tegel.vorm, Vorm::Vierkant); // Leerproces was 0 while the board was built
            QCOMPARE(tegel.breedte, 65);
            QCOMPARE(tegel.penBreedte, 1);
            QVERIFY(!o.s().OK(t).zichtbaar);
        }
        QCOMPARE(o.s().titel1.tekst, std::string("Klik op een kleur en luister."));
        QVERIFY(o.s().titel1.zichtbaar);
        // The second title is shown but empty, so a colour's name can appear in it later without
        // the label being switched on.
        QVERIFY(o.s().titel2.zichtbaar && o.s().titel2.tekst.empty());
        QVERIFY(!o.s().kiesKnopZichtbaar && !o.s().goed.zichtbaar && !o.s().fout.zichtbaar);
        QVERIFY(!o.s().kleurenkeuzePaneelZichtbaar && !o.s().helpPanneelZichtbaar
                && !o.s().emailPaneelZichtbaar);
        QVERIFY(o.s().menuKnopGeluid.zichtbaar && !o.s().menuKnopGeenGeluid.zichtbaar);
        // The button of the current mode stands out by colour and by size, 12 points against 8, so
        // both are checked on an active and an inactive button.
        QCOMPARE(o.s().Knop(Modus::Luisteren).fontKleur, ActieveKnopKleur);
        QCOMPARE(o.s().Knop(Modus::Luisteren).fontPunten, 12);
        QCOMPARE(o.s().Knop(Modus::Aanwijzen).fontKleur, ZwartKleur);
        QCOMPARE(o.s().Knop(Modus::Aanwijzen).fontPunten, 8);
    }

    void thuisplaatsen_data()
    {
        // The rows take the ends of each home row. Places are 100 apart and eight tiles fill a
        // row, so tile 10 lies at 120 + 7 x 100 = 820 and tile 11 starts again at 120, one row
        // lower.
        QTest::addColumn<int>("tegel");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("boven");
        QTest::newRow("Shape1 wit") << 1 << 420 << 240;
        QTest::newRow("Shape2 zwart") << 2 << 520 << 240;
        QTest::newRow("Shape3 grijs") << 3 << 120 << 340;
        QTest::newRow("Shape10 oranje") << 10 << 820 << 340;
        QTest::newRow("Shape11 donker grijs") << 11 << 120 << 440;
        QTest::newRow("Shape18 donker oranje") << 18 << 820 << 440;
        QTest::newRow("Shape19 licht grijs") << 19 << 120 << 540;
        QTest::newRow("Shape26 licht oranje") << 26 << 820 << 540;
    }
    void thuisplaatsen()
    {
        QFETCH(int, tegel);
        QFETCH(int, links);
        QFETCH(int, boven);
        Opstelling o;
        QCOMPARE(o.s().Shape(tegel).links, links);
        QCOMPARE(o.s().Shape(tegel).boven, boven);
    }

    void tabellenNaActivatie()
    {
        Opstelling o;
        // Entry 0 means no colour, so real colours start at 1 and a number can be used as index
        // without subtracting.
        QCOMPARE(o.t().KleurTabel[0], GeenKleur);
        QSet<Kleur> gezien;
        for (int k = 1; k <= AantalKleuren; ++k) {
            QCOMPARE(o.t().KleurTabel[static_cast<std::size_t>(k)], KleurVan(k).waarde);
            gezien.insert(o.t().KleurTabel[static_cast<std::size_t>(k)]);
        }
        // A set drops repeats, so 26 members prove that no two colours share a value.
        QCOMPARE(gezien.size(), 26);
        QVERIFY(!gezien.contains(GeenKleur));
        // The order of the table is not the order of the enum: Vorm::Cirkel comes first but has
        // value 5, and Vorm::Rechthoek comes third with value 0. An index into the table can
        // therefore not be cast to a `Vorm`.
        const std::array<Vorm, 6> vormen{Vorm::Cirkel,           Vorm::Ellips,
                                         Vorm::Rechthoek,        Vorm::AfgerondeRechthoek,
                                         Vorm::AfgerondVierkant, Vorm::Vierkant};
        QVERIFY(o.t().VormTabel == vormen);
        QCOMPARE(static_cast<int>(Vorm::Cirkel), 5);
        QCOMPARE(static_cast<int>(Vorm::Rechthoek), 0);
    }

    void zestigPlaatsenUitEenZaad()
    {
        // The places come from the generator's first 120 draws, X before Y, row by row.
        MersenneToeval ref;
        // The same seed as the trainer's generator, so each draw below repeats one the trainer
        // made while it started.
        ref.Zaai(777);
        Opstelling o(777);
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 10; ++c) {
                // Places are numbered from 1: row 1, column 1 gives 1, and row 6, column 10 gives
                // 60.
                const Positie& p = o.t().Posities[static_cast<std::size_t>(10 * (r - 1) + c)];
                // X and Y are drawn in separate statements, which fixes their order. `Random(15)`
                // gives 0 to 14, so in column 1 X lies between 105 - 14 = 91 and 105.
                QCOMPARE(p.X, 85 * c + 20 - ref.Random(15));
                QCOMPARE(p.Y, 85 * r + 85 - ref.Random(15));
                QVERIFY(p.X >= 85 * c + 6 && p.X <= 85 * c + 20);
                QVERIFY(p.Y >= 85 * r + 71 && p.Y <= 85 * r + 85);
                QVERIFY(!p.Bezet);
            }
        }
        // Exactly 120 draws were made: the next one is the 121st of the same sequence.
        QCOMPARE(o.toeval->Random(1000), ref.Random(1000));
    }

    void activatieMaarEenKeer()
    {
        Opstelling o;
        // Mode and sound are both moved away from their starting values, so a second full
        // activation would show by setting them back.
        o.trainer.MenuKnopAanwijzenClick();
        o.trainer.MenuKnopGeluidClick();
        // A copy, taken before the second activation, to compare with afterwards; drawing the
        // places anew would move them.
        const auto plaatsen = o.t().Posities;
        o.trainer.FormActivate(); // the window comes back from a message box or another program
        QCOMPARE(o.t().Leerproces, Modus::Aanwijzen);
        QVERIFY(!o.t().GeluidAan);
        QVERIFY(o.s().kiesKnopZichtbaar);
        for (std::size_t i = 1; i <= 60; ++i)
            QCOMPARE(o.t().Posities[i].X, plaatsen[i].X);
    }

    void stopInElkeToestand_data()
    {
        QTest::addColumn<int>("toestand");
        // The names stand in the order of the cases in the test below, and the index is all that
        // links them. State 0 falls to the default there, since the trainer already starts in
        // listening mode.
        for (int i = 0; i < 7; ++i)
            QTest::newRow(std::array{"luisteren", "aanwijzen", "oefening 1", "oefening 2", "help open",
                                     "opties open", "contact open"}[static_cast<std::size_t>(i)])
                << i;
    }
    void stopInElkeToestand()
    {
        QFETCH(int, toestand);
        Opstelling o;
        switch (toestand) {
        case 1:
            o.trainer.MenuKnopAanwijzenClick();
            break;
        case 2:
            o.trainer.MenuKnopOefening1Click();
            break;
        case 3:
            o.trainer.MenuKnopOefening2Click();
            break;
        case 4:
            o.trainer.HelpClick();
            break;
        case 5:
            o.trainer.MenuKnopKleurenClick();
            break;
        case 6:
            o.trainer.Image1Click();
            break;
        default:
            break;
        }
        o.trainer.BitBtn1Click();
        // Closing is only asked for through this flag. No message box and no mail may come with
        // it, whichever panel was open.
        QVERIFY(o.s().afsluiten);
        QVERIFY(o.melding.getoond.empty());
        QVERIFY(o.post.verzonden.empty());
    }

    void wisHelpVerbergtBeidePanelen()
    {
        Opstelling o;
        o.trainer.MenuKnopKleurenClick();
        QVERIFY(o.s().kleurenkeuzePaneelZichtbaar);
        o.trainer.WisHelp();
        QVERIFY(!o.s().kleurenkeuzePaneelZichtbaar && !o.s().helpPanneelZichtbaar);
        // Clearing with nothing open must leave the panels hidden, not toggle them back.
        o.trainer.WisHelp();
        QVERIFY(!o.s().kleurenkeuzePaneelZichtbaar && !o.s().helpPanneelZichtbaar);
    }

    // --- the catalogue ---

    void zetSterKleur_data()
    {
        QTest::addColumn<uint>("kleur");
        QTest::addColumn<uint>("vooraf");
        QTest::addColumn<uint>("ster");
        // In the rows where the star changes, the value beforehand is the opposite of the one
        // expected, so a call that did nothing would fail.
        QTest::newRow("wit -> zwart") << 0xFFFFFFu << 0xFFFFFFu << 0x000000u;
        QTest::newRow("zwart -> wit") << 0x000000u << 0x000000u << 0xFFFFFFu;
        QTest::newRow("oranje -> zwart") << 0x0166FAu << 0xFFFFFFu << 0x000000u;
        QTest::newRow("donker oranje -> wit") << 0x0146D6u << 0x000000u << 0xFFFFFFu;
        QTest::newRow("grijs -> wit") << 0x808080u << 0x000000u << 0xFFFFFFu;
        QTest::newRow("donker geel -> zwart") << 0x00DFDFu << 0xFFFFFFu << 0x000000u;
        // Values outside the catalogue leave the star as it was. Trying white and black beforehand
        // shows that it is kept and not set to a fixed colour.
        QTest::newRow("GeenKleur keeps white") << 0xFFFFF1u << 0xFFFFFFu << 0xFFFFFFu;
        QTest::newRow("GeenKleur keeps black") << 0xFFFFF1u << 0x000000u << 0x000000u;
        QTest::newRow("other value keeps") << 0x123456u << 0xFFFFFFu << 0xFFFFFFu;
    }
    void zetSterKleur()
    {
        QFETCH(uint, kleur);
        QFETCH(uint, vooraf);
        QFETCH(uint, ster);
        Opstelling o;
        // The star is brought to its starting value through the function itself: black gives a
        // white star and white a black one, so the opposite of `vooraf` is passed.
        o.trainer.ZetSterKleur(vooraf == 0xFFFFFFu ? 0x000000u : 0xFFFFFFu); // Zwart/Wit entries
        QCOMPARE(o.t().SterKleur, static_cast<Kleur>(vooraf));
        o.trainer.ZetSterKleur(kleur);
        QCOMPARE(o.t().SterKleur, static_cast<Kleur>(ster));
    }

    void catalogusKlopt()
    {
        int wit = 0;
        QSet<int> tegels;
        for (int k = 1; k <= AantalKleuren; ++k) {
            const KleurInfo& c = KleurVan(k);
            QCOMPARE(c.nummer, k);
            QCOMPARE(KleurnummerVanWaarde(c.waarde), k);
            QCOMPARE(KleurnummerVanTegel(ThuisTegel(k)), k);
            // The sound file's name is the colour's name without spaces, so renaming a colour also
            // means renaming its file.
            QString wav =
                QString::fromUtf8(c.naam.data(), static_cast<int>(c.naam.size())).remove(QLatin1Char(' '))
                + QStringLiteral(".wav");
            QCOMPARE(QString::fromUtf8(c.wav.data(), static_cast<int>(c.wav.size())), wav);
            QVERIFY(c.waarde != GeenKleur);
            wit += c.sterKleur == WitKleur;
            tegels.insert(c.thuisTegel);
            const int f = static_cast<int>(c.familie) - 1; // 1 Grijs .. 8 Oranje
            // Black and white have no shades, so the formulas start at colour 3. Each family then
            // takes three numbers, dark, plain and light: family 1 has 3, 4 and 5, and family 8
            // ends at 26.
            if (k > 2) {
                const int verwacht = c.tint == Tint::Donker   ? 3 * f
                                     : c.tint == Tint::Gewoon ? 3 * f + 1
                                                              : 3 * f + 2;
                QCOMPARE(k, verwacht);
                // On the board the plain shades come first, while in the numbering the dark ones
                // do. Light grey is colour 3 x 1 + 2 = 5 but sits on tile 2 + 1 + 8 x 2 = 19.
                const int rij = c.tint == Tint::Gewoon ? 0 : c.tint == Tint::Donker ? 1 : 2;
                QCOMPARE(c.thuisTegel, 2 + f + 8 * rij);
            }
        }
        QCOMPARE(wit, 14);
        QCOMPARE(tegels.size(), 26);
        QCOMPARE(KleurnummerVanWaarde(GeenKleur), 0);
        // Blue comes first in the value: F2 is blue, 57 green and 31 red. Reading it as RRGGBB
        // would swap red and blue.
        QCOMPARE(KleurVan(13).waarde, Kleur{0xF25731}); // blue: 0x00BBGGRR
        QCOMPARE(KleurnummerVanTegel(4), 7);
        QCOMPARE(KleurnummerVanTegel(19), 5);
    }
};

QTEST_GUILESS_MAIN(StartTest)
#include "tst_start.moc"
