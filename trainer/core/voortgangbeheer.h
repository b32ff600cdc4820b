// What the adult's view does (voortgangpaneel.h draws it): the children and who plays, the two
// switches of the record, forgetting, and what the record says of a child.  The view turns a
// click into one call here and draws what it returns; the words it shows are the view's own.
//
// Every call is made on the window's thread.  The record is reached through its port alone,
// so a test drives all of this against a stand-in, without a window.
#pragma once

#include "kinderen.h"
#include "poorten.h"
#include "voortgang.h"
#include "voortgangantwoorden.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

class Voortgangbeheer {
public:
    // All must outlive this.
    Voortgangbeheer(Voortgang& voortgang, VoortgangAntwoorden& antwoorden, Voortgangkeuzes& keuzes);

    // The children, in the order they were added; never empty.
    std::vector<std::string> Namen() const;
    // The child who plays, and a child who plays from now on.
    const std::string& Speler() const;
    void LaatSpelen(const std::string& kind);

    // What the rule makes of `getypt` as a new name, or as child `behalve`'s new name: why it
    // cannot be used, for the adult (KeurKindnaam).
    Kindnaamkeuring KeurNaam(std::string_view getypt, std::string_view behalve = {}) const;
    // A new child named `getypt`: the name as kept, or none when it cannot be a child's name
    // (GeldigeKindnaam).
    std::optional<std::string> Voeg(std::string_view getypt);
    // The names of a list read in (LeesGroepslijst, groepslijst.h) added, all at once, as
    // new children: the names added, as kept; none when they would make more than
    // GrootsteGroep children.
    std::vector<std::string> VoegGroep(const std::vector<std::string>& namen);
    // Child `oud` is called `getypt` from now on, its answers and, when it plays, the player
    // too: the new name as kept, or none when it cannot be used.
    std::optional<std::string> Hernoem(const std::string& oud, std::string_view getypt);
    // Removes child `kind` with all its answers.  When it played, the first child plays now.
    enum class Verwijderd { Niet, Ja, AnderSpeelt };
    Verwijderd Verwijder(const std::string& kind);
    // Forgets every answer of child `kind`; its question weights start afresh.
    void Vergeet(const std::string& kind);

    // Each child's picture (Kinderen::Plaatjes), kept in the settings from the start on.
    Plaatjesverdeling Plaatjes() const;
    std::string Plaatje(std::string_view kind) const;
    std::vector<const Kindplaatje*> VrijePlaatjes() const;
    // Child `kind` has the free picture `sleutel` from now on; false when it is not free.
    bool KiesPlaatje(std::string_view kind, std::string_view sleutel);

    // The switches of the record, as the settings keep them (Voortgangkeuzes).
    bool Bijhouden() const;
    void ZetBijhouden(bool aan);
    bool MoeilijkVaker() const;
    void ZetMoeilijkVaker(bool aan);

    // What the record says of itself for the adult; empty when all is well.
    std::string Melding() const;
    VoortgangStand Stand() const;
    // "Gedeelde opslag", as the settings keep it (Voortgangkeuzes).
    std::string GedeeldeOpslag() const;
    void ZetGedeeldeOpslag(const std::string& regel);
    // After the group changed elsewhere (a school's shared record): a child who played and is
    // gone gives its turn to the first child.
    void GroepGewijzigd();
    // What child `kind` knows of the colours `kleuren` (kleurnummers); rows at or after
    // `vanaf` count as the last seven days (MaakOverzicht).  Returns at once: the overview is
    // made where the record reads the rows, on its own thread, and handed to `dan` there (or
    // before this returns, when the record reads at once).  The window never waits on it.
    void LeesOverzicht(const std::string& kind, std::vector<int> kleuren, std::string vanaf,
                       std::function<void(Overzicht)> dan);
    // What every child knows, in the order of Namen(), as LeesOverzicht makes it for one; read
    // in one go on the record's thread and handed to `dan` there.
    void LeesGroep(std::vector<int> kleuren, std::string vanaf,
                   std::function<void(std::vector<Groepsrij>)> dan);
    // Every row of child `kind` as the export writes it: CsvKop, then a CsvRegel per row, each
    // with its line end; handed to `dan` as LeesOverzicht hands its overview.
    void Csv(const std::string& kind, std::function<void(std::string)> dan);

private:
    Voortgang& m_voortgang;
    VoortgangAntwoorden& m_antwoorden;
    Voortgangkeuzes& m_keuzes;
    Kinderen m_kinderen;
};

} // namespace tintavo
