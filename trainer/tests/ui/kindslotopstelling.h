// What the child lock's tests and its storm benchmark share: the real window over its
// stand-ins, shown full screen by the program's own Kindslotscherm, with the hold's clock in
// the caller's hand (two seconds pass without waiting for them) and the dots' places from a
// fixed seed; the adult controls; what their clicks leave behind; and a toddler's hands, whose
// every draw comes from one seeded generator.
#pragma once

#include "venster.h"

#include "kindslotscherm.h"
#include "stippen.h"

#include <QGraphicsView>
#include <QPointingDevice>
#include <QRandomGenerator>
#include <QTest>
#include <QWheelEvent>

#include <optional>
#include <vector>

namespace tintavo::test {

// The one touch screen of a run: made before the first Slot, taken away after the last.
inline QPointingDevice* g_aanraakscherm = nullptr;

struct Slot {
    VensterOpstelling o;
    Tijdstip nu = 1000;
    std::optional<Kindslotscherm> scherm;
    QPointingDevice* aanraakscherm = g_aanraakscherm;

    explicit Slot(bool aan)
    {
        o.venster.ZetKlok([this] { return nu; });
        o.venster.ZetStippenZaad(20261216);
        o.venster.ZetKindslot(aan);
        scherm.emplace(o.venster, 1.0);
        scherm->Toon();
    }

    QWidget* Bovenste() const { return scherm->Bovenste(); }
    QWindow* Raam() const { return Bovenste()->windowHandle(); }

    // A point of the window, where the desktop's screen shows it.
    QPoint OpScherm(QPoint inVenster) const
    {
        if (auto* beeld = qobject_cast<QGraphicsView*>(Bovenste()))
            return beeld->viewport()->mapTo(beeld,
                                            beeld->mapFromScene(QPointF(inVenster) + QPointF(0.5, 0.5)));
        return inVenster;
    }
    QPoint Op(const QString& naam) const { return OpScherm(o.Midden(naam)); }

    void Druk(QPoint p) { QTest::mousePress(Raam(), Qt::LeftButton, Qt::NoModifier, p); }
    void Los(QPoint p) { QTest::mouseRelease(Raam(), Qt::LeftButton, Qt::NoModifier, p); }
    void Klik(QPoint p) { QTest::mouseClick(Raam(), Qt::LeftButton, Qt::NoModifier, p); }
    void Toets(Qt::Key toets, Qt::KeyboardModifiers met = Qt::NoModifier)
    {
        QTest::keyClick(Raam(), toets, met);
    }
    // A key held down: one press, then `herhalingen` repeats of the keyboard, `tussen` ms apart.
    void HoudToets(Qt::Key toets, int herhalingen, Tijdstip tussen)
    {
        QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : &o.venster;
        for (int i = 0; i <= herhalingen; ++i) {
            QKeyEvent druk(QEvent::KeyPress, toets, Qt::NoModifier, {}, i > 0);
            QApplication::sendEvent(doel, &druk);
            nu += tussen;
        }
        QKeyEvent los(QEvent::KeyRelease, toets, Qt::NoModifier);
        QApplication::sendEvent(doel, &los);
    }
    // Lets the hold's clock run to `tot` and the window take it up.
    void Wacht(Tijdstip tot)
    {
        nu = tot;
        QTest::qWait(80); // two ticks of the hold's clock (30 ms) at least
    }

    // The second step: the dots shown, tapped 1, 2, 3 with the mouse or a finger.
    bool StippenZichtbaar() const { return o.Zichtbaar(QStringLiteral("Stippenlaag")); }
    void TikStippen(bool vinger = false)
    {
        QVERIFY(StippenZichtbaar());
        for (int i = 1; i <= AantalStippen; ++i) {
            const QPoint p = Op(QStringLiteral("Stip%1").arg(i));
            nu += 700;
            if (vinger) {
                QTest::touchEvent(Raam(), aanraakscherm).press(0, p);
                QTest::touchEvent(Raam(), aanraakscherm).release(0, p);
            } else {
                Klik(p);
            }
        }
    }

    bool PaneelOpen() const
    {
        const Scherm& s = o.trainer.scherm();
        return s.kleurenkeuzePaneelZichtbaar || s.helpPanneelZichtbaar || s.emailPaneelZichtbaar;
    }
    bool VolledigScherm() const { return Bovenste()->isFullScreen(); }
};

inline const QStringList Volwassenen{QStringLiteral("BitBtn1"),
                                     QStringLiteral("Image1"),
                                     QStringLiteral("MenuKnopKleuren"),
                                     QStringLiteral("MenuKnopGeluid"),
                                     QStringLiteral("MenuKnopLuisteren"),
                                     QStringLiteral("MenuKnopAanwijzen"),
                                     QStringLiteral("MenuKnopOefening1"),
                                     QStringLiteral("MenuKnopOefening2"),
                                     QStringLiteral("Help")};

// What an adult control's click leaves behind, as one string that a test compares.
inline QString Stand(const Slot& s)
{
    const Scherm& m = s.o.trainer.scherm();
    return QStringLiteral("modus %1, geluid %2, opties %3, help %4, contact %5, stop %6")
        .arg(static_cast<int>(s.o.trainer.toestand().Leerproces))
        .arg(m.menuKnopGeluid.zichtbaar)
        .arg(m.kleurenkeuzePaneelZichtbaar)
        .arg(m.helpPanneelZichtbaar)
        .arg(m.emailPaneelZichtbaar)
        .arg(m.afsluiten);
}

// A toddler's hands on the locked window: every choice is drawn from `toeval`, so one seed
// fixes what the hands do.  Points are on the screen.
class Peuter {
public:
    struct Toetsdruk {
        Qt::Key toets;
        Qt::KeyboardModifiers met;
    };

