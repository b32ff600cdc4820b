// The contact mails (contact.h), and the trainer's steps that send them.
#include "contact.h"
#include "vertaling.h"

#include "trainer.h"

namespace tintavo {
namespace {

constexpr const char* Streep = "____________________________________"; // 36
// Kept as source text and looked up only in VerzendFout, so it appears in the language in effect
// at that moment.
constexpr const char* VerzendFoutTekst =
    VERTAALBAAR("Contact", "Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)");

} // namespace

// The subject is not passed through Vertaal: it stays Dutch whatever language the user reads.
Bericht ReactieBericht(const Auteur& auteur, const std::string& adres,
                       const std::vector<std::string>& bericht)
{
    return {auteur.adres, auteur.adres, adres, "Reactie uit het programma <Tintavo>", bericht};
}

// Puts three lines before the message and four after it, so two typed lines give nine.
std::vector<std::string> KopieTekst(const std::vector<std::string>& bericht, std::string_view auteurNaam)
{
    std::vector<std::string> kopie{
        Vertaal("Contact", "U heeft volgend bericht verzonden vanuit het programma <Tintavo> :"), Streep,
        " "};
    kopie.insert(kopie.end(), bericht.begin(), bericht.end());
    kopie.insert(kopie.end(), {Streep, " ", Vertaal("Contact", "Vriendelijke groeten,"),
                               "   " + std::string(auteurNaam) + "."});
    return kopie;
}

Bericht AntwoordBericht(const Auteur& auteur, const std::string& adres, const std::vector<std::string>& kopie)
{
    return {auteur.adres, adres, "", Vertaal("Contact", "Automatisch antwoord"), kopie};
}

// Callers need to test only the result: whatever m_post throws comes back as false, and no message
// is shown here.
bool Trainer::Verzend(const Bericht& bericht)
{
    try {
        return m_post.Verzend(bericht);
    } catch (...) {
        return false; // a failure is a failure, however the sender reports it
    }
}

std::string KopieFoutTekst(std::string_view adres)
{
    // The address is filled in after the look-up, so a translation may place %1 where its own
    // sentence needs it.
    return Vul(
        Vertaal("Contact", "Uw bericht is verzonden, maar de kopie naar %1 kon niet worden afgeleverd."),
        {adres});
}

void Trainer::VerzendFout()
{
    m_melding.Toon(Vertaal("Contact", VerzendFoutTekst));
}

} // namespace tintavo
