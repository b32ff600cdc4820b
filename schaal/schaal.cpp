#include "schaal.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cmath>
#include <vector>

namespace tintavo::schaal {
namespace {

// Whether ZetSchaalVoorStart put QT_SCALE_FACTOR in the environment.
bool s_zelfGezet = false;

bool Bruikbaar(const Maat& m)
{
    return std::isfinite(m.breedte) && std::isfinite(m.hoogte) && m.breedte > 0 && m.hoogte > 0;
}

} // namespace

std::optional<double> KiesSchaal(const Beeldscherm& scherm, const QtVariabelen& variabelen, Maat venster,
                                 Kader kader)
{
    if (variabelen.schaalFactor || variabelen.schermSchaalFactoren)
        return std::nullopt;

    const double verhouding =
        std::isfinite(scherm.pixelVerhouding) && scherm.pixelVerhouding > 0 ? scherm.pixelVerhouding : 1;
    const Maat ruimte = Bruikbaar(scherm.vrij) ? scherm.vrij : scherm.geheel;
    // In the screen's logical pixels: what Qt's own factor for this screen already enlarges.
    const double breedte = ruimte.breedte / verhouding - kader.links - kader.rechts;
    const double hoogte = ruimte.hoogte / verhouding - kader.boven - kader.onder;

    double gekozen = Stappen.front();
    for (const double stap : Stappen) {
        // Qt rounds a window's scaled size to whole pixels; a half pixel counts as a whole one.
        if (std::ceil(venster.breedte * stap) <= breedte && std::ceil(venster.hoogte * stap) <= hoogte)
            gekozen = stap;
    }
    return gekozen;
}

QtVariabelen LeesQtVariabelen()
{
    return {!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"),
            !qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS")};
}

double ZetSchaalVoorStart(int argc, char** argv, Maat venster)
{
    const QtVariabelen variabelen = LeesQtVariabelen();
    if (variabelen.schaalFactor || variabelen.schermSchaalFactoren)
        return 1;

    std::optional<double> factor;
    {
        // Qt draws a window at a factor of its own choosing only when the factor is known
        // before the application exists, and the screen is known only once one exists: so a
        // first, short-lived application asks the screen.  It takes the arguments it knows
        // (-platform, -display) out of its argv, so it gets a copy and the real one keeps them.
        std::vector<char*> kopie(argv, argv + argc);
        kopie.push_back(nullptr);
        int aantal = argc;
        const QGuiApplication verkenner(aantal, kopie.data());
        const QScreen* scherm = QGuiApplication::primaryScreen();
        if (!scherm)
            return 1;
        const double verhouding = scherm->devicePixelRatio();
        const QRect geheel = scherm->geometry();
        const QRect vrij = scherm->availableGeometry();
        factor = KiesSchaal({{geheel.width() * verhouding, geheel.height() * verhouding},
                             {vrij.width() * verhouding, vrij.height() * verhouding},
                             verhouding},
                            variabelen, venster);
    }
    if (!factor)
        return 1;
    if (*factor > 1) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor));
        s_zelfGezet = true;
    }
    return *factor;
}

void RuimSchaalOp()
{
    if (s_zelfGezet)
        qunsetenv("QT_SCALE_FACTOR");
    s_zelfGezet = false;
}

} // namespace tintavo::schaal
