// The user's settings: one INI file, $XDG_CONFIG_HOME/tintavo/tintavo.ini, that every part of
// Tintavo which remembers something reads and writes through this one type.  Each setting has
// a key of its own, named once (voorkeuren.cpp), a typed getter and setter, and a change of
// any of them is announced by Gewijzigd.  QSettings writes the file whole through a new file
// renamed over the old, at every change, so a kill at any moment leaves the old file or the new
// one, never half of one.
#pragma once

#include "poorten.h"

#include <QObject>
#include <QSettings>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tintavo {

class Voorkeuren final : public QObject, public Voortgangkeuzes {
    Q_OBJECT
public:
    enum class Sleutel {
        Kindslot,       // the child lock, as the adult last ticked or cleared its box
        Kinderen,       // the children who play (Voortgangkeuzes)
        Bijhouden,      // "Antwoorden bijhouden"
        MoeilijkVaker,  // "Moeilijke kleuren vaker"
        Taal,           // the adult's language, as chosen under "Taal"
        VertalingTonen, // "Vertaling tonen"
        Plaatjes,       // each child's picture (Voortgangkeuzes)
        GedeeldeOpslag, // the line of "Gedeelde opslag"
        Computer,       // this computer's own id for the shared record
    };
    Q_ENUM(Sleutel)

    // Opens the settings.  A file that cannot be read is first moved aside, never deleted,
    // under its own name with ".beschadigd-" and the time (UTC) added, and the settings begin
    // afresh.
    explicit Voorkeuren(QObject* ouder = nullptr);
    ~Voorkeuren() override;

    // Where the file is; whether the last write reached it.
    QString Bestand() const;
    QSettings::Status Status() const;

    bool Kindslot() const; // off until the adult ticks it
    void ZetKindslot(bool aan);

    std::vector<std::string> Kinderen() const override; // none until the adult names one
    void ZetKinderen(const std::vector<std::string>& namen) override;
    std::map<std::string, std::string> Plaatjes() const override; // none until a child is named
    void ZetPlaatjes(const std::map<std::string, std::string>& plaatjes) override;
    bool Bijhouden() const override; // on until the adult clears it
    void ZetBijhouden(bool aan) override;
    bool MoeilijkVaker() const override; // off until the adult ticks it
    void ZetMoeilijkVaker(bool aan) override;

    // The language the adult chose ("ar"); empty until they choose one: the desktop's then.
    QString Taal() const;
    void ZetTaal(const QString& code);
    bool VertalingTonen() const; // on until the adult clears it
    void ZetVertalingTonen(bool aan);

    // The line of "Gedeelde opslag" (a school's shared record); empty until the adult sets one.
    std::string GedeeldeOpslag() const override;
    void ZetGedeeldeOpslag(const std::string& regel) override;
    // This computer's own id for the shared record: made and kept the first time it is asked.
    QString Computer();

Q_SIGNALS:
    // A setting was given another value than it had.
    void Gewijzigd(tintavo::Voorkeuren::Sleutel sleutel);

private:
    QVariant Lees(Sleutel sleutel, const QVariant& standaard) const;
    // Writes the file at once; `anders`: the value is not the one the setting had.
    void Schrijf(Sleutel sleutel, const QVariant& waarde, bool anders);

    std::unique_ptr<QSettings> m_bestand;
};

} // namespace tintavo
