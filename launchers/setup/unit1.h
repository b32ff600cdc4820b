// The window of setup: it puts the launcher kleuren on the desktop when it is
// not there yet and asks whether Tintavo should start now.
//
// All file work is KopieerLauncher's; the window only shows its outcome:
// the question "Tintavo nu starten?" after a fresh copy, a message when there
// is no launcher to copy or the copy failed, and nothing more when a launcher
// is on the desktop already. "Ja" closes the window and starts the desktop
// copy, "Neen" only closes it; closing the window ends setup.
//
// The controls carry their design names as object names (Panel1, Memo1, BitBtn1,
// BitBtn2), as in the trainer's window.
#pragma once

#include "starter.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace setup {

class TForm1 : public QWidget {
public:
    // `bron`: the launcher in the installation folder; `doel`: where its copy
    // goes on the desktop. `starter` starts the copy on "Ja".
    TForm1(QString bron, QString doel, tintavo::Starter starter = tintavo::StartProgramma,
           QWidget* parent = nullptr);

    // Runs once, when the window is first shown.
    void FormActivate();
    // "Ja": close, then start the desktop copy (whether that works is not checked).
    void BitBtn1Click();
    // "Neen": close.
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const QString m_bron;
    const QString m_doel;
    tintavo::Starter m_starter;
    bool m_geactiveerd = false;

    QLabel* m_panel1 = nullptr;
    QPlainTextEdit* m_memo1 = nullptr;
    QPushButton* m_bitBtn1 = nullptr;
    QPushButton* m_bitBtn2 = nullptr;
};

} // namespace setup
