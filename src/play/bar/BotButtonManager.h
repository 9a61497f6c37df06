// The play scene's bottom bar: the undo tray, undo, hint, shuffle, home and (while the daily challenge
// exists) the daily button. Under hint and shuffle it shows
// the player's free count of that booster, or its price in coins (white when affordable, red when not), and
// floats the coins a purchase spent. It owns the home button, which opens "LevelPopup" and acts on its
// integer result, and the navigation to other screens.
//
// Two layouts: the bar raised with the advertising banner hidden, or the bar lowered out of sight with the
// banner shown. Entering the play scene raises it at once; 10 s without a popup closing or a bar button
// being pressed lower it again; a tap on the board background toggles it.
//
//   layout   bar y   shop x   video x   banner
//   banner   -300      0        0       shown
//   bar         0    106     -106       hidden
//
// The shop and video side buttons move with the bar when a screen gives it some (_shop, _Ads); the play
// scene keeps its video button in the head, and the game has no shop yet.
//
// A single-instance component on the bar's object; its "playing" flag and the countdown live in the world.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/core/Any.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
class TextRenderer;
}  // namespace engine
class TouchItem;

class BotButtonManager : public Singleton<BotButtonManager> {
public:
    enum class TypeButton { Shop = 0, Accessories = 1, Home = 2, Challenge = 3, Quest = 4 };

    static constexpr float AUTO_HIDE_SECONDS = 10;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float BAR_SHOWN_Y = 0;
    static constexpr float BAR_HIDDEN_Y = -300;
    static constexpr float SIDE_SHIFT_X = 106;
    static constexpr float SIDE_Y = 250;
    static constexpr float LOST_COIN_RISE = -35;
    static constexpr float LOST_COIN_SECONDS = 0.5f;
    // Results of "LevelPopup".
    static constexpr int RESULT_RESTART = 1;
    static constexpr int RESULT_ENDLESS = 2;
    static constexpr int RESULT_LEVELS = 3;
    static constexpr int RESULT_NEXT = 4;
    static constexpr const char* LEVEL_POPUP = "LevelPopup";
    static constexpr const char* DAILY_SCENE = "DailyScene";
    // The first origin code of the daily scene.
    static constexpr int DAILY_FROM_PACKAGE = 0;

    // True while the play scene's handler object is active.
    static bool IsPlaying();
    static void SetIsPlaying(bool playing);

    // Label pairs: the free count, or the price coloured by affordability.
    void SetTxtHint();
    void SetTxtShuffle();
    // "-value" rising from the hint price (kind 0) or the shuffle price (any other kind).
    void LostCoin(int kind, int value);
    // Toggles the layout with a slide; ignored while one runs and once the play screen has been left.
    void Show();
    // The bar layout at once, the banner hidden, the countdown restarted.
    void ForceShow();
    // The countdown back to a full 10 s.
    void ResetTimeWait();

    void OnHome();
    void OnCloseLevelPopup(const engine::Any& result);
    void OnChangePackageScene();
    void OnHome2();
    void OnShop();
    void OnChallenge();
    void OnQuest();
    void SetTypeBtn(TypeButton type) { TypeSelect = type; }
    void InitShow() { _isShow = true; }

    // Whether the banner layout is up (the bar lowered).
    bool IsShow() const { return _isShow; }
    bool CountdownRunning() const { return countdown != 0; }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene references, set when the bar is built.
    engine::Handle<engine::RectTransform> _rect;
    engine::Handle<engine::RectTransform> _shop;
    engine::Handle<engine::RectTransform> _Ads;
    engine::ObjectRef backgroundMenu;
    engine::Handle<engine::TextRenderer> TxtHint;
    engine::Handle<engine::TextRenderer> TxtShuffle;
    engine::Handle<engine::TextRenderer> TxtPriceHint;
    engine::Handle<engine::TextRenderer> TxtPriceShuffle;
    engine::Handle<engine::TextRenderer> TxtLost;
    std::vector<engine::Handle<TouchItem>> _buttonResetAutoHide;

    TypeButton TypeSelect = TypeButton::Home;
    float TimeHide = AUTO_HIDE_SECONDS;
    bool _isShow = true;
    bool IsAnimating = false;

private:
    static engine::Routine IEWaitHide(engine::Handle<BotButtonManager> self);
    void ShowDailyButton();
    void StartCountdown();
    void StopCountdown();
    void StopSlide();
    void PlaceAt(float barY, float shopX, float adsX);
    void SetLabelPair(engine::TextRenderer* count, engine::TextRenderer* price, int stock, int priceRow,
                      bool affordable);
    void NewEndlessGame();
    void NextLevel();

    engine::RoutineId countdown = 0;
    std::vector<engine::Subscription> subscriptions;
};

// The level that "next" (result 4) plays after [pack, level]: a daily month steps by day, within the
// current month up to the player's furthest day, else into the next month; a package stops at its last.
struct NextLevelPick {
    int pack = 0;
    int level = 0;
};
NextLevelPick PickNextLevel(int pack, int level, bool daily, int levelCount, int maxMonthDaily, int maxDayDaily);
