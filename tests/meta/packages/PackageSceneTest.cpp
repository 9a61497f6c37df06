/*
 * Checks the chapter screen and the parts that belong to it: chapter cards, continuing a game, the
 * daily button, package purchases, the clear reward and the daily spin. Most tests prepare records
 * and settings, enter the scene through Open and then act by presses, reading results from the
 * scene, the wallet and the log. Older package views are not on the screen itself, so the purchase
 * test builds a pager for them and routes purchases to the wallet with ConnectStore. The page
 * layout and image offsets are checked without the fixture.
 */
#include "meta/testing/MenuFixture.h"

#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/render/Text.h"
#include "services/ads/AdManager.h"
#include "ui/UiServices.h"
#include "ui/common/CommonFunc.h"
#include "ui/kit/scroll/KitUIScrollPage.h"
#include "ui/messages/Toast.h"

using namespace menu_testing;
using Korvane::Scene;

namespace {

class PackageSceneTest : public MenuTest {
protected:
    // withDaily decides whether the game has a daily challenge screen. The log is emptied at the
    // end, so later checks do not see the entry.
    void Open(bool withDaily = false) {
        Build(withDaily);
        Data().gameData.record().SetDailyRewardReceived(0, true);
        Go(PackageSceneHandler::SCENE);
        TakeHeard();
    }

    engine::Object& Find(const std::string& name) {
        engine::Object* found = nullptr;
        // Roots are searched in order and the first match wins, so a name used twice gives the
        // earlier object. The name must exist when this is called.
        for (engine::Object* root : test.World().Roots())
            if (!found) found = root->FindInDescendants(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Gives empty text both when the child is missing and when it has no text renderer.
    std::string TextOf(engine::Object& object, const std::string& child) {
        engine::Object* label = object.FindInDescendants(child);
        auto* text = label ? label->Get<engine::TextRenderer>() : nullptr;
        return text ? text->Text() : "";
    }

    // Drags the chapter list up by most of its height, as a finger does to read further down.
    void ScrollDown() {
        const auto centre = driver.CentreOnScreen(Find("ChapterList"));
        ASSERT_TRUE(centre);
        // The finger travels 600 units in 0.4 s, and the wait afterwards lets the list come to
        // rest before anything is pressed.
        driver.Drag(*centre + glm::vec2(0, 300), *centre - glm::vec2(0, 300), 0.4);
        Settle(0.5s);
    }

    // Purchases go straight to the wallet, as the local store does.
    void ConnectStore() {
        auto& ui = UiServices::Get();
        // An item's reward is one of itself, so buying a package puts the package's own id into
        // the wallet.
        ui.shopItemRewards = [](const std::string& id) -> std::optional<std::vector<ShopReward>> {
            return std::vector<ShopReward>{{id, 1}};
        };
        ui.walletGain = [](const std::string& id, int count, const std::string& tag) {
            Korvane::Wallet::Gain(id, count, tag);
        };
        ui.walletSave = [] { Korvane::Wallet::Save(); };
    }
};

}  // namespace

TEST_F(PackageSceneTest, EveryCardShowsItsChapterAndStarsAndOpensItsLevelsLockedOrNot) {
    Build();
    // One star on each of five levels gives the 5 in "5 / 180". They are set before entry, so that
    // the card is made with them.
    for (int i = 0; i < 5; ++i) Data().packages[10].levels[static_cast<size_t>(i)].record().earnedStar = 1;
    Go(PackageSceneHandler::SCENE);
    engine::Object& last = Find("Chapter10");
    EXPECT_EQ(TextOf(last, "Title"), "Fairy Land");
    EXPECT_EQ(TextOf(last, "Stars"), "5 / 180 <sprite name=\"Icons/star_on\"> ");
    EXPECT_EQ(TextOf(Find("Chapter0"), "Title"), "Amazing Forest");
    // Confirms that the chapter is still locked, so the press below shows that a lock does not
    // keep its levels from being viewed.
    ASSERT_TRUE(Data().packages[10].record().isLocked);
    // The last card starts below the visible part of the list, and a press needs it on screen. The
    // limit of 12 drags makes a list that never gets there fail at the press and not loop forever.
    for (int i = 0; i < 12 && !driver.CentreOnScreen(last); ++i) ScrollDown();
    ASSERT_TRUE(driver.Press("Chapter10"));
    Settle(2s);
    EXPECT_EQ(Current(), LevelSceneHandler::SCENE);
    // The chosen chapter and its title travel to the level scene in the shared statics.
    EXPECT_EQ(Statics().ChapterSelect, 10);
    EXPECT_EQ(Statics().TitleText, "Fairy Land");
    EXPECT_EQ(TextOf(Find(LevelSceneHandler::SCENE), "Title"), "Fairy Land");
}

TEST_F(PackageSceneTest, BackAndTheBackKeyLeadToTheMainMenu) {
    Open();
    ASSERT_TRUE(driver.Press("BackButton"));
    Settle();
    EXPECT_EQ(Current(), MainSceneHandler::SCENE);
    Go(PackageSceneHandler::SCENE);
    driver.Back();
    Settle();
    EXPECT_EQ(Current(), MainSceneHandler::SCENE);
}

TEST_F(PackageSceneTest, ContinueResumesTheSavedBoardOrStartsTheCurrentLevel) {
    Open();
    // With no tiles saved, Continue falls back on this package and level and passes them to the
    // play scene.
    DataGameSave::data()->CurPackage = 2;
    DataGameSave::data()->CurLevel = 5;
    ASSERT_TRUE(driver.Press("ContinueButton"));
    Settle();
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"PlayScene [2 5 false]"});
    // One tile in the save is enough to count as a board to resume. The play scene is then opened
    // without a level, which the log shows as a dash.
    DataConfig::Instance()->Save().tiles.emplace_back();
    Go(PackageSceneHandler::SCENE);
    ASSERT_TRUE(driver.Press("ContinueButton"));
    Settle();
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"PlayScene -"});
}

