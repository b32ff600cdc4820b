// Test stand-ins for sound, mail, the message box, the record of answers, the settings and the
// random generator.
#pragma once

#include "poorten.h"
#include "toeval.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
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

// The record in memory: rows in the order given, read and changed at once.  dag is the date
// part of tijd.  With `ophouden` set, what a read found is handed over only at LaatLezen(), as
// a record slow to read would.
struct FakeVoortgang final : Voortgang {
    std::vector<AntwoordRij> rijen;
    VoortgangStand stand{true, {}};
    bool ophouden = false;
    std::vector<std::function<void()>> opgehouden;
    long long volgende = 1;
    std::string nu = "2026-12-15T10:04:05.123Z"; // tijd of a row given without one

    void Schrijf(AntwoordRij rij) override
    {
        rij.id = volgende++;
        if (rij.tijd.empty())
            rij.tijd = nu;
        rij.dag = rij.tijd.substr(0, 10);
        rijen.push_back(std::move(rij));
    }
    void LeesLaatste(const std::string& kind, int hoeveel,
                     std::function<void(std::vector<AntwoordRij>)> dan) override
    {
        std::vector<AntwoordRij> van;
        for (const AntwoordRij& r : rijen)
            if (r.kind == kind)
                van.push_back(r);
        if (hoeveel >= 0 && van.size() > static_cast<std::size_t>(hoeveel))
            van.erase(van.begin(), van.end() - hoeveel);
        if (ophouden)
            opgehouden.push_back([dan = std::move(dan), van = std::move(van)] { dan(van); });
        else
            dan(std::move(van));
    }
    void LeesGroep(const std::vector<std::string>& kinderen,
                   std::function<void(std::vector<std::vector<AntwoordRij>>)> dan) override
    {
        std::vector<std::vector<AntwoordRij>> groep(kinderen.size());
        for (const AntwoordRij& r : rijen)
            for (std::size_t i = 0; i < kinderen.size(); ++i)
                if (r.kind == kinderen[i])
                    groep[i].push_back(r);
        if (ophouden)
            opgehouden.push_back([dan = std::move(dan), groep = std::move(groep)] { dan(groep); });
        else
            dan(std::move(groep));
    }
    void LaatLezen()
    {
        for (const auto& lees : std::exchange(opgehouden, {}))
            lees();
    }
    void Vergeet(const std::string& kind) override
    {
        std::erase_if(rijen, [&kind](const AntwoordRij& r) { return r.kind == kind; });
    }
    void Hernoem(const std::string& oud, const std::string& nieuw) override
    {
        for (AntwoordRij& r : rijen)
            if (r.kind == oud)
                r.kind = nieuw;
    }
    VoortgangStand Stand() const override { return stand; }
};

// The settings in memory, as a fresh settings file has them.
struct FakeVoortgangkeuzes final : Voortgangkeuzes {
    std::vector<std::string> kinderen;
    std::map<std::string, std::string> plaatjes;
    bool bijhouden = true;
    bool moeilijkVaker = false;
    std::string gedeeldeOpslag;

    std::vector<std::string> Kinderen() const override { return kinderen; }
    void ZetKinderen(const std::vector<std::string>& namen) override { kinderen = namen; }
    std::map<std::string, std::string> Plaatjes() const override { return plaatjes; }
    void ZetPlaatjes(const std::map<std::string, std::string>& p) override { plaatjes = p; }
    bool Bijhouden() const override { return bijhouden; }
    void ZetBijhouden(bool aan) override { bijhouden = aan; }
    bool MoeilijkVaker() const override { return moeilijkVaker; }
    void ZetMoeilijkVaker(bool aan) override { moeilijkVaker = aan; }
    std::string GedeeldeOpslag() const override { return gedeeldeOpslag; }
    void ZetGedeeldeOpslag(const std::string& regel) override { gedeeldeOpslag = regel; }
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
