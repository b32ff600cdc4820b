// Help pages and the contact panel with its two mails.
#include "helpteksten.h"
#include "opstelling.h"

using namespace tintavo;
using namespace tintavo::test;

namespace {
const std::string VerzendFout = "Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)";
}

// QTest runs a slot once for each row of the slot with the same name plus "_data", so the two
// names must change together.
class HelpContactTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpPaginaPerModus_data()
    {
        // A page is recognised by its first line and its number of lines. When a help text gains
        // or loses a line, the number in its row changes with it.
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("optiesOpen");
        QTest::addColumn<QString>("eersteRegel");
        QTest::addColumn<int>("regels");
        QTest::newRow("listen: the general page") << 1 << false << "Tintavo" << 22;
        QTest::newRow("point") << 2 << false << "Aanwijzen" << 19;
        QTest::newRow("exercise 1") << 3 << false << "Oefening 1" << 16;
        QTest::newRow("exercise 2") << 4 << false << "Oefening 2" << 16;
        // Only listen and point have a row with the options open: the exercises lock the button
        // that opens them.
        QTest::newRow("options open in listen") << 1 << true << "Opties kleuren." << 23;
        QTest::newRow("options open in point") << 2 << true << "Opties kleuren." << 23;
    }
    void helpPaginaPerModus()
    {
        QFETCH(int, modus);
        QFETCH(bool, optiesOpen);
        QFETCH(QString, eersteRegel);
        QFETCH(int, regels);
        Opstelling o;
        // Mode 1, listen, needs no click, as the trainer starts in it.
        if (modus == 2)
            o.trainer.MenuKnopAanwijzenClick();
        if (modus == 3)
            o.trainer.MenuKnopOefening1Click();
        if (modus == 4)
            o.trainer.MenuKnopOefening2Click();
        if (optiesOpen)
            o.trainer.MenuKnopKleurenClick();
        o.trainer.HelpClick();
        o.trainer.HelpClick(); // opening twice replaces the lines, it does not append
        QVERIFY(o.s().helpPanneelZichtbaar);
        QVERIFY(!o.s().kleurenkeuzePaneelZichtbaar);
        // The first click on help closed the options panel, so the second one shows the page of
        // the mode: 22 lines for listen, 19 for point, and not the 23 of the options page.
        if (optiesOpen) // the second click found the options closed: the mode's page
            QCOMPARE(o.s().helpPagina.size(), std::size_t(modus == 1 ? 22 : 19));
        else {
            QCOMPARE(QString::fromStdString(o.s().helpPagina.front()), eersteRegel);
            QCOMPARE(int(o.s().helpPagina.size()), regels);
        }
        // The options page was replaced by the second click above. To see it, help is closed, the
        // options are opened again and help is clicked just once.
        if (optiesOpen) {
            o.trainer.HelpOKKnopClick();
            o.trainer.MenuKnopKleurenClick();
            o.trainer.HelpClick();
            QCOMPARE(QString::fromStdString(o.s().helpPagina.front()), eersteRegel);
            QCOMPARE(int(o.s().helpPagina.size()), regels);
        }
    }

    void algemenePaginaRegels()
    {
        Opstelling o;
        o.trainer.HelpClick();
        // A reference to the page on the screen, not a copy: a click that changes the page would
        // change p as well.
        const auto& p = o.s().helpPagina;
        // The spaces at the end of a line are part of the text and are compared too.
        QCOMPARE(p[2], std::string("Dit Programma is bedoeld voor kleuters en eventueel "));
        QCOMPARE(p[7], std::string("Indien dit storend werkt ( naargelang de oefenomgeving ) "));
        QCOMPARE(p[1], std::string());
        // The last of the 22 lines. The index is not checked by the vector, so a shorter page
        // would be read past its end here.
        QCOMPARE(p[21], std::string("Ontwerper/programmeur : Jan Peeters."));
        QCOMPARE(HelpAanwijzen()[6],
                 std::string("- De eerste rij bevat  de 'gewone' kleuren ( indien bij 'opties "));
        QCOMPARE(HelpOefening2()[2],
                 std::string("Tijdens deze oefening is het de bedoeling dat u alle figuurtjes "));
        // The options page ends on how the lock is left, then a blank line.
        const std::vector<std::string> opties = HelpOptiesKleuren();
        // The size is checked before the lines are indexed, so a shorter page fails the test
        // instead of being read past its end.
        QCOMPARE(opties.size(), std::size_t(23));
        QCOMPARE(opties[19], std::string("Kindslot : knoppen voor volwassenen werken dan pas na 2 "));
        QCOMPARE(HelpOptiesKleuren().back(), std::string());
    }

    void helpSluiten_data()
    {
        QTest::addColumn<int>("hoe");
        QTest::newRow("OK (or Enter)") << 0;
        QTest::newRow("the page") << 1;
        QTest::newRow("the panel") << 2;
    }
    void helpSluiten()
    {
        QFETCH(int, hoe);
        Opstelling o;
        o.trainer.HelpClick();
        // Each row closes the page by a different handler and must end in the same state.
        if (hoe == 0)
            o.trainer.HelpOKKnopClick();
        if (hoe == 1)
            o.trainer.HelpPaginaClick();
        if (hoe == 2)
            o.trainer.HelpPanneelClick();
        QVERIFY(!o.s().helpPanneelZichtbaar);
    }

    void contactPaneelSchakeltUit()
    {
        Opstelling o;
        // Help is opened first so that opening the contact panel has a page to close.
        o.trainer.HelpClick();
        o.trainer.Image1Click();
        QVERIFY(o.s().emailPaneelZichtbaar);
        QVERIFY(!o.s().helpPanneelZichtbaar);
        // The whole menu is locked while the panel is open: options, help, both loudspeaker
        // pictures and the mode buttons.
        QVERIFY(!o.s().menuKnopKleurenIngeschakeld && !o.s().helpIngeschakeld);
        QVERIFY(!o.s().menuKnopGeluid.ingeschakeld && !o.s().menuKnopGeenGeluid.ingeschakeld);
        for (const auto& k : o.s().modusKnoppen)
            QVERIFY(!k.ingeschakeld);
        QCOMPARE(o.s().emailAdres, std::string("EMailAdres"));
        // On opening, the message is "Uw Bericht:" and an empty line. After closing it is "Uw
        // Bericht" without the colon and a line of one space, so the two checks in this test
        // differ on purpose.
        QCOMPARE(o.s().emailBericht, (std::vector<std::string>{"Uw Bericht:", ""}));
        // The tiles still work.
        o.trainer.ShapeMouseDown(3);
        QCOMPARE(o.s().titel2.tekst, std::string("Grijs"));
        // A click into the message closes a help page only.
        o.trainer.HelpPaginaClick();
        QVERIFY(o.s().emailPaneelZichtbaar);

        o.trainer.AnnuleerKnopClick();
        QVERIFY(!o.s().emailPaneelZichtbaar);
        QVERIFY(o.s().menuKnopKleurenIngeschakeld && o.s().helpIngeschakeld);
        for (const auto& k : o.s().modusKnoppen)
            QVERIFY(k.ingeschakeld);
        QCOMPARE(o.s().emailBericht, (std::vector<std::string>{"Uw Bericht", " "}));
        // "Annuleren" closes the panel without sending anything.
        QVERIFY(o.post.verzonden.empty());
    }

    // Closing the contact panel gives "Opties kleuren" back the state it had: an exercise keeps
    // its options locked, so the asked colour's tile cannot be hidden.
    void optiesBlijvenDichtInOefening_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("ingeschakeld");
        QTest::newRow("listen") << 1 << true;
        QTest::newRow("exercise 1") << 3 << false;
        QTest::newRow("exercise 2") << 4 << false;
    }
    void optiesBlijvenDichtInOefening()
    {
        QFETCH(int, modus);
        QFETCH(bool, ingeschakeld);
        Opstelling o;
        if (modus == 3)
            o.trainer.MenuKnopOefening1Click();
        if (modus == 4)
            o.trainer.MenuKnopOefening2Click();
        o.trainer.Image1Click();
        // If this second click remembered the button's state anew, it would remember the locked
        // state, and the listen row would end with the options locked.
        o.trainer.Image1Click(); // the picture stays clickable while the panel is open
        o.trainer.AnnuleerKnopClick();
        QCOMPARE(o.s().menuKnopKleurenIngeschakeld, ingeschakeld);
        // The same again, now closing by a send that succeeds instead of by "Annuleren". Both ways
        // out must give the state back.
        o.trainer.Image1Click();
        o.trainer.ZetEmailAdres("jan@voorbeeld.be");
        o.trainer.VerzendKnopClick();
        QCOMPARE(o.s().menuKnopKleurenIngeschakeld, ingeschakeld);
    }

    void tweeBerichten()
    {
        Opstelling o;
        o.trainer.Image1Click();
        // The spaces around the address are typed on purpose: the mails below must carry it
        // without them.
        o.trainer.ZetEmailAdres("  an.janssens@voorbeeld.be ");
        // A line that starts with a dot and an empty last line must reach the post just as typed.
        // The dot has a meaning in SMTP, but the message handed over holds the plain text.
        o.trainer.ZetEmailBericht(
            {"Dag,", "Mijn dochter leert graag één kleur per dag.", ".punt vooraan", ""});
        o.trainer.VerzendKnopClick();
        QVERIFY(o.melding.getoond.empty());
        QCOMPARE(o.post.verzonden.size(), std::size_t{2});

        // The author's message goes first and the copy second, an order the tests with a refused
        // mail build on.
        const Bericht& reactie = o.post.verzonden[0];
        // The author's address is the sender of both mails. The user's own address appears in this
        // one only as the address to reply to.
        QCOMPARE(reactie.van, std::string("auteur@tintavo.example"));
        QCOMPARE(reactie.naar, std::string("auteur@tintavo.example"));
        QCOMPARE(reactie.antwoordAan, std::string("an.janssens@voorbeeld.be"));
        QCOMPARE(reactie.onderwerp, std::string("Reactie uit het programma <Tintavo>"));
        QCOMPARE(reactie.regels,
                 (std::vector<std::string>{"Dag,", "Mijn dochter leert graag één kleur per dag.",
                                           ".punt vooraan", ""}));

        const Bericht& kopie = o.post.verzonden[1];
        QCOMPARE(kopie.van, std::string("auteur@tintavo.example"));
        QCOMPARE(kopie.naar, std::string("an.janssens@voorbeeld.be"));
        // The copy names no reply address, as it already comes from the author.
        QCOMPARE(kopie.antwoordAan, std::string());
        QCOMPARE(kopie.onderwerp, std::string("Automatisch antwoord"));
        const std::string streep(36, '_');
        // The typed lines stand unchanged between two rules of 36 underscores, each followed by a
        // line of one space.
        QCOMPARE(kopie.regels,
                 (std::vector<std::string>{
                     "U heeft volgend bericht verzonden vanuit het programma <Tintavo> :", streep, " ",
                     "Dag,", "Mijn dochter leert graag één kleur per dag.", ".punt vooraan", "", streep, " ",
                     "Vriendelijke groeten,", "   Jan Peeters."}));

        QVERIFY(!o.s().emailPaneelZichtbaar);
        QCOMPARE(o.s().emailAdres, std::string("EMailAdres"));
        QCOMPARE(o.s().emailBericht, (std::vector<std::string>{"Uw Bericht", " "}));
        QCOMPARE(o.s().helpPagina.front(), std::string("Dag,")); // left over until a page opens
        o.trainer.HelpClick();
        QCOMPARE(o.s().helpPagina.front(), std::string("Tintavo"));
    }

    // The author's message did not go out: the error box, and the panel stays open with the
    // address and the message as typed, its menu still locked.
    void nietVerzondenBerichtBlijftStaan_data()
    {
        // With lukt at 0 the post refuses the mail. With -1 it would take it, so in those rows the
        // failure must come from the trainer's own look at the address.
        QTest::addColumn<QString>("adres");
        QTest::addColumn<int>("lukt");
        QTest::newRow("relay refuses the author's message") << "jan@voorbeeld.be" << 0;
        // The text the panel opens with is not an address, so sending without filling it in fails.
        QTest::newRow("untouched address") << "EMailAdres" << -1;
        QTest::newRow("empty address") << "" << -1;
        QTest::newRow("a second recipient injected") << "jan@voorbeeld.be\r\nRCPT TO:<x@kwaad.be>" << -1;
        QTest::newRow("a header injected") << "jan@voorbeeld.be\nBcc: x@kwaad.be" << -1;
        QTest::newRow("a list of addresses") << "jan@voorbeeld.be, x@kwaad.be" << -1;
        // Spaces and tabs around an address are trimmed, but a line end is not forgiven, even as
        // the last character.
        QTest::newRow("an LF at the end") << "a@b.be\n" << -1;
        QTest::newRow("a CR at the end") << "a@b.be\r" << -1;
    }
    void nietVerzondenBerichtBlijftStaan()
    {
        QFETCH(QString, adres);
        QFETCH(int, lukt);
        Opstelling o;
        o.post.lukt = lukt;
        // Exercise 1 is chosen so that the end of the test can tell a kept mode from a reset one,
        // and a locked options button from a free one.
        o.trainer.MenuKnopOefening1Click();
        o.trainer.Image1Click();
        const std::vector<std::string> bericht{"Uw Bericht:", "Graag meer kleuren"};
        o.trainer.ZetEmailAdres(adres.toStdString());
        o.trainer.ZetEmailBericht(bericht);
        o.trainer.VerzendKnopClick();
        // Compared as a whole list, so a second box for the same failure would show as well.
        QCOMPARE(o.melding.getoond, std::vector<std::string>{VerzendFout});
        // No copy may go out either: the user would read that a message was sent which the author
        // never got.
        QVERIFY(o.post.verzonden.empty());
        QVERIFY(o.s().emailPaneelZichtbaar);
        // The field keeps the text exactly as typed, including any line ends, so the user can
        // correct it.
        QCOMPARE(o.s().emailAdres, adres.toStdString());
        QCOMPARE(o.s().emailBericht, bericht);
        QVERIFY(!o.s().menuKnopGeluid.ingeschakeld && !o.s().helpIngeschakeld);
        for (const auto& k : o.s().modusKnoppen)
            QVERIFY(!k.ingeschakeld);
        // The message box hands the focus back; the trainer carries on where it was.
        o.trainer.FormActivate();
        // FormActivate ran once already when the trainer started. Running it again must not bring
        // the trainer back to listen.
        QCOMPARE(o.t().Leerproces, Modus::Oefening1);

        // "Annuleren" resets the panel as ever.
        o.trainer.AnnuleerKnopClick();
        QVERIFY(!o.s().emailPaneelZichtbaar);
        QCOMPARE(o.s().emailAdres, std::string("EMailAdres"));
        QCOMPARE(o.s().emailBericht, (std::vector<std::string>{"Uw Bericht", " "}));
        for (const auto& k : o.s().modusKnoppen)
            QVERIFY(k.ingeschakeld);
        QVERIFY(!o.s().menuKnopKleurenIngeschakeld); // still in exercise 1
    }

    // Back online, "Verzenden" once more sends what the panel kept.
    void nogmaalsVerzendenNaEenFout()
    {
        // One trainer goes through both attempts, and the fields are not filled in again. The
        // second send works only with what the panel kept after the first.
        Opstelling o;
        o.post.lukt = 0;
        o.trainer.Image1Click();
        o.trainer.ZetEmailAdres("jan@voorbeeld.be");
        o.trainer.ZetEmailBericht({"Uw Bericht:", "Tweede poging"});
        o.trainer.VerzendKnopClick();
        QCOMPARE(o.melding.getoond.size(), std::size_t{1});

        o.post.lukt = -1;
        o.trainer.VerzendKnopClick();
        // Still the one box from the first attempt: a success shows none.
        QCOMPARE(o.melding.getoond.size(), std::size_t{1});
        // Two mails, not more: the failed attempt left nothing behind that is sent along now.
        QCOMPARE(o.post.verzonden.size(), std::size_t{2});
        QCOMPARE(o.post.verzonden[0].regels, (std::vector<std::string>{"Uw Bericht:", "Tweede poging"}));
        QCOMPARE(o.post.verzonden[1].naar, std::string("jan@voorbeeld.be"));
        QVERIFY(!o.s().emailPaneelZichtbaar);
        QCOMPARE(o.s().emailAdres, std::string("EMailAdres"));
    }

    // The author has the message and only the copy was refused: the user is told so, with the
    // address the copy was for, and the panel closes as after a success.
    void kopieGeweigerdBerichtWelVerzonden()
    {
        Opstelling o;
        // The post takes one mail and refuses the next, which is the copy.
        o.post.lukt = 1;
        o.trainer.MenuKnopOefening2Click();
        o.trainer.Image1Click();
        // Typed with a tab and spaces around it. The message box must name the trimmed address.
        o.trainer.ZetEmailAdres(" \tjan@voorbeeld.be  ");
        o.trainer.ZetEmailBericht({"Uw Bericht:", "Dank u"});
        o.trainer.VerzendKnopClick();
        QCOMPARE(
            o.melding.getoond,
            std::vector<std::string>{
                "Uw bericht is verzonden, maar de kopie naar jan@voorbeeld.be kon niet worden afgeleverd."});
        QCOMPARE(o.post.verzonden.size(), std::size_t{1});
        QCOMPARE(o.post.verzonden[0].naar, std::string("auteur@tintavo.example"));
        QVERIFY(!o.s().emailPaneelZichtbaar);
        QCOMPARE(o.s().emailAdres, std::string("EMailAdres"));
        QCOMPARE(o.s().emailBericht, (std::vector<std::string>{"Uw Bericht", " "}));
        // As after a full success, the sent lines are left in the help page.
        QCOMPARE(o.s().helpPagina, (std::vector<std::string>{"Uw Bericht:", "Dank u"}));
        for (const auto& k : o.s().modusKnoppen)
            QVERIFY(k.ingeschakeld);
        QCOMPARE(o.t().Leerproces, Modus::Oefening2);
    }

    // However the panel closes, both loudspeaker pictures work again.
    void luidsprekersWeerAanNaHetPaneel_data()
    {
        QTest::addColumn<int>("lukt");
        QTest::addColumn<bool>("annuleren");
        // Four ways to close the panel. A failed send with no "Annuleren" after it has no row,
        // because the panel then stays open.
        QTest::newRow("Annuleren") << -1 << true;
        QTest::newRow("after a success") << -1 << false;
        QTest::newRow("after the copy was refused") << 1 << false;
        QTest::newRow("Annuleren after a failure") << 0 << true;
    }
    void luidsprekersWeerAanNaHetPaneel()
    {
        QFETCH(int, lukt);
        QFETCH(bool, annuleren);
        Opstelling o;
        o.post.lukt = lukt;
        o.trainer.Image1Click();
        QVERIFY(!o.s().menuKnopGeluid.ingeschakeld && !o.s().menuKnopGeenGeluid.ingeschakeld);
        o.trainer.ZetEmailAdres("jan@voorbeeld.be");
        // Only the row with a failure sends here. The panel stays open, and the "Annuleren" below
        // then has to unlock what a failed send left locked.
        if (lukt == 0)
            o.trainer.VerzendKnopClick();
        if (annuleren)
            o.trainer.AnnuleerKnopClick();
        else
            o.trainer.VerzendKnopClick();
        QVERIFY(!o.s().emailPaneelZichtbaar);
        QVERIFY(o.s().menuKnopGeluid.ingeschakeld);
        QVERIFY(o.s().menuKnopGeenGeluid.ingeschakeld);
    }

    void postDieEenFoutGooit()
    {
        // A post that reports its failure by an exception instead of by returning false. The
        // trainer must catch it, as an exception that leaves the click handler would end the test
        // run.
        struct GooiendePost final : Post {
            bool Verzend(const Bericht&) override { throw std::runtime_error("socket"); }
        } post;
        FakeGeluid geluid;
        FakeMelding melding;
        MersenneToeval toeval;
        // Built by hand, as Opstelling has its own FakePost. The objects it works with are
        // declared before it, so they are destroyed after it. The fixed 1 takes the place of a
        // changing seed.
        Trainer trainer(toeval, geluid, post, melding, Auteur{"a@b.be", "A"}, [] { return 1; });
        // The same start as in Opstelling: FormCreate first, then FormActivate, before any click.
        trainer.FormCreate();
        trainer.FormActivate();
        trainer.Image1Click();
        trainer.ZetEmailAdres("jan@voorbeeld.be");
        trainer.VerzendKnopClick();
        // The same box as for a refused mail: the text of the exception is not shown to the user.
        QCOMPARE(melding.getoond, std::vector<std::string>{VerzendFout});
        QVERIFY(trainer.scherm().emailPaneelZichtbaar);
    }
};

// Runs with a QCoreApplication and without a window system, as the tests look at the trainer's
// screen state and not at widgets.
QTEST_GUILESS_MAIN(HelpContactTest)
#include "tst_help_contact.moc"
