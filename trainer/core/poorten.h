// What the trainer asks of the platform: sound, mail and a message box.  Each is a small
// interface with one real implementation in trainer/platform; tests hand in fakes.
#pragma once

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

} // namespace tintavo
