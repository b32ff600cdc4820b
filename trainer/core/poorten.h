// What the trainer asks of the platform: sound, mail, a message box, the record of answers
// and the adult's settings for it.  Each is a small interface with one real implementation in
// trainer/platform or trainer/ui; tests hand in fakes.
#pragma once

#include "scherm.h"

#include <array>
#include <functional>
#include <map>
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

// The answers as the rules give them.  Beantwoord returns at once: keeping the answer never
// holds up the window, and a record that cannot be kept is silently not kept.  Gewichten gives
// the weights for the next question of point mode and exercise 1, or nothing for the plain
// draw.  The real one keeps them in the record below (voortgangantwoorden.h).
class Antwoorden {
public:
    virtual ~Antwoorden() = default;
    virtual void Beantwoord(const Antwoord& antwoord) = 0;
    virtual std::optional<KleurGewichten> Gewichten() = 0;
};

// One row of the record.  tijd is UTC, "2026-12-15T10:04:05.123Z"; dag is the local date of
// tijd, "2026-12-15", filled by whoever reads the rows; modus is the caption of the mode's
// button; gevraagd and gekozen are display names of colours ("Donker rood").
struct AntwoordRij {
    long long id = 0;
    std::string tijd;
    std::string kind;
    std::string modus;
    std::string gevraagd;
    std::string gekozen;
    bool goed = false;
    std::string dag;
    // Whether this row begins a question (ZelfdeVraag), where the reader knows it without the
    // row before: the shared record's read of the group gives a child's rows with gaps.
    std::optional<bool> nieuweVraag = std::nullopt;
};

// What the record says of itself, for the adult.
struct VoortgangStand {
    bool schrijfbaar = false; // it keeps the answers given from now on
    std::string melding;      // what the adult should know, in Dutch; empty when all is well
    int wachtend = 0;         // answers given that the file does not hold yet
    // A school's shared record: none, reached at the last attempt, or not.
    enum class Gedeeld { Uit, Bereikt, NietBereikt } gedeeld = Gedeeld::Uit;
};

// The record of answers, kept between runs: rows per child, under the child's name.  The
// window reaches it only through here; voortgang.h says what is made of the rows.
//
// Every call returns without waiting on the disk or the network; Stand is cheap and may be
// called from any thread.  The calls take effect in the order they are made: a read sees every
// row given and every change asked for before it, also while they still wait to be written
// (another program holds the file, the disk is full).
class Voortgang {
public:
    virtual ~Voortgang() = default;
    // Keeps one row.  id is given by the record; tijd, when empty, is now.
    virtual void Schrijf(AntwoordRij rij) = 0;
    // The last `hoeveel` rows of one child (every row when negative), oldest first, with dag
    // filled in, handed to `dan` once read: on a thread of the record's own, or before this
    // returns.  `dan` must not call the record.
    virtual void LeesLaatste(const std::string& kind, int hoeveel,
                             std::function<void(std::vector<AntwoordRij>)> dan) = 0;
    // The rows of every child of `kinderen`, in one read: per child, in the same order, what
    // LeesLaatste(kind, -1, ...) would give but that dag may be left empty (the group's view
    // shows no days), handed to `dan` as LeesLaatste hands them.
    virtual void LeesGroep(const std::vector<std::string>& kinderen,
                           std::function<void(std::vector<std::vector<AntwoordRij>>)> dan) = 0;
    // Removes every row of a child; gives a child's rows another name.
    virtual void Vergeet(const std::string& kind) = 0;
    virtual void Hernoem(const std::string& oud, const std::string& nieuw) = 0;
    virtual VoortgangStand Stand() const = 0;
};

// What the adult set for the record, kept between runs in the user's settings.  Read afresh at
// every use, so a change counts from the next answer on.
class Voortgangkeuzes {
public:
    virtual ~Voortgangkeuzes() = default;
    // The children's names as kept, in the order they were added; kinderen.h keeps them right.
    virtual std::vector<std::string> Kinderen() const = 0;
    virtual void ZetKinderen(const std::vector<std::string>& namen) = 0;
    // Each child's picture as kept, child name -> picture key (plaatjes.h); kinderen.h keeps
    // them right.
    virtual std::map<std::string, std::string> Plaatjes() const = 0;
    virtual void ZetPlaatjes(const std::map<std::string, std::string>& plaatjes) = 0;
    // "Antwoorden bijhouden": off, no answer is kept.
    virtual bool Bijhouden() const = 0;
    virtual void ZetBijhouden(bool aan) = 0;
    // "Moeilijke kleuren vaker": on, missed colours are asked more often.
    virtual bool MoeilijkVaker() const = 0;
    virtual void ZetMoeilijkVaker(bool aan) = 0;
    // "Gedeelde opslag": the line that leads to a school's shared record; empty, none.  Where
    // settings cannot keep one, there is none.
    virtual std::string GedeeldeOpslag() const { return {}; }
    virtual void ZetGedeeldeOpslag(const std::string& /*regel*/) {}
};

} // namespace tintavo
