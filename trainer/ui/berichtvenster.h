// The trainer's message box: modal, one OK button, caption "tintavo".
#pragma once

#include "poorten.h"

#include <functional>

namespace tintavo {

class Berichtvenster final : public Melding {
public:
    // Runs each time before the box opens; the program brings its window up to date there, so
    // the box stands over the window as the handler has left it so far.
    void ZetVoorTonen(std::function<void()> voorTonen) { m_voorTonen = std::move(voorTonen); }

    // The box belongs to the active window, when there is one.
    void Toon(const std::string& tekst) override;

private:
    std::function<void()> m_voorTonen;
};

} // namespace tintavo
