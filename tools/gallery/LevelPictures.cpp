// Contact sheets of the shipped levels: one picture per package and per daily month, every level drawn
// from its thumbnail with its number and tile count, as the level list will show them.
#include "Gallery.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <fmt/format.h>

#include <string>

namespace {

constexpr int COLUMNS = 6;
// The sheet is 11.25 units wide, so each of the six columns gets 1.875.
constexpr float CELL_WIDTH = 11.25f / COLUMNS;
constexpr float UNITS_PER_PIXEL = 1.f / engine::Camera::PIXELS_PER_UNIT;
const engine::Color BROWN = engine::Rgba8(127, 39, 6);
constexpr int PACKAGES = 11;
constexpr int MONTHS = 15;

engine::TextRenderer& Text(engine::World& world, engine::Object& parent, const std::string& text, glm::vec3 at,
                           float size) {
    engine::Object& object = world.CreateObject("Label", &parent);
    object.SetLocalPosition(at);
    auto& label = object.Add<engine::TextRenderer>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(BROWN);
    return label;
}

// Lays out levelCount cells under a title. The levels are used only for the tile counts and may be
// null; the callers then pass a count of zero, which leaves a sheet with just its title.
void Sheet(engine::World& world, const std::string& title, const std::string& thumbPrefix, int levelCount,
           const std::vector<Data::Level>* levels) {
    auto& camera = world.CreateObject("cam").Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetFillsWindow(true);
    camera.SetClear(true, engine::Rgba8(74, 128, 88));
    engine::Object& sheet = world.CreateObject("Sheet");
    // Rounds up, so a partly filled last row counts: 20 levels take 4 rows.
    const int rows = (levelCount + COLUMNS - 1) / COLUMNS;
    // Up to nine rows keep the full height of 2; beyond that they shrink to fit in 18.6, so ten
    // rows get 1.86 each. With no levels the floating-point division gives infinity and the
    // minimum is still 2.
    const float cellHeight = std::min(2.0f, 18.6f / static_cast<float>(rows));
    Text(world, sheet, title, {0, 9.45f, -1}, 0.5f).SetColor(engine::Color(1));
    for (int level = 0; level < levelCount; ++level) {
        const int column = level % COLUMNS, row = level / COLUMNS;
        engine::Object& cell = world.CreateObject(fmt::format("Level{}", level), &sheet);
        // Half a cell is added to reach the cell's centre: the first column is at -5.625 + 0.9375
        // = -4.6875, and the first row of full height is at 7.9.
        cell.SetLocalPosition({-11.25f / 2 + CELL_WIDTH * (column + 0.5f), 8.9f - cellHeight * (row + 0.5f), 0});
        auto& card = cell.Add<engine::SpriteRenderer>();
        card.SetSprite("Skin/Cell");
        card.SetKind(engine::SpriteKind::Sliced);
        card.SetBorderScale(UNITS_PER_PIXEL * 0.5f);
        card.SetSize({CELL_WIDTH - 0.08f, cellHeight - 0.08f});
        engine::Object& thumb = world.CreateObject("Thumb", &cell);
        // The larger allowance in height leaves room for the caption under the thumbnail. A
        // full-height cell gives min(1.575, 1.45) = 1.45.
        const float side = std::min(CELL_WIDTH - 0.3f, cellHeight - 0.55f);
        thumb.SetLocalPosition({0, 0.12f, -0.1f});
        // File names count levels from zero while the caption below counts from one. A thumbnail
        // that does not load leaves the card with its caption only.
        auto mesh = engine::Mesh::Load(fmt::format("thumb/{}{}.json", thumbPrefix, level));
        if (mesh) {
            // Thumbnails are one unit wide; tall ones are fitted by their height.
            const engine::Rect bounds = mesh->BoundsRect();
            // With a side of 1.45, a mesh 1.5 high is scaled by about 0.97, and one no higher than
            // its width keeps 1.45. The lower bound avoids dividing by zero for a flat mesh.
            const float scale = std::min(side, side / std::max(bounds.height, 1e-3f));
            thumb.SetLocalScale({scale, scale, 1});
            thumb.Add<engine::MeshRenderer>().SetMesh(mesh);
        }
        const int tiles = levels && level < static_cast<int>(levels->size())
                              ? static_cast<int>((*levels)[static_cast<size_t>(level)].tiles.size())
                              : 0;
        Text(world, cell, fmt::format("{} · {} tiles", level + 1, tiles), {0, -cellHeight / 2 + 0.2f, -0.2f}, 0.2f);
    }
}

// Registers all the sheets from its constructor, during static initialisation. The numbers of
// packages and months are therefore constants, and the game data is not touched until a picture is
// built. The temporary Register objects may go at once, since the pictures are kept in the
// registry.
struct RegisterSheets {
    RegisterSheets() {
        for (int package = 0; package < PACKAGES; ++package)
            gallery::Register(fmt::format("Levels-package_{:02}", package), [package](engine::World& world) {
                // Runs when the picture is built, long after the loop has ended, so the index is
                // captured by value. If the data or this package is absent, levels is null and the
                // sheet has a stock title and no cells.
                Data::DataRoot* root = DataContainer::Root();
                const auto* levels = root && package < static_cast<int>(root->packages.size())
                                         ? &root->packages[static_cast<size_t>(package)].levels
                                         : nullptr;
                const std::string title =
                    root && levels ? root->packages[static_cast<size_t>(package)].display : "Package";
                Sheet(world, fmt::format("Package {}: {}", package, title), fmt::format("lv_thumb_{}_", package),
                      levels ? static_cast<int>(levels->size()) : 0, levels);
            });
        for (int month = 0; month < MONTHS; ++month)
            gallery::Register(fmt::format("Levels-daily_{:02}", month), [month](engine::World& world) {
                Data::DataRoot* root = DataContainer::Root();
                const auto* levels = root && month < static_cast<int>(root->dailyPacks.size())
                                         ? &root->dailyPacks[static_cast<size_t>(month)].levels
                                         : nullptr;
                Sheet(world, fmt::format("Daily month {}", month), fmt::format("lv_thumb_daily_{}_", month),
                      levels ? static_cast<int>(levels->size()) : 0, levels);
            });
    }
};

const RegisterSheets sheets;

}  // namespace
