/*
 * Turns amounts into display text, as plain digits, grouped digits or leading digits with a unit
 * letter. The conversions choose a form by the amount's size or digit count; the grouped forms
 * pass through Grouped with the separator that CurrentSeparator looks up from the device's
 * language at each call. Nothing is kept between calls, and the unit forms cut surplus digits off
 * instead of rounding.
 */
#include "core/helpers/numbers/CurrencyHelper.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr int PLAIN_UP_TO = 1000;
constexpr int64_t PLAIN_BELOW = 10;
constexpr int64_t UNIT_FROM = 1000;

// Where the amount's unit letter begins, in ascending order.
struct Unit {
    int64_t size;
    const char* letter;
};
constexpr std::array<Unit, 5> UNITS = {{
    {1'000, "K"},
    {1'000'000, "M"},
    {1'000'000'000, "B"},
    {1'000'000'000'000, "T"},
    {1'000'000'000'000'000, "Q"},
}};

constexpr const char* NO_BREAK_SPACE = "\u00A0";
constexpr const char* NARROW_NO_BREAK_SPACE = "\u202F";
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> SEPARATORS = {{
    {"en", ","},
    {"de", "."},
    {"da", "."},
    {"nl", "."},
    {"es", "."},
    {"it", "."},
    {"pt", "."},
    {"id", "."},
    {"tr", "."},
    {"sv", NO_BREAK_SPACE},
    {"nb", NO_BREAK_SPACE},
    {"no", NO_BREAK_SPACE},
    {"ru", NO_BREAK_SPACE},
    {"fr", NARROW_NO_BREAK_SPACE},
}};

std::string_view CurrentSeparator() {
    engine::World* world = engine::World::CurrentOrNull();
    // Without a world there is no device to ask, so amounts formatted then use the comma.
    if (!world) return ",";
    return CurrencyHelper::GroupSeparatorFor(world->Service<engine::Device>().SystemLanguage().language);
}

std::string Digits(int64_t value) { return std::to_string(value); }

}  // namespace

std::string_view CurrencyHelper::GroupSeparatorFor(std::string_view language) {
    for (const auto& [code, separator] : SEPARATORS)
        if (code == language) return separator;
    return ",";
}

std::string CurrencyHelper::Grouped(int64_t value, std::string_view separator, int minDigits) {
    const bool negative = value < 0;
    // The magnitude as text, so that the most negative value needs no negation.
    std::string digits = Digits(value);
    // The sign is taken off first so that padding and grouping count digits only; it is put back
    // at the end.
    if (negative) digits.erase(0, 1);
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(0, "0");
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: 1234567 gets one with 6
        // left and one with 3 left, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string CurrencyHelper::ConvertToThousandString(int value) {
    if (value <= PLAIN_UP_TO) return Digits(value);
    return Grouped(value, CurrentSeparator());
}

std::string CurrencyHelper::ConvertToTycoonString(int64_t amount, int64_t threshold) {
    if (amount < PLAIN_BELOW) return Digits(amount);
    if (threshold >= amount) return Grouped(amount, CurrentSeparator(), 2);
    if (amount < UNIT_FROM) return Digits(amount);
    const Unit* unit = &UNITS.front();
    // The last unit that fits wins, which relies on UNITS ascending: 1234567 passes K and ends on
    // M.
    for (const Unit& candidate : UNITS)
        if (amount >= candidate.size) unit = &candidate;
    const int64_t whole = amount / unit->size;
    const int64_t rest = amount % unit->size;
    const int64_t hundredth = unit->size / 100;
    // Less than a hundredth of the unit shows no decimals: 1005 is "1K".
    if (rest < hundredth) return Digits(whole) + unit->letter;
    int64_t decimals = rest / hundredth;
    if (rest >= unit->size / 10) {
        // A trailing zero is dropped: 1500000 has 50 hundredths and reads "1.5M", while 1239999
        // has 23 and reads "1.23M".
        if (decimals % 10 == 0) decimals /= 10;
        return Digits(whole) + "." + Digits(decimals) + unit->letter;
    }
    // Below a tenth the division loses the leading zero, so it is written back: 1050000 has 5
    // hundredths and reads "1.05M".
    return Digits(whole) + ".0" + Digits(decimals) + unit->letter;
}

std::string CurrencyHelper::ConvertToShortThousandString(int amount, bool forceFourDigits) {
    const std::string text = Digits(amount);
    const int length = static_cast<int>(text.size());
    const auto leading = [&text](int count) { return std::atoi(text.substr(0, count).c_str()); };
    if (length > 9) return ConvertToThousandString(leading(length - 9)) + "B";
    // The digit after the comma is the first one below the millions: 1234567 gives "1" and "2", so
    // "1,2M".
    if (length == 7 || length == 8)
        return ConvertToThousandString(leading(length - 6)) + "," + text.substr(length - 6, 1) + "M";
    if (length == 9) return text.substr(0, 3) + "M";
    if (length > 4 || (forceFourDigits && length > 3)) return text.substr(0, length - 3) + "K";
    return ConvertToThousandString(amount);
}
