#include "data/config/SaveState.h"

#include "data/storage/JsonFields.h"

#include <fmt/format.h>

#include <iterator>

// Found by argument lookup from the list readers of json_fields.
static bool Take(const json_fields::Json& value, TileState& out) {
    using json_fields::Field;
    if (!value.is_object()) return false;
    TileState read;
    if (!(Field(value, "imgIndex", read.imgIndex) && Field(value, "x", read.x) && Field(value, "y", read.y) &&
          Field(value, "layer", read.layer) && Field(value, "is_memory", read.is_memory)))
        return false;
    out = read;
    return true;
}

namespace {

// Written straight as text: the board is saved after every match, and building a JSON tree of every tile
// first cost more than the rest of that frame. Only integers go in, so the text is what a JSON dump gives.
void AppendTiles(std::string& out, const char* key, const std::vector<TileState>& tiles) {
    fmt::format_to(std::back_inserter(out), R"("{}":[)", key);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const TileState& tile = tiles[i];
        fmt::format_to(std::back_inserter(out), R"({}{{"imgIndex":{},"x":{},"y":{},"layer":{},"is_memory":{}}})",
                       i ? "," : "", tile.imgIndex, tile.x, tile.y, tile.layer, tile.is_memory);
    }
    out += ']';
}

}  // namespace

std::string SaveState::ToJson() const {
    std::string out = "{";
    AppendTiles(out, "tiles", tiles);
    out += ',';
    AppendTiles(out, "undo_steps", undo_steps);
    fmt::format_to(
        std::back_inserter(out),
        R"(,"lastLevel":{},"lastPackage":{},"isDaily":{},"timeAmount":{},"isTimeGame":{},"tileMatcheds":{}}})",
        lastLevel, lastPackage, isDaily, timeAmount, isTimeGame, tileMatcheds);
    return out;
}

std::optional<SaveState> SaveState::FromJson(const nlohmann::ordered_json& json) {
    using json_fields::Field;
    if (!json.is_object()) return std::nullopt;
    SaveState read;
    const bool ok = Field(json, "tiles", read.tiles) && Field(json, "undo_steps", read.undo_steps) &&
                    Field(json, "lastLevel", read.lastLevel) && Field(json, "lastPackage", read.lastPackage) &&
                    Field(json, "isDaily", read.isDaily) && Field(json, "timeAmount", read.timeAmount) &&
                    Field(json, "isTimeGame", read.isTimeGame) && Field(json, "tileMatcheds", read.tileMatcheds);
    if (!ok) return std::nullopt;
    return read;
}
