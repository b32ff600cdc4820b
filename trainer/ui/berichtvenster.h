// The trainer's message box: modal, one OK button, caption "tintavo".
#pragma once

#include "poorten.h"

namespace tintavo {

class TForm1;

class Berichtvenster final : public Melding {
public:
    // The window the box belongs to; it is brought up to date before the box opens, so the
    // box stands over the window as the handler has left it so far.
    void ZetVenster(TForm1* venster) { m_venster = venster; }

    void Toon(const std::string& tekst) override;

private:
    TForm1* m_venster = nullptr;
};

} // namespace tintavo