    // Keys a child reaches, with the desktop's own chords among them.
    static const std::vector<Toetsdruk>& Toetsen()
    {
        static const std::vector<Toetsdruk> toetsen{{Qt::Key_A, {}},
                                                    {Qt::Key_Z, {}},
                                                    {Qt::Key_1, {}},
                                                    {Qt::Key_Space, {}},
                                                    {Qt::Key_Return, {}},
                                                    {Qt::Key_Enter, Qt::KeypadModifier},
                                                    {Qt::Key_Tab, {}},
                                                    {Qt::Key_Backtab, Qt::ShiftModifier},
                                                    {Qt::Key_Escape, {}},
                                                    {Qt::Key_Left, {}},
                                                    {Qt::Key_Right, {}},
                                                    {Qt::Key_Up, {}},
                                                    {Qt::Key_Down, {}},
                                                    {Qt::Key_F1, {}},
                                                    {Qt::Key_F5, {}},
                                                    {Qt::Key_F10, {}},
                                                    {Qt::Key_F11, {}},
                                                    {Qt::Key_F4, Qt::AltModifier},
                                                    {Qt::Key_Q, Qt::ControlModifier},
                                                    {Qt::Key_W, Qt::ControlModifier},
                                                    {Qt::Key_Tab, Qt::AltModifier},
                                                    {Qt::Key_Meta, {}},
                                                    {Qt::Key_Super_L, Qt::MetaModifier},
                                                    {Qt::Key_Menu, {}},
                                                    {Qt::Key_Space, Qt::AltModifier}};
        return toetsen;
    }

    Peuter(Slot& s, QRandomGenerator& toeval) : m_s(s), m_toeval(toeval) {}

    // Anywhere on the screen; half of the time in the bar at the top, where the adult
    // controls are.
    QPoint Ergens()
    {
        const QSize scherm = m_s.Bovenste()->size();
        const int y = m_toeval.bounded(2) ? m_toeval.bounded(m_s.OpScherm({0, 40}).y() + 1)
                                          : m_toeval.bounded(scherm.height());
        return QPoint(m_toeval.bounded(scherm.width()), y);
    }

    // Somewhere on one of the adult controls, as they show on the screen.
    QPoint OpVolwassene()
    {
        std::vector<QWidget*> zichtbaar;
        for (const QString& naam : Volwassenen)
            if (QWidget* w = m_s.o.Bediening(naam); w->isVisible())
                zichtbaar.push_back(w);
        QWidget* w =
            zichtbaar[static_cast<std::size_t>(m_toeval.bounded(static_cast<int>(zichtbaar.size())))];
        const QPoint binnen(m_toeval.bounded(w->width()), m_toeval.bounded(w->height()));
        return m_s.OpScherm(w->mapTo(&m_s.o.venster, binnen));
    }

    // Somewhere on one of the dots that show, whichever: a toddler hits what is on the screen.
    QPoint OpStip()
    {
        const QString naam = QStringLiteral("Stip%1").arg(1 + m_toeval.bounded(AantalStippen));
        const int r = StipStraal - 2;
        QPoint binnen;
        do
            binnen = QPoint(m_toeval.bounded(-r, r + 1), m_toeval.bounded(-r, r + 1));
        while (binnen.x() * binnen.x() + binnen.y() * binnen.y() > r * r);
        return m_s.OpScherm(m_s.o.Midden(naam) + binnen);
    }

    void Toets()
    {
        const Toetsdruk& t =
            Toetsen()[static_cast<std::size_t>(m_toeval.bounded(static_cast<int>(Toetsen().size())))];
        m_s.Toets(t.toets, t.met);
    }

    void DubbelKlik(Qt::MouseButton knop, QPoint p) { QTest::mouseDClick(m_s.Raam(), knop, {}, p); }

    // Pressed at `van`, dragged to `naar` over `duur` ms, let go at `los`.
    void Sleep(QPoint van, QPoint naar, QPoint los, Tijdstip duur)
    {
        m_s.Druk(van);
        m_s.nu += duur;
        QTest::mouseMove(m_s.Raam(), naar);
        m_s.Los(los);
    }

    // A finger that lands at `p` for `duur` ms; with `tweede`, a second finger lands at
    // `ander` meanwhile.
    void Tik(QPoint p, Tijdstip duur, std::optional<QPoint> ander = std::nullopt)
    {
        QTest::touchEvent(m_s.Raam(), m_s.aanraakscherm).press(0, p);
        if (ander)
            QTest::touchEvent(m_s.Raam(), m_s.aanraakscherm).stationary(0).press(1, *ander);
        m_s.nu += duur;
        if (ander)
            QTest::touchEvent(m_s.Raam(), m_s.aanraakscherm).release(0, p).release(1, p);
        else
            QTest::touchEvent(m_s.Raam(), m_s.aanraakscherm).release(0, p);
    }

    // A turn of the wheel at `p` (a notch up or down, or a run of them), with `met` held.
    void Wiel(QPoint p, int stappen, Qt::KeyboardModifiers met)
    {
        QWheelEvent wiel(p, m_s.Bovenste()->mapToGlobal(p), {}, {0, 120 * stappen}, Qt::NoButton, met,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_s.Raam(), &wiel);
    }

private:
    Slot& m_s;
    QRandomGenerator& m_toeval;
};

} // namespace tintavo::test
