// The trainer's one window, Form1.
//
// How the classes fit: main builds the ports (sound, mail, message box, generator, clock),
// then the Trainer, then this window, which borrows the Trainer for its whole life.  The
// Trainer holds every rule and the screen model (Scherm); the window lays out the controls
// once (Vormtegel for the tiles, Afbeelding for the pictures, Paneel for the framed panels,
// Klikvanger for clicks on panels and text pages), then for each Qt event calls exactly one
// handler of the Trainer and renders scherm() again (WerkBij).  It keeps no state of its own
// beyond the widgets, so what the window shows is always what the model says.  The child
// lock's machinery (the hold and its ring, the focus chain and held keys under the lock) is a
// class of its own, Kindslot (kindslot.h): the window hands it the adult controls and asks it
// whether the lock is on.  Each control carries its name as its object name (Shape7,
// MenuKnopLuisteren, ...).
//
// What the window does beyond drawing the model:
//   - stacking: controls are created in their stacking order, lowest first (tiles, "?",
//     smileys, stars, then titles, the bar, STOP and the panels);
//   - the window's own mouse move counts only over its bare background;
//   - the options panel closes when the keyboard focus leaves it for another control;
//   - Escape clicks the first enabled mode button, Enter the help panel's OK;
//   - keyboard play while no panel is open: the arrows move the tile frame (also away from a
//     button with the focus, which then goes to the window), Space and Enter ask or press the
//     framed tile when no control holds the focus, F1 opens the help page; a mode button hands
//     the focus back to the window, so that the keys play on after it;
//   - names for assistive technology: a tile says the colour it shows, a picture what it is;
//   - the activation steps run once, at the first show, before any input;
//   - a hidden or disabled control that holds the focus hands it to the window first, so a
//     key never lands on a control the user cannot see or use;
//   - STOP ends the event loop once the window has drawn what the handler left;
//   - the child lock (ZetKindslot): adult controls act only after a hold, drawn on them
//     (Kindslot); while it is on, the keys only play and no context menu opens.
//
// Touch, lock on or off: Qt turns a finger into the mouse, so a tap acts on touch-down as a
// press does and a second finger adds nothing; a finger sliding over the board moves the frame
// as the pointer does, over whatever tile it reaches.
//   - the record of answers, when given (ZetVoortgang): "Voortgang" in the options panel opens
//     the adult's view over the board, and with more than one child the choice of who plays
//     covers the board until a child is chosen; the child switch in the bottom-left corner
//     (kindwissel.h) shows that choice again.
#pragma once

#include "scherm.h"
#include "trainer.h"
#include "vasthouden.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tintavo {

class Afbeelding;
class Kindwissel;
class Kindslot;
class Paneel;
class Voortgangbeheer;
class Voortgangpaneel;
class Vormtegel;

class TForm1 final : public QWidget {
    Q_OBJECT
public:
    // Runs the creation steps (FormCreate); the activation steps follow at the first show.
    // `trainer` must outlive the window.
    explicit TForm1(Trainer& trainer, QWidget* ouder = nullptr);
    ~TForm1() override;

    // Renders the screen model into the controls.
    void WerkBij();

    // The child lock.  While it is on, the adult controls (STOP, the contact picture, "Opties
    // kleuren", the loudspeakers, the mode buttons, Help) act only after a hold of HoudDuur
    // without leaving the control, its progress drawn on the control; a shorter press leaves
    // no trace.  None of them takes the keyboard focus; Escape and F1 do nothing, Space and
    // Enter only play, a key held down counts once (an arrow at PijlTempo); no context menu
    // opens.  Off, the window behaves as it always has.  The box "Kindslot" in the options
    // panel shows the state and lets the adult change it.
    void ZetKindslot(bool aan);
    bool Kindslot() const;
    // The hold's clock in milliseconds; a steady clock unless a test brings its own.
    void ZetKlok(std::function<Tijdstip()> klok);
    // Seeds the draw of the second step's dots (at start: from the clock).
    void ZetStippenZaad(std::uint64_t zaad);

