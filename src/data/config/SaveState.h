// The board in progress, as the file "save" holds it: compact JSON, keys in field order, every key always
// written, UTF-8 without a byte-order mark. For example
//   {"tiles":[{"imgIndex":4,"x":0,"y":2,"layer":0,"is_memory":0}],"undo_steps":[],"lastLevel":7,
//    "lastPackage":1,"isDaily":0,"timeAmount":42,"isTimeGame":0,"tileMatcheds":0}
// The board model builds and reads the tile lists; the play scene sets the rest.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// One tile as it is saved.
struct TileState {
    int imgIndex = 0;  // the face
    int x = 0;
    int y = 0;
    int layer = 0;
    int is_memory = 0;  // 1: shown face down until selected

    bool operator==(const TileState&) const = default;
};

struct SaveState {
    std::vector<TileState> tiles;       // on the board
    std::vector<TileState> undo_steps;  // in the undo tray
    int lastLevel = 0;
    int lastPackage = 0;  // the daily pack for a daily level
    int isDaily = 0;
    int timeAmount = 0;  // seconds left in the endless time mode, else the count the time goal reached
    int isTimeGame = 0;
    int tileMatcheds = 0;  // the endless score

    bool operator==(const SaveState&) const = default;

    // True when the record shows a board to reopen.
    bool HasBoard() const {
        return lastLevel != 0 || lastPackage != 0 || isDaily != 0 || isTimeGame != 0 || !tiles.empty();
    }

    std::string ToJson() const;
    // None for JSON of the wrong shape or types; keys missing keep their defaults, unknown keys are
    // ignored.
    static std::optional<SaveState> FromJson(const nlohmann::ordered_json& json);
};
