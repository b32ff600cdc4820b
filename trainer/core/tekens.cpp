/*
 * Converts text between UTF-8, code points and the UTF-16 that ICU takes, and answers questions
 * about single characters. Code points are the common form: Tekens decodes bytes into them and
 * Utf8 encodes them again. DeelInTekens and Ontleed go through Utf16 to ICU and give their results
 * in code points; when ICU fails, they fall back on the code points they were given. Malformed
 * input is replaced rather than refused, so no conversion reports an error. IsWit and Gevouwen
 * work without ICU, on one code point at a time.
 */
#include "tekens.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>

#include <unicode/ubrk.h>
#include <unicode/unorm2.h>

namespace tintavo {
namespace {

// U+FFFD, the replacement character. It stands in wherever a conversion meets a surrogate without
// its partner, a value above 0x10FFFF or a byte that is not valid UTF-8.
constexpr char32_t Vervanging = 0xFFFD;

// A run of code points that fold alike: every `stap`-th one from `van` to `tot` folds to itself
// plus `verschil`.
struct Vouwing {
    // Both ends belong to the run. The search in Gevouwen needs the runs sorted and free of
    // overlap, so a new run must go in at its place by code point.
    char32_t van;
    char32_t tot;
    // Signed, because some folds go down: 0x0178 with -121 gives 0x00FF.
    std::int32_t verschil;
    // With 2, only every other code point folds, which suits blocks where capital and small
    // letters alternate: 0x0100 becomes 0x0101, while 0x0101 lies between the steps and stays. It
    // must not be 0, since Gevouwen divides by it.
    char32_t stap;
};

// Unicode's simple case folding, in runs, ordered by code point: the same table as the window's
// toolkit folds by, which tst_kinderen checks code point by code point.
constexpr Vouwing Vouwingen[]{
    // clang-format off
    {0x0041, 0x005A, 32, 1},
    {0x00B5, 0x00B5, 775, 1},
    {0x00C0, 0x00D6, 32, 1},
    {0x00D8, 0x00DE, 32, 1},
    {0x0100, 0x012E, 1, 2},
    {0x0132, 0x0136, 1, 2},
    {0x0139, 0x0147, 1, 2},
    {0x014A, 0x0176, 1, 2},
    {0x0178, 0x0178, -121, 1},
    {0x0179, 0x017D, 1, 2},
    {0x017F, 0x017F, -268, 1},
    {0x0181, 0x0181, 210, 1},
    {0x0182, 0x0184, 1, 2},
    {0x0186, 0x0186, 206, 1},
    {0x0187, 0x0187, 1, 1},
    {0x0189, 0x018A, 205, 1},
    {0x018B, 0x018B, 1, 1},
    {0x018E, 0x018E, 79, 1},
    {0x018F, 0x018F, 202, 1},
    {0x0190, 0x0190, 203, 1},
    {0x0191, 0x0191, 1, 1},
    {0x0193, 0x0193, 205, 1},
    {0x0194, 0x0194, 207, 1},
    {0x0196, 0x0196, 211, 1},
    {0x0197, 0x0197, 209, 1},
    {0x0198, 0x0198, 1, 1},
    {0x019C, 0x019C, 211, 1},
    {0x019D, 0x019D, 213, 1},
    {0x019F, 0x019F, 214, 1},
    {0x01A0, 0x01A4, 1, 2},
    {0x01A6, 0x01A6, 218, 1},
    {0x01A7, 0x01A7, 1, 1},
    {0x01A9, 0x01A9, 218, 1},
    {0x01AC, 0x01AC, 1, 1},
    {0x01AE, 0x01AE, 218, 1},
    {0x01AF, 0x01AF, 1, 1},
    {0x01B1, 0x01B2, 217, 1},
    {0x01B3, 0x01B5, 1, 2},
    {0x01B7, 0x01B7, 219, 1},
    {0x01B8, 0x01B8, 1, 1},
    {0x01BC, 0x01BC, 1, 1},
    {0x01C4, 0x01C4, 2, 1},
    {0x01C5, 0x01C5, 1, 1},
    {0x01C7, 0x01C7, 2, 1},
    {0x01C8, 0x01C8, 1, 1},
    {0x01CA, 0x01CA, 2, 1},
    {0x01CB, 0x01DB, 1, 2},
    {0x01DE, 0x01EE, 1, 2},
    {0x01F1, 0x01F1, 2, 1},
    {0x01F2, 0x01F4, 1, 2},
    {0x01F6, 0x01F6, -97, 1},
    {0x01F7, 0x01F7, -56, 1},
    {0x01F8, 0x021E, 1, 2},
    {0x0220, 0x0220, -130, 1},
    {0x0222, 0x0232, 1, 2},
    {0x023A, 0x023A, 10795, 1},
    {0x023B, 0x023B, 1, 1},
    {0x023D, 0x023D, -163, 1},
    {0x023E, 0x023E, 10792, 1},
    {0x0241, 0x0241, 1, 1},
    {0x0243, 0x0243, -195, 1},
    {0x0244, 0x0244, 69, 1},
    {0x0245, 0x0245, 71, 1},
    {0x0246, 0x024E, 1, 2},
    {0x0345, 0x0345, 116, 1},
    {0x0370, 0x0372, 1, 2},
    {0x0376, 0x0376, 1, 1},
    {0x037F, 0x037F, 116, 1},
    {0x0386, 0x0386, 38, 1},
    {0x0388, 0x038A, 37, 1},
    {0x038C, 0x038C, 64, 1},
    {0x038E, 0x038F, 63, 1},
    {0x0391, 0x03A1, 32, 1},
    {0x03A3, 0x03AB, 32, 1},
    {0x03C2, 0x03C2, 1, 1},
    {0x03CF, 0x03CF, 8, 1},
    {0x03D0, 0x03D0, -30, 1},
    {0x03D1, 0x03D1, -25, 1},
    {0x03D5, 0x03D5, -15, 1},
    {0x03D6, 0x03D6, -22, 1},
    {0x03D8, 0x03EE, 1, 2},
    {0x03F0, 0x03F0, -54, 1},
    {0x03F1, 0x03F1, -48, 1},
    {0x03F4, 0x03F4, -60, 1},
    {0x03F5, 0x03F5, -64, 1},
    {0x03F7, 0x03F7, 1, 1},
    {0x03F9, 0x03F9, -7, 1},
    {0x03FA, 0x03FA, 1, 1},
    {0x03FD, 0x03FF, -130, 1},
    {0x0400, 0x040F, 80, 1},
    {0x0410, 0x042F, 32, 1},
    {0x0460, 0x0480, 1, 2},
    {0x048A, 0x04BE, 1, 2},
    {0x04C0, 0x04C0, 15, 1},
    {0x04C1, 0x04CD, 1, 2},
    {0x04D0, 0x052E, 1, 2},
    {0x0531, 0x0556, 48, 1},
    {0x10A0, 0x10C5, 7264, 1},
    {0x10C7, 0x10C7, 7264, 1},
    {0x10CD, 0x10CD, 7264, 1},
    {0x13F8, 0x13FD, -8, 1},
    {0x1C80, 0x1C80, -6222, 1},
    {0x1C81, 0x1C81, -6221, 1},
    {0x1C82, 0x1C82, -6212, 1},
    {0x1C83, 0x1C84, -6210, 1},
    {0x1C85, 0x1C85, -6211, 1},
    {0x1C86, 0x1C86, -6204, 1},
    {0x1C87, 0x1C87, -6180, 1},
    {0x1C88, 0x1C88, 35267, 1},
    {0x1C90, 0x1CBA, -3008, 1},
    {0x1CBD, 0x1CBF, -3008, 1},
    {0x1E00, 0x1E94, 1, 2},
    {0x1E9B, 0x1E9B, -58, 1},
    {0x1E9E, 0x1E9E, -7615, 1},
    {0x1EA0, 0x1EFE, 1, 2},
    {0x1F08, 0x1F0F, -8, 1},
    {0x1F18, 0x1F1D, -8, 1},
    {0x1F28, 0x1F2F, -8, 1},
    {0x1F38, 0x1F3F, -8, 1},
    {0x1F48, 0x1F4D, -8, 1},
    {0x1F59, 0x1F5F, -8, 2},
    {0x1F68, 0x1F6F, -8, 1},
    {0x1F88, 0x1F8F, -8, 1},
    {0x1F98, 0x1F9F, -8, 1},
    {0x1FA8, 0x1FAF, -8, 1},
    {0x1FB8, 0x1FB9, -8, 1},
    {0x1FBA, 0x1FBB, -74, 1},
    {0x1FBC, 0x1FBC, -9, 1},
    {0x1FBE, 0x1FBE, -7173, 1},
    {0x1FC8, 0x1FCB, -86, 1},
    {0x1FCC, 0x1FCC, -9, 1},
    {0x1FD8, 0x1FD9, -8, 1},
    {0x1FDA, 0x1FDB, -100, 1},
    {0x1FE8, 0x1FE9, -8, 1},
    {0x1FEA, 0x1FEB, -112, 1},
    {0x1FEC, 0x1FEC, -7, 1},
    {0x1FF8, 0x1FF9, -128, 1},
    {0x1FFA, 0x1FFB, -126, 1},
    {0x1FFC, 0x1FFC, -9, 1},
    {0x2126, 0x2126, -7517, 1},
    {0x212A, 0x212A, -8383, 1},
    {0x212B, 0x212B, -8262, 1},
    {0x2132, 0x2132, 28, 1},
    {0x2160, 0x216F, 16, 1},
    {0x2183, 0x2183, 1, 1},
    {0x24B6, 0x24CF, 26, 1},
    {0x2C00, 0x2C2F, 48, 1},
    {0x2C60, 0x2C60, 1, 1},
    {0x2C62, 0x2C62, -10743, 1},
    {0x2C63, 0x2C63, -3814, 1},
    {0x2C64, 0x2C64, -10727, 1},
    {0x2C67, 0x2C6B, 1, 2},
    {0x2C6D, 0x2C6D, -10780, 1},
    {0x2C6E, 0x2C6E, -10749, 1},
    {0x2C6F, 0x2C6F, -10783, 1},
    {0x2C70, 0x2C70, -10782, 1},
    {0x2C72, 0x2C72, 1, 1},
    {0x2C75, 0x2C75, 1, 1},
    {0x2C7E, 0x2C7F, -10815, 1},
    {0x2C80, 0x2CE2, 1, 2},
    {0x2CEB, 0x2CED, 1, 2},
    {0x2CF2, 0x2CF2, 1, 1},
    {0xA640, 0xA66C, 1, 2},
    {0xA680, 0xA69A, 1, 2},
    {0xA722, 0xA72E, 1, 2},
    {0xA732, 0xA76E, 1, 2},
    {0xA779, 0xA77B, 1, 2},
    {0xA77D, 0xA77D, -35332, 1},
    {0xA77E, 0xA786, 1, 2},
    {0xA78B, 0xA78B, 1, 1},
    {0xA78D, 0xA78D, -42280, 1},
    {0xA790, 0xA792, 1, 2},
    {0xA796, 0xA7A8, 1, 2},
    {0xA7AA, 0xA7AA, -42308, 1},
    {0xA7AB, 0xA7AB, -42319, 1},
    {0xA7AC, 0xA7AC, -42315, 1},
    {0xA7AD, 0xA7AD, -42305, 1},
    {0xA7AE, 0xA7AE, -42308, 1},
    {0xA7B0, 0xA7B0, -42258, 1},
    {0xA7B1, 0xA7B1, -42282, 1},
    {0xA7B2, 0xA7B2, -42261, 1},
    {0xA7B3, 0xA7B3, 928, 1},
    {0xA7B4, 0xA7C2, 1, 2},
    {0xA7C4, 0xA7C4, -48, 1},
    {0xA7C5, 0xA7C5, -42307, 1},
    {0xA7C6, 0xA7C6, -35384, 1},
    {0xA7C7, 0xA7C9, 1, 2},
    {0xA7D0, 0xA7D0, 1, 1},
    {0xA7D6, 0xA7D8, 1, 2},
    {0xA7F5, 0xA7F5, 1, 1},
    {0xAB70, 0xABBF, -38864, 1},
    {0xFF21, 0xFF3A, 32, 1},
    {0x10400, 0x10427, 40, 1},
    {0x104B0, 0x104D3, 40, 1},
    {0x10570, 0x1057A, 39, 1},
    {0x1057C, 0x1058A, 39, 1},
    {0x1058C, 0x10592, 39, 1},
    {0x10594, 0x10595, 39, 1},
    {0x10C80, 0x10CB2, 64, 1},
    {0x118A0, 0x118BF, 32, 1},
    {0x16E40, 0x16E5F, 32, 1},
    {0x1E900, 0x1E921, 34, 1},
    // clang-format on
};

// ICU speaks UTF-16.
std::u16string Utf16(std::u32string_view tekens)
{
    std::u16string uit;
    uit.reserve(tekens.size());
    for (char32_t t : tekens) {
        // Surrogate values are no characters of their own. Left in, two of them side by side could
        // be read by ICU as one pair.
        if (t > 0x10FFFF || (t >= 0xD800 && t <= 0xDFFF))
            t = Vervanging;
        if (t < 0x10000) {
            uit += static_cast<char16_t>(t);
        } else {
            // Above 0xFFFF a code point takes two units, ten bits in each. For 0x1F600 the
            // remainder is 0xF600: its upper bits 0x3D give 0xD83D and its lower bits 0x200 give
            // 0xDE00.
            uit += static_cast<char16_t>(0xD800 + ((t - 0x10000) >> 10));
            uit += static_cast<char16_t>(0xDC00 + ((t - 0x10000) & 0x3FF));
        }
    }
    return uit;
}

std::u32string Utf32(std::u16string_view tekst)
{
    std::u32string uit;
    uit.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char32_t t = tekst[i];
        // A high surrogate counts only together with a low one right after it. The length is
        // tested first, so a high surrogate at the very end does not read past the text; it is
        // replaced like any other lone half.
        if (t >= 0xD800 && t <= 0xDBFF && i + 1 < tekst.size() && tekst[i + 1] >= 0xDC00
            && tekst[i + 1] <= 0xDFFF) {
            uit += 0x10000 + ((t - 0xD800) << 10) + (tekst[i + 1] - 0xDC00);
            // The low half is used up here, or the next round would see it as a lone surrogate.
            ++i;
        } else {
            uit += t >= 0xD800 && t <= 0xDFFF ? Vervanging : t;
        }
    }
    return uit;
}

} // namespace

