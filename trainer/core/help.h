// Which help page the help button opens.
//
// The page follows the mode whose button is styled active (in ActieveKnopKleur); the page of
// the colour options wins while the options panel is open.
#pragma once

#include "scherm.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

// The page for the screen as it stands; `optiesOpen` tells whether the options panel was open
// when help was pressed.  None when no mode button is styled active.
std::optional<std::vector<std::string>> HelpPaginaVoor(const Scherm& scherm, bool optiesOpen,
                                                       std::string_view auteurNaam);

} // namespace tintavo
