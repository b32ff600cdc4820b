/*
 * Looks up pictures by key and shares them out among children. The sharing takes two passes: kept
 * pictures are claimed first, then the children left over get free ones, so a child without a
 * picture cannot take one that a later child keeps. With "leeuw" kept by the second child only,
 * the first gets "boot".
 */
#include "plaatjes.h"

#include <algorithm>
#include <set>

namespace tintavo {

const Kindplaatje* PlaatjeVan(std::string_view sleutel)
{
    const auto plek = std::find_if(AllePlaatjes.begin(), AllePlaatjes.end(),
                                   [sleutel](const Kindplaatje& p) { return p.sleutel == sleutel; });
    return plek == AllePlaatjes.end() ? nullptr : &*plek;
}

Plaatjesverdeling VerdeelPlaatjes(const std::vector<std::string>& namen, const Plaatjesverdeling& bewaard)
{
    Plaatjesverdeling verdeling;
    std::set<std::string_view> bezet;
    std::vector<const std::string*> zonder;
    for (const std::string& naam : namen) {
        const auto plek = bewaard.find(naam);
        const Kindplaatje* plaatje = plek == bewaard.end() ? nullptr : PlaatjeVan(plek->second);
        // The null test must come first; insert then reports false when an earlier child already
        // claimed this key.
        if (plaatje != nullptr && bezet.insert(plaatje->sleutel).second)
            verdeling[naam] = std::string(plaatje->sleutel);
        else
            zonder.push_back(&naam);
    }
    // Moves only forward, since everything behind it is already taken.
    auto vrij = AllePlaatjes.begin();
    for (const std::string* naam : zonder) {
        while (vrij != AllePlaatjes.end() && bezet.contains(vrij->sleutel))
            ++vrij;
        if (vrij == AllePlaatjes.end())
            break;
        verdeling[*naam] = std::string(vrij->sleutel);
        bezet.insert(vrij->sleutel);
    }
    return verdeling;
}

std::vector<const Kindplaatje*> VrijePlaatjes(const Plaatjesverdeling& verdeling)
{
    std::set<std::string_view> bezet;
    // The set holds views into the strings of verdeling, which outlives it.
    for (const auto& [naam, sleutel] : verdeling)
        bezet.insert(sleutel);
    std::vector<const Kindplaatje*> vrij;
    for (const Kindplaatje& p : AllePlaatjes)
        if (!bezet.contains(p.sleutel))
            vrij.push_back(&p);
    return vrij;
}

} // namespace tintavo