// Accepts any bytes and never fails. Each well-formed sequence gives one code point, and each byte
// that cannot be decoded gives one Vervanging.
std::u32string Tekens(std::string_view utf8)
{
    std::u32string uit;
    uit.reserve(utf8.size());
    // Plain char may be signed, and then bytes from 0x80 up would be negative and pass the test
    // for ASCII below.
    const auto byte = [&utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char b = byte(i);
        // The length of the sequence its first byte announces; 0 for a byte that begins none.
        const std::size_t lengte = b < 0x80             ? 1
                                   : (b & 0xE0) == 0xC0 ? 2
                                   : (b & 0xF0) == 0xE0 ? 3
                                   : (b & 0xF8) == 0xF0 ? 4
                                                        : 0;
        // Keeps the payload bits of the first byte. For length 0 the value means nothing, and goed
        // is false from the start.
        char32_t teken = lengte == 1 ? b : lengte == 2 ? b & 0x1Fu : lengte == 3 ? b & 0x0Fu : b & 0x07u;
        // A sequence cut off by the end of the text is refused here, before the loop reads its
        // following bytes.
        bool goed = lengte > 0 && i + lengte <= utf8.size();
        // Each following byte must look like 10xxxxxx and adds six bits. For E2 82 AC the value
        // goes from 0x2 to 0x82 to 0x20AC, the euro sign.
        for (std::size_t j = 1; goed && j < lengte; ++j) {
            goed = (byte(i + j) & 0xC0) == 0x80;
            teken = (teken << 6) | (byte(i + j) & 0x3Fu);
        }
        // The least code point a sequence of this length may encode: a longer one is not UTF-8.
        constexpr std::array<char32_t, 5> Kleinste{0, 0, 0x80, 0x800, 0x10000};
        // C0 80 has the right shape but gives 0, below the 0x80 that two bytes must reach, so it
        // is refused. Encoded surrogates are refused as well.
        goed = goed && teken >= Kleinste[lengte] && teken <= 0x10FFFF && (teken < 0xD800 || teken > 0xDFFF);
        uit.push_back(goed ? teken : Vervanging);
        // After an error only one byte is skipped, so a good character right behind it survives:
        // E2 41 gives Vervanging and then "A".
        i += goed ? lengte : 1;
    }
    return uit;
}

