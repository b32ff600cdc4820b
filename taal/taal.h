// The adult's language.  Everything an adult reads in Tintavo's four programs is looked up in
// one catalogue per language (taal/tintavo_<code>.ts, compiled in), beside Qt's own for its
// dialogs; what the child learns stays Dutch.  Dutch is the program's own language and the
// default: a desktop in a language Tintavo does not speak gets the Dutch texts.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <string>

namespace tintavo {

struct Taal {
    const char* code;      // "ar", as in the catalogue's file name and the settings
    const char* eigenNaam; // the language's name in itself, as it is offered: "العربية"
};

// The languages Tintavo speaks, in the order they are offered, Dutch first.
inline constexpr std::array<Taal, 7> Talen{{
    {"nl", "Nederlands"},
    {"en", "English"},
    {"ar", "العربية"},
    {"uk", "Українська"},
    {"tr", "Türkçe"},
    {"pl", "Polski"},
    {"ti", "ትግርኛ"},
}};

inline constexpr const char* Nederlands = "nl";

// The keys in Tintavo's settings file (tintavo.ini) that all four programs read.
inline constexpr const char* TaalSleutel = "taal";
inline constexpr const char* VertalingTonenSleutel = "vertalingTonen";

// The first of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them)
// that Tintavo speaks; Dutch when it speaks none of them.
QString TaalVanBureaublad();

// The first of `talen` (as QLocale::uiLanguages gives them: "uk-UA", "uk", "en-US") that
// Tintavo speaks; Dutch when it speaks none.
QString EersteBekendeTaal(const QStringList& talen);

// code itself when Tintavo speaks it, otherwise the desktop's language.
QString GekozenTaal(const QString& code);

// Puts the texts of the running program in this language at once (Qt sends every widget a
// LanguageChange), Qt's own dialogs with them, and the window's direction (right to left for
// Arabic).  Returns the language now in effect.
QString ZetTaal(const QString& code);

// For the companions: the language and "Vertaling tonen" as the adult last chose them in
// Tintavo's settings, put in effect (the trainer itself reads them through its settings).
void ZetTaalVanGebruiker();

// A text looked up in the catalogues in effect, for a caller without Qt (the trainer's rules,
// through their Vertaal): as QCoreApplication::translate, from any thread.
std::string VertaalMetQt(const char* context, const char* bron, const char* toelichting, int n);

// The language in effect: "nl" until ZetTaal is called.
QString HuidigeTaal();

// "Vertaling tonen": whether a colour's name is shown in the adult's language beneath the
// Dutch (on until the adult clears it).  A change redraws every window as a language change does.
bool VertalingTonen();
void ZetVertalingTonen(bool aan);

// The name of a colour in the language in effect, for the adult who learns with the child;
// empty where that language is Dutch, or the translation is not to be shown.  naam is the
// Dutch name, "Donker blauw".
QString VertaaldeKleurnaam(const char* naam);

} // namespace tintavo
