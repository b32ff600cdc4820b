/*
 * Looks up texts through one replaceable function pointer and fills in their placeholders, falling
 * back to the source text when no function is set.
 */
#include "vertaling.h"

#include <atomic>

namespace tintavo {
namespace {

std::atomic<Vertaler> g_vertaler{nullptr};

} // namespace

void ZetVertaler(Vertaler vertaler)
{
    g_vertaler.store(vertaler);
}

std::string Vertaal(const char* context, const char* bron, const char* toelichting, int n)
{
    // Loads the pointer once, so the test and the call use the same function even when another
    // thread replaces it in between.
    if (const Vertaler v = g_vertaler.load())
        return v(context, bron, toelichting, n);
    std::string tekst(bron);
    if (n >= 0)
        if (const auto plaats = tekst.find("%n"); plaats != std::string::npos)
            tekst.replace(plaats, 2, std::to_string(n));
    return tekst;
}

std::string Vul(std::string_view tekst, std::initializer_list<std::string_view> waarden)
{
    std::string uit;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        // Only one digit is read: %10 is value 1 followed by a 0. A number without a value stays
        // in the text.
        if (tekst[i] == '%' && i + 1 < tekst.size() && tekst[i + 1] >= '1' && tekst[i + 1] <= '9') {
            const auto nummer = static_cast<std::size_t>(tekst[i + 1] - '1');
            if (nummer < waarden.size()) {
                uit += *(waarden.begin() + nummer);
                ++i;
                continue;
            }
        }
        uit += tekst[i];
    }
    return uit;
}

} // namespace tintavo