// The reverse of Tekens for valid code points. Values that UTF-8 cannot carry come out as the
// three bytes of Vervanging, so the result is well-formed whatever comes in.
std::string Utf8(std::u32string_view tekens)
{
    std::string uit;
    uit.reserve(tekens.size());
    for (char32_t t : tekens) {
        if (t > 0x10FFFF || (t >= 0xD800 && t <= 0xDFFF))
            t = Vervanging;
        if (t < 0x80) {
            uit += static_cast<char>(t);
        } else if (t < 0x800) {
            uit += static_cast<char>(0xC0 | (t >> 6));
            uit += static_cast<char>(0x80 | (t & 0x3F));
        } else if (t < 0x10000) {
            // Four bits go in the first byte and six in each of the others: 0x20AC gives E2, 82
            // and AC.
            uit += static_cast<char>(0xE0 | (t >> 12));
            uit += static_cast<char>(0x80 | ((t >> 6) & 0x3F));
            uit += static_cast<char>(0x80 | (t & 0x3F));
        } else {
            uit += static_cast<char>(0xF0 | (t >> 18));
            uit += static_cast<char>(0x80 | ((t >> 12) & 0x3F));
            uit += static_cast<char>(0x80 | ((t >> 6) & 0x3F));
            uit += static_cast<char>(0x80 | (t & 0x3F));
        }
    }
    return uit;
}

