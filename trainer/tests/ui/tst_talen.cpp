// The window in every language an adult can choose: every text whole in its control and every
// character drawn from a font that has it, right to left in Arabic, a new language taken at
// once by what is open, and a record that stays Dutch whatever the adult reads.
#include "fakes.h"
#include "groepspaneel.h"
#include "passend.h"
#include "taal.h"
#include "toepassing.h"
#include "venster.h"
#include "voortgangantwoorden.h"
#include "voortgangbeheer.h"
#include "voortgangpaneel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <memory>

using namespace tintavo;
using namespace tintavo::test;

namespace {

QString Tekst(const char* context, const char* bron)
{
    return QCoreApplication::translate(context, bron);
}

// The first character of `tekst` that the font Qt picks for it (the face itself or one Qt
// falls back on) draws as the missing-glyph box; empty when there is none.
QString OntbrekendeLetter(const QString& tekst, const QFont& letter)
{
    QString regels = tekst;
    regels.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout opmaak(regels, letter);
    opmaak.beginLayout();
    for (QTextLine regel = opmaak.createLine(); regel.isValid(); regel = opmaak.createLine())
        regel.setLineWidth(100000);
    opmaak.endLayout();
    for (const QGlyphRun& reeks : opmaak.glyphRuns()) {
        const QList<quint32> glyphs = reeks.glyphIndexes();
        if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end())
            return reeks.rawFont().familyName();
    }
    return {};
}

bool PastIn(const QFont& letter, const QRect& vak, int vlaggen, const QString& tekst)
{
    const QRect nodig = QFontMetrics(letter).boundingRect(vak, vlaggen, tekst);
    return nodig.width() <= vak.width() && nodig.height() <= vak.height();
}

// What is wrong with the texts in `deel` as it shows now: a text wider or higher than its
// control, a label beyond its window, a character without a glyph.
QStringList Gebreken(const QWidget* deel)
{
    QStringList gebreken;
    const auto letters = [&gebreken](const QWidget* w, const QString& tekst, const QFont& letter) {
        if (const QString f = OntbrekendeLetter(tekst, letter); !f.isEmpty())
            gebreken << QStringLiteral("%1: \"%2\" has a character without a glyph (%3)")
                            .arg(w->objectName(), tekst, f);
    };
    const auto past = [&gebreken](const QWidget* w, const QString& tekst, bool ja) {
        if (!ja)
            gebreken << QStringLiteral("%1: \"%2\" does not fit in %3x%4")
                            .arg(w->objectName(), tekst)
                            .arg(w->width())
                            .arg(w->height());
    };
    QList<const QWidget*> delen{deel};
    for (const QWidget* w : deel->findChildren<QWidget*>())
        delen << w;
    const QRect venster = deel->window()->rect();
    for (const QWidget* w : delen) {
        if (!w->isVisible())
            continue;
        if (const auto* pl = qobject_cast<const Passendlabel*>(w)) {
            const Passend p = pl->Getekend();
            past(w, pl->text(), PastIn(p.letter, pl->Vak(), int(pl->alignment()) | p.vlaggen, pl->text()));
            letters(w, pl->text(), p.letter);
        } else if (const auto* k = qobject_cast<const Passendeknop*>(w)) {
            const Passend p = k->Getekend();
            past(w, k->text(), PastIn(p.letter, k->Vak(), Qt::AlignCenter | p.vlaggen, k->text()));
            letters(w, k->text(), p.letter);
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty())
                continue;
            const bool rijk = l->textFormat() == Qt::RichText
                              || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            const QString gewoon =
                rijk ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text();
            if (l->wordWrap())
                past(w, gewoon, l->heightForWidth(l->width()) <= l->height());
            else
                past(w, gewoon,
                     l->sizeHint().width() <= l->width() && l->sizeHint().height() <= l->height() + 2);
            // A line of underscores is a rule drawn across a panel's edge, not a text.
            const bool woorden =
                std::any_of(gewoon.begin(), gewoon.end(), [](QChar c) { return c.isLetterOrNumber(); });
            const QRect plaats(w->mapTo(w->window(), QPoint(0, 0)), w->size());
            if (woorden && !venster.contains(plaats))
                gebreken
                    << QStringLiteral("%1: \"%2\" reaches beyond the window").arg(w->objectName(), gewoon);
            letters(w, gewoon, l->font());
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (b->text().isEmpty())
                continue;
            past(w, b->text(), QFontMetrics(b->font()).horizontalAdvance(b->text()) <= Tekstruimte(b));
            letters(w, b->text(), b->font());
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                letters(w, c->itemText(i), c->font());
        } else if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) {
            letters(w, e->toPlainText(), e->font());
        } else if (const auto* r = qobject_cast<const QLineEdit*>(w)) {
            letters(w, r->text() + r->placeholderText(), r->font());
        }
    }
    return gebreken;
}

} // namespace

