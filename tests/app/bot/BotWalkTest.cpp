// A player walks every menu screen and popup of the game from a first launch, by presses, a swipe and the
// back key only, and comes back the way a player would; nothing on the way logs an error.
#include "app/bot/Bot.h"

#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "platform/native/Native.h"
#include "play/bar/BotButtonManager.h"
#include "services/ads/AdManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Korvane::Scene;
using testing_support::Bot;
using testing_support::TestWorld;

namespace {

// ScrollPress drags the chapter list until the control shows, then presses it. Linger stays put for longer
// than the play bar waits before it lowers itself.
enum class Act { Press, ScrollPress, Back, SwipeLeft, SwipeRight, Board, Linger };

// One act and what must hold after it. The helpers below and the bare brace lists in the routes
// fill the fields by position, so a new field belongs at the end. The last three stay null when
// left out, and a null `shows` or `label` switches that check off.
struct Step {
    Act act;
    const char* control;          // what is pressed; none for the back key and swipes
    const char* arrives;          // the popup on top then, or the screen when no popup is open
    const char* shows = nullptr;  // and a panel over it that is no popup, shown or (with '-') hidden
    const char* label = nullptr;  // or a label on what it arrived at, shown and saying `says`
    const char* says = nullptr;
};

Step Press(const char* control, const char* arrives) { return {Act::Press, control, arrives}; }
Step Back(const char* arrives) { return {Act::Back, nullptr, arrives}; }
// Takes a step by value and hands back the changed copy, so it can wrap another helper:
// Shows(Back("SettingPopup"), "ConsentTargetingAds") is still a back press that must arrive at
// SettingPopup, with the panel looked at afterwards.
Step Shows(Step step, const char* panel) {
    step.shows = panel;
    return step;
}
// Sets both fields together, because the check searches for `says` whenever `label` is set and a
// null there must not reach the string search.
Step Says(Step step, const char* label, const char* says) {
    step.label = label;
    step.says = says;
    return step;
}

struct Route {
    const char* name;
    std::vector<Step> steps;  // each route starts and ends on the main menu
};

// The start button plays the first level until its tutorial is done; the chapters are reached from the
// level's home menu.
std::vector<Step> ToChapters(std::vector<Step> then) {
    // The wait for the board stands between the start and the home button because facing PlayScene
    // does not yet mean that the level takes taps. The last press leaves the player on
    // PackageScene.
    std::vector<Step> steps = {Press("StartButton", "PlayScene"),
                               {Act::Board, nullptr, "PlayScene"},
                               Press("HomeButton", "LevelPopup"),
                               Press("MenuLevels", "LevelScene"),
                               Press("BackButton", "PackageScene")};
    // The caller's steps therefore begin on PackageScene. They must also lead back to MainScene
    // themselves, as nothing is added after them.
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// What the player faces: the top popup, else the screen.
engine::Object* FacingObject() {
    // The popup goes first because the screen under it is still the current scene: with the
    // settings open over the chapters this gives SettingPopup, not PackageScene.
    if (engine::Object* popup = Scene::CurrentPopup()) return popup;
    return Scene::CurrentScene();
}
// The name is empty while there is neither a popup nor a screen. No step expects an empty name, so
// a wait that falls into such a gap simply goes on.
std::string Facing() {
    engine::Object* facing = FacingObject();
    return facing ? facing->Name() : "";
}

// The routes run in this order in one world after a single launch, so what one of them changes,
// such as a purchase, is still there for the next. The same act can lead to different places: a
// back press in the shop lands on NeedCoinPopup in some visits and on the screen below in another,
// so each step spells out its own arrival.
const std::vector<Route> ROUTES = {
    {"chapters and levels by their buttons and a swipe", ToChapters({{Act::ScrollPress, "Chapter0", "LevelScene"},
                                                                     Press("NextButton", "LevelScene"),
                                                                     Press("PreviousButton", "LevelScene"),
                                                                     {Act::SwipeLeft, nullptr, "LevelScene"},
                                                                     {Act::SwipeRight, nullptr, "LevelScene"},
                                                                     Press("BackButton", "PackageScene"),
                                                                     Press("BackButton", "MainScene")})},
    {"chapters and levels by the back key, and the exit dialog",
     ToChapters({{Act::ScrollPress, "Chapter10", "LevelScene"},
                 Back("PackageScene"),
                 Back("MainScene"),
                 Back("ExitPopup"),
                 Press("PlayOn", "MainScene"),
                 Back("ExitPopup"),
                 Back("MainScene"),
                 Back("ExitPopup"),
                 Press("Close", "MainScene")})},
    {"the calendar from the chapters and from the levels, and its day's level",
     ToChapters({Press("DailyButton", "DailyScene"),
                 Press("HelpButton", "DailyGameHelpPopup"),
                 Press("OK", "DailyScene"),
                 Press("HelpButton", "DailyGameHelpPopup"),
                 Back("DailyScene"),
                 Press("LeftButton", "DailyScene"),
                 Says(Press("Day2", "DailyScene"), "Date", " 2"),
                 Press("ChestButton", "DailyScene"),  // not earned yet: nothing
                 Press("RightButton", "DailyScene"),
                 Press("BackButton", "PackageScene"),
                 {Act::ScrollPress, "Chapter1", "LevelScene"},
                 Press("DailyButton", "DailyScene"),
                 Back("LevelScene"),
                 Press("DailyButton", "DailyScene"),
                 Press("PlayButton", "PlayScene"),
                 {Act::Board, nullptr, "PlayScene"},
                 Back("PausePopup"),
                 Press("Play", "PlayScene"),
                 Press("HomeButton", "LevelPopup"),
                 Press("MenuLevels", "LevelScene"),
                 Back("PackageScene"),
                 Back("MainScene")})},
    {"the shop and its pages, from the chapters and the levels",
     ToChapters({Press("StoreButton", "StorePopup"),
                 Press("TabThemes", "StorePopup"),
                 Press("NextTheme", "StorePopup"),
                 Press("PrevTheme", "StorePopup"),
                 Press("TabCoins", "StorePopup"),
                 Press("BuyCoin1", "StoreSheetPopup"),
                 Press("Cancel", "StorePopup"),
                 Press("BuyCoin1", "StoreSheetPopup"),
                 Press("Buy", "StorePopup"),
                 Press("Restore", "StorePopup"),
                 Press("Close", "PackageScene"),
                 Press("StoreButton", "StorePopup"),
                 Back("NeedCoinPopup"),
                 Press("Close", "PackageScene"),
                 {Act::ScrollPress, "Chapter2", "LevelScene"},
                 Press("StoreButton", "StorePopup"),
                 Press("TabThemes", "StorePopup"),
                 Press("NextTheme", "StorePopup"),
                 Back("LevelScene"),
                 Press("StoreButton", "StorePopup"),
                 Back("NeedCoinPopup"),
                 Press("Close", "LevelScene"),
                 Back("PackageScene"),
                 Back("MainScene")})},
    {"settings, the ad choice over them, and the pause card's pages",
     ToChapters({Press("SettingButton", "SettingPopup"),
                 Press("Music", "SettingPopup"),
                 Press("Music", "SettingPopup"),
                 Press("Sound", "SettingPopup"),
                 Press("Sound", "SettingPopup"),
                 Press("Notification", "SettingPopup"),
                 Press("Notification", "SettingPopup"),
                 Shows(Press("Consent", "SettingPopup"), "ConsentTargetingAds"),
                 Shows(Back("SettingPopup"), "ConsentTargetingAds"),
                 Press("TargetingAds", "SettingPopup"),
                 Shows(Press("Save", "SettingPopup"), "-ConsentTargetingAds"),
                 Press("LoginFB", "SettingPopup"),
                 Press("Close", "PackageScene"),
                 Press("SettingButton", "SettingPopup"),
                 Back("PackageScene"),
                 Back("MainScene"),
                 Press("StartButton", "PlayScene"),
                 {Act::Board, nullptr, "PlayScene"},
                 Press("PauseButton", "PausePopup"),
                 Press("Terms", "PausePopup"),
                 Press("Privacy", "PausePopup"),
                 Press("Play", "PlayScene"),
                 Press("HomeButton", "LevelPopup"),
                 Press("MenuLevels", "LevelScene"),
                 Back("PackageScene"),
                 Back("MainScene")})},
    {"a level from the list, back to the list, and on again from the chapters",
     ToChapters({{Act::ScrollPress, "Chapter0", "LevelScene"},
                 Press("Level1", "PlayScene"),
                 {Act::Board, nullptr, "PlayScene"},
                 Press("HomeButton", "LevelPopup"),
                 Press("MenuLevels", "LevelScene"),
                 Back("PackageScene"),
                 Press("ContinueButton", "PlayScene"),
                 {Act::Board, nullptr, "PlayScene"},
                 Press("HomeButton", "LevelPopup"),
                 Press("MenuLevels", "LevelScene"),
                 Back("PackageScene"),
                 Back("MainScene")})},
    {"the achievements from the level list, closed by its buttons and the back key",
     ToChapters({{Act::ScrollPress, "Chapter0", "LevelScene"},
                 Says(Press("AchieveButton", "AchievementPopup"), "EmptyText", "nothing here yet"),
                 Press("Close", "LevelScene"),
                 Press("AchieveButton", "AchievementPopup"),
                 Press("OK", "LevelScene"),
                 Press("AchieveButton", "AchievementPopup"),
                 Back("LevelScene"),
                 Back("PackageScene"),
                 Back("MainScene")})},
    {"the cloud save from the main menu, with no account to connect",
     {Says(Press("DataSyncButton", "DataSyncConnectPopup"), "Message", "no account to connect yet"),
      Press("Connect", "DataSyncConnectPopup"), Press("OK", "MainScene"),
      Press("DataSyncButton", "DataSyncConnectPopup"), Press("Close", "MainScene"),
      Press("DataSyncButton", "DataSyncConnectPopup"), Back("MainScene")}},
    // The level's bar must not bring the banner back over the list once the player has left the level.
    {"the calendar from the level list a while after leaving a level",
     {Press("StartButton", "PlayScene"),
      {Act::Board, nullptr, "PlayScene"},
      Press("HomeButton", "LevelPopup"),
      Press("MenuLevels", "LevelScene"),
      {Act::Linger, nullptr, "LevelScene"},
      Press("DailyButton", "DailyScene"),
      Back("LevelScene"),
      Back("PackageScene"),
      Back("MainScene")}},
    // Last, as no banner shows after it.
    {"the shop from the chapters' coin counter, and the ad removal bought there",
     ToChapters({Press("CoinCounter", "StorePopup"), Press("BuyRemoveAds", "StoreSheetPopup"),
                 Shows(Press("Buy", "StorePopup"), "Owned"), Press("Close", "PackageScene"), Back("MainScene")})},
};

}  // namespace

// The steps depend on each other, so a failed ASSERT leaves the whole test at once, later routes
// included. EXPECT is kept for checks after which the walk can still go on and report more.
TEST(BotWalk, EveryMenuScreenAndPopupIsReachedByPressesAndLeftByButtonsAndTheBackKey) {
    std::vector<std::string> errors;
    // Set before the world is made, so that errors logged while it is built and booted count too.
    // Each line is copied into a string of its own, because a string_view does not keep the text
    // alive.
    engine::Log::SetWatcher([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    TestWorld test;
    Bot bot(test);
    auto& driver = bot.GetDriver();
    // A player's pause after each act: screens change in 0.6 s, popups fly in and out, and the back key
    // counts once a second.
    const auto settle = [&] { bot.WaitUntil([] { return false; }, 1.6); };
    // The right name alone is not enough: a popup may still be flying in or out, and the next
    // press would then meet a moving screen. The wait ends as soon as all three conditions hold
    // and gives false when the time runs out.
    const auto arrive = [&](const std::string& where, double seconds = 4) {
        return bot.WaitUntil([&] { return Facing() == where && !Scene::IsPopupShowing() && !Scene::IsPopupClosing(); },
                             seconds);
    };

    // From the first launch to the main menu: the tutorial, the level's home menu, the level list, the
    // chapters, then back once more. The first week's login reward waits there.
    bot.Boot();
    // The first launch gets 20 seconds for this popup, where the later arrivals get the 4 of
    // `arrive`.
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
    // The main menu is not what the player faces on coming back: the reward popup lies over it,
    // and Facing() names the popup.
    ASSERT_TRUE(arrive("DailyRewardPopup")) << Facing();
    ASSERT_TRUE(bot.Press("Claim"));
    ASSERT_TRUE(arrive("DailyRewardReceivePopup"));
    // No press closes the popup with the received reward. It has to go away by itself within the 4
    // seconds, after which the main menu is faced for the first time.
    ASSERT_TRUE(arrive("MainScene")) << "the received reward stays up";
    settle();

    for (const Route& route : ROUTES) {
        // This trace and the one for the step are both added to a failure's message, which then
        // names the route as well as the control.
        SCOPED_TRACE(route.name);
        for (const Step& step : route.steps) {
            // The waits for the board and for the bar have no control either, so they show up
            // under these words too.
            SCOPED_TRACE(step.control ? step.control : "back key or swipe");
            switch (step.act) {
                case Act::Press: ASSERT_TRUE(bot.Press(step.control)); break;
                case Act::ScrollPress: {
                    engine::Object* list = Scene::CurrentScene()->FindInDescendants("ChapterList");
                    engine::Object* card = Scene::CurrentScene()->FindInDescendants(step.control);
                    // Both are needed below, the list as the place to drag and the card as the
                    // target. Stopping here also keeps the loop from using a null pointer.
                    ASSERT_TRUE(list && card);
                    // Dragged toward the middle of the list (world y points up) until it is well inside.
                    constexpr float NEAR_MIDDLE = 300;
                    // Position and distance are measured anew in each round, since the list has
                    // moved in between. The limit of 16 drags ends the loop for a card that never
                    // comes near the middle; the press after the loop then decides whether the
                    // step fails.
                    for (int i = 0; i < 16; ++i) {
                        // The direction comes from world positions, which can be compared even
                        // when the card has no centre on the screen to measure.
                        const float off = card->WorldPosition().y - list->WorldPosition().y;
                        const auto centre = driver.CentreOnScreen(*list);
                        ASSERT_TRUE(centre.has_value());
                        const auto seen = driver.CentreOnScreen(*card);
                        // A card without a centre on the screen counts as not there yet. One 299
                        // pixels from the list's centre ends the loop, one at 300 is dragged once
                        // more.
                        if (seen && std::abs(seen->y - centre->y) < NEAR_MIDDLE) break;
                        const float way = off > 0 ? 1.f : -1.f;  // above: pull the list down
                        // The finger travels 500 pixels through the list's centre. For a card
                        // above it `way` is 1, so the drag starts 250 above the centre and ends
                        // 250 below; for a card below, both signs turn round.
                        driver.Drag(*centre - glm::vec2(0, way * 250), *centre + glm::vec2(0, way * 250), 0.4);
                        // The condition is never true, so this runs the game for the full half
                        // second and lets the list move on before it is measured again.
                        bot.WaitUntil([] { return false; }, 0.5);
                    }
                    ASSERT_TRUE(bot.Press(step.control));
                    break;
                }
                // The back key gives no result to check here; the arrival after the switch shows
                // whether it did anything.
                case Act::Back: driver.Back(); break;
                case Act::Board: ASSERT_TRUE(bot.WaitForBoard()) << "the level does not take taps"; break;
                case Act::Linger:
                    // Waits two seconds beyond the bar's own delay, so that a bar still counting
                    // down after the level was left would have acted by the time the banner is
                    // checked.
                    bot.WaitUntil([] { return false; }, BotButtonManager::AUTO_HIDE_SECONDS + 2);
                    EXPECT_FALSE(AdManager::Instance()->Adapter().IsBannerShown()) << "the banner is over " << Facing();
                    break;
                case Act::SwipeLeft:
                case Act::SwipeRight: {
                    engine::Object* list = Scene::CurrentScene()->FindInDescendants("LevelList");
                    ASSERT_NE(list, nullptr);
                    const auto centre = driver.CentreOnScreen(*list);
                    ASSERT_TRUE(centre.has_value());
                    // Read before the flick, because the check compares with the chapter the
                    // player was on and not with a fixed number, so a swipe step works from
                    // whichever chapter comes before it.
                    const int before = GameStatics::Get().ChapterSelect;
                    const float sign = step.act == Act::SwipeLeft ? 1.f : -1.f;
                    // A swipe to the left starts 300 pixels right of the centre and ends 300 left
                    // of it, drifting 50 pixels in y as a real finger would. To the right, `sign`
                    // is -1 and the two ends change sides in x.
                    driver.Flick(*centre + glm::vec2(sign * 300, -20), *centre + glm::vec2(-sign * 300, 30));
                    // Both chapters are shown on LevelScene, so the arrival could not tell when
                    // the swipe is done. The pause gives it time before the selected chapter is
                    // read.
                    settle();
                    EXPECT_EQ(GameStatics::Get().ChapterSelect, before + (step.act == Act::SwipeLeft ? 1 : -1));
                    break;
                }
            }
            // For a step that stays where it is, such as a tab in the shop, this can hold at once.
            // It then shows that the press led nowhere else, and the pause at the end of the step
            // gives the change its time.
            EXPECT_TRUE(arrive(step.arrives)) << "facing " << Facing();
            if (step.shows) {
                const bool hidden = step.shows[0] == '-';
                // For "-ConsentTargetingAds" the pointer moves one character on, so the search is
                // for "ConsentTargetingAds". The whole world is searched because such a panel is
                // not what Facing() reports.
                engine::Object* panel = test.World().FindObject(step.shows + (hidden ? 1 : 0));
                // A panel that is not found counts as hidden: it satisfies a name with '-' and
                // fails one without.
                EXPECT_EQ(panel && panel->ActiveInHierarchy(), !hidden) << step.shows;
            }
            if (step.label) {
                engine::Object* facing = FacingObject();
                // Looked for only below the popup or screen the player faces, so a label of the
                // same name elsewhere does not count.
                engine::Object* label = facing ? facing->FindInDescendants(step.label) : nullptr;
                auto* text = label ? label->GetInChildren<engine::TextRenderer>(true) : nullptr;
                // A text is found only through a label, so once `text` is set `label` can be used
                // as well. The ASSERT leaves before a null text is read in the next line.
                ASSERT_TRUE(text && label->ActiveInHierarchy()) << step.label;
                // Part of the text is enough. The space in " 2" matters: "12" contains "2" but not
                // " 2".
                EXPECT_NE(text->Text().find(step.says), std::string::npos) << text->Text();
            }
            settle();
        }
        // The next route takes for granted that it starts on the main menu, so a route that ends
        // elsewhere stops the test here.
        ASSERT_EQ(Facing(), "MainScene");
    }
    // The pause card's terms and privacy buttons opened the pages shipped with the game.
    const auto& opened = dynamic_cast<platform::LocalLinks&>(platform::Native::Get().Links()).Opened();
    // Exactly two, so no other step of the walk opened a page through this service. It also guards
    // the two indexes below, whose order is that of the presses: Terms, then Privacy.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].rfind("file://", 0) == 0 && opened[0].find("Pages/Terms.html") != std::string::npos);
    EXPECT_TRUE(opened[1].rfind("file://", 0) == 0 && opened[1].find("Pages/Privacy.html") != std::string::npos);
    engine::Log::SetWatcher(nullptr);
    // The message is put together only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}