// Splits the text into characters as a reader sees them, which may span several code points. The
// parts are views into the caller's text, in order and without gaps, so that text must outlive
// them.
std::vector<std::u32string_view> DeelInTekens(std::u32string_view tekens)
{
    std::vector<std::u32string_view> delen;
    if (tekens.empty())
        return delen;
    const std::u16string tekst = Utf16(tekens);
    UErrorCode fout = U_ZERO_ERROR;
    // The iterator reads tekst in place instead of copying it, so tekst must stay unchanged and
    // alive as long as the iterator. The unique_ptr closes it on each way out.
    const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> grenzen(
        ubrk_open(UBRK_CHARACTER, "", tekst.data(), static_cast<std::int32_t>(tekst.size()), &fout),
        &ubrk_close);
    // ICU's rules come with its library; should they not load, each code point stands alone,
    // which never counts a name shorter than it is.
    if (U_FAILURE(fout) || !grenzen) {
        for (std::size_t i = 0; i < tekens.size(); ++i)
            delen.push_back(tekens.substr(i, 1));
        return delen;
    }
    // ICU counts in UTF-16 units; `van` and `i` in code points, `eenheid` in units.
    std::size_t van = 0;
    std::size_t i = 0;
    std::size_t eenheid = 0;
    // The first call already steps past position 0, so each boundary is the end of a part.
    for (std::int32_t grens = ubrk_next(grenzen.get()); grens != UBRK_DONE;
         grens = ubrk_next(grenzen.get())) {
        // Walks forward until the units catch up with the boundary. For "e", U+0301 and U+1F600
        // the boundaries are 2 and 4: the first part takes two code points, the second takes one
        // that counts for two units.
        while (eenheid < static_cast<std::size_t>(grens) && i < tekens.size())
            eenheid += tekens[i++] > 0xFFFF ? 2 : 1;
        delen.push_back(tekens.substr(van, i - van));
        van = i;
    }
    return delen;
}

