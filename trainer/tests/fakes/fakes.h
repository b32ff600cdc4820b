// Test stand-ins for sound, mail, the message box, the record of answers and the random
// generator.
#pragma once

#include "poorten.h"
#include "toeval.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tintavo::test {

struct FakeGeluid final : Geluid {
    std::vector<std::string> gespeeld;
    void Speel(const std::string& bestand) override { gespeeld.push_back(bestand); }
};

struct FakePost final : Post {
    std::vector<Bericht> verzonden;
    // Verzend succeeds for the first `lukt` calls, then fails; -1 means always.
    int lukt = -1;
    bool Verzend(const Bericht& bericht) override
    {
        if (lukt == 0)
            return false;
        if (lukt > 0)
            --lukt;
        verzonden.push_back(bericht);
        return true;
    }
};

struct FakeMelding final : Melding {
    std::vector<std::string> getoond;
    void Toon(const std::string& tekst) override { getoond.push_back(tekst); }
};

struct FakeAntwoorden final : Antwoorden {
    std::vector<Antwoord> bewaard;
    std::optional<KleurGewichten> gewichten; // none: the plain draw
    void Beantwoord(const Antwoord& antwoord) override { bewaard.push_back(antwoord); }
    std::optional<KleurGewichten> Gewichten() override { return gewichten; }
};

// Returns a given sequence of draws, and checks that each one lies in 0 .. n - 1.
struct ScriptToeval final : Toeval {
    std::deque<int> worpen;
    std::vector<int> gevraagd; // the n of every draw, in order
    explicit ScriptToeval(std::deque<int> w = {}) : worpen(std::move(w)) {}
    void Zaai(std::uint64_t) override {}
    int Random(int n) override
    {
        gevraagd.push_back(n);
        if (worpen.empty())
            throw std::logic_error("ScriptToeval: no draw left for Random(" + std::to_string(n) + ")");
        const int w = worpen.front();
        worpen.pop_front();
        if (w < 0 || w >= n)
            throw std::logic_error("ScriptToeval: draw " + std::to_string(w) + " outside Random("
                                   + std::to_string(n) + ")");
        return w;
    }
};

} // namespace tintavo::test
