// The five help pages, line by line.  A blank line is an empty string; a space at the end of a
// line belongs to the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

std::vector<std::string> HelpProgramma(std::string_view auteurNaam); // the general page
std::vector<std::string> HelpAanwijzen();
std::vector<std::string> HelpOefening1();
std::vector<std::string> HelpOefening2();
std::vector<std::string> HelpOptiesKleuren();

} // namespace tintavo
