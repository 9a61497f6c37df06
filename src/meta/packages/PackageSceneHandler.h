// Package selection, "PackageScene": the eleven chapters as illustrated cards with their stars. Choosing
// one builds its level thumbnails and opens level selection; the chapter list opens every package,
// locked or not. From here the player also resumes the game, and reaches the shop, the settings, the
// main menu and (once the game has that screen) the daily challenge.
//
// Who calls what: the scene manager sends the entry and the back key; the view's controls call the
// OnClick members; each card's ChapterController calls OnSelect; Chapters refills the cards whenever
// the list is enabled, so stars and titles are always current.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace Data {
class Package;
}
namespace engine {
class TextRenderer;
}

namespace menu {
// The daily screen's origin codes, the first element of its parameter.
inline constexpr int DAILY_FROM_PACKAGE = 0;
inline constexpr int DAILY_FROM_LEVEL = 1;
inline constexpr const char* DAILY_SCENE = "DailyScene";
}  // namespace menu

class ChapterController : public engine::Component {
public:
    engine::Handle<engine::TextRenderer> TxtStarCurrent;
    engine::Handle<engine::TextRenderer> TxtTitle;
    Data::Package* _data = nullptr;
    int _packNum = -1;
    int _lastLevelNum = 0;

    void Init(Data::Package& package, int number);
    void OnSelect();
    // "<earned> / <total> " followed by the star sprite.
    static std::string StarText(int earned, int total);
};

class Chapters : public engine::Component {
public:
    std::vector<engine::Handle<ChapterController>> ListController;

    void OnEnable() override { InitData(); }
    void InitData();
};

class PackageSceneHandler : public SceneHandler {
public:
    static constexpr const char* SCENE = "PackageScene";
    static constexpr const char* SPIN_KEY = "CONFIG_DAILY_SPIN";
    static constexpr const char* SPIN_AD_KEY = "CONFIG_DAILY_AD_SPIN";

    engine::ObjectRef dailySpinButton;
    // Shown only when the game has a daily challenge screen.
    engine::ObjectRef dailyButton;
    // Lays the bottom bar out with or without the daily button.
    std::function<void(bool daily)> layOutBottomBar;

    bool Receive(std::string_view name, const engine::Any& arg) override;
    void OnEnterScene(const engine::Any& param) override;
    void OnEscape() override;

    void OnClickBack();
    void OnBackButton();
    void OnClickDaily();
    void OnClickStore();
    void OnClickSetting();
    void OnInitalized() {}
    void OnClickDailySpin() {}
    void OnClickStar() {}
    void OnClickTitle() {}
    void SetDailySpinButton();

    static bool HasReceivedFirstReward();
    static bool CanShowDailyReward();
    // Within the first week since install and today's reward not yet taken.
    static bool HasDailyReward();
    static void ShowDailyRewardPopup();
    // A free spin today: never spun, a day or more since the last spin, or an ad spin still owed.
    static bool IsDailySpinAvailable();
};
