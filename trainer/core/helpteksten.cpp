/*
 * Supplies the help pages as lists of lines ready to show. Each page is one Dutch text that goes
 * through Vertaal in the context "Help" and is cut at its line breaks only afterwards, so a
 * translation may have its own number of lines and its own breaks. The general page gets one more
 * line with the author's name, translated apart from the rest. HelpPaginaVoor chooses which page
 * is asked for; nothing is kept between calls.
 */
#include "helpteksten.h"

#include "vertaling.h"

namespace tintavo {
namespace {

// A page is one text for the translators, a line of it up to each line break.
std::vector<std::string> Regels(const std::string& pagina)
{
    // A text with n line breaks gives n + 1 lines, and two breaks in a row give an empty line
    // between them. Spaces before a break stay on the line.
    std::vector<std::string> regels;
    std::string::size_type begin = 0;
    // Each search starts just past the previous break. In "ab\n\ncd" the first break is at 2,
    // giving "ab" and begin 3; the next is at 3, giving "" and begin 4; then none is found and the
    // loop ends.
    for (auto eind = pagina.find('\n'); eind != std::string::npos; eind = pagina.find('\n', begin)) {
        regels.push_back(pagina.substr(begin, eind - begin));
        begin = eind + 1;
    }
    // What follows the last break is a line too. When the text ends in a break, `begin` equals its
    // size, for which substr gives an empty string, so such a page closes with a blank line. An
    // empty text gives one empty line.
    regels.push_back(pagina.substr(begin));
    return regels;
}

} // namespace

// The one page with something filled in: `auteurNaam` comes from the caller and appears only in
// the last line.
std::vector<std::string> HelpProgramma(std::string_view auteurNaam)
{
    // The compiler joins these literals into one, so Vertaal gets the page whole. A space or break
    // changed here makes it a different text for translation. The closing "" adds nothing; the
    // "\n" before it gives the blank line that separates the page from the author's line.
    std::vector<std::string> regels =
        Regels(Vertaal("Help", "Tintavo\n"
                               "\n"
                               "Dit Programma is bedoeld voor kleuters en eventueel \n"
                               "anderstaligen om de kleuren te leren kennen.\n"
                               "\n"
                               "Standaard staat het geluid aan en worden zowel de \n"
                               "kleurnamen als de andere geluiden hoorbaar.\n"
                               "Indien dit storend werkt ( naargelang de oefenomgeving ) \n"
                               "kan het geluid uitgeschakeld worden met de betreffende knop \n"
                               "in de menubalk bovenaan.\n"
                               "\n"
                               "Er zijn ook een aantal contextgevoelige hulppagina's \n"
                               "ingebouwd die u kan raadplegen via de help-knop (met \n"
                               "vraagteken) in de menubalk.\n"
                               "\n"
                               "Indien u wil reageren op dit programma kan u ook klikken \n"
                               "op de knop ( man met hoed ) helemaal links op de \n"
                               "menubalk.\n"
                               "\n"
                               "Veel oefenplezier gewenst.\n"
                               ""));
    // The name is filled in after translating, so the text to translate is the same whoever the
    // author is, and a translation can put %1 where its sentence needs it. Added after the
    // splitting, this stays one line in the list, whatever the name contains.
    regels.push_back(Vul(Vertaal("Help", "Ontwerper/programmeur : %1."), {auteurNaam}));
    return regels;
}

std::vector<std::string> HelpAanwijzen()
{
    // The text names buttons and options as the user sees them, such as 'Luisteren' and 'opties
    // kleuren', and tells which row holds which colours. It is fixed text, so a changed label or
    // row order does not reach it by itself.
    return Regels(Vertaal("Help", "Aanwijzen\n"
                                  "\n"
                                  "Dit is de eerste test of u de kleuren goed kent.\n"
                                  "\n"
                                  "De kleuren zijn net zoals bij de knop 'Luisteren' mooi \n"
                                  "gesorteerd volgens kleur.\n"
                                  "- De eerste rij bevat  de 'gewone' kleuren ( indien bij 'opties \n"
                                  "kleuren', 'gewone kleuren' geselecteerd is ).\n"
                                  "- De tweede rij bevat de 'donkere' kleuren  ( indien bij 'opties \n"
                                  "kleuren', 'donkere kleuren' geselecteerd is ).\n"
                                  "- De derde rij bevat de 'lichte' kleuren ( indien bij 'opties \n"
                                  "kleuren', 'lichte kleuren' geselecteerd is )\n"
                                  "\n"
                                  "Telkens u op de grote knop met het vraagteken klikt, hoort of \n"
                                  "leest u welke kleur u moet aanduiden.\n"
                                  "\n"
                                  "Een aangepaste smiley en geluid informeren u over goed- of \n"
                                  "fout.\n"
                                  ""));
}

std::vector<std::string> HelpOefening1()
{
    // The last two paragraphs are word for word those of HelpAanwijzen, but each page is a text of
    // its own: a change in wording has to be made in both, and in the translations of both. The
    // text also leans on the Aanwijzen page for its explanation, so the two belong together.
    return Regels(Vertaal("Help", "Oefening 1\n"
                                  "\n"
                                  "Deze oefening is in feite gelijkaardig aan de oefening bij de \n"
                                  "knop 'Aanwijzen'.\n"
                                  "\n"
                                  "De kleuren zijn echter niet zoals bij de knop 'Aanwijzen' mooi \n"
                                  "gesorteerd volgens kleur, maar willekeurig door elkaar \n"
                                  "gehaald.\n"
                                  "In deze oefening werken ook 'Alle kleuren' mee! \n"
                                  "\n"
                                  "Telkens u op de grote knop met het vraagteken klikt, hoort of \n"
                                  "leest u welke kleur u moet aanduiden.\n"
                                  "\n"
                                  "Een aangepaste smiley en geluid informeren u over goed- of \n"
                                  "fout.\n"
                                  ""));
}

std::vector<std::string> HelpOefening2()
{
    // The dashes are plain characters in the text, and a long item runs on over the next lines
    // through breaks written here; nothing in this code wraps lines. The items describe how the
    // exercise behaves, such as the stars lost after a wrong choice, so they have to follow when
    // that behaviour changes.
    return Regels(Vertaal("Help", "Oefening 2\n"
                                  "\n"
                                  "Tijdens deze oefening is het de bedoeling dat u alle figuurtjes \n"
                                  "'met de zelfde kleur' aanduid. \n"
                                  "\n"
                                  "Een aangepaste smiley/geluid zal te zien/horen zijn als u een \n"
                                  "figuurtje aanduidt.\n"
                                  "\n"
                                  "- Bij een juiste aanduiding zal op het figuurtje een sterretje \n"
                                  "verschijnen.\n"
                                  "- Bij een foute aanduiding zullen alle reeds juist- aangeduide \n"
                                  "figuurtjes, hun sterretje verliezen.\n"
                                  "- Als 'alle' figuurtjes met de juiste kleur aangeduid zijn, krijg je \n"
                                  "een gepast geluid te horen en zal automatisch een nieuwe \n"
                                  "oefening verschijnen.\n"
                                  ""));
}

std::vector<std::string> HelpOptiesKleuren()
{
    // HelpPaginaVoor returns this page ahead of any mode's page while the options panel is open.
    // The 2 seconds and the digits 1 to 4 of the child lock are written out in the text rather
    // than filled in, so they have to be kept equal to what the lock really asks, in each
    // translation as well.
    return Regels(Vertaal("Help", "Opties kleuren.\n"
                                  "\n"
                                  "Hier kan u instellen welke kleuren u wenst te gebruiken \n"
                                  "tijdens de leerprocessen (de knoppen 'Luisteren' en \n"
                                  "'Aanwijzen')\n"
                                  "\n"
                                  "Voor beginnelingen is het aan te raden om de instellingen \n"
                                  "'Lichte kleuren' en 'Donkere kleuren' uit te schakelen omdat er \n"
                                  "verwarring kan ontstaan aangezien dit programma een \n"
                                  "verschil maakt tussen gewone kleuren, donkere kleuren en \n"
                                  "lichte kleuren.\n"
                                  "\n"
                                  "Voorbeeld : 'Blauw' is geen 'donkerblauw' en ook geen \n"
                                  "'lichtblauw'.\n"
                                  "Als het programma vraagt om Blauw aan te duiden en u duidt \n"
                                  "donkerblauw aan (wat in feite ook blauw is ), dan zal dit \n"
                                  "aanzien worden als fout. Het zelfde gebeurt als u gevraagd \n"
                                  "wordt om donkerblauw aan te duiden en u duidt 'blauw' aan.\n"
                                  "\n"
                                  "Kindslot : knoppen voor volwassenen werken dan pas na 2 \n"
                                  "seconden vasthouden en het aantikken van 1, 2, 3 en 4. \n"
                                  "Vink 'Kindslot' uit om het slot op te heffen.\n"
                                  ""));
}

} // namespace tintavo
