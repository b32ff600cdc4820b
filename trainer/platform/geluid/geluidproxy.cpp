/*
 * Loads the sound module on demand and passes sound requests to the player it makes, and the
 * player's reports back as Qt signals. Speel() goes through MaakKlaar(), which gets the module's
 * functions from Laad() and builds the player with the folder list fixed at construction. Reports
 * travel the other way: the module's thread calls the two lambdas, which post the signals to this
 * object's thread. If loading fails, m_speler stays null and each request is dropped without a
 * report.
 */
#include "geluidproxy.h"

#include "geluidlaag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

namespace tintavo {

namespace {

// The added slash keeps a sibling out: with `map` "/a/build", "/a/build/bin" lies in it and
// "/a/build2" does not.
bool LigtIn(const QString& pad, const QString& map)
{
    return !map.isEmpty() && (pad == map || pad.startsWith(map + u'/'));
}

// True for a program that lives in the build tree, not installed.
bool InBouwmap()
{
    const QString programma = QCoreApplication::applicationDirPath();
    // Both paths are made canonical so that symbolic links do not spoil the comparison; a build
    // folder that no longer exists gives an empty path, which LigtIn refuses.
    const QString bouwmap = QFileInfo(QStringLiteral(TINTAVO_BOUWMAP)).canonicalFilePath();
    return !programma.isEmpty() && LigtIn(QFileInfo(programma).canonicalFilePath(), bouwmap);
}

} // namespace

namespace geluidlaag {

const Module* Laad()
{
    // The static runs its search once, also when threads call together, so a failure is remembered
    // and not tried again.
    static const Module module = [] {
        Module m;
        QStringList plaatsen;
        const QString programma = QCoreApplication::applicationDirPath();
        if (!programma.isEmpty())
            plaatsen << QDir::cleanPath(programma + u'/'
                                        + QStringLiteral(TINTAVO_GELUIDLAAG_VANAF_PROGRAMMA));
        if (InBouwmap())
            plaatsen << QStringLiteral(TINTAVO_GELUIDLAAG_BOUWPAD);
        for (const QString& pad : plaatsen) {
            if (!QFileInfo(pad).isFile())
                continue;
            QLibrary bibliotheek(pad);
            m.maakSpeler = reinterpret_cast<MaakSpelerFunctie>(bibliotheek.resolve("tintavo_maak_speler"));
            m.maakOpnemer = reinterpret_cast<MaakOpnemerFunctie>(bibliotheek.resolve("tintavo_maak_opnemer"));
            if (m.maakSpeler != nullptr && m.maakOpnemer != nullptr)
                return m; // stays loaded: QLibrary unloads only when asked to
            qWarning("tintavo: %s: %s", qPrintable(pad), qPrintable(bibliotheek.errorString()));
            // Forgets a half-resolved pair, so that testing maakSpeler alone at the end is enough.
            m = Module{};
        }
        qWarning("tintavo: the sound layer was not found; there is no sound");
        return m;
    }();
    return module.maakSpeler != nullptr ? &module : nullptr;
}

} // namespace geluidlaag

QString GeluidProxy::EigenMap()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/tintavo/geluiden");
}

// The order matters: ZoekGeluid stops at the first folder that has the file.
QStringList GeluidProxy::StandaardZoekmappen()
{
    QStringList mappen{QStringLiteral(".")};
    const QString eigen = GeluidProxy::EigenMap();
    if (!eigen.isEmpty())
        mappen << eigen;
    const QString programma = QCoreApplication::applicationDirPath();
    if (programma.isEmpty())
        return mappen;
    mappen << QDir::cleanPath(programma + u'/' + QStringLiteral(TINTAVO_GELUIDEN_VANAF_PROGRAMMA));
    if (InBouwmap())
        mappen << QStringLiteral(TINTAVO_GELUIDEN_BOUWMAP);
    return mappen;
}

GeluidProxy::GeluidProxy(QStringList zoekmappen, QObject* parent)
    : QObject(parent), m_mappen(std::move(zoekmappen))
{
}

GeluidProxy::~GeluidProxy()
{
    // The layer's thread is stopped before this object goes: no report comes after.  Reports
    // already queued for this object are dropped with it.
    m_speler.reset();
}

void GeluidProxy::MaakKlaar()
{
    if (m_geladen)
        return;
    // Set before the attempt, so a failed load is not repeated at every sound.
    m_geladen = true;
    const geluidlaag::Module* module = geluidlaag::Laad();
    if (module == nullptr)
        return;
    geluidlaag::Spelermeldingen meldingen;
    meldingen.afgehandeld = [this](const QString& bestand, const QString& pad, qint64 bytes) {
        // The inner lambda copies its values, because the references may be gone by the time the
        // queued call runs.
        QMetaObject::invokeMethod(
            this, [this, bestand, pad, bytes] { Q_EMIT Afgehandeld(bestand, pad, bytes); },
            Qt::QueuedConnection);
    };
    meldingen.doorgegeven = [this](qint64 bytes, qint64 meest) {
        QMetaObject::invokeMethod(
            this, [this, bytes, meest] { Q_EMIT Doorgegeven(bytes, meest); }, Qt::QueuedConnection);
    };
    m_speler.reset(module->maakSpeler(m_mappen, std::move(meldingen)));
}

void GeluidProxy::Speel(const std::string& bestand)
{
    MaakKlaar();
    if (m_speler != nullptr)
        m_speler->Speel(QString::fromStdString(bestand));
}

} // namespace tintavo
