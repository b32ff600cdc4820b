// The children who play, and the adult's two switches of the record, kept in the user's
// settings file ($XDG_CONFIG_HOME/tintavo/tintavo.ini), so they are there before the first frame.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace tintavo {

class Kinderen {
public:
    // The first child, until the adult names others.
    static QString EersteKind() { return QStringLiteral("Kind"); }

    Kinderen();
    ~Kinderen();
    Kinderen(const Kinderen&) = delete;
    Kinderen& operator=(const Kinderen&) = delete;

    // In the order they were added; never empty.
    QStringList Namen() const;

    // A name as the adult typed it, trimmed; empty when it cannot be used: blank, too long,
    // or the name of another child (whatever its capitals).
    QString GeldigeNaam(const QString& getypt, const QString& behalve = {}) const;
    bool Voeg(const QString& naam);
    bool Hernoem(const QString& oud, const QString& nieuw);
    // The last child cannot be removed: someone always plays.
    bool Verwijder(const QString& naam);

    bool Bijhouden() const;
    void ZetBijhouden(bool aan);
    bool MoeilijkVaker() const;
    void ZetMoeilijkVaker(bool aan);

private:
    void Bewaar(const QStringList& namen);
    std::unique_ptr<QSettings> m_instellingen; // the user's settings (voorkeuren.h)
};

} // namespace tintavo
