// A player walks every menu screen and popup of the game from a first launch, by presses, a swipe and the
// back key only, and comes back the way a player would; nothing on the way logs an error.
#include "app/bot/Bot.h"

#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvane::Scene;
using testing_support::Bot;
using testing_support::TestWorld;

namespace {

enum class Act { Press, Back, SwipeLeft, SwipeRight };

struct Step {
    Act act;
    const char* control;  // what is pressed; none for the back key and swipes
    const char* arrives;  // the popup on top then, or the screen when no popup is open
};

Step Press(const char* control, const char* arrives) { return {Act::Press, control, arrives}; }
Step Back(const char* arrives) { return {Act::Back, nullptr, arrives}; }

struct Route {
    const char* name;
    std::vector<Step> steps;  // each route starts and ends on the main menu
};

// What the player faces: the top popup, else the screen.
std::string Facing() {
    if (engine::Object* popup = Scene::CurrentPopup()) return popup->Name();
    engine::Object* screen = Scene::CurrentScene();
    return screen ? screen->Name() : "";
}

const std::vector<Route> ROUTES = {
    {"chapters and levels by their buttons and a swipe",
     {Press("StartButton", "PackageScene"),
      Press("Chapter0", "LevelScene"),
      Press("NextButton", "LevelScene"),
      Press("PreviousButton", "LevelScene"),
      {Act::SwipeLeft, nullptr, "LevelScene"},
      {Act::SwipeRight, nullptr, "LevelScene"},
      Press("BackButton", "PackageScene"),
      Press("BackButton", "MainScene")}},
    {"chapters and levels by the back key, and the exit dialog",
     {Press("StartButton", "PackageScene"), Press("Chapter10", "LevelScene"), Back("PackageScene"), Back("MainScene"),
      Back("ExitPopup"), Press("PlayOn", "MainScene"), Back("ExitPopup"), Back("MainScene")}},
    {"the calendar from the chapters and from the levels",
     {Press("StartButton", "PackageScene"), Press("DailyButton", "DailyScene"),
      Press("HelpButton", "DailyGameHelpPopup"), Press("OK", "DailyScene"), Press("HelpButton", "DailyGameHelpPopup"),
      Back("DailyScene"), Press("LeftButton", "DailyScene"), Press("RightButton", "DailyScene"),
      Press("BackButton", "PackageScene"), Press("Chapter1", "LevelScene"), Press("DailyButton", "DailyScene"),
      Back("LevelScene"), Back("PackageScene"), Back("MainScene")}},
    {"the shop and its pages, from the chapters, the levels and the coin counter",
     {Press("StartButton", "PackageScene"),
      Press("StoreButton", "StorePopup"),
      Press("TabItems", "StorePopup"),
      Press("TabThemes", "StorePopup"),
      Press("NextTheme", "StorePopup"),
      Press("PrevTheme", "StorePopup"),
      Press("Close", "PackageScene"),
      Press("StoreButton", "StorePopup"),
      Back("NeedCoinPopup"),
      Press("Close", "PackageScene"),
      Press("Chapter2", "LevelScene"),
      Press("StoreButton", "StorePopup"),
      Back("NeedCoinPopup"),
      Back("LevelScene"),
      Press("CoinCounter", "StorePopup"),
      Press("TabThemes", "StorePopup"),
      Press("NextTheme", "StorePopup"),
      Back("LevelScene"),
      Back("PackageScene"),
      Back("MainScene")}},
    {"settings and the dialogs they open",
     {Press("StartButton", "PackageScene"), Press("SettingButton", "SettingPopup"), Press("Feedback", "FeedbackPopup"),
      Press("Negative", "SettingPopup"), Press("Feedback", "FeedbackPopup"), Back("SettingPopup"),
      Press("Consent", "ConsentTargetingAds"), Back("SettingPopup"), Press("Close", "PackageScene"),
      Press("SettingButton", "SettingPopup"), Back("PackageScene"), Back("MainScene")}},
    {"a level from the list and back to the list",
     {Press("StartButton", "PackageScene"), Press("Chapter0", "LevelScene"), Press("Level1", "PlayScene"),
      Press("HomeButton", "LevelPopup"), Press("MenuLevels", "LevelScene"), Back("PackageScene"), Back("MainScene")}},
};

}  // namespace

TEST(BotWalk, EveryMenuScreenAndPopupIsReachedByPressesAndLeftByButtonsAndTheBackKey) {
    std::vector<std::string> errors;
    engine::Log::SetHandler([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    TestWorld test;
    Bot bot(test);
    auto& driver = bot.GetDriver();
    // A player's pause after each act: screens change in 0.6 s, popups fly in and out, and the back key
    // counts once a second.
    const auto settle = [&] { bot.WaitUntil([] { return false; }, 1.6); };
    const auto arrive = [&](const std::string& where, double seconds = 4) {
        return bot.WaitUntil([&] { return Facing() == where && !Scene::IsPopupShowing() && !Scene::IsPopupClosing(); },
                             seconds);
    };

    // From the first launch to the main menu: the tutorial, the level's home menu, the level list, the
    // chapters, then back once more. The first week's login reward waits there.
    bot.Boot();
    ASSERT_TRUE(bot.WaitForPopup("TutorialPopup", 20));
    ASSERT_TRUE(bot.Press("LetsPlay"));
    ASSERT_TRUE(bot.WaitForBoard());
    ASSERT_TRUE(bot.Press("HomeButton"));
    ASSERT_TRUE(arrive("LevelPopup"));
    ASSERT_TRUE(bot.Press("MenuLevels"));
    ASSERT_TRUE(arrive("LevelScene"));
    settle();
    ASSERT_TRUE(bot.Press("BackButton"));
    ASSERT_TRUE(arrive("PackageScene"));
    settle();
    ASSERT_TRUE(bot.Press("BackButton"));
    ASSERT_TRUE(arrive("DailyRewardPopup")) << Facing();
    ASSERT_TRUE(bot.Press("Claim"));
    ASSERT_TRUE(arrive("DailyRewardReceivePopup"));
    ASSERT_TRUE(arrive("MainScene")) << "the received reward stays up";
    settle();

    for (const Route& route : ROUTES) {
        SCOPED_TRACE(route.name);
        for (const Step& step : route.steps) {
            SCOPED_TRACE(step.control ? step.control : "back key or swipe");
            switch (step.act) {
                case Act::Press: ASSERT_TRUE(bot.Press(step.control)); break;
                case Act::Back: driver.Back(); break;
                case Act::SwipeLeft:
                case Act::SwipeRight: {
                    engine::Object* list = Scene::CurrentScene()->FindInDescendants("LevelList");
                    ASSERT_NE(list, nullptr);
                    const auto centre = driver.CentreOnScreen(*list);
                    ASSERT_TRUE(centre.has_value());
                    const int before = GameStatics::Get().ChapterSelect;
                    const float sign = step.act == Act::SwipeLeft ? 1.f : -1.f;
                    driver.Flick(*centre + glm::vec2(sign * 300, -20), *centre + glm::vec2(-sign * 300, 30));
                    settle();
                    EXPECT_EQ(GameStatics::Get().ChapterSelect, before + (step.act == Act::SwipeLeft ? 1 : -1));
                    break;
                }
            }
            EXPECT_TRUE(arrive(step.arrives)) << "facing " << Facing();
            settle();
        }
        ASSERT_EQ(Facing(), "MainScene");
    }
    engine::Log::SetHandler(nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}
