// The trainer's one window, Form1.
//
// How it works: the window owns the Trainer, which holds every rule and the screen model
// (Scherm).  The window lays out the controls once, then for each Qt event calls exactly one
// handler of the Trainer and renders scherm() again (WerkBij).  It keeps no state of its own
// beyond the widgets, so what the window shows is always what the model says.  The controls
// carry their layout names as object names (Shape7, MenuKnopLuisteren, ...).
//
// Where Qt and the original toolkit differ, the window bridges it here:
//   - stacking: controls are created in their stacking order, lowest first (tiles, "?",
//     smileys, stars, then titles, the bar, STOP and the panels);
//   - the window's own mouse move counts only over its bare background;
//   - the options panel closes when the keyboard focus leaves it for another control;
//   - Escape clicks the first enabled mode button, Enter the help panel's OK;
//   - the activation steps run once, at the first show, before any input;
//   - a hidden or disabled control that holds the focus hands it to the window first, so a
//     key never lands on a control the user cannot see or use.
#pragma once

#include "poorten.h"
#include "scherm.h"
#include "toeval.h"
#include "trainer.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tintavo {

class Afbeelding;
class Vormtegel;

class TForm1 final : public QWidget {
    Q_OBJECT
public:
    // Runs the creation steps (FormCreate); the activation steps follow at the first show.
    TForm1(Toeval& toeval, Geluid& geluid, Post& post, Melding& melding, Auteur auteur,
           std::function<std::uint64_t()> klok, QWidget* ouder = nullptr);
    ~TForm1() override;

    const Trainer& trainer() const { return m_trainer; }

    // Renders the screen model into the controls.
    void WerkBij();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // [SECTION] Building the window
    void MaakBord();
    void MaakMenubalk();
    void MaakKleurenkeuzePaneel();
    void MaakHelpPanneel();
    void MaakEmailPaneel();
    void Verbind();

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

    // [SECTION] Rendering
    void ZetZichtbaar(QWidget* w, bool zichtbaar);
    void ZetIngeschakeld(QWidget* w, bool ingeschakeld);
    void GeefFocusAanVenster(QWidget* w);

    Trainer m_trainer;
    bool m_eersteKeerGetoond = true;
    QMetaObject::Connection m_focusVerbinding;

    std::array<Vormtegel*, AantalKleuren + 1> m_tegels{}; // 1..26
    std::array<QLabel*, AantalKleuren + 1> m_sterren{};   // 1..26
    QToolButton* m_kiesKnop = nullptr;
    Afbeelding* m_goed = nullptr;
    Afbeelding* m_fout = nullptr;
    QLabel* m_titel1 = nullptr;
    QLabel* m_titel2 = nullptr;

    QGroupBox* m_groupBox1 = nullptr;
    Afbeelding* m_image1 = nullptr;
    QPushButton* m_menuKnopKleuren = nullptr;
    Afbeelding* m_menuKnopGeluid = nullptr;
    Afbeelding* m_menuKnopGeenGeluid = nullptr;
    std::array<QPushButton*, 4> m_modusKnoppen{}; // indexed by Modus
    QToolButton* m_help = nullptr;
    QPushButton* m_bitBtn1 = nullptr;

    QFrame* m_kleurenkeuzePaneel = nullptr;
    std::array<QCheckBox*, AantalOpties> m_opties{}; // indexed by Optie

    QFrame* m_helpPanneel = nullptr;
    QPushButton* m_helpOKKnop = nullptr;
    QPlainTextEdit* m_helpPagina = nullptr;

    QFrame* m_emailPaneel = nullptr;
    QLineEdit* m_emailAdres = nullptr;
    QPlainTextEdit* m_emailBericht = nullptr;
    QPushButton* m_verzendKnop = nullptr;
    QPushButton* m_annuleerKnop = nullptr;
};

} // namespace tintavo
