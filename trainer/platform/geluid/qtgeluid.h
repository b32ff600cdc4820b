// QtGeluid: the trainer's sound, played with Qt Multimedia.
//
// Speel() returns at once: it hands the name to a playback thread of its own, which looks the
// file up, and decodes it (geluidsbestand.h) into one QAudioSink as it plays, a little ahead of
// the ear.  So the GUI thread never waits on the disk, the decoder or the sound server, and a
// sound of any length plays whole in the same small memory.  A new sound stops the one still
// playing and starts at once; when requests pile up while the thread is busy, only the newest
// is played.  A missing or broken file stops the sound still playing and is silent.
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

class QThread;

namespace tintavo {

class Speler;
struct Gedeeld;

class QtGeluid final : public QObject, public Geluid {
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

    explicit QtGeluid(QStringList zoekmappen = StandaardZoekmappen(), QObject* parent = nullptr);
    ~QtGeluid() override;
    QtGeluid(const QtGeluid&) = delete;
    QtGeluid& operator=(const QtGeluid&) = delete;

    void Speel(const std::string& bestand) override;

    // Readies the audio device in the background (the connection to the sound server and the
    // sink), which the first sound otherwise does, so that it starts as quickly as the ones
    // after it.  Returns at once; a Speel() that comes first does the same itself.
    void MaakKlaar();

Q_SIGNALS:
    // What became of one Speel(), on this object's thread, once the playback thread has dealt
    // with it: `pad` is the file found (empty when none was), `bytes` the size of the whole
    // sound as it goes to the audio sink (0 for silence).  When there is no audio device, the
    // file is opened and reported all the same, and nothing is heard.  A request overtaken by a
    // newer one before the playback thread got to it is not reported.
    void Afgehandeld(const QString& bestand, const QString& pad, qint64 bytes);

    // A sound that plays has been handed to the audio sink to its last byte: `bytes` in all,
    // while the decoder held at most `meestGebufferd` bytes at a time.  Not sent for a sound
    // stopped before its end, nor when there is no audio device.
    void Doorgegeven(qint64 bytes, qint64 meestGebufferd);

private:
    std::shared_ptr<Gedeeld> m_gedeeld; // with the playback thread
    QThread* m_draad;
    Speler* m_speler; // lives in m_draad
};

} // namespace tintavo
