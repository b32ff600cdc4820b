// The window of kleuren: it starts the colour trainer and closes at once, so a
// double click on the desktop copy of kleuren starts Tintavo.
#pragma once

#include "starter.h"
#include "trainerzoeken.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace kleuren {

// Tells the user that the trainer could not be started; returns when they have read it.
using Melder = std::function<void(const QString& tekst)>;

// The standard warning box, captioned "Tintavo", with one OK button.
void ToonWaarschuwing(const QString& tekst);

class TForm1 : public QWidget {
public:
    // `zoektocht`: the trainer to start, and where it was looked for.
    explicit TForm1(Zoektocht zoektocht, tintavo::Starter starter = tintavo::StartProgramma,
                    Melder melder = ToonWaarschuwing, QWidget* parent = nullptr);

    // Runs once, when the window is first shown: starts the trainer with no
    // arguments in kleuren's own current directory, without waiting for it,
    // and closes the window, which ends kleuren.  When there is no trainer or it
    // will not start, a message names the folders looked in before kleuren ends:
    // a double click that starts nothing must not pass without a word.
    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Zoektocht m_zoektocht;
    tintavo::Starter m_starter;
    Melder m_melder;
    bool m_geactiveerd = false;
};

} // namespace kleuren
