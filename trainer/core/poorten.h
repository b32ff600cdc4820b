// What the trainer asks of the platform: sound, mail, a message box and the record of answers.
// Each is a small interface with one real implementation in trainer/platform; tests hand in
// fakes.
#pragma once

#include "scherm.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tintavo {

// Plays a wave file by name in the background.  Returns at once; a new sound stops the one
// still playing; a missing or broken file is silent.
class Geluid {
public:
    virtual ~Geluid() = default;
    virtual void Speel(const std::string& bestand) = 0;
};

// One plain-text mail message.  Every address is a single, already checked address.
struct Bericht {
    std::string van;         // envelope sender and From
    std::string naar;        // the one recipient
    std::string antwoordAan; // Reply-To, empty for none
    std::string onderwerp;
    std::vector<std::string> regels; // body lines, UTF-8
};

// Sends one message over its own connection to the relay.  Returns true once the relay has
// taken the message, false on any failure before that (no connection, a refusal, the time
// bound hit).  Blocks the caller for a bounded time.
class Post {
public:
    virtual ~Post() = default;
    virtual bool Verzend(const Bericht& bericht) = 0;
};

// The modal message box with an OK button; returns when it is closed.
class Melding {
public:
    virtual ~Melding() = default;
    virtual void Toon(const std::string& tekst) = 0;
};

// One answer of the child: a press on a tile that got a verdict.  In point mode and exercise 1
// the press that answers a pending question; in exercise 2 a mark on a tile without a star.
// Colours are kleurnummers 1..26; gekozen is 0 for a tile whose colour is no catalogue colour.
struct Antwoord {
    Modus modus = Modus::Geen;
    int gevraagd = 0; // the asked colour (exercise 2: ZelfdeKleur)
    int gekozen = 0;  // the colour of the pressed tile
    bool goed = false;
};

// The weight of each kleurnummer 1..26 in the question draw; entry 0 unused.
using KleurGewichten = std::array<int, 27>;

// The record of answers.  Beantwoord returns at once: keeping the answer never holds up the
// window, and a record that cannot be kept is silently not kept.  Gewichten gives the weights
// for the next question of point mode and exercise 1, or nothing for the plain draw.
class Antwoorden {
public:
    virtual ~Antwoorden() = default;
    virtual void Beantwoord(const Antwoord& antwoord) = 0;
    virtual std::optional<KleurGewichten> Gewichten() = 0;
};

} // namespace tintavo
