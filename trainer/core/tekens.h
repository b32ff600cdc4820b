// Text as a person types it: the characters of UTF-8 text, white space and capitals, decided
// as the window's toolkit decides them, so that a rule here agrees with what the adult's view
// shows and with what the settings keep.  Characters are counted, and accents told apart from
// their letters, by ICU, which the toolkit on this system is built with too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

// The code points of UTF-8 text.  A byte that begins no valid sequence reads as U+FFFD.
std::u32string Tekens(std::string_view utf8);
std::string Utf8(std::u32string_view tekens);

// The number of characters in text as a person counts them: Unicode's extended grapheme
// clusters.  A letter with its accents, typed as one code point or as a letter and combining
// marks, counts one; so does an emoji with its skin tone or joined to others, and a flag.
std::size_t AantalTekens(std::u32string_view tekens);
// Those characters, each the code points of `tekens` it is made of, in order.
std::vector<std::u32string_view> DeelInTekens(std::u32string_view tekens);

// Text in Unicode's canonical decomposition (NFD): a letter with its accent typed as one code
// point and typed as the letter and a combining mark come out the same.
std::u32string Ontleed(std::u32string_view tekens);

// White space: the controls U+0009 to U+000D and U+0085, and Unicode's separators (the space,
// the no-break space, the line and paragraph separators, ...).
bool IsWit(char32_t teken);

// A code point with its capital folded away: Unicode's simple case folding (CaseFolding.txt,
// status C and S), one code point for one.  Two texts are the same ignoring capitals when their
// folded code points are.
char32_t Gevouwen(char32_t teken);

} // namespace tintavo
