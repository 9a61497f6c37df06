/*
 * Damages a copy of the given bytes, once or in a short chain. The kinds that replace a value do
 * no parsing: ValueStarts lists places where a value may begin, ValueEnd finds where it stops, and
 * what lies between is swapped, so they also work on text an earlier step has broken. Random
 * choices go through Pick and the caller's generator, so adding, dropping or reordering a draw
 * changes what a given seed produces.
 */
#include "app/fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace testing_support {
namespace {

// The distribution's upper limit is inclusive, so bound - 1 would wrap for a zero bound; that case
// gives 0 and leaves the generator untouched.
size_t Pick(std::mt19937_64& random, size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random);
}

// Numbers at and past the edges of every integer and float type a reader may hold them in.
constexpr std::array HUGE_NUMBERS = {"2147483647",
                                     "2147483648",
                                     "-2147483649",
                                     "4294967296",
                                     "9223372036854775808",
                                     "-99999999999999999999999",
                                     "1e308",
                                     "-1e309",
                                     "1.7976931348623157e308",
                                     "-0",
                                     "0.0000000000000000001",
                                     "18446744073709551616"};
constexpr std::array WRONG_VALUES = {"\"x\"", "\"\"",    "[]",         "{}",  "null", "true",
                                     "-1",    "[[[1]]]", "{\"a\":{}}", "1.5", ",",    "\"\\u0000\""};
constexpr size_t DEEP = 20000;

// Where a value begins: after a ':' , ',' or '[' of JSON, or a ',' or line break of a table.
std::vector<size_t> ValueStarts(std::string_view bytes) {
    std::vector<size_t> starts;
    // Separators inside quoted strings count too. One that is the last byte gives a start equal to
    // the size: a: yields 2, where ValueEnd also returns 2 and the replacement is appended.
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == ':' || bytes[i] == ',' || bytes[i] == '[' || bytes[i] == '\n') starts.push_back(i + 1);
    return starts;
}

// Leaves out the separator or bracket that ends the value. In {"a":[1,2],"b":3} from offset 5, the
// comma at 7 is passed over at depth 1, the ] at 9 brings depth back to 0, and the comma at 10
// ends the value.
size_t ValueEnd(std::string_view bytes, size_t start) {
    size_t end = start;
    int depth = 0;
    bool quoted = false;
    for (; end < bytes.size(); ++end) {
        const char c = bytes[end];
        if (quoted) {
            // Steps over the escaped character, so an escaped quote does not close the string. A
            // backslash as the last byte leaves end one past the size, which std::string::replace
            // cuts back.
            if (c == '\\')
                ++end;
            else if (c == '"')
                quoted = false;
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == '[' || c == '{')
            ++depth;
        else if ((c == ']' || c == '}') && depth-- == 0)
            break;
        else if ((c == ',' || c == '\n' || c == '\r') && depth == 0)
            break;
    }
    return end;
}

}  // namespace

// The value is the index, so names must keep the order of Kind. COUNT has no entry and must not be
// passed.
const char* Mutator::Describe(Kind kind) {
    static constexpr std::array names = {"bit flips",  "truncation",   "splice", "huge number",
                                         "wrong type", "deep nesting", "empty"};
    return names[static_cast<size_t>(kind)];
}

std::string Mutator::Mutate(std::string_view bytes, Kind kind, std::mt19937_64& random) const {
    std::string out(bytes);
    switch (kind) {
        case Kind::BIT_FLIPS: {
            if (out.empty()) return out;
            const size_t flips = 1 + Pick(random, 8);
            for (size_t i = 0; i < flips; ++i) out[Pick(random, out.size())] ^= static_cast<char>(1 << Pick(random, 8));
            return out;
        }
        case Kind::TRUNCATION: out.resize(Pick(random, out.size())); return out;
        case Kind::SPLICE: {
            // Without donors the text is spliced with itself. donor may then refer to out, so
            // piece is copied before the replace changes out.
            const std::string& donor = donors.empty() ? out : donors[Pick(random, donors.size())];
            const std::string piece = donor.empty() ? std::string() : [&] {
                const size_t from = Pick(random, donor.size());
                return donor.substr(from, 1 + Pick(random, std::min<size_t>(donor.size() - from, 4096)));
            }();
            const size_t at = Pick(random, out.size() + 1);
            const size_t drop = Pick(random, std::min<size_t>(out.size() - at, 4096) + 1);
            out.replace(at, drop, piece);
            return out;
        }
        case Kind::HUGE_NUMBER: {
            // Holds the first digit of each run. For 12.5 that is 0 and 3: picking 0 replaces all
            // of 12.5, picking 3 only the 5. A minus sign in front stays.
            std::vector<size_t> digits;
            for (size_t i = 0; i < out.size(); ++i)
                if (std::isdigit(static_cast<unsigned char>(out[i])) &&
                    (i == 0 || !std::isdigit(static_cast<unsigned char>(out[i - 1]))))
                    digits.push_back(i);
            if (digits.empty()) return out + HUGE_NUMBERS[Pick(random, HUGE_NUMBERS.size())];
            const size_t at = digits[Pick(random, digits.size())];
            size_t end = at;
            while (end < out.size() && (std::isdigit(static_cast<unsigned char>(out[end])) || out[end] == '.')) ++end;
            out.replace(at, end - at, HUGE_NUMBERS[Pick(random, HUGE_NUMBERS.size())]);
            return out;
        }
        case Kind::WRONG_TYPE: {
            const std::vector<size_t> starts = ValueStarts(out);
            if (starts.empty()) return WRONG_VALUES[Pick(random, WRONG_VALUES.size())];
            const size_t at = starts[Pick(random, starts.size())];
            out.replace(at, ValueEnd(out, at) - at, WRONG_VALUES[Pick(random, WRONG_VALUES.size())]);
            return out;
        }
        case Kind::DEEP_NESTING: {
            const std::vector<size_t> starts = ValueStarts(out);
            const size_t at = starts.empty() ? 0 : starts[Pick(random, starts.size())];
            const bool objects = Pick(random, 2) == 0;
            // One byte pair per level for arrays gives 40001 bytes in all; six bytes per level for
            // objects give 120001.
            std::string nest;
            for (size_t i = 0; i < DEEP; ++i) nest += objects ? "{\"a\":" : "[";
            nest += "1";
            for (size_t i = 0; i < DEEP; ++i) nest += objects ? "}" : "]";
            out.replace(at, ValueEnd(out, at) - at, nest);
            return out;
        }
        case Kind::EMPTY:
        case Kind::COUNT: return {};
    }
    return out;
}

// Each step works on the result of the one before. EMPTY may come first, and a later splice or
// huge number can then put text back.
std::string Mutator::Mutate(std::string_view bytes, std::mt19937_64& random) const {
    std::string out(bytes);
    const size_t times = 1 + Pick(random, 3);
    for (size_t i = 0; i < times; ++i)
        out = Mutate(out, static_cast<Kind>(Pick(random, static_cast<size_t>(Kind::COUNT))), random);
    return out;
}

}  // namespace testing_support
