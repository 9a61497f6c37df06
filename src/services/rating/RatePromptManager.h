// When to ask the player to rate the game: every call after a cleared level counts, in stored settings;
// the first prompt comes at the remote-configured call (10 by default), each later one an interval one
// longer than the last, and only on a win with the network reachable. The platform's in-app review
// (GoogleRateManager) shows nothing here, so without it the caller's own prompt, "RatePopup", is used.
#pragma once

#include "core/singleton/Singleton.h"

#include <functional>

class GoogleRateManager : public engine::Component {
public:
    void Init() {}
    void ShowReviewInApp(std::function<void()>) {}
};

class RatePromptManager : public Singleton<RatePromptManager> {
public:
    static constexpr int next_rate = 4;
    static constexpr int next_rate_plus = 1;
    static constexpr int DEFAULT_FIRST_RATE = 10;
    static constexpr const char* KEY_RATE_COUNT = "key_rate_count";
    static constexpr const char* KEY_FIRST_RATE = "key_first_rate";
    static constexpr const char* KEY_RATE_MAX = "key_rate_max";
    static constexpr const char* KEY_RATE_MAX_PLUS = "key_rate_max_plus";
    static constexpr const char* KEY_FIRST_VALUE = "number_level_show_rating";

    void Start() override;

    static void Rate(bool isWin, int firstValueShowRate, std::function<void()> onShowFail);
    void RateFunction(std::function<void()> onShowFail);
    void InitRatePrompt() {}

private:
    engine::Handle<GoogleRateManager> googleRate;
};

// What the buttons of "RatePopup" do, apart from drawing: rate once and for good, or later.
class RatePopupActions {
public:
    static constexpr const char* key_is_rate = "popup_is_rate";
    // The fallback may open the popup: the player has not chosen to rate yet.
    static bool IsValid();
    // Rate: the analytics event, the choice stored, the store page opened. Answers the popup's result.
    static bool Positive();
    // Later: the analytics event. Answers the popup's result.
    static bool Negative();
};
