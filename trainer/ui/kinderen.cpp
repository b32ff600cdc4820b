/*
 * Reads and writes the list of children and two switches straight through QSettings, with no copy
 * in memory. Namen is the base for the rest: the methods that change the list take its result,
 * adjust it and hand the whole list to Bewaar. Names are checked in GeldigeNaam before they are
 * stored.
 */
#include "kinderen.h"

#include "voorkeuren.h"

#include <QSettings>

namespace tintavo {
namespace {

constexpr qsizetype LangsteNaam = 30;

} // namespace

Kinderen::Kinderen() : m_instellingen(OpenVoorkeuren()) {}

// Defined here because the unique_ptr needs the complete QSettings to delete it, and the header
// only declares that class.
Kinderen::~Kinderen() = default;

QStringList Kinderen::Namen() const
{
    QStringList namen = m_instellingen->value(QStringLiteral("voortgang/kinderen")).toStringList();
    namen.removeAll(QString());
    // The stand-by name is not stored by this call. The first Voeg does store it: adding "Noor" to
    // an empty list saves "Kind" and "Noor".
    if (namen.isEmpty())
        namen << EersteKind();
    return namen;
}

QString Kinderen::GeldigeNaam(const QString& getypt, const QString& behalve) const
{
    // Inner runs of spaces shrink as well: "  Jan   Peter " becomes "Jan Peter". The length is
    // measured after that.
    const QString naam = getypt.simplified();
    if (naam.isEmpty() || naam.size() > LangsteNaam)
        return {};
    // `behalve` lets a child keep its own name in other capitals, as when "noor" becomes "Noor".
    for (const QString& ander : Namen())
        if (ander != behalve && ander.compare(naam, Qt::CaseInsensitive) == 0)
            return {};
    return naam;
}

void Kinderen::Bewaar(const QStringList& namen)
{
    m_instellingen->setValue(QStringLiteral("voortgang/kinderen"), namen);
    // Written out at once, not at some later moment QSettings picks.
    m_instellingen->sync();
}

bool Kinderen::Voeg(const QString& naam)
{
    const QString geldig = GeldigeNaam(naam);
    if (geldig.isEmpty())
        return false;
    Bewaar(Namen() << geldig);
    return true;
}

bool Kinderen::Hernoem(const QString& oud, const QString& nieuw)
{
    QStringList namen = Namen();
    const qsizetype i = namen.indexOf(oud);
    const QString geldig = GeldigeNaam(nieuw, oud);
    if (i < 0 || geldig.isEmpty())
        return false;
    namen[i] = geldig;
    Bewaar(namen);
    return true;
}

bool Kinderen::Verwijder(const QString& naam)
{
    QStringList namen = Namen();
    // The size is tested first, so a list of one is never shortened.
    if (namen.size() < 2 || !namen.removeOne(naam))
        return false;
    Bewaar(namen);
    return true;
}

bool Kinderen::Bijhouden() const
{
    return m_instellingen->value(QStringLiteral("voortgang/bijhouden"), true).toBool();
}

void Kinderen::ZetBijhouden(bool aan)
{
    m_instellingen->setValue(QStringLiteral("voortgang/bijhouden"), aan);
    m_instellingen->sync();
}

bool Kinderen::MoeilijkVaker() const
{
    return m_instellingen->value(QStringLiteral("voortgang/moeilijkVaker"), false).toBool();
}

void Kinderen::ZetMoeilijkVaker(bool aan)
{
    m_instellingen->setValue(QStringLiteral("voortgang/moeilijkVaker"), aan);
    m_instellingen->sync();
}

} // namespace tintavo