TEST_F(PackageSceneTest, TheDailyChallengeIsOfferedOnlyWhenTheGameHasItsScreen) {
    Open(false);
    EXPECT_FALSE(Find("DailyButton").ActiveInHierarchy());
    // With the daily button hidden, Continue moves to the middle, at x = 0.
    const float alone = Find("ContinueButton").Get<engine::RectTransform>()->AnchoredPosition().x;
    EXPECT_FLOAT_EQ(alone, 0);
    // Build fixes which screens the game has, so the other case needs a new world.
    test.Restart();
    Open(true);
    ASSERT_TRUE(driver.Press("DailyButton"));
    Settle();
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"DailyScene [0]"});
}

TEST_F(PackageSceneTest, TheShopAndTheSettingsOpenByName) {
    Open();
    for (const auto& [button, popup] : {std::pair{"StoreButton", "StorePopup"}, {"SettingButton", "SettingPopup"}}) {
        ASSERT_TRUE(driver.Press(button));
        EXPECT_TRUE(Scene::IsPopupOpen(popup)) << popup;
        // The back key closes the popup first and leaves the scene where it is.
        driver.Back();
        Settle();
        EXPECT_FALSE(Scene::IsPopupOpen());
        EXPECT_EQ(Current(), PackageSceneHandler::SCENE);
    }
}

