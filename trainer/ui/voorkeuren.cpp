/*
 * Keeps the user's settings in one INI file through a single QSettings object. Getters read
 * through Lees, which supplies the default for an absent key, and convert from Qt's types; setters
 * convert back and go through Schrijf, which stores, syncs and then announces. Each plain setter
 * compares the new value with its getter in the call's arguments, so the comparison is made before
 * Schrijf replaces the old value.
 */
#include "voorkeuren.h"

#include "taal.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QUuid>

#include <array>

namespace tintavo {
namespace {

// Each setting's key in the file, by Sleutel.  Files written before keep reading the same:
// a key is never renamed.
constexpr std::array<const char*, 9> Sleutels{
    "kindslot",           "voortgang/kinderen",  "voortgang/bijhouden", "voortgang/moeilijkVaker",
    TaalSleutel,          VertalingTonenSleutel, "voortgang/plaatjes",  "voortgang/gedeeldeOpslag",
    "voortgang/computer",
};

// The enum value is the index, unchecked, so Sleutels must keep the order of Sleutel: Plaatjes is
// 6 and finds "voortgang/plaatjes". A new setting goes at the same place in both, or the later
// ones read each other's keys.
QString Naam(Voorkeuren::Sleutel sleutel)
{
    return QString::fromLatin1(Sleutels[static_cast<std::size_t>(sleutel)]);
}

std::unique_ptr<QSettings> Open()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tintavo"),
                                       QStringLiteral("tintavo"));
}

std::unique_ptr<QSettings> OpenHeel()
{
    auto bestand = Open();
    // Only a file that cannot be parsed is moved aside; one that could not be accessed is returned
    // as it is, with its status for Status to report.
    if (bestand->status() != QSettings::FormatError)
        return bestand;
    const QString pad = bestand->fileName();
    // The path is taken first and the object closed before the rename, so it no longer has the
    // file in use when the name changes.
    bestand.reset();
    const QString opzij = pad + QStringLiteral(".beschadigd-")
                          + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'hhmmsszzz"));
    QFile::rename(pad, opzij);
    return Open();
}

} // namespace

Voorkeuren::Voorkeuren(QObject* ouder) : QObject(ouder), m_bestand(OpenHeel()) {}

Voorkeuren::~Voorkeuren() = default;

QString Voorkeuren::Bestand() const
{
    return m_bestand->fileName();
}

QSettings::Status Voorkeuren::Status() const
{
    return m_bestand->status();
}

QVariant Voorkeuren::Lees(Sleutel sleutel, const QVariant& standaard) const
{
    return m_bestand->value(Naam(sleutel), standaard);
}

void Voorkeuren::Schrijf(Sleutel sleutel, const QVariant& waarde, bool anders)
{
    m_bestand->setValue(Naam(sleutel), waarde);
    // Writes now instead of when the event loop next gets to it. The signal comes last, so a
    // listener that calls a getter already sees the new value.
    m_bestand->sync();
    if (anders)
        Q_EMIT Gewijzigd(sleutel);
}

bool Voorkeuren::Kindslot() const
{
    return Lees(Sleutel::Kindslot, false).toBool();
}

void Voorkeuren::ZetKindslot(bool aan)
{
    Schrijf(Sleutel::Kindslot, aan, aan != Kindslot());
}

std::vector<std::string> Voorkeuren::Kinderen() const
{
    std::vector<std::string> namen;
    // A list of one name comes back from an INI file as a plain string; toStringList makes it a
    // list of one again. An absent key gives an empty list.
    for (const QString& naam : Lees(Sleutel::Kinderen, {}).toStringList())
        namen.push_back(naam.toStdString());
    return namen;
}

void Voorkeuren::ZetKinderen(const std::vector<std::string>& namen)
{
    QStringList lijst;
    for (const std::string& naam : namen)
        lijst << QString::fromStdString(naam);
    // Order counts as well: the same names in another order are a change.
    Schrijf(Sleutel::Kinderen, lijst, namen != Kinderen());
}

std::map<std::string, std::string> Voorkeuren::Plaatjes() const
{
    std::map<std::string, std::string> plaatjes;
    const QVariantMap kaart = Lees(Sleutel::Plaatjes, {}).toMap();
    for (auto i = kaart.constBegin(); i != kaart.constEnd(); ++i)
        plaatjes[i.key().toStdString()] = i.value().toString().toStdString();
    return plaatjes;
}

void Voorkeuren::ZetPlaatjes(const std::map<std::string, std::string>& plaatjes)
{
    const bool anders = plaatjes != Plaatjes();
    // Written only when it changes: the picture of every child is set again on each start.
    if (!anders)
        return;
    // The whole map is one value under one key, so a child's name never becomes part of a key in
    // the file.
    QVariantMap kaart;
    for (const auto& [naam, sleutel] : plaatjes)
        kaart.insert(QString::fromStdString(naam), QString::fromStdString(sleutel));
    Schrijf(Sleutel::Plaatjes, kaart, anders);
}

bool Voorkeuren::Bijhouden() const
{
    return Lees(Sleutel::Bijhouden, true).toBool();
}

void Voorkeuren::ZetBijhouden(bool aan)
{
    // The comparison is with the default when nothing is stored: a first ZetBijhouden(true) writes
    // the key but emits nothing, since Bijhouden() was already true.
    Schrijf(Sleutel::Bijhouden, aan, aan != Bijhouden());
}

bool Voorkeuren::MoeilijkVaker() const
{
    return Lees(Sleutel::MoeilijkVaker, false).toBool();
}

void Voorkeuren::ZetMoeilijkVaker(bool aan)
{
    Schrijf(Sleutel::MoeilijkVaker, aan, aan != MoeilijkVaker());
}

QString Voorkeuren::Taal() const
{
    return Lees(Sleutel::Taal, QString()).toString();
}

void Voorkeuren::ZetTaal(const QString& code)
{
    Schrijf(Sleutel::Taal, code, code != Taal());
}

bool Voorkeuren::VertalingTonen() const
{
    return Lees(Sleutel::VertalingTonen, true).toBool();
}

void Voorkeuren::ZetVertalingTonen(bool aan)
{
    Schrijf(Sleutel::VertalingTonen, aan, aan != VertalingTonen());
}

} // namespace tintavo

namespace tintavo {

std::string Voorkeuren::GedeeldeOpslag() const
{
    return Lees(Sleutel::GedeeldeOpslag, QString()).toString().toStdString();
}

void Voorkeuren::ZetGedeeldeOpslag(const std::string& regel)
{
    Schrijf(Sleutel::GedeeldeOpslag, QString::fromStdString(regel), regel != GedeeldeOpslag());
}

QString Voorkeuren::Computer()
{
    QString id = Lees(Sleutel::Computer, QString()).toString();
    // An empty stored id counts as none. The new one is stored before Gewijzigd goes out, so a
    // listener that calls Computer gets this same id and does not make another.
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        Schrijf(Sleutel::Computer, id, true);
    }
    return id;
}

} // namespace tintavo
