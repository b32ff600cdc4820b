// The two mails of the contact panel, built from what was typed.
//
// The author's message comes from the author's own address, with the typed address to answer
// to: nobody checked that address, so nothing is sent in its name.  The automatic answer goes
// back to the typed address with a copy of the message between two lines of underscores.
#pragma once

#include "poorten.h"

#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

// What the program needs from its maker, fixed when it is built.
struct Auteur {
    std::string adres; // AuteurAdres
    std::string naam;  // AuteurNaam
};

// The message to the author; `adres` is the typed address, already checked (emailadres.h).
Bericht ReactieBericht(const Auteur& auteur, const std::string& adres,
                       const std::vector<std::string>& bericht);

// The text of the automatic answer: "U heeft volgend bericht verzonden ...", the message
// framed by Streep lines, and the author's greeting.
std::vector<std::string> KopieTekst(const std::vector<std::string>& bericht, std::string_view auteurNaam);

// The automatic answer to the typed address, with the text of KopieTekst.
Bericht AntwoordBericht(const Auteur& auteur, const std::string& adres,
                        const std::vector<std::string>& kopie);

// What the user is told when the author's message went out but the copy to `adres` (the typed
// address as the address check read it) was refused.
std::string KopieFoutTekst(std::string_view adres);

} // namespace tintavo