TEST_F(PackageSceneTest, ALockedPackageIsBoughtWithCoinsThroughItsLockOrItsButton) {
    Open();
    ConnectStore();
    // One item on a pager of the package screen, as the older view lays it out.
    engine::Object& canvas = *Find(PackageSceneHandler::SCENE).FindInDescendants("Canvas");
    engine::RectTransform& view = engine::MakeRect(canvas, "Pager");
    view.SetSizeDelta({900, 900});
    view.GetObject().SetLocalPosition(view.GetObject().LocalPosition() + glm::vec3(0, 0, -1));
    engine::RectTransform& content = engine::MakeRect(view.GetObject(), "Content");
    auto& pager = view.GetObject().Add<KitUIScrollPage>();
    pager.SetContent(&content);
    // A grid of one by one makes the page hold a single item, so the searches by name below have
    // one item to find.
    pager.packageWidth = pager.packageHeight = 1;
    pager.levelTemplate = [](engine::Object& page) -> engine::Object& { return MakePackageItem(page).GetObject(); };
    pager.listener = &Find(PackageSceneHandler::SCENE);
    // Pages are built from the template and the size set above, so this comes after them.
    pager.BuildPages(1);
    test.Frame();
    auto* item = Find("PackageItem").Get<PackageItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(Find("PackageItem").ActiveSelf());
    // Binds the item to package 3, whose lock and records the rest of the test follows.
    item->Init(3);
    const int price = PackageItem::UnlockPrice();
    ASSERT_GT(price, 0);
    EXPECT_TRUE(Find("Locked").ActiveSelf());
    EXPECT_FALSE(Find("Unlocked").ActiveSelf());
    EXPECT_EQ(TextOf(Find("PackageItem"), "Price"),
              "Unlock now!\n <sprite name=\"Icons/Coin\"> " + std::to_string(price));

    // Brings the balance to exactly one coin below the price: with a price of 100 and 30 coins the
    // gain is 69, which leaves 99.
    Korvane::Wallet::Gain(CoinManager::COIN, price - 1 - CoinManager::Amount(), "");
    ASSERT_TRUE(driver.Press("UnlockButton"));
    ASSERT_NE(Toast::Instance(), nullptr);
    // The button tries to buy at once, so too few coins answer with a toast and the package stays
    // locked.
    EXPECT_EQ(Toast::Instance()->Content(), PackageItem::NOT_ENOUGH_COIN);
    EXPECT_TRUE(Data().packages[3].record().isLocked);

    // Now the balance equals the price, the smallest amount that must be enough.
    CoinManager::Add(1, "");
    // The lock picture asks through a popup first, and its OK makes the purchase.
    ASSERT_TRUE(driver.Press("LockImage"));
    ASSERT_TRUE(Scene::IsPopupOpen(PackageItem::LOCK_POPUP));
    Settle(1s);
    EXPECT_EQ(TextOf(Find(PackageItem::LOCK_POPUP), "Message"), PackageLockPopupHandler::MESSAGE);
    ASSERT_TRUE(driver.Press("OK"));
    Settle(1s);
    EXPECT_FALSE(Scene::IsPopupOpen());
    EXPECT_FALSE(Data().packages[3].record().isLocked);
    // Unlocking also opens the first level, without which the package would have nothing to play.
    EXPECT_TRUE(Data().packages[3].levels[0].record().isOpened);
    // The whole price has been taken, down to the last coin.
    EXPECT_EQ(CoinManager::Amount(), 0);
    EXPECT_TRUE(item->isPurchased);
    EXPECT_TRUE(Find("Unlocked").ActiveSelf());
}

TEST_F(PackageSceneTest, TheLockPopupAnswersNoToItsCloseAndTheBackKey) {
    Open();
    for (const bool byKey : {false, true}) {
        // Empty at the start of each round, so a popup that closes without answering is told apart
        // from one that answers no.
        std::optional<bool> answer;
        Scene::ShowPopup(PackageItem::LOCK_POPUP, {},
                         [&](const engine::Any& result) { answer = engine::AnyAs<bool>(result); });
        Settle(1s);
        if (byKey)
            driver.Back();
        else
            ASSERT_TRUE(driver.Press("Close"));
        Settle(1s);
        EXPECT_EQ(answer, std::optional<bool>(false));
    }
}

TEST_F(PackageSceneTest, TheChapterClearRewardPaysAHundredOrTwoHundredAfterAWholeVideo) {
    Open();
    DataGameSave::CheckInit();
    test.World().CreateObject("Ads").Add<AdManager>();
    // The ad service gets a few frames to start before a video is asked for.
    test.Frames(3);
    const int coins = CoinManager::Amount();
    // The parameter true selects the message for having finished everything.
    Scene::ShowPopup(PackageClearPopupHandler::POPUP, true);
    Settle(1s);
    EXPECT_EQ(TextOf(Find(PackageClearPopupHandler::POPUP), "Message"), PackageClearPopupHandler::ALL_DONE);
    ASSERT_TRUE(driver.Press("Claim"));
    Settle(1s);
    EXPECT_EQ(CoinManager::Amount(), coins + PackageClearPopupHandler::CLAIM_COINS);

    Scene::ShowPopup(PackageClearPopupHandler::POPUP, false);
    Settle(1s);
    // The second popup is left open by the abandoned video, so the same button can be pressed
    // again.
    ASSERT_TRUE(driver.Press("ClaimVideo"));
    platform::Ads::Get().Local()->CloseFullScreen();  // the player gives up early: nothing
    Settle(1s);
    EXPECT_TRUE(Scene::IsPopupOpen(PackageClearPopupHandler::POPUP));
    EXPECT_EQ(CoinManager::Amount(), coins + PackageClearPopupHandler::CLAIM_COINS);
    ASSERT_TRUE(driver.Press("ClaimVideo"));
    // Long enough for the video to play to its end and the popup to close.
    Settle(7s);
    EXPECT_FALSE(Scene::IsPopupOpen(PackageClearPopupHandler::POPUP));
    // One plain claim and one video claim have been paid; the abandoned video added nothing.
    EXPECT_EQ(CoinManager::Amount(),
              coins + PackageClearPopupHandler::CLAIM_COINS + PackageClearPopupHandler::VIDEO_COINS);
}

