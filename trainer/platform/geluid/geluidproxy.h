// GeluidProxy: the trainer's sound, as the program sees it.
//
// A thin stand-in for the sound layer (geluidlaag.h): it loads the layer's module only when
// sound is first wanted, by MaakKlaar() once the window's first frame is on screen or by the
// first Speel(), so that nothing of the sound stack is mapped before that frame.  Speel()
// returns at once: the layer looks the file up, decodes it and plays it on its own thread, on
// the desktop's current default output.  A new sound stops the one still playing; requests
// that pile up while the layer is busy, or come while no sound server runs, are not kept.
//
// Where a sound is looked for (StandaardZoekmappen): the current directory first, so recordings
// beside the program's start win; then the user's own folder (EigenMap), where tintavo-stem
// keeps a parent's recordings; then the program's installed sound folder; then, for a program
// run from the build tree, the recordings the build made.  The folders are searched again at
// every sound, so a recording made while the trainer runs is heard the next time it is played.
#pragma once

#include "poorten.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace tintavo {

namespace geluidlaag {
class Speler;
}

class GeluidProxy final : public QObject, public Geluid {
    Q_OBJECT
public:
    // The user's own sound folder: tintavo/geluiden in the user's data folder
    // ($XDG_DATA_HOME, by default ~/.local/share).  Empty when there is no such folder to name.
    // It need not exist yet.
    static QString EigenMap();

    // The folders searched for a sound, in order: ".", EigenMap(),
    // <program folder>/../share/tintavo/geluiden, and the build tree's recordings when the
    // program lives in the build tree.
    static QStringList StandaardZoekmappen();

    explicit GeluidProxy(QStringList zoekmappen = StandaardZoekmappen(), QObject* parent = nullptr);
    ~GeluidProxy() override;
    GeluidProxy(const GeluidProxy&) = delete;
    GeluidProxy& operator=(const GeluidProxy&) = delete;

    void Speel(const std::string& bestand) override;

    // Loads the sound layer and has it connect to the sound server and open its stream, which
    // the first sound otherwise does, so that it starts as quickly as the ones after it.
    void MaakKlaar();

Q_SIGNALS:
    // What became of one Speel(), on this object's thread, once the layer has dealt with it:
    // `pad` is the file found (empty when none was), `bytes` the size of the whole sound as it
    // goes to the output (0 for silence).  When no sound server runs, the file is opened and
    // reported all the same, and nothing is heard.  A request overtaken by a newer one before
    // the layer got to it is not reported.
    void Afgehandeld(const QString& bestand, const QString& pad, qint64 bytes);

    // A sound that plays has been handed to the sound server to its last byte: `bytes` in all,
    // while the decoder held at most `meestGebufferd` bytes at a time.  Not sent for a sound
    // stopped before its end, nor when no sound server runs.
    void Doorgegeven(qint64 bytes, qint64 meestGebufferd);

private:
    const QStringList m_mappen;
    std::unique_ptr<geluidlaag::Speler> m_speler; // null until loaded, or when it cannot be
    bool m_geladen = false;
};

} // namespace tintavo
