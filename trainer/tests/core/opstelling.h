// A started trainer with stand-ins, and a short notation for option states:
// "Wit Rood | Gewone Donkere" lists the checked family boxes, then the checked shade boxes.
#pragma once

#include "fakes.h"
#include "trainer.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace tintavo::test {

inline Optie OptieVanNaam(const QString& naam)
{
    for (int i = 0; i < AantalOpties; ++i)
        if (naam == QLatin1String(OptieNamen[static_cast<std::size_t>(i)]))
            return static_cast<Optie>(i);
    qFatal("unknown option box %s", qPrintable(naam));
}

inline std::array<bool, AantalOpties> Keuze(const QString& notatie)
{
    std::array<bool, AantalOpties> aan{};
    const QString zonderStreep = QString(notatie).replace(QLatin1Char('|'), QLatin1Char(' '));
    for (const QString& naam : zonderStreep.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        aan[static_cast<std::size_t>(OptieVanNaam(naam))] = true;
    return aan;
}

// Every box ticked, in the notation Keuze reads: the families, then the shades.
inline QString AlleVakjes()
{
    return QStringLiteral("Wit Zwart Grijs Rood Groen Blauw Geel Bruin Paars Oranje | Gewone Donkere Lichte");
}

inline QString Notatie(const std::array<bool, AantalOpties>& aan)
{
    QStringList families, tinten;
    for (int i = 0; i < AantalOpties; ++i)
        if (aan[static_cast<std::size_t>(i)])
            (i < AantalFamilies ? families : tinten)
                << QLatin1String(OptieNamen[static_cast<std::size_t>(i)]);
    // Shades in the notation's reading order, not the save order.
    std::sort(tinten.begin(), tinten.end(), [](const QString& a, const QString& b) {
        static const QStringList volgorde{"Gewone", "Donkere", "Lichte"};
        return volgorde.indexOf(a) < volgorde.indexOf(b);
    });
    return families.join(QLatin1Char(' ')) + QStringLiteral(" | ") + tinten.join(QLatin1Char(' '));
}

inline QString Normaal(const QString& notatie)
{
    return Notatie(Keuze(notatie));
}

struct Opstelling {
    FakeGeluid geluid;
    FakePost post;
    FakeMelding melding;
    std::unique_ptr<Toeval> toeval;
    Trainer trainer;

    explicit Opstelling(std::uint64_t zaad = 20261215, std::unique_ptr<Toeval> eigen = nullptr)
        : toeval(eigen ? std::move(eigen) : std::make_unique<MersenneToeval>()),
          trainer(*toeval, geluid, post, melding, Auteur{"auteur@tintavo.example", "Jan Peeters"},
                  [zaad] { return zaad; })
    {
        trainer.FormCreate();
        trainer.FormActivate();
    }

    const Scherm& s() const { return trainer.scherm(); }
    const Toestand& t() const { return trainer.toestand(); }

    // Brings the boxes to a legal state by user clicks: first check what is wanted, then
    // uncheck the rest, so the rules never have to step in.
    void ZetKeuze(const QString& notatie)
    {
        const auto doel = Keuze(notatie);
        for (int i = 0; i < AantalOpties; ++i)
            if (doel[static_cast<std::size_t>(i)] && !s().opties[static_cast<std::size_t>(i)])
                trainer.OptieGeklikt(static_cast<Optie>(i));
        for (int i = 0; i < AantalOpties; ++i)
            if (!doel[static_cast<std::size_t>(i)] && s().opties[static_cast<std::size_t>(i)])
                trainer.OptieGeklikt(static_cast<Optie>(i));
        QCOMPARE(Notatie(s().opties), Notatie(doel));
    }

    void Klik(const QString& namen)
    {
        for (const QString& naam : namen.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            trainer.OptieGeklikt(OptieVanNaam(naam));
    }

    QList<int> ZichtbareTegels() const
    {
        QList<int> z;
        for (int t = 1; t <= AantalKleuren; ++t)
            if (s().Shape(t).zichtbaar)
                z << t;
        return z;
    }

    // The tile (1..26) that shows colour k right now, 0 when none.
    int TegelMetKleur(Kleur k) const
    {
        for (int t = 1; t <= AantalKleuren; ++t)
            if (s().Shape(t).vulling == k)
                return t;
        return 0;
    }
};

} // namespace tintavo::test
