// The level list of level selection: rows of three cells, each with the level's thumbnail, its stars, a
// chest while its gift waits, and a shine on the player's current level. Levels refills the list from
// GameStatics::ChapterSelect whenever it is enabled or a page change ends, and on the first fill after a
// visit of the play scene jumps to the row of the current level. Every level can be started from here;
// the list shows no lock.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class ListView;
class MeshRenderer;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

struct LevelinCell {
    int packNum = 0;
    int levelNum = 0;
    bool IsActive = false;
};

struct ListLevel {
    static constexpr int CELLS = 3;
    std::array<LevelinCell, CELLS> ListValue;
};

// One of the three glints on the current level: off until played, then it loops until turned off.
class LevelShine : public engine::Component {
public:
    static constexpr float PULSE_SECONDS = 0.9f;
    static constexpr float TURN_SECONDS = 6;
    float delay = 0;

    void SetEnabled(bool on);
    bool Playing() const { return playing; }
    void Play();
    void OnDisable() override;

private:
    bool playing = false;
};

// Where a level's thumbnail goes in its cell: the mesh's bounds centred, scaled up to span THUMB_SPAN.
struct ThumbPlacement {
    static constexpr float THUMB_SPAN = 2.1f;
    glm::vec3 position{0};
    float scale = 1;
    static ThumbPlacement For(float cx, float cy, float w, float h);
};

class LevelCell : public engine::Component {
public:
    std::array<engine::Handle<engine::SpriteRenderer>, 3> Stars;
    std::string SprStarOn = "Icons/star_on";
    std::string SprStarOff = "Icons/star_off";
    engine::Handle<engine::MeshRenderer> thumb;
    engine::ObjectRef thumbRend;
    engine::ObjectRef Chest;
    // The cell's button, named "Level" and the level's index whenever the cell is filled.
    engine::ObjectRef button;
    // The cell's face: golden on the current level.
    engine::Handle<engine::SpriteRenderer> frame;
    std::string SprFrame = "Skin/Cell";
    std::string SprFrameCurrent = "Skin/CellHighlight";
    engine::Handle<engine::TextRenderer> number;
    int packNum = 0;
    int levelNum = 0;
    std::array<engine::Handle<LevelShine>, 3> ListFx;

    void SetData(int package, int level);
    void OnClickLevelItem();
};

class LevelController : public engine::Component {
public:
    std::array<engine::Handle<LevelCell>, ListLevel::CELLS> ListLevelCell;
    void SetData(const ListLevel& row);
};

class Levels : public engine::Component {
public:
    static constexpr float CELL_SIZE = 461;
    static constexpr float JUMP_SECONDS = 0.4f;

    engine::Handle<engine::ListView> scroller;
    // Builds one empty row of cells; the list makes its rows with it.
    std::function<engine::Object&(engine::Object& content)> cellViewPrefab;
    int numberOfCellsPerRow = ListLevel::CELLS;  // the row count once filled
    std::vector<ListLevel> Data;

    static Levels* Instance();
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { GetData(); }
    void GetData();
    // Answers the list's questions: its rows are made from cellViewPrefab and filled from Data.
    void ConnectScroller();
    // Fills the rows in view again where they are (once their thumbnails have arrived).
    void RefreshCells();
    int GetNumberOfCells() const { return static_cast<int>(Data.size()); }
    float GetCellViewSize(int /*row*/) const { return CELL_SIZE; }
};

// Present for its fields only; nothing in the game toggles level sets.
class LevelSetRoot : public engine::Component {
public:
    bool IsABTesting = false;
    std::vector<std::string> LevelSets;
    void Toggle(const std::function<void()>& done) {
        if (done) done();
    }
};