class TestTalen : public QObject {
    Q_OBJECT

private:
    FakeVoortgang m_voortgang;
    FakeVoortgangkeuzes m_keuzes;
    std::unique_ptr<VoortgangAntwoorden> m_antwoorden;
    std::unique_ptr<Voortgangbeheer> m_beheer;
    std::unique_ptr<VensterOpstelling> o;

    // The window as the program builds it, in the language in effect, with a record of two
    // children, the first chosen.
    void Start()
    {
        m_voortgang = {};
        m_keuzes.kinderen = {"Amira", "Oleksandr-Maksym"};
        m_antwoorden = std::make_unique<VoortgangAntwoorden>(m_voortgang, m_keuzes);
        m_beheer = std::make_unique<Voortgangbeheer>(m_voortgang, *m_antwoorden, m_keuzes);
        o = std::make_unique<VensterOpstelling>();
        o->trainer.ZetAntwoorden(m_antwoorden.get());
        o->venster.ZetVoortgang(*m_beheer);
        o->venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o->venster));
    }

    // Notes what is wrong in a part as it shows now; the test reports it all at its end.
    void Controleer(const QString& naam)
    {
        const QWidget* deel = naam == QLatin1String("Form1") ? &o->venster : o->Bediening(naam);
        for (const QString& gebrek : Gebreken(deel))
            if (!m_gebreken.contains(gebrek))
                m_gebreken << gebrek;
    }
    QStringList m_gebreken;