    // The record of answers and the children, as the adult's view reaches them; must outlive
    // the window.  Sets the child who plays: the only one, or the one chosen at start when
    // there are more.
    void ZetVoortgang(Voortgangbeheer& beheer);
    // The group changed on another computer of the school: the child switch, "Wie speelt er?"
    // when it shows, and the adult's view show the children as they are now.
    void GroepGewijzigd();

Q_SIGNALS:
    void KindslotVeranderd(bool aan);      // the lock went on or off, however
    void KindslotGekozen(bool aan);        // the adult ticked or cleared the box "Kindslot"
    void TaalGekozen(const QString& code); // the adult chose a language under "Taal"
    void VertalingTonenGekozen(bool aan);  // the adult ticked or cleared "Vertaling tonen"

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* object, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // [SECTION] Building the window
    void MaakBord();
    void MaakMenubalk();
    void MaakKleurenkeuzePaneel();
    void Verbind();
    // Built when first opened; laid directly above `onder`.
    void MaakHelpPanneel();
    void MaakEmailPaneel();
    void LegBoven(QWidget* paneel, const QWidget* onder);
    // Every text an adult reads, in the language in effect; each drawn smaller where it would
    // not fit its control.
    void VertaalTeksten();
    // The window is laid out in fixed places, which Qt does not mirror: right to left, the bar,
    // STOP and the panels are moved to their mirror places (and back).  The board stays as it
    // is, so every tile keeps its place and the arrows move the frame the way they point.
    void Spiegel(const std::vector<QWidget*>& delen);
    void VolgRichting();
    // The child switch in its corner, mirrored right to left; the choice of who plays shown over
    // the window, unless it shows already.
    void PlaatsKindwissel();
    void ToonKindkeuze(Voortgangbeheer& beheer);

    // [SECTION] Events
    // Calls one handler of the trainer, then renders.  An error that escapes the handler is
    // shown in the error box over the window as it then stands, and the program goes on.
    template <typename... P, typename... A> void Handel(void (Trainer::*handler)(P...), A&&... argumenten);
    // Binds a control's event to its handler.
    template <typename Bron, typename Signaal>
    void Bij(Bron* bron, Signaal signaal, void (Trainer::*handler)());
    void Activeer();
    void Centreer();
    void FocusVeranderd(QWidget* oud, QWidget* nieuw);
    bool Pijl(const QKeyEvent* e);                    // an arrow of keyboard play: handled, true
    bool Veeg(QObject* object, const QMouseEvent* e); // a finger sliding over the board: handled, true

    // [SECTION] Rendering
    void ZetZichtbaar(QWidget* w, bool zichtbaar);
    void ZetIngeschakeld(QWidget* w, bool ingeschakeld);
    void ZetContextmenus(); // none on the text boxes while the lock is on
    void GeefFocusAanVenster(QWidget* w);

    Trainer& m_trainer;
    bool m_eersteKeerGetoond = true;
    QMetaObject::Connection m_focusVerbinding;

    std::array<Vormtegel*, AantalKleuren + 1> m_tegels{}; // 1..26
    std::array<QLabel*, AantalKleuren + 1> m_sterren{};   // 1..26
    QToolButton* m_kiesKnop = nullptr;
    Afbeelding* m_goed = nullptr;
    Afbeelding* m_fout = nullptr;
    QLabel* m_titel1 = nullptr;
    QLabel* m_titel2 = nullptr;
    QLabel* m_titel2Vertaling = nullptr; // the colour's name in the adult's language
    bool m_gespiegeld = false;           // right to left: the adult's parts at their mirror places

    QGroupBox* m_groupBox1 = nullptr;
    Afbeelding* m_image1 = nullptr;
    QPushButton* m_menuKnopKleuren = nullptr;
    Afbeelding* m_menuKnopGeluid = nullptr;
    Afbeelding* m_menuKnopGeenGeluid = nullptr;
    std::array<QPushButton*, 4> m_modusKnoppen{}; // in bar order: KnopIndex(m)
    QToolButton* m_help = nullptr;
    QPushButton* m_bitBtn1 = nullptr;

    Paneel* m_kleurenkeuzePaneel = nullptr;
    std::array<QCheckBox*, AantalOpties> m_opties{}; // indexed by Optie
    QPushButton* m_voortgangKnop = nullptr;
    Voortgangpaneel* m_voortgangPaneel = nullptr;      // built when first opened
    std::function<Voortgangpaneel*()> m_maakVoortgang; // builds it; none without a record
    Kindwissel* m_kindwissel = nullptr;                // none without a record
    Voortgangbeheer* m_beheer = nullptr;
    std::function<void()> m_werkKindwisselBij; // its child, and shown with two or more

    Paneel* m_helpPanneel = nullptr; // these two panels and their parts: none until first opened
    QPushButton* m_helpOKKnop = nullptr;
    QPlainTextEdit* m_helpPagina = nullptr;

    Paneel* m_emailPaneel = nullptr;
    QLineEdit* m_emailAdres = nullptr;
    QPlainTextEdit* m_emailBericht = nullptr;
    QPushButton* m_verzendKnop = nullptr;
    QPushButton* m_annuleerKnop = nullptr;

    QCheckBox* m_kindslotBox = nullptr;
    QLabel* m_taalLabel = nullptr;
    QComboBox* m_taalKeuze = nullptr;
    QCheckBox* m_vertalingBox = nullptr;
    QLabel* m_emailUitleg = nullptr;
    std::unique_ptr<tintavo::Kindslot> m_slot; // qualified: in here Kindslot() is the question
};

} // namespace tintavo
