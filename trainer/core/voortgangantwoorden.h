// The trainer's answers (the port Antwoorden) kept in the record for the child who plays: each
// answer goes in under the child's name while the adult keeps answers, and the child's latest
// answers give the question weights while the adult wants missed colours back more often.
#pragma once

#include "poorten.h"
#include "voortgang.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tintavo {

class VoortgangAntwoorden final : public Antwoorden {
public:
    // Both must outlive this.
    VoortgangAntwoorden(Voortgang& voortgang, const Voortgangkeuzes& keuzes);

    // The child who plays now: its answers are kept under this name, and its latest answers
    // (read in the background) give the question weights.
    void ZetKind(std::string kind);
    const std::string& Kind() const { return m_kind; }
    // Reads the child's latest answers again, e.g. once the record is open.
    void Laad();

    void Beantwoord(const Antwoord& antwoord) override;
    std::optional<KleurGewichten> Gewichten() override;

private:
    // The child's latest answers, filled in when the record has read them.  The answers given
    // after a read was asked for are added on top when it comes in, since the record held them
    // not yet.  Shared with the read, which may come in after this object is gone.
    struct Gelezen {
        std::mutex slot;
        Recent recent;
        std::vector<std::pair<int, bool>> sindsLezen;
        int lezing = 0; // which read the answers since belong to
    };

    Voortgang& m_voortgang;
    const Voortgangkeuzes& m_keuzes;
    std::string m_kind;
    std::shared_ptr<Gelezen> m_gelezen = std::make_shared<Gelezen>();
};

} // namespace tintavo
