/*
 * Checks two helpers of the play screen on objects put together by hand: the background that
 * follows the player's theme, and a booster button with its count, plus sign and idle lure. Both
 * take their state from shared data, so the tests change the data container or the wallet and then
 * look at which objects are active.
 */
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/render/Text.h"
#include "play/bar/PlayItem.h"
#include "play/bar/PlaySceneBackgroundChanger.h"
#include "play/scene/PlayFixture.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

class Companions : public play_test::PlayFixture {};

TEST_F(Companions, TheBackgroundFollowsTheThemeAndAMissingOneShowsTheFirst) {
    engine::Object& holder = test.World().CreateObject("Background");
    engine::Object& parent = test.World().CreateObject("Scenery", &holder);
    auto& changer = holder.Add<PlaySceneBackgroundChanger>();
    changer._bgParent = parent.Ref();
    test.Frames(1);
    struct Case {
        int theme, shown;
    };
    // Theme 5 is downloaded in the game, and this player never downloaded it.
    for (const Case c : {Case{2, 2}, Case{5, 0}, Case{-3, 0}, Case{1, 1}}) {
        DataContainer::Root()->gameData.record().themeId = c.theme;
        changer.SetBg();
        test.Frames(1);
        EXPECT_EQ(changer.ShownTheme(), c.shown) << c.theme;
        // One child after each change means that the old background is taken away and not left
        // beside the new one.
        ASSERT_EQ(parent.Children().size(), 1u) << c.theme;
    }
}

TEST_F(Companions, ABoosterButtonShowsItsCountOrAPlusAndTheHintLuresAnIdlePlayer) {
    engine::World& world = test.World();
    engine::Object& button = world.CreateObject("HintItem");
    auto part = [&](const char* name) { return world.CreateObject(name, &button).Ref(); };
    auto& item = button.Add<PlayItem>();
    item.id = "hint";
    item.itemImage = part("Image");
    item.lockedRoot = part("Locked");
    item.badgeRoot = part("Badge");
    item.plusRoot = part("Plus");
    item.amountRoot = part("Amount");
    item.lureEffect = part("Lure");
    item.amountText = &world.CreateObject("Count", item.amountRoot.Get()).Add<engine::TextRenderer>();
    // Must come before Init, since the item is expected to be unlocked as soon as that returns.
    DataContainer::Root()->gameData.record().tutorialCleared.assign(10, true);
    item.Init();
    ASSERT_TRUE(item.isItemUnlocked);
    EXPECT_TRUE(item.plusRoot.Get()->ActiveSelf());
    EXPECT_FALSE(item.lockedRoot.Get()->ActiveSelf());
    // The button follows the wallet by itself: the count replaces the plus without another Init or
    // a frame.
    Korvane::Wallet::Gain("hint", 2, "");
    EXPECT_TRUE(item.amountRoot.Get()->ActiveSelf());
    EXPECT_FALSE(item.plusRoot.Get()->ActiveSelf());
    EXPECT_EQ(item.amountText.Get()->Text(), "2");

    test.Advance(8.5s);
    EXPECT_FALSE(item.lureEffect.Get()->ActiveSelf());
    // The lure appears somewhere between 8.5 and 9.5 idle seconds.
    test.Advance(1s);
    EXPECT_TRUE(item.lureEffect.Get()->ActiveSelf());
    // The tap is aimed at a point on the screen and not at the button, and still puts the lure
    // out.
    driver.TapAt({540, 960});
    test.Frames(2);
    EXPECT_FALSE(item.lureEffect.Get()->ActiveSelf());
    item.Release();
    // Ten idle seconds were enough to bring the lure before; after Release they no longer do.
    test.Advance(10s);
    EXPECT_FALSE(item.lureEffect.Get()->ActiveSelf());
}

}  // namespace
