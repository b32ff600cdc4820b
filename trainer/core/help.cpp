// Which help page opens (help.h).
#include "help.h"

#include "helpteksten.h"

namespace tintavo {

std::optional<std::vector<std::string>> HelpPaginaVoor(const Scherm& scherm, bool optiesOpen,
                                                       std::string_view auteurNaam)
{
    if (optiesOpen)
        return HelpOptiesKleuren();
    // Only one button is styled active; should there be more, the last in the bar decides.
    std::optional<std::vector<std::string>> pagina;
    for (Modus m : AlleModi) {
        if (scherm.Knop(m).fontKleur != ActieveKnopKleur)
            continue;
        switch (m) {
        case Modus::Geen:
            break;
        case Modus::Luisteren:
            pagina = HelpProgramma(auteurNaam);
            break;
        case Modus::Aanwijzen:
            pagina = HelpAanwijzen();
            break;
        case Modus::Oefening1:
            pagina = HelpOefening1();
            break;
        case Modus::Oefening2:
            pagina = HelpOefening2();
            break;
        }
    }
    return pagina;
}

} // namespace tintavo
