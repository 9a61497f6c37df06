// The item of the older paged level grid: the level's number, its thumbnail (grey while the level is
// closed), its stars, its lock, and a gift while one waits there. No screen shows the grid; fed through
// LevelSceneHandler's "OnUpdateLevel" it behaves as below. A tap reports the level, only when it is open.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ColorHolder.h"

#include <functional>
#include <string>

namespace engine {
class MeshRenderer;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class TouchItem;

class LevelItem : public engine::Component {
public:
    static constexpr const char* STAR_ON = "Icons/star_on";
    static constexpr const char* STAR_OFF = "Icons/star_off";
    inline static const engine::Color normalMaterial{1, 1, 1, 1};
    inline static const engine::Color grayMaterial{0.55f, 0.55f, 0.55f, 1};

    engine::Handle<engine::TextRenderer> levelIndex;
    engine::Handle<engine::MeshRenderer> thumb;
    engine::ObjectRef thumbRend;
    engine::Handle<engine::SpriteRenderer> star1, star2, star3;
    engine::ObjectRef unlockedUI, lockedUI, giftIcon, giftShadow;
    engine::Handle<TouchItem> button;
    int packNum = 0;
    int levelNum = 0;
    bool isOpened = false;
    bool isCleared = false;
    std::function<void(int level)> onClickItem;

    void SetData(int package, int level);
    void SetItemByOpened(bool opened);
    // Keeps the numbers and hides the thumbnail, for a level being edited.
    void SetEditLevel(int package, int level);
    void Clear() { onClickItem = nullptr; }
    void OnClick();

private:
    void SetStars(int earned);
};

// A level item under `parent`, as the older pager's template makes it.
LevelItem& MakeLevelItem(engine::Object& parent);