std::size_t AantalTekens(std::u32string_view tekens)
{
    // "e" followed by U+0301 counts as one, and an empty text as 0.
    return DeelInTekens(tekens).size();
}

// Gives the canonical decomposition (NFD): U+00E9 becomes "e" and U+0301, so both spellings of a
// letter compare equal afterwards. If ICU fails, the text comes back as it was.
std::u32string Ontleed(std::u32string_view tekens)
{
    const std::u16string tekst = Utf16(tekens);
    UErrorCode fout = U_ZERO_ERROR;
    // ICU owns this shared instance, so it must not be closed here.
    const UNormalizer2* nfd = unorm2_getNFDInstance(&fout);
    if (U_FAILURE(fout) || tekst.empty())
        return std::u32string(tekens);
    // Three units for each one given is a first guess at the room needed, not a limit; the retry
    // below handles longer results.
    std::u16string uit(tekst.size() * 3, u'\0');
    std::int32_t lengte = unorm2_normalize(nfd, tekst.data(), static_cast<std::int32_t>(tekst.size()),
                                           uit.data(), static_cast<std::int32_t>(uit.size()), &fout);
    // On overflow ICU still returns the full length, so a second call with that size has enough
    // room. fout must be cleared first, because ICU functions do nothing when handed an error.
    if (fout == U_BUFFER_OVERFLOW_ERROR) {
        fout = U_ZERO_ERROR;
        uit.resize(static_cast<std::size_t>(lengte));
        lengte = unorm2_normalize(nfd, tekst.data(), static_cast<std::int32_t>(tekst.size()), uit.data(),
                                  static_cast<std::int32_t>(uit.size()), &fout);
    }
    if (U_FAILURE(fout))
        return std::u32string(tekens);
    // Cuts off the unused room, which would otherwise end up as U+0000 characters in the result.
    uit.resize(static_cast<std::size_t>(lengte));
    return Utf32(uit);
}

