// The UI kit in the gallery: the skin's controls in a real dialog (Skin.png), a sample popup through the
// popup frame (UiKitPopup.png), the toast and both busy indicators, and for each tile theme its faces and
// a stacked board, free and dimmed, on its background (Tiles-<theme>.png).
#include "Gallery.h"
#include "GalleryScreens.h"

#include "core/screens/Handlers.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "ui/messages/Indicator.h"
#include "ui/messages/Toast.h"
#include "ui/skin/PopupFrame.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <array>
#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::World;

constexpr int BACKGROUND_LAYER = 30;
constexpr float UNITS_PER_PIXEL = 1.0f / engine::Camera::PIXELS_PER_UNIT;
constexpr int THEMES = 6;
// The game's dim of a blocked tile, and the stronger one of theme 2.
constexpr float DIM_DEFAULT = 0.7f;
constexpr float DIM_THEME_2 = 0.5f;
// A tile's face in world units, and the height one layer adds.
constexpr float FACE_W = 1.34f;
constexpr float FACE_H = 2.08f;
constexpr float DEPTH = 0.17f;

void Backdrop(World& world, int theme) {
    Object& eye = world.CreateObject("BackdropCamera");
    auto& wide = eye.Add<engine::Camera>();
    wide.SetDepth(-10);
    wide.SetFillsWindow(true);
    wide.SetMode(engine::ScaleMode::Fill);
    wide.SetNativeResolution({1440, 1920});
    wide.SetCullingMask(1u << BACKGROUND_LAYER);
    wide.SetClear(true, engine::Rgba8(30, 60, 40));
    Object& background = world.CreateObject("Background");
    background.SetLayer(BACKGROUND_LAYER);
    auto& picture = background.Add<engine::SpriteRenderer>();
    picture.SetSprite("Background" + std::to_string(theme) + "/bg");
    picture.SetNativeSize(UNITS_PER_PIXEL);
}

engine::SpriteRenderer& Tile(World& world, Object& parent, int theme, int face, glm::vec3 at) {
    Object& object = world.CreateObject("tile_" + std::to_string(face), &parent);
    object.SetLocalPosition(at);
    auto& sprite = object.Add<engine::SpriteRenderer>();
    sprite.SetSprite("Tiles" + std::to_string(theme) + "/tile_" + std::to_string(face));
    sprite.SetNativeSize(UNITS_PER_PIXEL);
    return sprite;
}

// The faces in order: 1-42, then the back, the penguin and the gold tile.
std::vector<int> Faces() {
    std::vector<int> faces;
    for (int n = 1; n <= 42; ++n) faces.push_back(n);
    faces.insert(faces.end(), {94, 98, 99});
    return faces;
}

// Ground cells (x, y) of each layer in half tiles; a tile covers 2 x 2 cells.
const std::array<std::vector<glm::ivec2>, 3> BOARD{{
    {{0, 0},
     {2, 0},
     {4, 0},
     {6, 0},
     {8, 0},
     {0, 2},
     {2, 2},
     {4, 2},
     {6, 2},
     {8, 2},
     {0, 4},
     {2, 4},
     {4, 4},
     {6, 4},
     {8, 4}},
    {{1, 1}, {3, 1}, {5, 1}, {7, 1}, {1, 3}, {3, 3}, {5, 3}, {7, 3}},
    {{3, 2}, {5, 2}},
}};

bool Covers(glm::ivec2 a, glm::ivec2 b) { return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2; }

// The board's rule: covered from a layer above, or held on both sides within its own layer.
bool Blocked(size_t layer, glm::ivec2 cell) {
    for (size_t upper = layer + 1; upper < BOARD.size(); ++upper)
        for (glm::ivec2 other : BOARD[upper])
            if (Covers(cell, other)) return true;
    bool left = false, right = false;
    for (glm::ivec2 other : BOARD[layer]) {
        if (std::abs(other.y - cell.y) >= 2) continue;
        left = left || other.x == cell.x - 2;
        right = right || other.x == cell.x + 2;
    }
    return left && right;
}

