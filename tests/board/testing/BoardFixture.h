// Stand-ins for what the app hands the board (levels, the saved board), a listener that keeps a journal,
// and small builders of layouts.
#pragma once

#include "board/deal/FreeIndex.h"
#include "board/game/Mahjong.h"
#include "board/level/TileString.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace board_testing {

using namespace board;

// One tile of a layout: face, ground x, ground y, layer, face down.
struct Spot {
    int face = 0;
    int x = 0;
    int y = 0;
    int layer = 0;
    bool faceDown = false;
};

inline std::vector<std::string> Strings(const std::vector<Spot>& spots, bool daily = false) {
    std::vector<std::string> strings;
    for (const Spot& s : spots) strings.push_back(TileString{s.face, s.faceDown, s.x, s.y, s.layer}.Format(daily));
    return strings;
}

// A block of w x h tiles side by side, `depth` layers high, every face random.
inline std::vector<Spot> Block(int w, int h, int depth, int face = 0) {
    std::vector<Spot> spots;
    for (int layer = 0; layer < depth; ++layer)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) spots.push_back({face, 2 * x, 2 * y, layer});
    return spots;
}

// Whether the places can be emptied two free tiles at a time, whatever the faces: tries every order (up to
// 30 places).
inline bool HasDeal(const std::vector<Spot>& spots) {
    std::vector<Slot> slots;
    for (const Spot& s : spots) slots.push_back({Point(s.x, s.y), s.layer, 2});
    const FreeIndex index(slots);
    const uint32_t all = spots.size() >= 32 ? ~0u : (1u << spots.size()) - 1;
    std::unordered_set<uint32_t> dead;
    std::function<bool(uint32_t)> search = [&](uint32_t gone) {
        if (gone == all) return true;
        if (dead.count(gone)) return false;
        std::vector<char> matched(spots.size());
        std::vector<size_t> free;
        for (size_t i = 0; i < spots.size(); ++i) matched[i] = (gone >> i) & 1;
        for (size_t i = 0; i < spots.size(); ++i)
            if (!matched[i] && index.IsFree(i, matched)) free.push_back(i);
        for (size_t a = 0; a < free.size(); ++a)
            for (size_t b = a + 1; b < free.size(); ++b)
                if (search(gone | (1u << free[a]) | (1u << free[b]))) return true;
        dead.insert(gone);
        return false;
    };
    return spots.size() % 2 == 0 && search(0);
}

class FakeLevels : public ILevelSource {
public:
    std::map<std::pair<int, bool>, std::vector<LevelRecord>> packs;
    std::map<std::pair<int, int>, LevelRow> rows;

    // Puts the layout at (pack, level), making room before it.
    LevelRecord& Put(int pack, int level, const std::vector<Spot>& spots, bool daily = false) {
        auto& levels = packs[{pack, daily}];
        if (static_cast<int>(levels.size()) <= level) levels.resize(level + 1);
        levels[level].tiles = Strings(spots, daily);
        return levels[level];
    }

    int LevelCount(int pack, bool daily) const override {
        auto found = packs.find({pack, daily});
        return found == packs.end() ? -1 : static_cast<int>(found->second.size());
    }
    const LevelRecord& Record(int pack, int level, bool daily) const override {
        return packs.at({pack, daily}).at(level);
    }
    std::optional<LevelRow> Row(int pack, int level) const override {
        auto found = rows.find({pack, level});
        if (found == rows.end()) return std::nullopt;
        return found->second;
    }
};

class FakeSave : public IBoardSave {
public:
    SavedBoard board;
    int writes = 0;

    SavedBoard Load() override { return board; }
    void WriteTiles(const std::vector<TileState>& tiles) override {
        board.tiles = tiles;
        ++writes;
    }
};

// Every call as a line of text, in order.
class Journal : public IMahjongInterface {
public:
    std::vector<std::string> lines;
    bool startPlay = true;

    static std::string Pos(TilePos p) { return fmt::format("({},{},{})", p.x, p.y, p.layer); }

    void OnSetup(Mahjong&, bool sameScene, std::function<void(bool)> done) override {
        lines.push_back(fmt::format("setup {}", sameScene));
        done(startPlay);
    }
    void OnMatchTile(TilePos a, TilePos b, TileType type) override {
        lines.push_back(fmt::format("match {} {} {}", Pos(a), Pos(b), static_cast<int>(type)));
    }
    void OnChangeTileState(TilePos p, bool free) override { lines.push_back(fmt::format("state {} {}", Pos(p), free)); }
    void OnUpdateBabyBirdMission(TilePos p) override { lines.push_back("penguin " + Pos(p)); }
    void OnUseHint(TilePos a, TilePos b) override { lines.push_back(fmt::format("hint {} {}", Pos(a), Pos(b))); }
    void OnUpdateScore(int amount) override { lines.push_back(fmt::format("score {}", amount)); }
    void OnShuffle(TilePos p, int face) override { lines.push_back(fmt::format("shuffle {} {}", Pos(p), face)); }
    void OnGameOver(GameState state) override { lines.push_back(fmt::format("over {}", static_cast<int>(state))); }

    bool Has(const std::string& prefix) const {
        for (const auto& line : lines)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

// Collects the log while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetHandler([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { engine::Log::SetHandler({}); }
    bool Contains(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// A game and what it stands on.
struct Board {
    FakeLevels levels;
    FakeSave save;
    SeededRandom random{1};
    Journal journal;
    BoardLinks links;

    explicit Board(uint64_t seed = 1) : random(seed) {
        links.levels = &levels;
        links.save = &save;
        links.random = &random;
    }
    std::unique_ptr<Mahjong> Start(int pack = 0, int level = 0, bool daily = false, bool isContinue = false,
                                   bool listen = true) {
        return std::make_unique<Mahjong>(pack, level, listen ? &journal : nullptr, daily, false, isContinue, links);
    }
    // A game on exactly these tiles and faces (gold and penguins too, which a level string would deal), as
    // a continued board.
    std::unique_ptr<Mahjong> Play(const std::vector<Spot>& spots, bool listen = true) {
        levels.Put(0, 0, {});
        save.board = {};
        for (const Spot& s : spots) save.board.tiles.push_back({s.face, s.x, s.y, s.layer, s.faceDown ? 1 : 0});
        if (spots.empty()) return Start(0, 0, false, false, listen);
        return Start(0, 0, false, true, listen);
    }
};

inline TilePtr At(Mahjong& game, int x, int y, int layer) { return game.Item(x, y, layer); }

}  // namespace board_testing
