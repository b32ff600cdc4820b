// The group of a computer that shares its record with a school's server: the children as the
// settings keep them, and each change the adult makes to them, handed on for the server.
//
// It stands between the rules (Kinderen, which change the group through Voortgangkeuzes) and the
// settings that keep it.  Every change reaches the settings as before; with a sender set, it is
// also handed on as the steps that make the server's group the same: "voeg" (a child and its
// picture), "verwijder", "plaatje".  A rename is not among them: the record renames the child
// and its answers on the server itself (Voortgang::Hernoem), keeping its place in the group.
//
// The other way, NeemOver makes this computer's group the server's, sending nothing back.
#pragma once

#include "poorten.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tintavo {

class GedeeldeGroep final : public Voortgangkeuzes {
public:
    using Zender = std::function<void(std::string soort, std::string kind, std::string waarde)>;
    using Kinderlijst = std::vector<std::pair<std::string, std::string>>;

    // `eigen` keeps the group (the settings) and must outlive this.
    explicit GedeeldeGroep(Voortgangkeuzes& eigen);

    // From now on each change is handed to `zender` too; nullptr stops that.
    void ZetZender(Zender zender);
    // Hands every child on as "voeg": this computer's group joins the server's.
    void StuurAlles();
    // The group becomes `groep` (names and picture keys, in order), as the server has it.
    // False when it is empty (someone always plays) or already the same.
    bool NeemOver(const Kinderlijst& groep);

    std::vector<std::string> Kinderen() const override;
    void ZetKinderen(const std::vector<std::string>& namen) override;
    std::map<std::string, std::string> Plaatjes() const override;
    void ZetPlaatjes(const std::map<std::string, std::string>& plaatjes) override;
    bool Bijhouden() const override;
    void ZetBijhouden(bool aan) override;
    bool MoeilijkVaker() const override;
    void ZetMoeilijkVaker(bool aan) override;
    std::string GedeeldeOpslag() const override;
    void ZetGedeeldeOpslag(const std::string& regel) override;

private:
    void Vergelijk();

    Voortgangkeuzes& m_eigen;
    Zender m_zender;
    // The group as last handed on or taken over.
    std::vector<std::string> m_namen;
    std::map<std::string, std::string> m_plaatjes;
};

// The steps that make group (oudNamen, oudPlaatjes) into (nieuwNamen, nieuwPlaatjes), each as
// {soort, kind, waarde}: removed children first, then added ones, then new pictures.  One child
// removed and one added with the removed one's picture is a rename: no step.
std::vector<std::vector<std::string>> Groepsstappen(const std::vector<std::string>& oudNamen,
                                                    const std::map<std::string, std::string>& oudPlaatjes,
                                                    const std::vector<std::string>& nieuwNamen,
                                                    const std::map<std::string, std::string>& nieuwPlaatjes);

} // namespace tintavo
