// Level selection, "LevelScene": the levels of one chapter as a scrolling list, paged to the previous
// or next chapter by the arrows or by a sideways swipe across the list. Entered with [package, last
// level]; a cleared last level opens the one after it (or level 0 after the package's last).
//
// Who calls what: the scene manager sends the entry, the leave and the back key; the view's controls
// call the OnClick and OnSelect members; SwipeInput reports each press and release on the list as
// TouchDown and TouchUp, in swipe units (below); the older pager sends "OnUpdateLevel".
//
// Swipe units: x is the canvas x; y is SWIPE_MID at the list's middle and grows by one every
// SWIPE_CANVAS_PER_UNIT canvas units up. A swipe counts when it starts within SWIPE_BAND of SWIPE_MID
// and its release lies within SWIPE_DRIFT of its start's height.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Data {
class Package;
}
namespace engine {
class TextRenderer;
class RectTransform;
}  // namespace engine
class LevelItem;

class LevelSceneHandler : public SceneHandler {
public:
    static constexpr const char* SCENE = "LevelScene";
    static constexpr float SWIPE_MID = 400;
    static constexpr float SWIPE_BAND = 10;
    static constexpr float SWIPE_DRIFT = 0.5f;
    // Canvas units per swipe unit up the list: the band spans the whole list, and a swipe may drift 75
    // units up or down (a few millimetres on a phone), as a thumb does.
    static constexpr float SWIPE_CANVAS_PER_UNIT = 150;
    static constexpr float SLIDE_DISTANCE = 1500;
    static constexpr float SLIDE_SECONDS = 0.25f;
    static constexpr float REFILL_WAIT = 1;

    engine::Handle<engine::TextRenderer> titleText;
    std::vector<engine::ObjectRef> listpage;
    engine::ObjectRef ObjSelect;
    std::vector<engine::Handle<LevelItem>> itemList;
    Data::Package* currentPack = nullptr;
    int currentPackIndex = 0;
    int lastLevel = 0;
    int IdSlectPage = 0;
    bool IsAnimating = false;
    engine::ObjectRef Indicators;
    engine::ObjectRef list;  // the level list that slides on a page change
    engine::ObjectRef dailyButton;
    // Lays the bottom out with or without the daily button.
    std::function<void(bool daily)> layOutBottom;
    glm::vec3 downVector{0};
    glm::vec3 upVector{0};

    bool Receive(std::string_view name, const engine::Any& arg) override;
    void OnEnterScene(const engine::Any& param) override;
    void OnLeaveScene() override;
    void OnEscape() override;

    void OnClickBack();
    void OnSelectNext() { ChangePage(+1); }
    void OnSelectPrevious() { ChangePage(-1); }
    void TouchDown(glm::vec3 position) { downVector = position; }
    void TouchUp(glm::vec3 position);
    void OnClickDaily();
    void OnClickStore();
    void OnClickAchieve();
    void OnClickLevelItem(int level);
    void OnClickLevelOpenCheat() { OpenCurrentPackage(); }
    void OpenCurrentPackage();
    void ClearCurrentPackage();
    void OnUpdatePage() {}
    void SwitchUIWithAd() {}
    void OnClickCheat() {}
    void OnClickPackTest() {}

    static bool HasReceivedFirstReward();
    static bool CanShowDailyReward();
    static void ShowDailyRewardPopup();

    int PageCount() const { return static_cast<int>(listpage.size()); }

private:
    void ChangePage(int step);
    void SetTitle(int page);
    void MoveMarker();
    void OnUpdateLevel(const engine::Any& arg);
    void FinishPageChange();
};

// Reports presses and releases over the level list to the handler in swipe units.
class SwipeInput : public engine::Component {
public:
    engine::Handle<LevelSceneHandler> handler;
    engine::Handle<engine::RectTransform> area;

    void Update() override;
    // A point of the canvas in swipe units, for a list whose middle is at `middleY`.
    static glm::vec3 ToSwipe(glm::vec2 canvasPoint, float middleY);

private:
    bool pressed = false;
};
