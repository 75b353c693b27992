#include "component/ParseCoefficients.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "polinom/platform/SysUtils.h"
#include "system/HugePages.h"
#include "system/TwoHalves.h"

namespace polinom {
namespace {

// A minus anywhere in a token makes the whole token negative. The minus itself is dropped and
// the character after it is taken into the token as it is, even a delimiter or a second
// minus: "--5" collects "-5", which converts to -5 and is negated back to 5. So a second minus
// is how the most negative value is written ("--2147483648").
void CollectTokenWithMinus(std::string_view line, char delimiter, std::size_t& position, std::string& token,
                           bool& negative) {
    while (position < line.size() && line[position] != delimiter) {
        if (line[position] == '-') {
            negative = true;
            if (++position == line.size()) break;
        }
        token += line[position++];
    }
}

// The end of a token that holds no minus: the delimiter or the line's end. Stops early at a
// minus, which needs CollectTokenWithMinus. One pass of plain compares: tokens are a few
// characters long, shorter than what a library search call pays for itself.
std::size_t ScanPlainToken(std::string_view line, std::size_t position, char delimiter) {
    while (position < line.size() && line[position] != delimiter && line[position] != '-') ++position;
    return position;
}

// Eight characters at once, as one 64-bit word whose lowest byte is the first character.
constexpr std::uint64_t EveryByte(std::uint8_t byte) { return 0x0101010101010101ULL * byte; }

// Fast path: SWAR byte-range test ("has a byte between m and n", S. E. Anderson, Bit Twiddling Hacks),
// pinned with every byte after every digit count by ParseCoefficients.AnyByteAfterDigitsReadsAsStrToIntReadsTheToken.
// The number of decimal digits the word begins with, 0 to 8. A byte below '0' or above '9' sets
// its top bit in one of the two terms; a borrow or carry it causes moves only to later bytes,
// whose flags do not matter once an earlier byte is flagged.
int LeadingDigitCount(std::uint64_t word) {
    const std::uint64_t not_digit = ((word + EveryByte(0x46)) | (word - EveryByte('0'))) & EveryByte(0x80);
    return not_digit == 0 ? 8 : std::countr_zero(not_digit) / 8;
}

// Fast path: SWAR eight-digit parse (D. Lemire, "Quickly parsing eight digits", lemire.me, 2018),
// pinned by the same test at every digit count.
// The value of the word's first count digits, 1 <= count <= 8: they are moved to the top of the
// word, behind zeros that read as leading zeros, and combined pairwise, then in fours, then whole.
std::uint32_t DigitsValue(std::uint64_t word, int count) {
    std::uint64_t digits = (word - EveryByte('0')) << (8 * (8 - count));
    digits = (digits * 10) + (digits >> 8);
    digits = (((digits & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
              (((digits >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
             32;
    return static_cast<std::uint32_t>(digits);
}

// Fast path: plain decimal reading beside StrToInt, pinned as ReadShortTokens is (below).
// A token of one to nine decimal digits and nothing else reads, with StrToInt, as the number
// those digits spell: it holds no blank, sign, hexadecimal prefix or NUL, and nine digits stay
// in range. Such tokens that ReadShortTokens leaves (eight or nine digits, the line's last bytes)
// are read here, in the pass that finds their end, and a call and a second pass are spared; any
// other token is left to StrToInt. On success, position moves from the token's first digit to its
// end.
bool ReadPlainDecimal(std::string_view line, std::size_t& position, char delimiter, std::uint32_t& value) {
    constexpr std::size_t kMostDigits = 9;
    const std::size_t limit = std::min(line.size(), position + kMostDigits);
    std::size_t end = position;
    std::uint32_t read = 0;
    for (; end < limit; ++end) {
        const auto digit = static_cast<unsigned char>(line[end] - '0');
        if (digit > 9) break;
        read = read * 10 + digit;
    }
    if (end == position || (end < line.size() && line[end] != delimiter)) return false;
    position = end;
    value = read;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Fast path: a bit map of the delimiters in a block of bytes (the structural index of simdjson,
// G. Langdale and D. Lemire, 2019): SSE2 compares and byte masks where the processor has them
// (every x86-64), SWAR compares (Bit Twiddling Hacks) and a multiplication that gathers one bit
// of each byte elsewhere. Pinned by FastAndExactReadingsAgree and fuzz_parse_paths.
// Bit k set where the byte at block + k is the delimiter, for the kDelimiterBlock bytes there.
constexpr std::size_t kDelimiterBlock = 64;
std::uint64_t DelimiterBits(const char* block, char delimiter) {
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    constexpr std::size_t kVector = sizeof(__m128i);
    const __m128i pattern = _mm_set1_epi8(delimiter);
    for (std::size_t k = 0; k < kDelimiterBlock; k += kVector) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + k));
        const auto found = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, pattern)));
        bits |= std::uint64_t{found} << k;
    }
#else
    constexpr std::uint64_t kLow7 = EveryByte(0x7F);
    // The lowest bit of byte i, moved to bit 56 + i; no two products meet, nor carry into the top byte.
    constexpr std::uint64_t kGather = 0x0102040810204080ULL;
    const std::uint64_t pattern = EveryByte(static_cast<std::uint8_t>(delimiter));
    for (std::size_t k = 0; k < kDelimiterBlock; k += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, block + k, sizeof word);
        const std::uint64_t x = word ^ pattern;
        const std::uint64_t equal = (~(((x & kLow7) + kLow7) | x) >> 7) & EveryByte(1);
        bits |= ((equal * kGather) >> 56) << k;
    }
#endif
    return bits;
}

// Fast path: the tokens of a block read between the delimiters of its bit map, each one's digits
// by Lemire's eight-digit parse. The end of each token comes from the map, not from the token
// before it, so that tokens are read side by side rather than one after another. A token of one
// to eight digits, with or without a minus in front, and nothing else, reads as StrToInt reads it.
// Reads such tokens while whole blocks remain (with a word's room after them for the last token's
// digits); returns where the first other token begins.
std::size_t ReadTokensByBlock(std::string_view line, std::size_t position, char delimiter, TCoefficients& result) {
    constexpr std::size_t kRoomAfter = sizeof(std::uint64_t) + 1;  // a minus and a word of digits
    while (line.size() - position >= kDelimiterBlock + kRoomAfter) {
        const char* const block = line.data() + position;
        std::uint64_t ends = DelimiterBits(block, delimiter);
        std::size_t start = 0;
        while (ends != 0) {
            const auto end = static_cast<std::size_t>(std::countr_zero(ends));
            ends &= ends - 1;
            const bool negative = block[start] == '-';
            std::uint64_t word = 0;
            std::memcpy(&word, block + start + (negative ? 1 : 0), sizeof word);
            const int count = LeadingDigitCount(word);
            // Digits and nothing else up to the delimiter: none, a ninth or any other byte is not.
            if (count == 0 || static_cast<std::size_t>(count) + (negative ? 1 : 0) != end - start) {
                return position + start;
            }
            const std::uint32_t value = DigitsValue(word, count);
            result.push_back(static_cast<std::int32_t>(negative ? 0U - value : value));
            start = end + 1;
        }
        // No delimiter in the whole block: its token is longer than any read here.
        if (start == 0) return position;
        position += start;
    }
    return position;
}

// Fast path: SWAR token reading, the two word-at-a-time steps above (Anderson's byte test, Lemire's
// eight-digit parse) applied token after token; each token it takes reads as StrToInt reads it.
// Long lines are made almost only of tokens of one to seven digits, with or without a minus in
// front, each followed by the delimiter. Such tokens are read here, a block at a time while whole
// blocks remain, then one after another, each from one eight-byte word, for as long as they come
// and the line holds a word past the minus; each ends with its delimiter passed over. Returns
// where the first token read otherwise begins (with a delimiter that is neither a digit nor a
// minus only: a token may hold a digit delimiter, and a minus delimiter reads as a sign).
std::size_t ReadShortTokens(std::string_view line, std::size_t position, char delimiter, TCoefficients& result) {
    if constexpr (std::endian::native != std::endian::little) return position;
    position = ReadTokensByBlock(line, position, delimiter, result);
    while (line.size() - position > sizeof(std::uint64_t)) {
        // Without a branch on the sign, which half the tokens have and half do not.
        const bool negative = line[position] == '-';
        const std::size_t digits = position + (negative ? 1 : 0);
        std::uint64_t word = 0;
        std::memcpy(&word, line.data() + digits, sizeof word);
        const int count = LeadingDigitCount(word);
        if (count == 0 || count == 8 || line[digits + static_cast<std::size_t>(count)] != delimiter) break;
        const std::uint32_t value = DigitsValue(word, count);
        // Negation is 32-bit two's complement, as for any token.
        result.push_back(static_cast<std::int32_t>(negative ? 0U - value : value));
        position = digits + static_cast<std::size_t>(count) + 1;
    }
    return position;
}

// Fast path: SSE2 compares where the processor has them, else SWAR byte counting (zero-byte test
// of Bit Twiddling Hacks, byte lanes summed by one multiplication), pinned by
// ParseCoefficients.DelimiterCountGivesExactRoom.
// How many times delimiter occurs in line, eight bytes at a time past the sixteen-byte steps: a
// byte equal to the delimiter is a zero byte of word ^ EveryByte(delimiter), found without
// carries between bytes; each byte lane counts its own zero bytes up to 255 words before the
// lanes are added up.
std::size_t CountDelimiters(std::string_view line, char delimiter) {
    constexpr std::uint64_t kLow7 = EveryByte(0x7F);
    constexpr std::uint64_t kLowByteOfEachPair = 0x00FF00FF00FF00FFULL;
    constexpr std::uint64_t kOneInEachPair = 0x0001000100010001ULL;
    constexpr std::size_t kWordsPerSum = 255;  // a byte lane counts up to 255
    const std::uint64_t pattern = EveryByte(static_cast<std::uint8_t>(delimiter));
    std::size_t count = 0;
    std::size_t at = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time where the processor compares them at once: a byte equal to the
    // delimiter compares as -1 and is subtracted, and each half's lanes are added up by one
    // sum of absolute differences.
    constexpr std::size_t kVector = sizeof(__m128i);
    const __m128i bytes_wanted = _mm_set1_epi8(delimiter);
    while (line.size() - at >= kVector) {
        __m128i vector_lanes = _mm_setzero_si128();
        const std::size_t vectors = std::min(kWordsPerSum, (line.size() - at) / kVector);
        for (std::size_t k = 0; k < vectors; ++k, at += kVector) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + at));
            vector_lanes = _mm_sub_epi8(vector_lanes, _mm_cmpeq_epi8(bytes, bytes_wanted));
        }
        const __m128i halves = _mm_sad_epu8(vector_lanes, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(halves)) +
                 static_cast<std::size_t>(_mm_extract_epi16(halves, 4));
    }
#endif
    while (line.size() - at >= sizeof(std::uint64_t)) {
        std::uint64_t lanes = 0;
        const std::size_t words = std::min(kWordsPerSum, (line.size() - at) / sizeof(std::uint64_t));
        for (std::size_t k = 0; k < words; ++k, at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, line.data() + at, sizeof word);
            const std::uint64_t x = word ^ pattern;
            lanes += (~(((x & kLow7) + kLow7) | x) >> 7) & EveryByte(1);
        }
        // The lanes in pairs first: eight lanes of up to 255 add up past a byte.
        const std::uint64_t pairs = (lanes & kLowByteOfEachPair) + ((lanes >> 8) & kLowByteOfEachPair);
        count += static_cast<std::size_t>((pairs * kOneInEachPair) >> 48);
    }
    return count +
           static_cast<std::size_t>(std::count(line.begin() + static_cast<std::ptrdiff_t>(at), line.end(), delimiter));
}

