// The sound layer's face: what the program asks of the module that talks to the sound server
// (pulsespeler.cpp and pulseopnemer.cpp over pulseverbinding.*, built as one shared module and
// loaded at run time), and how it is loaded.
//
// The module is loaded only when sound is first wanted, after the window's first frame, so
// nothing of the sound stack (libpulse, libsndfile and its decoders) is mapped before it.  The
// program itself sees only this header, which needs nothing but the C++ library and Qt Core.
//
// Every call returns at once: it hands its request to the module's own thread, which keeps the
// one connection to the sound server.  That thread connects again, with a short back-off, when
// the server goes away; its streams name no device, so the server puts them on the current
// default output or input and moves them when the default changes.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace tintavo::geluidlaag {

// Reports of a player, called on the module's thread.
struct Spelermeldingen {
    // What became of one Speel(): the file found (empty when none), the size of the whole sound
    // as it goes to the output (0 for silence).  Also when no server runs: then nothing is heard.
    std::function<void(const QString& bestand, const QString& pad, qint64 bytes)> afgehandeld;
    // A sound has been handed to the server to its last byte: `bytes` in all, while the
    // decoder held at most `meestGebufferd` at a time.
    std::function<void(qint64 bytes, qint64 meestGebufferd)> doorgegeven;
};

// Plays one sound at a time on the default output; a new one cuts the old at once.  A sound
// asked for while no server runs is silent and is not kept for later; one that has not started
// to play half a second after it was asked for (the output suspended, the stream still being
// made) is dropped, never heard later.
class Speler {
public:
    virtual ~Speler() = default;
    virtual void Speel(const QString& bestand) = 0;
};

enum class Opnameeinde { GeenMicrofoon, Afgebroken };

// Reports of a recorder, called on the module's thread, with the number Begin() was given.
struct Opnemermeldingen {
    // Samples just in, mono floats in -1..1 at the rate asked for.
    std::function<void(quint64 nummer, std::vector<float> samples)> samples;
    // The recording could not start (no input, or only an output's monitor) or was broken off
    // (the input or the server went away, or the input was replaced by a monitor).
    std::function<void(quint64 nummer, Opnameeinde einde)> einde;
};

// Records from the default input.  Begin() waits up to a second for a sound server that is not
// (yet, or again) there before it reports GeenMicrofoon.
class Opnemer {
public:
    virtual ~Opnemer() = default;
    virtual void Begin(quint64 nummer, int rate) = 0;
    virtual void Stop() = 0;
};

using MaakSpelerFunctie = Speler* (*)(const QStringList& mappen, Spelermeldingen meldingen);
using MaakOpnemerFunctie = Opnemer* (*)(Opnemermeldingen meldingen);

// What the module gives.  Its two functions are exported under these names, unmangled.
struct Module {
    MaakSpelerFunctie maakSpeler = nullptr;
    MaakOpnemerFunctie maakOpnemer = nullptr;
};

// Loads the module once (the installed one beside the program, or the build tree's for a
// program run from there); null when it cannot be loaded: then there is no sound.
const Module* Laad();

} // namespace tintavo::geluidlaag
