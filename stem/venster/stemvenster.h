// StemVenster: the window of tintavo-stem, where a parent records their own voice for each
// colour name and for "Goed" and "Fout".
//
// One row per sound, the 26 colours in catalogue order, then "Goed" and "Fout".  A row shows the
// name (a colour's in its own colour), a mark saying whose voice the trainer will use, and:
//   "Opnemen"    records (Opnemer), then keeps the result in the user's folder (BewaarOpname);
//                pressed again while recording, it stops;
//   "Afspelen"   plays the row's sound as the trainer would, the parent's own before the
//                built-in one;
//   "Standaard"  after a yes in the question line, deletes the parent's recording.
// Below the rows one message line says what went wrong or what was done; "OK" clears it.
// Nothing is modal.
#pragma once

#include "opnemer.h"
#include "poorten.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tintavo {

class StemVenster final : public QWidget {
    Q_OBJECT
public:
    // `map`: the user's own sound folder, made when the first recording is kept.  `geluid`
    // plays a sound by its file name, looking in `map` before the built-in recordings.
    StemVenster(Geluid& geluid, QString map, QWidget* parent = nullptr);

    // The text of the message line; empty when it is clear.
    QString Melding() const;

    // The rows, in order, by their sound file: "Wit.wav" .. "Lichtoranje.wav", "Goed.wav",
    // "Fout.wav".  Each row's controls are children named "<knop>:<file>" with <knop> one of
    // naam, opnemen, afspelen, standaard, merk, niveau; the message line is "melding" with "meldingOK",
    // the question line "vraag" with "ja" and "nee".  The recorder is the child Opnemer.
    QStringList Bestanden() const;

    // Where "Afspelen" looks for a sound: `map` first, then where the trainer finds its built-in
    // recordings.  The current directory, which the trainer searches before all, is left out:
    // it is the trainer's, not this program's.
    static QStringList Zoekmappen(const QString& map);

    // The mark of a row whose sound is the parent's own, and of one that is built in.
    static QString EigenStem();
    static QString IngebouwdeStem();

protected:
    // Coming back to the window, the marks follow what changed on disk meanwhile.
    void changeEvent(QEvent* gebeurtenis) override;

private:
    struct Rij {
        QString naam; // as shown: "Donker grijs", "Goed"
        QString wav;  // "Donkergrijs.wav"
        QPushButton* opnemen = nullptr;
        QPushButton* afspelen = nullptr;
        QPushButton* standaard = nullptr;
        QLabel* merk = nullptr;
        QProgressBar* niveau = nullptr;
        QLabel* label = nullptr; // the name itself
    };

    void OpnemenClick(int rij);
    void AfspelenClick(int rij);
    void StandaardClick(int rij);
    void JaClick();
    void NeeClick();
    void OpnameKlaar(const QList<float>& samples, int rate);
    void ToonMelding(const QString& tekst);
    // The marks, and which buttons can be pressed, from the files on disk and what runs.
    void WerkBij();
    void VertaalTeksten(); // every text in the language in effect
    QString Pad(int rij) const;

    Geluid& m_geluid;
    const QString m_map;
    std::vector<Rij> m_rijen;
    Opnemer m_opnemer;
    int m_opnameRij = -1; // the row being recorded
    int m_vraagRij = -1;  // the row whose recording the question line asks to delete
    QLabel* m_melding = nullptr;
    QPushButton* m_meldingOK = nullptr;
    QLabel* m_vraag = nullptr;
    QPushButton* m_ja = nullptr;
    QPushButton* m_nee = nullptr;
};

} // namespace tintavo
