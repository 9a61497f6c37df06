// The fixed catalogue of the game's tracking events, sent with no parameter or with one integer
// "value", straight to the analytics service whenever the device was online at the last focus gain.
// No consent or readiness gate applies here.
#pragma once

#include "core/singleton/Singleton.h"

#include <string>

// The tracking calls accept any string, so a misspelt literal would compile and be sent as a
// different event; using these constants prevents that. The service knows an event only by its
// text, so changing a value here starts a new event and cuts it off from the data gathered under
// the old name.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static constexpr const char* CLICK_CATEGORY = "click_category";
    static constexpr const char* CLICK_LEVEL = "click_level";
    static constexpr const char* CLICK_DAILYCHALLENGE = "click_dailychallenge";
    static constexpr const char* CLICK_HOME = "click_home";
    static constexpr const char* CLICK_HOME_RESTART = "click_home_restart";
    static constexpr const char* CLICK_HOME_LEVEL = "click_home_level";
    static constexpr const char* CLICK_HOME_ENDLESS = "click_home_endless";
    static constexpr const char* GAMEPLAY_CLICK_UNDO = "gameplay_click_undo";
    static constexpr const char* GAMEPLAY_CLICK_SHUFFLE = "gameplay_click_shuffle";
    static constexpr const char* GAMEPLAY_CLICK_HINT = "gameplay_click_hint";
    static constexpr const char* GAMEPLAY_CLICK_SHOP = "gameplay_click_shop";
    static constexpr const char* GAMEPLAY_CLICK_ICON_WATCHADS = "gameplay_click_icon_watchads";
    static constexpr const char* GAMEPLAY_CLICK_WATCHADS = "gameplay_click_watchads";
    static constexpr const char* GAMEPLAY_SHOW_SHOP = "gameplay_show_shop";
    static constexpr const char* GAMEPLAY_SHOW_POPUP_WATCHADS = "gameplay_show_popup_watchads";
    // Sent as "play_level_<package + 1>".
    static constexpr const char* PLAY_LEVEL = "play_level";
    // Five complete names with the number already in the text, unlike PLAY_LEVEL, which gets its
    // number appended.
    static constexpr const char* GAMEPLAY_FINISHED_LEVEL1 = "gameplay_finished_level1";
    static constexpr const char* GAMEPLAY_FINISHED_LEVEL2 = "gameplay_finished_level2";
    static constexpr const char* GAMEPLAY_FINISHED_LEVEL3 = "gameplay_finished_level3";
    static constexpr const char* GAMEPLAY_FINISHED_LEVEL4 = "gameplay_finished_level4";
    static constexpr const char* GAMEPLAY_FINISHED_LEVEL5 = "gameplay_finished_level5";
    static constexpr const char* GAMEPLAY_LEVEL_FAIL = "gameplay_level_fail";
    static constexpr const char* DAILY_CLICK_PLAY = "daily_click_play";
    static constexpr const char* DAILY_CLICK_PLAYAGAIN = "daily_click_playagain";
    static constexpr const char* PLAY_DAILY = "play_daily";
    static constexpr const char* POPUPLOSE_CLICK_X3COIN = "popuplose_click_x3coin";
    static constexpr const char* POPUPLOSE_CLICK_HOME = "popuplose_click_home";
    static constexpr const char* POPUPLOSE_CLICK_RESTART = "popuplose_click_restart";
    static constexpr const char* POPUPLOSE_CLICK_NEXT = "popuplose_click_next";
    // Clicks and purchases have separate names for the same item, so IAP_CLICK_GEM1 can be set
    // against IAP_PURCHASED_GEM1 to see how many clicks end in a purchase.
    static constexpr const char* IAP_CLICK_GEM1 = "iap_click_gem1";
    static constexpr const char* IAP_CLICK_GEM2 = "iap_click_gem2";
    static constexpr const char* IAP_CLICK_GEM3 = "iap_click_gem3";
    static constexpr const char* IAP_CLICK_REMOVEADS = "iap_click_removeads";
    static constexpr const char* IAP_PURCHASED_GEM1 = "iap_purchased_gem1";
    static constexpr const char* IAP_PURCHASED_GEM2 = "iap_purchased_gem2";
    static constexpr const char* IAP_PURCHASED_GEM3 = "iap_purchased_gem3";
    static constexpr const char* IAP_PURCHASED_REMOVEADS = "iap_purchased_removeads";
    static constexpr const char* POPUPRATING_CLICK_RATE = "popuprating_click_rate";
    static constexpr const char* POPUPRATING_CLICK_LATER = "popuprating_click_later";
    static constexpr const char* USE_THEME = "use_theme";

    // The integer parameter of Tracking_Parameter.
    static constexpr const char* VALUE = "value";

    // The name goes out unchanged, so a suffix must be appended before the call. Nothing is
    // returned, so the caller cannot tell a sent event from a dropped one.
    void Tracking(const std::string& name);
    // The number is widened to 64 bits and sent under the key VALUE: USE_THEME with 3 arrives as
    // "use_theme" with value = 3.
    void Tracking_Parameter(const std::string& name, int value);

    // Checks reachability once per focus gain, which spares the tracking calls a check of their
    // own.
    void OnApplicationFocus(bool focused) override;
};