bool IsWit(char32_t teken)
{
    // These are the code points with Unicode's White_Space property. The zero-width space U+200B
    // is not among them, so it does not count as white here.
    return (teken >= 0x09 && teken <= 0x0D) || teken == 0x20 || teken == 0x85 || teken == 0xA0
           || teken == 0x1680 || (teken >= 0x2000 && teken <= 0x200A) || teken == 0x2028 || teken == 0x2029
           || teken == 0x202F || teken == 0x205F || teken == 0x3000;
}

char32_t Gevouwen(char32_t teken)
{
    // Finds the first run that ends at or after teken, the only one that can hold it. For 0x5B
    // that is the run at 0x00B5, which starts later, so 0x5B folds to itself.
    const auto* v = std::lower_bound(std::begin(Vouwingen), std::end(Vouwingen), teken,
                                     [](const Vouwing& w, char32_t t) { return w.tot < t; });
    // The test against van comes before the subtraction, which is unsigned and would wrap around
    // for a smaller teken.
    if (v == std::end(Vouwingen) || teken < v->van || (teken - v->van) % v->stap != 0)
        return teken;
    // Added as signed numbers because verschil may be negative: 0x1E9E with -7615 gives 0x00DF.
    // One code point always gives exactly one, so folding never changes a text's length in code
    // points.
    return static_cast<char32_t>(static_cast<std::int32_t>(teken) + v->verschil);
}

} // namespace tintavo
