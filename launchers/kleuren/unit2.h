// The window of kleuren: it starts the colour trainer and closes at once, so a
// double click on the desktop copy of kleuren starts Tintavo.
#pragma once

#include "starter.h"

#include <QString>
#include <QWidget>

namespace kleuren {

class TForm1 : public QWidget {
public:
    // `programma`: the trainer to start.
    explicit TForm1(QString programma, tintavo::Starter starter = tintavo::StartProgramma,
                    QWidget* parent = nullptr);

    // Runs once, when the window is first shown: starts the trainer with no
    // arguments in kleuren's own current directory, without waiting for it,
    // and closes the window, which ends kleuren.
    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const QString m_programma;
    tintavo::Starter m_starter;
    bool m_geactiveerd = false;
};

} // namespace kleuren
