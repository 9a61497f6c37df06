// The faces of the tiles and their families. A face is an integer; the tile view draws face n with the
// sprite of the same number.
#pragma once

namespace board {

enum class TileType { NONE = 0, NORMAL = 1, SEASON = 2, FLOWER = 3, GOLD = 4, PENGUIN = 5 };

namespace faces {

// A face the deal is to choose; it exists only in level data and during the deal.
constexpr int RANDOM = 0;
constexpr int FIRST_ORDINARY = 1;
constexpr int LAST_ORDINARY = 34;
constexpr int FIRST_SEASON = 35;
constexpr int LAST_SEASON = 38;
constexpr int FIRST_FLOWER = 39;
constexpr int LAST_FLOWER = 42;
constexpr int FIRST_PENGUIN = 95;
constexpr int LAST_PENGUIN = 98;
constexpr int GOLD = 99;
// The largest face a board may hold; 43 to 94 have no family and stay as a level names them.
constexpr int LAST_FACE = GOLD;

constexpr bool IsSeason(int face) { return face >= FIRST_SEASON && face <= LAST_SEASON; }
constexpr bool IsFlower(int face) { return face >= FIRST_FLOWER && face <= LAST_FLOWER; }
constexpr bool IsPenguin(int face) { return face >= FIRST_PENGUIN && face <= LAST_PENGUIN; }
// Seasons and flowers: any two of one family match.
constexpr bool IsSpecialIndex(int face) { return IsSeason(face) || IsFlower(face); }

constexpr TileType KindOf(int face) {
    if (IsSeason(face)) return TileType::SEASON;
    if (IsFlower(face)) return TileType::FLOWER;
    if (IsPenguin(face)) return TileType::PENGUIN;
    if (face == GOLD) return TileType::GOLD;
    return TileType::NORMAL;
}

// Side of the square of cells a tile with this face covers.
constexpr int BoundScaleOf(int face) {
    constexpr int PENGUIN_SIDES[] = {6, 5, 4, 2};
    return IsPenguin(face) ? PENGUIN_SIDES[face - FIRST_PENGUIN] : 2;
}

}  // namespace faces
}  // namespace board
