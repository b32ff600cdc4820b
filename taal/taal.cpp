#include "taal.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <vector>

// The catalogues are compiled into this library; a static library's resources are registered
// by hand.
static void LaadCatalogi()
{
    Q_INIT_RESOURCE(tintavo_taal_vertalingen);
}

namespace tintavo {
namespace {

// The window's direction, which Qt reads from this text in the catalogue of the language in
// effect; our Arabic catalogue says "RTL", as Qt's own does.
[[maybe_unused]] const char* const Richting = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QString g_taal = QString::fromLatin1(Nederlands);
bool g_vertalingTonen = true;
std::vector<QPointer<QTranslator>> g_geladen;

bool Spreekt(const QString& code)
{
    return std::any_of(Talen.begin(), Talen.end(),
                       [&code](const Taal& t) { return code == QLatin1String(t.code); });
}

void Installeer(const QString& pad)
{
    auto vertaler = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!vertaler->load(pad))
        return;
    QCoreApplication::installTranslator(vertaler.get());
    g_geladen.emplace_back(vertaler.release());
}

} // namespace

QString EersteBekendeTaal(const QStringList& talen)
{
    // The language alone decides: "uk-UA" is Ukrainian, "ar_SY" Arabic.
    for (const QString& taal : talen) {
        const QString code = taal.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (Spreekt(code))
            return code;
    }
    return QString::fromLatin1(Nederlands);
}

QString TaalVanBureaublad()
{
    return EersteBekendeTaal(QLocale::system().uiLanguages());
}

QString GekozenTaal(const QString& code)
{
    return Spreekt(code) ? code : TaalVanBureaublad();
}

QString ZetTaal(const QString& gevraagd)
{
    LaadCatalogi();
    const QString code = GekozenTaal(gevraagd);
    if (code == g_taal && !g_geladen.empty())
        return code;
    for (const QPointer<QTranslator>& oud : g_geladen) {
        if (oud) {
            QCoreApplication::removeTranslator(oud);
            delete oud;
        }
    }
    g_geladen.clear();
    // The last installed is asked first.  Dutch comes first for its plural forms ("1 antwoord
    // wacht", "3 antwoorden wachten"), which the texts in the code cannot tell apart.
    Installeer(QStringLiteral(":/vertalingen/tintavo_nl.qm"));
    const QLocale locale(code);
    auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        g_geladen.emplace_back(qt.release());
    }
    if (code != QLatin1String(Nederlands))
        Installeer(QStringLiteral(":/vertalingen/tintavo_%1.qm").arg(code));
    g_taal = code;
    // Dates and numbers follow the language chosen; in Dutch, the default, they stay the
    // desktop's as they always were.
    static const QLocale bureaublad = QLocale();
    QLocale::setDefault(code == QLatin1String(Nederlands) ? bureaublad : locale);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::setLayoutDirection(locale.textDirection());
    return code;
}

void ZetTaalVanGebruiker()
{
    const QSettings instellingen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tintavo"),
                                 QStringLiteral("tintavo"));
    ZetVertalingTonen(instellingen.value(QLatin1String(VertalingTonenSleutel), true).toBool());
    ZetTaal(instellingen.value(QLatin1String(TaalSleutel)).toString());
}

std::string VertaalMetQt(const char* context, const char* bron, const char* toelichting, int n)
{
    return QCoreApplication::translate(context, bron, toelichting, n).toStdString();
}

QString HuidigeTaal()
{
    return g_taal;
}

bool VertalingTonen()
{
    return g_vertalingTonen;
}

void ZetVertalingTonen(bool aan)
{
    if (aan == g_vertalingTonen)
        return;
    g_vertalingTonen = aan;
    // Every widget hears it as it hears a new language, and draws its texts again.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
}

QString VertaaldeKleurnaam(const char* naam)
{
    if (!g_vertalingTonen || g_taal == QLatin1String(Nederlands))
        return {};
    const QString vertaald = QCoreApplication::translate("Kleur", naam);
    return vertaald == QString::fromUtf8(naam) ? QString() : vertaald;
}

} // namespace tintavo
