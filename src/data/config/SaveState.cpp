#include "data/config/SaveState.h"

#include "data/storage/JsonFields.h"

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

using Json = nlohmann::ordered_json;

Json Tiles(const std::vector<TileState>& tiles) {
    Json list = Json::array();
    for (const TileState& tile : tiles)
        list.push_back(Json{{"imgIndex", tile.imgIndex},
                            {"x", tile.x},
                            {"y", tile.y},
                            {"layer", tile.layer},
                            {"is_memory", tile.is_memory}});
    return list;
}

}  // namespace

std::string SaveState::ToJson() const {
    const Json json{{"tiles", Tiles(tiles)},    {"undo_steps", Tiles(undo_steps)},
                    {"lastLevel", lastLevel},   {"lastPackage", lastPackage},
                    {"isDaily", isDaily},       {"timeAmount", timeAmount},
                    {"isTimeGame", isTimeGame}, {"tileMatcheds", tileMatcheds}};
    return json.dump();
}

std::optional<SaveState> SaveState::FromJson(const Json& json) {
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
