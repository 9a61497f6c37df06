// The main menu, "MainScene": reached from the chapter list, never at launch. Each entry makes the menu
// music and transitions the game's own, gives the one-time update gift, queues the first-week daily
// reward and keeps listening for pushed gifts. Start goes to the chapter list once the first tutorial is
// done (before that, to the first level); the back key asks to leave the game.
//
// Who calls what: the scene manager sends the entry and the back key; the view's controls call the
// OnClick members; Director::onPushAlarm calls ShowPushMessagePopup with Director::msgReceive.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class MainSceneHandler : public SceneHandler {
public:
    static constexpr const char* SCENE = "MainScene";
    static constexpr const char* UPDATE_POPUP = "UpdatePopup";
    static constexpr const char* DAILY_REWARD_POPUP = "DailyRewardPopup";
    static constexpr const char* DAILY_REWARD_RECEIVE_POPUP = "DailyRewardReceivePopup";
    static constexpr const char* PUSH_ALARM_POPUP = "PushAlarmPopup";
    static constexpr const char* EXIT_POPUP = "ExitPopup";
    static constexpr const char* SYNC_SAVE_LOAD_POPUP = "DataSyncSaveLoadPopup";
    static constexpr const char* SYNC_CONNECT_POPUP = "DataSyncConnectPopup";
    static constexpr const char* SYNC_USER_KEY = "DATASYNC_FB_USERID";
    static constexpr const char* FIRST_DAY_KEY = "DAILY_FIRSTDAY";
    static constexpr int REWARD_WEEK_DAYS = 7;
    // The update gift: coins, and this many of each booster.
    static constexpr int UPDATE_COINS = 300;
    static constexpr int UPDATE_BOOSTERS = 3;
    static constexpr float MENU_CHANGE_SECONDS = 0.6f;
    static constexpr float START_BUTTON_WAIT = 2;
    static constexpr float DATA_SELECTOR_DELAY = 0.3f;

    // Set by the view: the developer data panel, and the logo whose idle motion plays on each return.
    engine::ObjectRef dataSet;
    engine::ObjectRef mainAnimator;
    bool isFromBoot = true;
    bool hasReceived = false;

    void OnEnterScene(const engine::Any& param) override;
    void OnEscape() override;

    void OnClickStart();
    void OnClickDataSync();
    void OnClickDataSelector();
    void OnClickLogo() {}

    // Grants the update gift once a run, after "UpdatePopup" closes; `done` runs before the gift, or at
    // once when there is no gift to give (and not at all once it was given).
    void ShowUpdateNotice(std::function<void()> done);
    void ShowDailyRewardPopup();
    static bool HasReceivedFirstReward();
    // Fewer than seven whole days since the stored first day of the login reward (none, or unreadable:
    // today).
    static bool CanShowDailyReward();
    // Shows the oldest pushed gift unless one is showing; closing it removes exactly that message.
    void ShowPushMessagePopup(std::vector<engine::Any>& messages);
    void OnCloseExitPopup(const engine::Any& result);
    static void SavePackageData();
    // The developer panel's reload: packages set up again from the tables, saved, thumbnails dropped.
    static void RePackagesSetup();
    static void QuitApplication();
    // The resume point: the first opened, uncleared level of the last unlocked package.
    static std::array<int, 2> GetLevel();

    // Plays the menu's idle motion again.
    void PlayIdle();
    // The start button's settling time after launch; nothing waits on it.
    static engine::Routine CoChangeStartBtn();

private:
    engine::Subscription pushAlarm;
    bool listening = false;
    std::optional<float> idleRestY;
};
