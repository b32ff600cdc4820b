// The texts an adult reads, in the adult's language.
//
// Every such text is written here in Dutch, the program's own language, and found by the
// translators' tools (Qt's lupdate, told that Vertaal is a translate and VERTAALBAAR a
// QT_TRANSLATE_NOOP).  The core has no Qt: the window hands it the lookup with ZetVertaler, and
// without one every text stays Dutch.  What the child learns (the colour names, "Goed", "Fout")
// and what the record keeps never pass through here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a Dutch text for the translators where it is written, and leaves it as it is: for the
// texts the window looks up itself when it draws them (a title, a mode's caption).
#define VERTAALBAAR(context, tekst) tekst

namespace tintavo {

// context and bron as Qt's translate takes them; n picks a plural form and stands for %n.
using Vertaler = std::string (*)(const char* context, const char* bron, const char* toelichting, int n);

// Installs the lookup for every thread; nullptr restores Dutch.
void ZetVertaler(Vertaler vertaler);

// bron in the adult's language, or bron itself (with %n filled in) where there is none.
std::string Vertaal(const char* context, const char* bron, const char* toelichting = nullptr, int n = -1);

// tekst with "%1", "%2", ... replaced by the values in order, in one pass, as QString::arg
// does: a value that holds "%2" itself stays as it is.
std::string Vul(std::string_view tekst, std::initializer_list<std::string_view> waarden);

} // namespace tintavo
