// The board model's view of the data layer: level records and table rows from the data model and the
// configuration tables, the saved board from the data configuration's "save".
#pragma once

#include "board/level/LevelSource.h"

#include <map>
#include <tuple>

namespace engine {
class World;
}

namespace app {

class BoardDataLinks final : public board::ILevelSource, public board::IBoardSave {
public:
    int LevelCount(int pack, bool daily) const override;
    const board::LevelRecord& Record(int pack, int level, bool daily) const override;
    std::optional<board::LevelRow> Row(int pack, int level) const override;
    board::SavedBoard Load() override;
    void WriteTiles(const std::vector<board::TileState>& tiles) override;

    // Makes the links the board's in this world.
    static void Connect(engine::World& world);

private:
    // Converted once per level and kept, as the board holds on to what Record returns.
    mutable std::map<std::tuple<int, int, bool>, board::LevelRecord> records;
};

}  // namespace app
