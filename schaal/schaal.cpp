#include "schaal.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <cmath>

namespace tintavo::schaal {
namespace {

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

double ZetSchaal(Maat venster)
{
    const QtVariabelen variabelen = LeesQtVariabelen();
    if (variabelen.schaalFactor || variabelen.schermSchaalFactoren)
        return 1;
    const QScreen* scherm = QGuiApplication::primaryScreen();
    if (!scherm)
        return 1;
    const double verhouding = scherm->devicePixelRatio();
    const QRect geheel = scherm->geometry();
    const QRect vrij = scherm->availableGeometry();
    const std::optional<double> factor =
        KiesSchaal({{geheel.width() * verhouding, geheel.height() * verhouding},
                    {vrij.width() * verhouding, vrij.height() * verhouding},
                    verhouding},
                   variabelen, venster);
    if (!factor)
        return 1;
    // The factor QT_SCALE_FACTOR would give, set for this process only: every window made from
    // here on is drawn at it, and the environment that programs started from this one inherit
    // stays the user's own.
    if (*factor > 1)
        QHighDpiScaling::setGlobalFactor(*factor);
    return *factor;
}

} // namespace tintavo::schaal