// How a line is read: every token through StrToInt, or the common ones straight from the line.
enum class TReading { Exact, Fast };

template <TReading kReading>
TCoefficients ParseLine(std::string_view line, char delimiter) {
    TCoefficients result;
    // Every token but the last ends at a delimiter, so a line holds at most one token more than
    // delimiters, and exactly that many unless delimiters stand side by side. Room for that many
    // spares the copies of a growing array, and takes no address space for tokens never written.
    ReserveWithHugePages(result, CountDelimiters(line, delimiter) + 1);
    std::string token_with_minus;
    // A digit as the delimiter would end a token inside its digits, and a minus as the delimiter
    // would be taken for a sign: the plain reading looks for neither.
    const bool plain_decimals = kReading == TReading::Fast && !IsDigit(delimiter) && delimiter != '-';
    std::size_t position = 0;
    // At least one token is read, so an empty line fails as an empty token.
    const auto skip_separators = [&line, &position, delimiter] {
        while (position < line.size() && (line[position] == delimiter || line[position] == '\0')) ++position;
    };
    do {
        skip_separators();
        // After a token read below, too, so that the tokens after an awkward one are read quickly.
        if (plain_decimals) {
            position = ReadShortTokens(line, position, delimiter, result);
            skip_separators();
        }

        const std::size_t start = position;
        // Most tokens are digits, or a minus and digits: both are read straight from the line.
        // Only a token with a minus elsewhere (or right before a delimiter or another minus) needs
        // its text collected.
        const bool leading_minus = start < line.size() && line[start] == '-';
        const std::size_t digits_start = leading_minus ? start + 1 : start;
        std::size_t plain_end = digits_start;
        std::uint32_t bits = 0;
        bool negative = leading_minus;
        if (plain_decimals && ReadPlainDecimal(line, plain_end, delimiter, bits)) {
            position = plain_end;
        } else {
            const std::size_t end = ScanPlainToken(line, digits_start, delimiter);
            std::string_view token = line.substr(digits_start, end - digits_start);
            if ((end == line.size() || line[end] == delimiter) && (!leading_minus || end > digits_start)) {
                position = end;
            } else {
                negative = false;
                token_with_minus.clear();
                CollectTokenWithMinus(line, delimiter, position, token_with_minus, negative);
                token = token_with_minus;
            }
            bits = static_cast<std::uint32_t>(StrToInt(token));
        }
        // Negation is 32-bit two's complement: the most negative value stays as it is.
        result.push_back(static_cast<std::int32_t>(negative ? 0U - bits : bits));
    } while (position < line.size());
    return result;
}

}  // namespace

TCoefficients ParseCoefficients(std::string_view line, char delimiter) {
    return ParseLine<TReading::Fast>(line, delimiter);
}

TCoefficients ParseCoefficientsExactly(std::string_view line, char delimiter) {
    return ParseLine<TReading::Exact>(line, delimiter);
}

std::pair<TCoefficients, TCoefficients> ParseCoefficientPair(std::string_view first, std::string_view second,
                                                             char delimiter, const TTwoHalves& halves) {
    std::pair<TCoefficients, TCoefficients> parsed;
    halves.Run(
        halves.Worth(std::min(first.size(), second.size())),
        [&parsed, first, delimiter] { parsed.first = ParseCoefficients(first, delimiter); },
        [&parsed, second, delimiter] { parsed.second = ParseCoefficients(second, delimiter); });
    return parsed;
}

}  // namespace polinom
