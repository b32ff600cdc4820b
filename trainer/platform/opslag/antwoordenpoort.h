// The trainer's record of answers (the port Antwoorden) over the file: who plays, whether
// answers are kept, and whether missed colours come back more often.
#pragma once

#include "opslag.h"
#include "poorten.h"
#include "voortgang.h"

#include <mutex>
#include <string>
#include <vector>

namespace tintavo {

class OpslagAntwoorden final : public Antwoorden {
public:
    // `opslag` must outlive this.
    explicit OpslagAntwoorden(Opslag& opslag) : m_opslag(opslag) {}
    // A read still under way hands its rows to this object: it is waited for.
    ~OpslagAntwoorden() override { m_opslag.Wacht(); }
    OpslagAntwoorden(const OpslagAntwoorden&) = delete;
    OpslagAntwoorden& operator=(const OpslagAntwoorden&) = delete;

    // The child who plays now: its answers are kept under this name, and its latest answers
    // (read in the background) give the question weights.
    void ZetKind(std::string kind);
    const std::string& Kind() const { return m_kind; }
    // Reads the child's latest answers again, e.g. once the file is open.
    void Laad();
    // "Antwoorden bijhouden": off, nothing is written.
    void ZetBijhouden(bool aan) { m_bijhouden = aan; }
    bool Bijhouden() const { return m_bijhouden; }
    // "Moeilijke kleuren vaker": off, the questions use the plain draw.
    void ZetMoeilijkVaker(bool aan) { m_moeilijkVaker = aan; }
    bool MoeilijkVaker() const { return m_moeilijkVaker; }

    void Beantwoord(const Antwoord& antwoord) override;
    std::optional<KleurGewichten> Gewichten() override;

private:
    Opslag& m_opslag;
    std::string m_kind;
    bool m_bijhouden = true;
    bool m_moeilijkVaker = false;

    // Filled from the worker thread; the answers given after a read was asked for are added
    // on top when it comes in, since the file held them not yet.
    std::mutex m_slot;
    Recent m_recent;
    std::vector<std::pair<int, bool>> m_sindsLezen;
    int m_lezing = 0; // which read the answers since belong to
};

} // namespace tintavo
