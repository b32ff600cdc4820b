// What the window tests share: a window over stand-ins for sound and mail, the real message
// box, and the user's hands (clicks, moves and keys sent through the window, so that Qt picks
// the control under the pointer as it would for a real mouse).
#pragma once

#include "berichtvenster.h"
#include "fakes.h"
#include "form1.h"
#include "qtkleur.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tintavo::test {

// Plays like FakeGeluid; while `storing` is set, every sound fails with an error.
struct StoorbaarGeluid final : Geluid {
    FakeGeluid nep;
    bool storing = false;
    void Speel(const std::string& bestand) override
    {
        if (storing)
            throw std::runtime_error("De geluidskaart antwoordt niet");
        nep.Speel(bestand);
    }
};

struct VensterOpstelling {
    StoorbaarGeluid geluid;
    FakePost post;
    Berichtvenster melding;
    MersenneToeval toeval;
    Trainer trainer{toeval, geluid, post, melding, Auteur{"auteur@tintavo.example", "Tintavo-team"}, [] {
                        return std::uint64_t{20240501};
                    }};
    std::optional<TForm1> vensterPlek;
    TForm1& venster = vensterPlek.emplace(trainer);

    VensterOpstelling()
    {
        melding.ZetVoorTonen([this] { venster.WerkBij(); });
    }

    // Takes the window down before the trainer; `venster` is gone after it.
    void VensterWeg()
    {
        melding.ZetVoorTonen({});
        vensterPlek.reset();
    }

    template <typename W = QWidget> W* Bediening(const QString& naam) const
    {
        auto* w = venster.findChild<W*>(naam);
        if (!w)
            throw std::logic_error("geen bediening " + naam.toStdString());
        return w;
    }

    // A point of a control, in the window.
    QPoint Punt(const QString& naam, QPoint binnen) const { return Bediening(naam)->mapTo(&venster, binnen); }
    QPoint Midden(const QString& naam) const
    {
        const QWidget* w = Bediening(naam);
        return w->mapTo(&venster, w->rect().center());
    }

    void Klik(QPoint p, Qt::MouseButton knop = Qt::LeftButton)
    {
        QTest::mouseClick(venster.windowHandle(), knop, Qt::NoModifier, p);
    }
    void Klik(const QString& naam) { Klik(Midden(naam)); }
    void Beweeg(QPoint p) { QTest::mouseMove(venster.windowHandle(), p); }
    void Toets(Qt::Key toets, Qt::KeyboardModifiers met = Qt::NoModifier)
    {
        QTest::keyClick(venster.windowHandle(), toets, met);
    }
    void Typ(const QString& tekst) { QTest::keyClicks(QApplication::focusWidget(), tekst); }

    // The help and contact panels are built when first opened: until then they are not there,
    // and so not visible.
    bool Zichtbaar(const QString& naam) const
    {
        if ((naam == QLatin1String("HelpPanneel") || naam == QLatin1String("EmailPaneel"))
            && venster.findChild<QWidget*>(naam) == nullptr)
            return false;
        return Bediening(naam)->isVisible();
    }
    QColor Pixel(QPoint p) { return venster.grab().toImage().pixelColor(p); }
};

// The display name of a colour, as the window shows it.
inline QString Naam(int kleurnummer)
{
    const auto naam = KleurVan(kleurnummer).naam;
    return QString::fromUtf8(naam.data(), static_cast<qsizetype>(naam.size()));
}

// The top-left corner of tile `tegel` (1..26) at its home place: Wit and Zwart above, then the
// normal, dark and light rows of eight.
inline QPoint ThuisPlaats(int tegel)
{
    if (tegel <= 2)
        return {420 + 100 * (tegel - 1), 240};
    const int i = tegel - 3;
    return {120 + 100 * (i % 8), 340 + 100 * (i / 8)};
}

// Runs the program's event loop, does `doe` once it runs, and gives the loop's exit code; 99
// when the loop has not ended within 10 s, so that a loop that never ends fails a test
// instead of hanging it.
inline int LusNa(const std::function<void()>& doe)
{
    QTimer::singleShot(0, doe);
    QTimer wachter;
    wachter.setSingleShot(true);
    QObject::connect(&wachter, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    wachter.start(10000);
    return QCoreApplication::exec();
}

// Closes every modal box that opens while it lives, and notes what the last one said.
class Doosvanger {
public:
    Doosvanger()
    {
        m_klok.setInterval(10);
        QObject::connect(&m_klok, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            ++aantal;
            titel = box->windowTitle();
            tekst = box->text();
            icoon = box->icon();
            knoppen = box->standardButtons();
            if (bijOpenen)
                bijOpenen();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        m_klok.start();
    }

    int aantal = 0;
    QString titel;
    QString tekst;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoppen;
    std::function<void()> bijOpenen; // looks at the window while the box is open

private:
    QTimer m_klok;
};

} // namespace tintavo::test
