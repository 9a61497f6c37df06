/*
 * Strips the prefix marks from hexadecimal colour text, then reads it in pairs of digits, each
 * giving a channel from 0 to 1.
 */
#include "core/helpers/ColorHelper.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace {

constexpr size_t RGB_DIGITS = 6;
constexpr size_t RGBA_DIGITS = 8;
constexpr float CHANNEL_MAX = 255.f;

void EraseAll(std::string& text, std::string_view what) {
    // The search restarts at the front after each cut, so a match formed by the joined ends goes
    // too: "00xx" becomes "0x", then empty. `what` must not be empty, or find would succeed
    // forever.
    for (size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
}

int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    throw std::invalid_argument(std::string("not a hexadecimal digit: ") + c);
}

// The pair at `at`; blanks around it are allowed, as in " F".
float Channel(const std::string& text, size_t at) {
    std::string pair = text.substr(at, 2);
    while (!pair.empty() && pair.front() == ' ') pair.erase(0, 1);
    while (!pair.empty() && pair.back() == ' ') pair.pop_back();
    if (pair.empty()) throw std::invalid_argument("an empty colour channel");
    int value = 0;
    // "80" gives 8 * 16 + 0 = 128, returned as about 0.502; a lone "F" gives 15.
    for (char c : pair) value = value * 16 + Digit(c);
    return value / CHANNEL_MAX;
}

}  // namespace

engine::Color ColorHelper::HexToColor(std::string_view given) {
    std::string text(given);
    EraseAll(text, "0x");
    EraseAll(text, "#");
    if (text.size() < RGB_DIGITS) throw std::invalid_argument("a colour needs six hexadecimal digits: " + text);
    const float alpha = text.size() == RGBA_DIGITS ? Channel(text, 6) : 1.f;
    return {Channel(text, 0), Channel(text, 2), Channel(text, 4), alpha};
}