TEST(PackagePage, LaysOutAFullGridOfLevelViewsAndFindsThemByIndex) {
    testing_support::TestWorld test;
    engine::Object& root = test.World().CreateObject("Pager");
    root.Add<engine::RectTransform>();
    auto& pager = root.Add<KitUIScrollPage>();
    pager.packageWidth = 3;
    pager.packageHeight = 2;
    pager.levelTemplate = [](engine::Object& page) -> engine::Object& {
        return engine::MakeRect(page, "View").GetObject();
    };
    engine::Object& pageObject = engine::MakeRect(root, "Page").GetObject();
    auto& page = pageObject.Add<PackagePage>();
    page.Reset(pager);
    // Three columns by two rows give six views, with valid indices 0 to 5; the two lookups below
    // lie just outside and give null.
    EXPECT_EQ(page.levels.size(), 6u);
    EXPECT_EQ(page.Item(6), nullptr);
    EXPECT_EQ(page.Item(-1), nullptr);
    // Row 1, column 2: x = 100 + 240 * 2 - 680 / 2, y = (400 + 40) / 2 - 240 - 100.
    const glm::vec2 at = page.Item(5)->Get<engine::RectTransform>()->AnchoredPosition();
    // On a grid three wide, index 5 is row 5 / 3 = 1 and column 5 % 3 = 2. The sums come to 100 +
    // 480 - 340 = 240 and 220 - 240 - 100 = -120.
    EXPECT_FLOAT_EQ(at.x, 240);
    EXPECT_FLOAT_EQ(at.y, -120);
}

TEST(PackageItemOffsets, FollowTheTableWithTheDefaultForTheFirstAndNewPackages) {
    // Packages 1 and 9 have entries of their own, while 0 and 12 fall back on the default offset.
    EXPECT_EQ(PackageItem::ImageOffset(1), glm::vec3(0.25f, -0.6f, 0));
    EXPECT_EQ(PackageItem::ImageOffset(9), glm::vec3(0.22f, -0.05f, 0));
    EXPECT_EQ(PackageItem::ImageOffset(0), glm::vec3(0, -0.6f, 0));
    EXPECT_EQ(PackageItem::ImageOffset(12), glm::vec3(0, -0.6f, 0));
}

TEST_F(PackageSceneTest, TheDailySpinIsFreeOnceADayOrWhileAnAdSpinIsOwed) {
    Open();
    struct Case {
        const char* name;
        std::optional<int> hoursAgo;  // none: never spun
        int adSpin;
        bool free;
        int adSpinAfter;
    };
    // An owed ad spin makes the spin free within the day and stays owed after the question. A last
    // spin 25 hours back makes it free anyway and clears the owed one, so 1 becomes 0.
    const Case cases[] = {{"never spun", std::nullopt, 1, true, 1},
                          {"an hour ago", 1, 0, false, 0},
                          {"an hour ago with an ad spin owed", 1, 1, true, 1},
                          {"yesterday", 25, 1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key must be absent for the case that never spun, and the earlier case's time must
        // not carry over.
        Stored().DeleteKey(PackageSceneHandler::SPIN_KEY);
        if (c.hoursAgo)
            Stored().SetString(PackageSceneHandler::SPIN_KEY,
                               MahjongCalendar::FormatLocal(CommonFunc::Now() - std::chrono::hours(*c.hoursAgo)));
        Stored().SetInt(PackageSceneHandler::SPIN_AD_KEY, c.adSpin);
        EXPECT_EQ(PackageSceneHandler::IsDailySpinAvailable(), c.free);
        // Asking for availability can itself rewrite this key, so it is read after the call above.
        EXPECT_EQ(Stored().GetInt(PackageSceneHandler::SPIN_AD_KEY), c.adSpinAfter);
    }
}
