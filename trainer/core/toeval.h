// The trainer's one pseudo-random generator.  Every draw of the board, the questions and the
// exercises comes from it, in a fixed order, so that one seed fixes one course of play.
#pragma once

#include <cstdint>
#include <random>

namespace tintavo {

class Toeval {
public:
    virtual ~Toeval() = default;
    virtual void Zaai(std::uint64_t zaad) = 0;
    // A whole number 0 .. n - 1, each equally likely; n >= 1.
    virtual int Random(int n) = 0;
};

class MersenneToeval final : public Toeval {
public:
    void Zaai(std::uint64_t zaad) override { m_gen.seed(zaad); }
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_gen); }

private:
    std::mt19937_64 m_gen;
};

} // namespace tintavo
