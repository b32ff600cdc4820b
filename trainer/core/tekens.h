// Text as a person types it: the characters of UTF-8 text, white space and capitals, decided
// as the window's toolkit decides them, so that a rule here agrees with what the adult's view
// shows and with what the settings keep.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tintavo {

// The code points of UTF-8 text.  A byte that begins no valid sequence reads as U+FFFD.
std::u32string Tekens(std::string_view utf8);
std::string Utf8(std::u32string_view tekens);

// The length of text in UTF-16 code units, as a text field counts it: a code point above
// U+FFFF (an emoji, say) counts two.
std::size_t Utf16Lengte(std::u32string_view tekens);

// White space: the controls U+0009 to U+000D and U+0085, and Unicode's separators (the space,
// the no-break space, the line and paragraph separators, ...).
bool IsWit(char32_t teken);

// A code point with its capital folded away: Unicode's simple case folding (CaseFolding.txt,
// status C and S), one code point for one.  Two texts are the same ignoring capitals when their
// folded code points are.
char32_t Gevouwen(char32_t teken);

} // namespace tintavo
