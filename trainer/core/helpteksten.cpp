#include "helpteksten.h"

namespace tintavo {

std::vector<std::string> HelpProgramma(std::string_view auteurNaam)
{
    return {
        "Tintavo",
        "",
        "Dit Programma is bedoeld voor kleuters en eventueel ",
        "anderstaligen om de kleuren te leren kennen.",
        "",
        "Standaard staat het geluid aan en worden zowel de ",
        "kleurnamen als de andere geluiden hoorbaar.",
        "Indien dit storend werkt ( naargelang de oefenomgeving ) ",
        "kan het geluid uitgeschakeld worden met de betreffende knop ",
        "in de menubalk bovenaan.",
        "",
        "Er zijn ook een aantal contextgevoelige hulppagina's ",
        "ingebouwd die u kan raadplegen via de help-knop (met ",
        "vraagteken) in de menubalk.",
        "",
        "Indien u wil reageren op dit programma kan u ook klikken ",
        "op de knop ( man met hoed ) helemaal links op de ",
        "menubalk.",
        "",
        "Veel oefenplezier gewenst.",
        "",
        "Ontwerper/programmeur : " + std::string(auteurNaam) + ".",
    };
}

std::vector<std::string> HelpAanwijzen()
{
    return {
        "Aanwijzen",
        "",
        "Dit is de eerste test of u de kleuren goed kent.",
        "",
        "De kleuren zijn net zoals bij de knop 'Luisteren' mooi ",
        "gesorteerd volgens kleur.",
        "- De eerste rij bevat  de 'gewone' kleuren ( indien bij 'opties ",
        "kleuren', 'gewone kleuren' geselecteerd is ).",
        "- De tweede rij bevat de 'donkere' kleuren  ( indien bij 'opties ",
        "kleuren', 'donkere kleuren' geselecteerd is ).",
        "- De derde rij bevat de 'lichte' kleuren ( indien bij 'opties ",
        "kleuren', 'lichte kleuren' geselecteerd is )",
        "",
        "Telkens u op de grote knop met het vraagteken klikt, hoort of ",
        "leest u welke kleur u moet aanduiden.",
        "",
        "Een aangepaste smiley en geluid informeren u over goed- of ",
        "fout.",
        "",
    };
}

std::vector<std::string> HelpOefening1()
{
    return {
        "Oefening 1",
        "",
        "Deze oefening is in feite gelijkaardig aan de oefening bij de ",
        "knop 'Aanwijzen'.",
        "",
        "De kleuren zijn echter niet zoals bij de knop 'Aanwijzen' mooi ",
        "gesorteerd volgens kleur, maar willekeurig door elkaar ",
        "gehaald.",
        "In deze oefening werken ook 'Alle kleuren' mee! ",
        "",
        "Telkens u op de grote knop met het vraagteken klikt, hoort of ",
        "leest u welke kleur u moet aanduiden.",
        "",
        "Een aangepaste smiley en geluid informeren u over goed- of ",
        "fout.",
        "",
    };
}

std::vector<std::string> HelpOefening2()
{
    return {
        "Oefening 2",
        "",
        "Tijdens deze oefening is het de bedoeling dat u alle figuurtjes ",
        "'met de zelfde kleur' aanduid. ",
        "",
        "Een aangepaste smiley/geluid zal te zien/horen zijn als u een ",
        "figuurtje aanduidt.",
        "",
        "- Bij een juiste aanduiding zal op het figuurtje een sterretje ",
        "verschijnen.",
        "- Bij een foute aanduiding zullen alle reeds juist- aangeduide ",
        "figuurtjes, hun sterretje verliezen.",
        "- Als 'alle' figuurtjes met de juiste kleur aangeduid zijn, krijg je ",
        "een gepast geluid te horen en zal automatisch een nieuwe ",
        "oefening verschijnen.",
        "",
    };
}

std::vector<std::string> HelpOptiesKleuren()
{
    return {
        "Opties kleuren.",
        "",
        "Hier kan u instellen welke kleuren u wenst te gebruiken ",
        "tijdens de leerprocessen (de knoppen 'Luisteren' en ",
        "'Aanwijzen')",
        "",
        "Voor beginnelingen is het aan te raden om de instellingen ",
        "'Lichte kleuren' en 'Donkere kleuren' uit te schakelen omdat er ",
        "verwarring kan ontstaan aangezien dit programma een ",
        "verschil maakt tussen gewone kleuren, donkere kleuren en ",
        "lichte kleuren.",
        "",
        "Voorbeeld : 'Blauw' is geen 'donkerblauw' en ook geen ",
        "'lichtblauw'.",
        "Als het programma vraagt om Blauw aan te duiden en u duidt ",
        "donkerblauw aan (wat in feite ook blauw is ), dan zal dit ",
        "aanzien worden als fout. Het zelfde gebeurt als u gevraagd ",
        "wordt om donkerblauw aan te duiden en u duidt 'blauw' aan.",
        "",
        "Kindslot : knoppen voor volwassenen werken dan pas na 2 ",
        "seconden vasthouden en het aantikken van 1, 2 en 3. Vink ",
        "'Kindslot' uit om het slot op te heffen.",
        "",
    };
}

} // namespace tintavo
