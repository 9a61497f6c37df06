/*
 * Converts between level strings and tile fields. Both directions work by position on
 * two-character fields, so Parse and Format must keep the same field order.
 */
#include "board/level/TileString.h"

#include <fmt/format.h>

namespace board {

namespace {

constexpr size_t FIELD = 2;

// Needs both characters present, which the caller's length check ensures. "07" gives 7 and "-3"
// gives -3, while "+1" or "1-" gives none.
std::optional<int> Field(std::string_view text, size_t index) {
    const std::string_view field = text.substr(index * FIELD, FIELD);
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (field[0] == '-' && digit(field[1])) return -(field[1] - '0');
    if (digit(field[0]) && digit(field[1])) return (field[0] - '0') * 10 + (field[1] - '0');
    return std::nullopt;
}

}  // namespace

std::optional<TileString> TileString::Parse(std::string_view text, bool daily) {
    // Only a minimum: characters after the last field are ignored.
    if (text.size() < (daily ? DAILY_LENGTH : PACKAGE_LENGTH)) return std::nullopt;
    const size_t count = daily ? 4 : 5;
    int values[5] = {};
    for (size_t i = 0; i < count; ++i) {
        const auto value = Field(text, i);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    TileString tile;
    size_t next = 0;
    tile.face = values[next++];
    if (!daily) tile.faceDown = values[next++] == 1;
    tile.x = values[next++];
    tile.y = values[next++];
    tile.layer = values[next++];
    return tile;
}

// Two digits is a minimum width, so only values from -9 to 99 keep the fields aligned for Parse.
std::string TileString::Format(bool daily) const {
    if (daily) return fmt::format("{:02d}{:02d}{:02d}{:02d}", face, x, y, layer);
    return fmt::format("{:02d}{:02d}{:02d}{:02d}{:02d}", face, faceDown ? 1 : 0, x, y, layer);
}

}  // namespace board