private Q_SLOTS:
    void cleanup()
    {
        o.reset();
        m_beheer.reset();
        m_antwoorden.reset();
        ZetVertalingTonen(true);
        ZetTaal(QString::fromLatin1(Nederlands));
    }

    void elkeTekstPastEnElkeLetterIsEr_data()
    {
        QTest::addColumn<QString>("taal");
        for (const Taal& taal : Talen)
            QTest::newRow(taal.code) << QString::fromLatin1(taal.code);
    }

    // Every panel, dialog and window an adult opens, in turn, as it is shown.
    void elkeTekstPastEnElkeLetterIsEr()
    {
        QFETCH(QString, taal);
        QCOMPARE(ZetTaal(taal), taal);
        m_gebreken.clear();
        Start();

        QVERIFY(o->Zichtbaar(QStringLiteral("Kindkeuze")));
        Controleer(QStringLiteral("Kindkeuze"));
        o->Klik(QStringLiteral("KindKnop1"));
        QTRY_VERIFY(!o->venster.findChild<QWidget*>(QStringLiteral("Kindkeuze")));
        Controleer(QStringLiteral("Form1"));

        // The name of a colour clicked in "Luisteren", with its translation beneath.
        o->Klik(QStringLiteral("MenuKnopLuisteren"));
        o->Klik(QStringLiteral("Shape12"));
        QVERIFY(o->Zichtbaar(QStringLiteral("Titel2")));
        Controleer(QStringLiteral("Form1"));

        for (const char* modus :
             {"MenuKnopLuisteren", "MenuKnopAanwijzen", "MenuKnopOefening1", "MenuKnopOefening2"}) {
            o->Klik(QString::fromLatin1(modus));
            Controleer(QStringLiteral("Form1"));
            o->Klik(QStringLiteral("Help"));
            QVERIFY(o->Zichtbaar(QStringLiteral("HelpPanneel")));
            Controleer(QStringLiteral("HelpPanneel"));
            o->Klik(QStringLiteral("HelpOKKnop"));
        }
        o->Klik(QStringLiteral("MenuKnopLuisteren"));

        o->Klik(QStringLiteral("MenuKnopKleuren"));
        QVERIFY(o->Zichtbaar(QStringLiteral("KleurenkeuzePaneel")));
        Controleer(QStringLiteral("KleurenkeuzePaneel"));
        o->Klik(QStringLiteral("Help")); // the options' own page
        QVERIFY(o->Zichtbaar(QStringLiteral("HelpPanneel")));
        Controleer(QStringLiteral("HelpPanneel"));
        o->Klik(QStringLiteral("HelpOKKnop"));

        o->Klik(QStringLiteral("Image1"));
        QVERIFY(o->Zichtbaar(QStringLiteral("EmailPaneel")));
        Controleer(QStringLiteral("EmailPaneel"));
        o->Klik(QStringLiteral("AnnuleerKnop"));

        m_voortgang.Schrijf({0, {}, "Amira", "Aanwijzen", "Rood", "Donker rood", false, {}});
        o->Klik(QStringLiteral("MenuKnopKleuren"));
        o->Klik(QStringLiteral("VoortgangKnop"));
        auto* paneel = o->venster.findChild<Voortgangpaneel*>();
        QVERIFY(paneel && paneel->isVisible());
        QTRY_VERIFY(paneel->Actueel());
        Controleer(QStringLiteral("Voortgangpaneel"));
        o->Klik(QStringLiteral("AllesVergeten")); // the question before anything is forgotten
        QVERIFY(o->Zichtbaar(QStringLiteral("Bevestiging")));
        Controleer(QStringLiteral("Bevestiging"));
        o->Klik(QStringLiteral("Nee"));
        // A list read in, before it is added: its words, and the names in it.
        QTemporaryDir map;
        const QString lijst = map.filePath(QStringLiteral("groep.txt"));
        {
            QFile f(lijst);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Amira\nSem\n" + QByteArray(31, 'W') + '\n');
        }
        paneel->LeesGroepIn(lijst);
        QVERIFY(o->Zichtbaar(QStringLiteral("Inlezen")));
        Controleer(QStringLiteral("Inlezen"));
        o->Klik(QStringLiteral("InlezenAnnuleren"));
        // "Gedeelde opslag": its explanation, and why a line with a password is refused.
        o->Klik(QStringLiteral("GedeeldeOpslagKnop"));
        QVERIFY(o->Zichtbaar(QStringLiteral("Gedeeld")));
        Controleer(QStringLiteral("Gedeeld"));
        o->venster.findChild<QLineEdit*>(QStringLiteral("GedeeldeRegel"))
            ->setText(QStringLiteral("host=school dbname=tintavo user=tintavo_computer password=geheim"));
        o->Klik(QStringLiteral("GedeeldBewaren"));
        Controleer(QStringLiteral("Gedeeld"));
        o->Klik(QStringLiteral("GedeeldSluiten"));
        o->Klik(QStringLiteral("GroepKnop"));
        auto* groep = o->venster.findChild<Groepspaneel*>();
        QVERIFY(groep && groep->isVisible());
        QTRY_VERIFY(groep->Actueel());
        Controleer(QStringLiteral("Groepspaneel"));
        o->Klik(QStringLiteral("GroepSluiten"));
        o->Klik(QStringLiteral("VoortgangSluiten"));

        // The locked window's line for the adult.
        o->venster.ZetKindslot(true);
        Controleer(QStringLiteral("Form1"));
        QVERIFY(o->Zichtbaar(QStringLiteral("KindslotUitleg")));
        QVERIFY2(m_gebreken.isEmpty(), qPrintable(m_gebreken.join(QLatin1Char('\n'))));
    }

    // The adult reads a colour's name in their language beneath the Dutch one, until they clear
    // "Vertaling tonen"; a Dutch window has nothing beneath.
    void deVertalingStaatOnderDeNederlandseNaam()
    {
        Start();
        o->Klik(QStringLiteral("KindKnop1"));
        o->Klik(QStringLiteral("MenuKnopLuisteren"));
        o->Klik(QStringLiteral("Shape%1").arg(ThuisTegel(7))); // Rood
        QCOMPARE(o->Bediening<QLabel>(QStringLiteral("Titel2"))->text(), QStringLiteral("Rood"));
        QVERIFY(!o->Zichtbaar(QStringLiteral("Titel2Vertaling")));

        ZetTaal(QStringLiteral("uk"));
        QTRY_COMPARE(o->Bediening<QLabel>(QStringLiteral("Titel2Vertaling"))->text(), Tekst("Kleur", "Rood"));
        QVERIFY(o->Bediening<QLabel>(QStringLiteral("Titel2Vertaling"))->text() != QStringLiteral("Rood"));
        QVERIFY(o->Zichtbaar(QStringLiteral("Titel2Vertaling")));
        QCOMPARE(o->Bediening<QLabel>(QStringLiteral("Titel2"))->text(), QStringLiteral("Rood"));

        o->Klik(QStringLiteral("MenuKnopKleuren"));
        o->Klik(QStringLiteral("CheckBoxVertaling"));
        QTRY_VERIFY(!o->Zichtbaar(QStringLiteral("Titel2Vertaling")));
        QVERIFY(!VertalingTonen());
    }

    // The adult picks another language under "Taal" while a panel is open: what is open is
    // drawn again in it at once, and the choice is handed on to be remembered.
    void eenAndereTaalGeldtMeteenOokInWatOpenStaat()
    {
        Start();
        o->Klik(QStringLiteral("KindKnop1"));
        const QString nl = o->Bediening<QPushButton>(QStringLiteral("MenuKnopKleuren"))->text();
        o->Klik(QStringLiteral("MenuKnopKleuren"));
        auto* keuze = o->Bediening<QComboBox>(QStringLiteral("TaalKeuze"));
        QCOMPARE(keuze->currentText(), QStringLiteral("Nederlands"));
        QSignalSpy gekozen(&o->venster, &TForm1::TaalGekozen);
        Q_EMIT keuze->activated(keuze->findData(QStringLiteral("pl")));
        QCOMPARE(gekozen.size(), 1);
        QCOMPARE(gekozen.at(0).at(0).toString(), QStringLiteral("pl"));
        QTRY_VERIFY(o->Bediening<QPushButton>(QStringLiteral("MenuKnopKleuren"))->text() != nl);
        QCOMPARE(o->Bediening<QPushButton>(QStringLiteral("MenuKnopKleuren"))->text(),
                 Tekst("tintavo::TForm1", "Opties kleuren"));
        QCOMPARE(o->Bediening<QCheckBox>(QStringLiteral("CheckBoxKindslot"))->text(),
                 Tekst("tintavo::TForm1", "Kindslot"));
        QVERIFY(o->Zichtbaar(QStringLiteral("KleurenkeuzePaneel")));
        QCOMPARE(keuze->currentText(), QStringLiteral("Polski"));

        o->Klik(QStringLiteral("VoortgangKnop"));
        auto* titel = o->Bediening<QLabel>(QStringLiteral("VoortgangTitel"));
        QCOMPARE(titel->text(),
                 Tekst("tintavo::Voortgangpaneel", "Wat kent %1?").arg(QStringLiteral("Amira")));
        ZetTaal(QStringLiteral("tr"));
        QTRY_COMPARE(titel->text(),
                     Tekst("tintavo::Voortgangpaneel", "Wat kent %1?").arg(QStringLiteral("Amira")));
        QVERIFY(!titel->text().startsWith(QStringLiteral("Wat kent")));
        QCOMPARE(o->Bediening<QPushButton>(QStringLiteral("VoortgangSluiten"))->text(),
                 Tekst("tintavo::Voortgangpaneel", "Sluiten"));
    }

    // In Arabic the window reads from right to left: the bar and the panels at their mirror
    // places, the help text against the right edge.  The board keeps its places, and Left moves
    // the keys' frame to the left.
    void arabischLeestVanRechtsNaarLinks()
    {
        Start();
        o->Klik(QStringLiteral("KindKnop1"));
        const QImage links = o->venster.grab().toImage();
        const QRect contact(o->Bediening(QStringLiteral("Image1"))->mapTo(&o->venster, QPoint(0, 0)),
                            o->Bediening(QStringLiteral("Image1"))->size());
        o.reset();

        ZetTaal(QStringLiteral("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        Start();
        o->Klik(QStringLiteral("KindKnop1"));
        // The contact picture, drawn as it was, now at the right end of the bar.
        const QRect gespiegeld(VensterBreedte - contact.right() - 1, contact.y(), contact.width(),
                               contact.height());
        QCOMPARE(QRect(o->Bediening(QStringLiteral("Image1"))->mapTo(&o->venster, QPoint(0, 0)),
                       o->Bediening(QStringLiteral("Image1"))->size()),
                 gespiegeld);
        QCOMPARE(o->venster.grab(gespiegeld).toImage().convertToFormat(QImage::Format_RGB32),
                 links.copy(contact).convertToFormat(QImage::Format_RGB32));
        QVERIFY(o->Bediening(QStringLiteral("BitBtn1"))->x()
                < o->Bediening(QStringLiteral("MenuKnopLuisteren"))->x());
        QVERIFY(o->Bediening(QStringLiteral("MenuKnopLuisteren"))->x()
                > o->Bediening(QStringLiteral("MenuKnopOefening2"))->x());

        // The help page's first line, its title, ends at the right edge and begins far from the left.
        o->Klik(QStringLiteral("Help"));
        auto* pagina = o->Bediening<QPlainTextEdit>(QStringLiteral("HelpPagina"));
        QVERIFY(pagina->isVisible());
        QVERIFY(pagina->x() < VensterBreedte / 2);
        const QImage beeld = pagina->viewport()->grab().toImage();
        const int hoogte = pagina->fontMetrics().height() + 4;
        int eerste = beeld.width();
        int laatste = -1;
        for (int y = 0; y < hoogte; ++y)
            for (int x = 0; x < beeld.width(); ++x)
                if (qGray(beeld.pixel(x, y)) < 128) {
                    eerste = std::min(eerste, x);
                    laatste = std::max(laatste, x);
                }
        QVERIFY2(laatste > beeld.width() - 16,
                 qPrintable(QStringLiteral("ink ends at %1 of %2").arg(laatste).arg(beeld.width())));
        QVERIFY2(eerste > beeld.width() / 2, qPrintable(QStringLiteral("ink begins at %1").arg(eerste)));
        o->Klik(QStringLiteral("HelpOKKnop"));

        // The board as in every language; Left goes left.
        QCOMPARE(o->Bediening(QStringLiteral("Shape3"))->pos(), ThuisPlaats(3));
        o->Toets(Qt::Key_Right);
        const int eerder = o->trainer.ToetsTegel();
        o->Toets(Qt::Key_Left);
        QVERIFY(ThuisPlaats(o->trainer.ToetsTegel()).x() < ThuisPlaats(eerder).x());

        // The group's view mirrors its fixed places as the child's view does; its table by itself.
        o->Klik(QStringLiteral("MenuKnopKleuren"));
        o->Klik(QStringLiteral("VoortgangKnop"));
        o->Klik(QStringLiteral("GroepKnop"));
        QVERIFY(o->Zichtbaar(QStringLiteral("Groepspaneel")));
        QCOMPARE(o->Bediening(QStringLiteral("GroepSluiten"))->x(), 20);
        QCOMPARE(o->Bediening(QStringLiteral("OpNaam"))->geometry().right(), VensterBreedte - 21);
        QVERIFY(o->Bediening(QStringLiteral("GroepTabel"))->isRightToLeft());
    }

    // Whatever the adult reads, the record keeps the Dutch names and captions, so that a
    // child's history reads the same after a change of language, in the view and the export.
    void hetRecordBlijftNederlands()
    {
        ZetTaal(QStringLiteral("ar"));
        Start();
        o->Klik(QStringLiteral("KindKnop1"));
        o->Klik(QStringLiteral("MenuKnopAanwijzen"));
        o->Klik(QStringLiteral("KiesKnop"));
        const int gevraagd = KleurnummerVanWaarde(o->trainer.toestand().GezochteKleur);
        o->Klik(o->Punt(QStringLiteral("Shape%1").arg(ThuisTegel(gevraagd)), {30, 30}));
        QTRY_COMPARE(m_voortgang.rijen.size(), std::size_t(1));
        const AntwoordRij& rij = m_voortgang.rijen.front();
        QCOMPARE(rij.modus, std::string("Aanwijzen"));
        QCOMPARE(rij.gevraagd, std::string(KleurNaam(gevraagd)));
        QCOMPARE(rij.gekozen, rij.gevraagd);
        QVERIFY(rij.goed);
        std::string csv;
        m_beheer->Csv("Amira", [&csv](std::string tekst) { csv = std::move(tekst); });
        QTRY_VERIFY(!csv.empty());
        QVERIFY(QString::fromStdString(csv).startsWith(
            QStringLiteral("id,tijd,kind,modus,gevraagd,gekozen,goed\n")));
        QVERIFY(QString::fromStdString(csv).contains(QStringLiteral(",Aanwijzen,")));
    }
};

int main(int argc, char** argv)
{
    Toepassing toepassing(argc, argv);
    TestTalen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_talen.moc"
