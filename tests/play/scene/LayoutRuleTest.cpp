// No tile of any shipped level lies under the head or the bar, on a tall phone, a common one and a tablet.
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Screen.h"
#include "play/scene/PlaySceneFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace {

using play_test::PlaySceneTest;

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape SHAPES[] = {{"9:16", 1080, 1920}, {"9:19.5", 1080, 2340}, {"3:4", 1440, 1920}};
// The board view lays its tiles out and fits them in its first set-up steps, and hands the board back to
// its model a few frames later; a board is not taken away before that.
constexpr int LAID_FRAMES = 8;

// The rectangle's lower and upper edge in world units.
std::pair<float, float> WorldSpan(const engine::RectTransform& rect) {
    const engine::Rect local = rect.LocalRectangle();
    const engine::Object& object = rect.GetObject();
    const float low = object.TransformPoint({local.x, local.y, 0}).y;
    const float high = object.TransformPoint({local.x, local.YMax(), 0}).y;
    return {std::min(low, high), std::max(low, high)};
}

class LayoutRule : public PlaySceneTest {
protected:
    // Lays the level out on a screen of that shape as the board view does at set-up.
    void Lay(int pack, int level, bool daily, const Shape& shape) {
        test.World().Service<engine::Screen>().SetWindowSize(shape.width, shape.height);
        Board().Reset();
        game.reset();
        DataConfig::Instance()->ClearData();
        game = std::make_unique<board::Mahjong>(pack, level, &Board(), daily, false, false);
        test.Frames(LAID_FRAMES);
    }

    // How far the lowest tile stays above the bar and the highest below the head, in canvas units.
    std::pair<float, float> Clearances() {
        const float unitsPerCanvas = 1 / engine::Camera::PIXELS_PER_UNIT;
        const float headLow = WorldSpan(*view.hud.Get()).first;
        const float barHigh = WorldSpan(*view.barRect.Get()).second;
        float top = -1e9f, bottom = 1e9f;
        for (const auto& held : Board().State().tiles) {
            const TileUI* tile = held.Get();
            if (!tile || !tile->GetObject().ActiveInHierarchy()) continue;
            // Where the tile stands once it has dropped in.
            const engine::Object& object = tile->GetObject();
            const engine::Object* parent = object.Parent();
            const float drop =
                parent->TransformPoint(tile->OriginLocalPos()).y - parent->TransformPoint(object.LocalPosition()).y;
            const engine::Bounds bounds = Korvane::Scene::GetRenderBound(&object);
            top = std::max(top, bounds.max.y + drop);
            bottom = std::min(bottom, bounds.min.y + drop);
        }
        return {(headLow - top) / unitsPerCanvas, (bottom - barHigh) / unitsPerCanvas};
    }

    std::unique_ptr<board::Mahjong> game;
};

TEST_F(LayoutRule, NoTileOfAnyLevelLiesUnderTheHeadOrTheBar) {
    Open(Level(0, 0));
    Data::DataRoot* root = DataContainer::Root();
    ASSERT_NE(root, nullptr);
    struct Worst {
        float clearance = 1e9f;
        std::string where;
    };
    Worst head[std::size(SHAPES)], bar[std::size(SHAPES)];
    int laid = 0;
    auto check = [&](int pack, int level, bool daily) {
        ++laid;
        for (size_t s = 0; s < std::size(SHAPES); ++s) {
            Lay(pack, level, daily, SHAPES[s]);
            const auto [above, below] = Clearances();
            const std::string where =
                fmt::format("{} {} {} at {}", daily ? "daily" : "package", pack, level, SHAPES[s].name);
            if (above < head[s].clearance) head[s] = {above, where};
            if (below < bar[s].clearance) bar[s] = {below, where};
            EXPECT_GE(above, 0) << where << ": a tile under the head";
            EXPECT_GE(below, 0) << where << ": a tile under the bar";
        }
    };
    for (int pack = 0; pack < static_cast<int>(root->packages.size()); ++pack)
        for (int level = 0; level < static_cast<int>(root->packages[pack].levels.size()); ++level)
            check(pack, level, false);
    for (int month = 0; month < static_cast<int>(root->dailyPacks.size()); ++month)
        for (int day = 0; day < static_cast<int>(root->dailyPacks[month].levels.size()); ++day) check(month, day, true);
    EXPECT_GT(laid, 1000);
    for (size_t s = 0; s < std::size(SHAPES); ++s)
        std::printf("%s: closest to the head %.0f (%s), to the bar %.0f (%s)\n", SHAPES[s].name, head[s].clearance,
                    head[s].where.c_str(), bar[s].clearance, bar[s].where.c_str());
}

}  // namespace