void BuildTiles(World& world, int theme) {
    Backdrop(world, theme);
    Object& eye = world.CreateObject("MainCamera");
    auto& camera = eye.Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetCullingMask(~(1u << BACKGROUND_LAYER));

    // Every face, at the size of a full board's tiles.
    constexpr int COLUMNS = 9;
    constexpr float GRID_SCALE = 0.76f;
    Object& grid = world.CreateObject("Faces");
    grid.SetLocalScale(glm::vec3(GRID_SCALE, GRID_SCALE, 1));
    const float stepX = FACE_W + 0.08f, stepY = FACE_H + 0.12f;
    grid.SetLocalPosition({-(COLUMNS - 1) * stepX * GRID_SCALE / 2, 8.6f, 0});
    const auto faces = Faces();
    for (size_t k = 0; k < faces.size(); ++k) {
        const float x = static_cast<float>(k % COLUMNS) * stepX, y = -static_cast<float>(k / COLUMNS) * stepY;
        Tile(world, grid, theme, faces[k], {x, y, -0.001f * static_cast<float>(k)});
    }

    // A stacked board: blocked tiles carry the game's dim.
    const float dim = theme == 2 ? DIM_THEME_2 : DIM_DEFAULT;
    Object& board = world.CreateObject("Board");
    board.SetLocalPosition({-4 * FACE_W / 2, -2.6f, 0});
    int n = 0;
    for (size_t layer = 0; layer < BOARD.size(); ++layer) {
        std::vector<glm::ivec2> cells = BOARD[layer];
        std::sort(cells.begin(), cells.end(),
                  [](glm::ivec2 a, glm::ivec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        for (glm::ivec2 cell : cells) {
            const int face = n == 3 ? 94 : n == 9 ? 99 : faces[(n * 11 + theme * 5) % 42];
            ++n;
            const glm::vec3 at{cell.x * FACE_W / 2 - layer * DEPTH, -cell.y * FACE_H / 2 + layer * DEPTH,
                               -(static_cast<float>(layer) + 0.01f * static_cast<float>(n))};
            auto& tile = Tile(world, board, theme, face, at);
            if (Blocked(layer, cell)) tile.SetColor({dim, dim, dim, 1});
        }
    }
}

// A screen behind the popups, as the player would see it: the theme's board under its camera.
void PlayBehind(World& world) {
    Object& play = gallery::MainSceneWithPlayScene(world);
    auto& camera = world.CreateObject("cam", &play).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetCullingMask(~(1u << BACKGROUND_LAYER));
    camera.SetRoot(&play);
    Object& board = world.CreateObject("Board", &play);
    board.SetLocalPosition({-4 * FACE_W / 2, 1.5f, 0});
    int n = 0;
    for (size_t layer = 0; layer < BOARD.size(); ++layer)
        for (glm::ivec2 cell : BOARD[layer]) {
            ++n;
            Tile(world, board, 0, 1 + (n * 5) % 42,
                 {cell.x * FACE_W / 2 - layer * DEPTH, -cell.y * FACE_H / 2 + layer * DEPTH,
                  -(static_cast<float>(layer) + 0.01f * static_cast<float>(n))});
        }
}

// A handler that only takes the scene manager's messages.
class SampleHandler : public PopupHandler {
public:
    void OnEnterPopup(const engine::Any& /*param*/) override {}
};

void Open(engine::Object& popup) {
    popup.Add<SampleHandler>();
    Korvane::Scene::ChangeTo("PlayScene");
    // Opened once the scene has been entered, as a player would open it.
    const std::string name = popup.Name();
    TaskManager::DoNextFrame([name] { Korvane::Scene::ShowPopup(name); }, 3);
}

void BuildSkin(World& world) {
    Backdrop(world, 0);
    PlayBehind(world);
    auto frame = PopupFrame::Make("SettingsPopup", "Settings");
    frame.view.Text("Intro", "Sound, music and your progress, all in one place.")
        .Switch("Music", "Music", true, {})
        .Switch("Sound", "Sound effects", false, {})
        .Buttons({{"Rate", "Rate", {}, skin::ButtonColour::Blue, "Icons/star_on"},
                  {"Free", "Free", {}, skin::ButtonColour::Orange, "Icons/Video"}})
        .Buttons({{"Restore", "Restore", {}, skin::ButtonColour::Blue, ""},
                  {"Soon", "Soon", {}, skin::ButtonColour::Grey, "Icons/Lock"}})
        .Button("Done", "Done", {}, skin::ButtonColour::Green, "Icons/Check");
    Open(frame.root);
}

void BuildPopup(World& world) {
    Backdrop(world, 0);
    PlayBehind(world);
    auto frame = PopupFrame::Make("OutOfMovesPopup", "No Moves Left");
    frame.view.Icon("Picture", "Icons/Shuffle", {200, 200})
        .Counter("Coins", "Icons/Coin", "1,250")
        .Text("Message", "No free pair is left on the board. Shuffle the tiles and keep going?")
        .Button("Video", "Shuffle free", {}, skin::ButtonColour::Orange, "Icons/Video")
        .Button("Coins", "Shuffle 50", {}, skin::ButtonColour::Green, "Icons/Coin");
    Open(frame.root);
}

void BuildToast(World& world) {
    Backdrop(world, 0);
    PlayBehind(world);
    Korvane::Scene::ChangeTo("PlayScene");
    Toast::Show("You got +50 <sprite=\"coin\" index=0>");
}

void BuildIndicator(World& world) {
    Backdrop(world, 0);
    PlayBehind(world);
    Korvane::Scene::ChangeTo("PlayScene");
    Indicator::Show("");
}

void BuildCurtain(World& world) {
    Backdrop(world, 0);
    PlayBehind(world);
    Korvane::Scene::ChangeTo("PlayScene");
    IndicatorWithMessage::Show("Loading...");
}

const gallery::Register skinPicture("Skin", BuildSkin, 1.5);
const gallery::Register popupPicture("UiKitPopup", BuildPopup, 1.5);
// Taken during the hold, after the text has scaled in.
const gallery::Register toastPicture("Toast", BuildToast, 0.8);
const gallery::Register indicatorPicture("Indicator", BuildIndicator, 0.5);
const gallery::Register curtainPicture("IndicatorWithMessage", BuildCurtain, 0.5);
const std::array<gallery::Register, THEMES> tilePictures{{
    {"Tiles-0", [](World& world) { BuildTiles(world, 0); }},
    {"Tiles-1", [](World& world) { BuildTiles(world, 1); }},
    {"Tiles-2", [](World& world) { BuildTiles(world, 2); }},
    {"Tiles-3", [](World& world) { BuildTiles(world, 3); }},
    {"Tiles-4", [](World& world) { BuildTiles(world, 4); }},
    {"Tiles-5", [](World& world) { BuildTiles(world, 5); }},
}};

}  // namespace
