// Level strings: one run of two-character signed decimal fields per tile. A package tile is face, face-down
// flag, ground x, ground y, layer (10 characters); a daily tile has no face-down flag (8 characters).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace board {

struct TileString {
    static constexpr size_t PACKAGE_LENGTH = 10;
    static constexpr size_t DAILY_LENGTH = 8;

    int face = 0;
    bool faceDown = false;
    int x = 0;
    int y = 0;
    int layer = 0;

    // None for a string shorter than its form or with a field that is not a number.
    static std::optional<TileString> Parse(std::string_view text, bool daily);
    // Each number with at least two digits; the face-down flag as "01" or "00" in the package form.
    std::string Format(bool daily) const;
};

}  // namespace board
