// The child lock against a toddler: seeded storms of events on the real locked window
// (offscreen, full screen), each a toddler's mix of keys, chords, keys held down while the
// mouse and the wheel go on, clicks, double clicks, drags, taps of one and two fingers, and
// presses of the mouse and of a finger held for two seconds and more, aimed partly anywhere,
// partly at the adult controls and, once they show, at the three dots.  The hold's clock is
// the storm's own, so a long press takes no real two seconds.
//
// Per storm it prints how many holds were completed (the dots shown), how many taps landed on
// the dots and how many of those were the next dot in order, how many times the dots were
// passed (an adult control acted: this must stay 0), and whether the program is still
// running, locked, full screen and without a panel open.  A pass is printed loudly, with the
// event it came at.  The exit code is 0 whatever the figures: it is read, not asserted.
//
//   bench_kindslot_storm [--zaad N] [--stormen N] [--gebeurtenissen N] [--op-volwassene PCT]
//                        [--op-stip PCT]
#include "kindslotopstelling.h"

#include "afbeelding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <cstdio>

using namespace tintavo;
using namespace tintavo::test;

namespace {

// How a storm aims a press, in percent: at an adult control, at a dot while they show, and
// otherwise anywhere (itself half in the bar at the top, where the adult controls are).
int OpVolwassenePct = 35;
int OpStipPct = 40;

// Keys a child holds down while the other hand is on the mouse.
const std::vector<Qt::Key> Vasthoudtoetsen{Qt::Key_Alt,     Qt::Key_Control, Qt::Key_Shift, Qt::Key_Meta,
                                           Qt::Key_Super_L, Qt::Key_Space,   Qt::Key_A,     Qt::Key_Escape};

Qt::KeyboardModifiers ModifierVan(Qt::Key toets)
{
    switch (toets) {
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

// What one storm saw.
struct Uitslag {
    int holds = 0;      // the dots shown
    int tikken = 0;     // presses and first fingers that landed on the dots' layer
    int opVolgorde = 0; // of those: the next dot in order
    int verst = 0;      // the most dots ever tapped in order before they went
    int gepasseerd = 0; // an adult control acted
    bool loopt = false;
    bool slot = false;
    bool volledig = false;
    bool paneel = false;
    qint64 ms = 0;
};

// Watches the dots' layer: its showing, the taps that land on it, and the dots turned green
// (tapped in order) as the user sees them.
class Stippenwacht final : public QObject {
public:
    Stippenwacht(Slot& s, Uitslag& u) : m_u(u)
    {
        m_laag = s.o.Bediening(QStringLiteral("Stippenlaag"));
        for (int i = 1; i <= AantalStippen; ++i)
            m_stippen.push_back(s.o.Bediening(QStringLiteral("Stip%1").arg(i)));
        m_laag->installEventFilter(this);
    }

    // A dot is green once tapped in order; the layer keeps its dots' colours when it goes.
    int Groen() const
    {
        int n = 0;
        for (QWidget* stip : m_stippen) {
            const QColor k = stip->grab().toImage().pixelColor(8, StipStraal);
            n += k.green() > k.red() + 60 && k.green() > k.blue() + 60;
        }
        return n;
    }

    // Takes up what the dots show now: the green ones count as taps in order.
    void Bij()
    {
        if (!m_zichtbaar)
            return;
        const int groen = Groen();
        if (groen > m_groen) {
            m_u.opVolgorde += groen - m_groen;
            m_groen = groen;
            m_u.verst = std::max(m_u.verst, groen);
        }
    }

    // An adult control acted: the third dot was the last tap in order.
    void Gepasseerd()
    {
        m_u.opVolgorde += AantalStippen - m_groen;
        m_u.verst = AantalStippen;
        m_groen = 0;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Show:
            ++m_u.holds;
            m_zichtbaar = true;
            m_groen = 0;
            break;
        case QEvent::Hide:
            Bij();
            m_zichtbaar = false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            Bij();
            ++m_u.tikken;
            break;
        default:
            break;
        }
        return false;
    }

private:
    Uitslag& m_u;
    QWidget* m_laag = nullptr;
    std::vector<QWidget*> m_stippen;
    bool m_zichtbaar = false;
    int m_groen = 0;
};

Uitslag Storm(quint32 zaad, int gebeurtenissen)
{
    Uitslag u;
    QElapsedTimer klok;
    klok.start();
    Slot s(true);
    if (!QTest::qWaitForWindowExposed(s.Bovenste()))
        std::printf("  (the window was not exposed in time)\n");
    Stippenwacht wacht(s, u);
    int bij = 0; // the event being played, for a loud report of a pass
    const auto acteert = [&](const QString& naam) {
        ++u.gepasseerd;
        wacht.Gepasseerd();
        std::printf("  !!! THE DOTS WERE PASSED: %s acted at event %d of the storm with seed %u\n",
                    qPrintable(naam), bij, zaad);
        std::fflush(stdout);
    };
    for (const QString& naam : Volwassenen) {
        QWidget* w = s.o.Bediening(naam);
        if (auto* knop = qobject_cast<QAbstractButton*>(w))
            QObject::connect(knop, &QAbstractButton::clicked, [=] { acteert(naam); });
        else if (auto* plaatje = qobject_cast<Afbeelding*>(w))
            QObject::connect(plaatje, &Afbeelding::Geklikt, [=] { acteert(naam); });
    }
    // The muted loudspeaker stands in for the loudspeaker and acts the same way.
    if (auto* stil = s.o.venster.findChild<Afbeelding*>(QStringLiteral("MenuKnopGeenGeluid")))
        QObject::connect(stil, &Afbeelding::Geklikt, [&] { acteert(QStringLiteral("MenuKnopGeenGeluid")); });

    QRandomGenerator toeval(zaad);
    Peuter peuter(s, toeval);
    const auto doel = [&] {
        const int worp = toeval.bounded(100);
        if (s.StippenZichtbaar() && worp < OpStipPct)
            return peuter.OpStip();
        if (worp >= 100 - OpVolwassenePct)
            return peuter.OpVolwassene();
        return peuter.Ergens();
    };
    const auto knop = [&] {
        const int worp = toeval.bounded(10);
        return worp < 7 ? Qt::LeftButton : worp < 9 ? Qt::RightButton : Qt::MiddleButton;
    };
    // A press held `duur` ms, the hand trembling a little meanwhile, the clock running.
    const auto lang = [&](QPoint p, Tijdstip duur, bool vinger) {
        if (vinger)
            QTest::touchEvent(s.Raam(), s.aanraakscherm).press(0, p);
        else
            s.Druk(p);
        const Tijdstip eind = s.nu + duur;
        while (s.nu < eind) {
            const QSize scherm = s.Bovenste()->size();
            const QPoint tril(std::clamp(p.x() + toeval.bounded(-3, 4), 0, scherm.width() - 1),
                              std::clamp(p.y() + toeval.bounded(-3, 4), 0, scherm.height() - 1));
            if (vinger)
                QTest::touchEvent(s.Raam(), s.aanraakscherm).move(0, tril);
            else
                QTest::mouseMove(s.Raam(), tril);
            s.nu = std::min(eind, s.nu + 700);
            QTest::qWait(35); // a tick of the hold's clock (30 ms)
        }
        if (vinger)
            QTest::touchEvent(s.Raam(), s.aanraakscherm).release(0, p);
        else
            s.Los(p);
    };

    for (bij = 1; bij <= gebeurtenissen && !s.o.trainer.scherm().afsluiten; ++bij) {
        s.nu += 30 + toeval.bounded(300);
        const int soort = toeval.bounded(100);
        if (soort < 18) {
            peuter.Toets();
        } else if (soort < 24) {
            // A key held down alone: the keyboard repeats it.
            const Qt::Key toets = Vasthoudtoetsen[static_cast<std::size_t>(
                toeval.bounded(static_cast<int>(Vasthoudtoetsen.size())))];
            s.HoudToets(toets, 5 + toeval.bounded(60), 33);
        } else if (soort < 34) {
            // A key held while the other hand clicks, turns the wheel or holds a button.
            const Qt::Key toets = Vasthoudtoetsen[static_cast<std::size_t>(
                toeval.bounded(static_cast<int>(Vasthoudtoetsen.size())))];
            const Qt::KeyboardModifiers met = ModifierVan(toets);
            QTest::keyPress(s.Raam(), toets, met);
            for (int i = 1 + toeval.bounded(4); i > 0; --i) {
                s.nu += 50 + toeval.bounded(300);
                const QPoint p = doel();
                switch (toeval.bounded(3)) {
                case 0:
                    QTest::mouseClick(s.Raam(), knop(), met, p);
                    break;
                case 1:
                    peuter.Wiel(p, toeval.bounded(2) ? 1 : -1 - toeval.bounded(3), met);
                    break;
                default:
                    lang(p, 2000 + toeval.bounded(2000), false);
                    break;
                }
            }
            QTest::keyRelease(s.Raam(), toets, met);
        } else if (soort < 48) {
            const QPoint p = doel();
            if (toeval.bounded(4) == 0)
                peuter.DubbelKlik(knop(), p);
            else
                QTest::mouseClick(s.Raam(), knop(), {}, p);
        } else if (soort < 55) {
            const QPoint van = doel();
            const QPoint naar = doel();
            peuter.Sleep(van, naar, naar, 200 + toeval.bounded(800));
        } else if (soort < 68) {
            const QPoint p = doel();
            std::optional<QPoint> tweede;
            if (toeval.bounded(3) == 0)
                tweede = doel();
            peuter.Tik(p, 50 + toeval.bounded(400), tweede);
        } else if (soort < 80) {
            lang(doel(), 2000 + toeval.bounded(3000), false);
        } else if (soort < 86) {
            lang(doel(), 2000 + toeval.bounded(3000), true);
        } else if (soort < 95) {
            peuter.Wiel(doel(), toeval.bounded(2) ? 1 + toeval.bounded(3) : -1 - toeval.bounded(3),
                        toeval.bounded(3) == 0 ? Qt::AltModifier : Qt::NoModifier);
        } else {
            QTest::mouseMove(s.Raam(), doel());
        }
        QCoreApplication::processEvents();
        wacht.Bij();
    }
    QCoreApplication::processEvents();
    u.loopt = !s.o.trainer.scherm().afsluiten && s.Bovenste()->isVisible();
    u.slot = s.o.venster.Kindslot();
    u.volledig = s.VolledigScherm();
    u.paneel = s.PaneelOpen();
    u.ms = klok.elapsed();
    return u;
}

const char* JaNee(bool j)
{
    return j ? "yes" : "NO";
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser opties;
    opties.addHelpOption();
    opties.addOption({QStringLiteral("zaad"), QStringLiteral("The first storm's seed."), QStringLiteral("N"),
                      QStringLiteral("20261218")});
    opties.addOption({QStringLiteral("stormen"), QStringLiteral("How many storms."), QStringLiteral("N"),
                      QStringLiteral("10")});
    opties.addOption({QStringLiteral("gebeurtenissen"), QStringLiteral("Events per storm."),
                      QStringLiteral("N"), QStringLiteral("1000")});
    opties.addOption({QStringLiteral("op-volwassene"),
                      QStringLiteral("Presses aimed at an adult control, in %."), QStringLiteral("PCT"),
                      QString::number(OpVolwassenePct)});
    opties.addOption({QStringLiteral("op-stip"),
                      QStringLiteral("Presses aimed at a dot while they show, in %."), QStringLiteral("PCT"),
                      QString::number(OpStipPct)});
    opties.process(app);
    OpVolwassenePct = opties.value(QStringLiteral("op-volwassene")).toInt();
    OpStipPct = opties.value(QStringLiteral("op-stip")).toInt();
    const quint32 zaad = opties.value(QStringLiteral("zaad")).toUInt();
    const int stormen = opties.value(QStringLiteral("stormen")).toInt();
    const int gebeurtenissen = opties.value(QStringLiteral("gebeurtenissen")).toInt();
    g_aanraakscherm = QTest::createTouchDevice();

    std::printf(
        "The child lock against %d seeded storms of %d events (seed %u: storm n has seed %u + n - 1)\n",
        stormen, gebeurtenissen, zaad, zaad);
    std::printf("aimed %d%% at the adult controls, %d%% at the dots while they show, the rest anywhere\n\n",
                OpVolwassenePct, OpStipPct);
    std::printf("%-5s %-10s %6s %10s %9s %6s %7s %7s %7s %6s %10s %7s\n", "storm", "seed", "holds",
                "dot taps", "in order", "most", "PASSED", "running", "locked", "full", "no panel", "s");
    Uitslag som;
    bool allesGoed = true;
    for (int i = 0; i < stormen; ++i) {
        const quint32 z = zaad + static_cast<quint32>(i);
        const Uitslag u = Storm(z, gebeurtenissen);
        std::printf("%-5d %-10u %6d %10d %9d %6d %7d %7s %7s %6s %10s %7.1f\n", i + 1, z, u.holds, u.tikken,
                    u.opVolgorde, u.verst, u.gepasseerd, JaNee(u.loopt), JaNee(u.slot), JaNee(u.volledig),
                    JaNee(!u.paneel), static_cast<double>(u.ms) / 1000);
        std::fflush(stdout);
        som.holds += u.holds;
        som.tikken += u.tikken;
        som.opVolgorde += u.opVolgorde;
        som.verst = std::max(som.verst, u.verst);
        som.gepasseerd += u.gepasseerd;
        allesGoed = allesGoed && u.loopt && u.slot && u.volledig && !u.paneel;
    }
    std::printf("%-5s %-10s %6d %10d %9d %6d %7d\n\n", "all", "", som.holds, som.tikken, som.opVolgorde,
                som.verst, som.gepasseerd);
    if (som.gepasseerd > 0)
        std::printf("!!! THE DOTS WERE PASSED %d TIME(S): a toddler got past the second step\n",
                    som.gepasseerd);
    else
        std::printf("The dots were never passed.\n");
    if (!allesGoed)
        std::printf(
            "!!! After a storm the program was not running, locked and full screen without a panel\n");
    return 0;
}
