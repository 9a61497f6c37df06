// Short texts for amounts of currency: "1.5K", "12K", "1,2M", and amounts with the player's group
// separators. The separator follows the system language of the device (a comma for English).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CurrencyHelper {
public:
    // Up to 1000 as plain digits, above with group separators.
    static std::string ConvertToThousandString(int value);
    // Plain digits below 10; with group separators (at least two digits) while the threshold reaches
    // the amount; plain digits below 1000; else a unit letter K, M, B, T or Q with up to two decimals.
    static std::string ConvertToTycoonString(int64_t amount, int64_t threshold);
    // Leading digits and a unit letter by the amount's length in digits ("12K", "1,2M", "123M", "4B").
    static std::string ConvertToShortThousandString(int amount, bool forceFourDigits);

    // The group separator of a language (ISO 639 code): "," for English and unknown languages.
    static std::string_view GroupSeparatorFor(std::string_view language);
    // Digits of `value` grouped in threes with `separator`, at least `minDigits` digits.
    static std::string Grouped(int64_t value, std::string_view separator, int minDigits = 1);
};
