/*
 * Checks the free gift, need-coin, booster purchase, new-board and clear-ribbon popups, together
 * with the UIUX flags behind the one-time offers. The fixture builds all the popups in one world,
 * and a test opens one by name, drives it and reads result, the wallet or the stored keys. The
 * purchase popup only answers whether to buy and leaves the spending to its opener, while the gift
 * and the video reward go into the wallet directly.
 */
#include "PopupFixture.h"

#include "play/popups/ClearRibbonPopup.h"
#include "play/popups/FreeItemPopup.h"
#include "play/popups/NeedCoinPopup.h"
#include "play/popups/NewBoardPopup.h"
#include "play/popups/PurchaseItemPopup.h"
#include "play/popups/UIUX.h"

#include "core/platform/Profile.h"
#include "engine/render/Text.h"
#include "platform/ads/Ads.h"
#include "services/ads/AdManager.h"
#include "ui/messages/Toast.h"

#include <set>

using namespace popup_test;

namespace {

class LevelPopupsTest : public PopupTest {
protected:
    LevelPopupsTest() {
        MakeNeedCoinPopup();
        MakeFreeItemPopup();
        MakePurchaseItemPopup();
        MakeNewBoardPopup();
        MakeClearRibbonPopup();
        // The shop comes with its own screens; here a stand-in that only opens.
        engine::Object& store = test.World().CreateObject(PurchaseItemPopupHandler::STORE_POPUP, popups);
        store.Add<ui_testing::NotingPopup>();
        test.World().CreateObject("cam", &store).Add<engine::Camera>();
        test.World().CreateObject("Ads").Add<AdManager>();
        Enter();
    }
    int Coins() { return Korvane::Wallet::GetItemCount("coin"); }
    // Clears all the flags before setting the listed ones, so a case does not inherit unlocks from
    // the case before it.
    void Unlock(std::initializer_list<int> tutorials) {
        auto& record = GameData();
        record.tutorialCleared.assign(record.tutorialCleared.size(), false);
        for (int tutorial : tutorials) record.SetTutorialCleared(tutorial, true);
    }
};

}  // namespace

TEST(UIUXOffers, OpenForInstallsOfTheThresholdVersionOrLaterAndOnlyOnce) {
    testing_support::TestWorld test;
    struct Case {
        const char* installed;
        int digits;
        bool offered;
    };
    // The number made from the version decides. 1980 is offered and 1970 is not, so the threshold
    // lies between them; "2.0" gives 200 and "1.10.0" gives 1100, both below it.
    for (const Case& c : {Case{"1.9.8", 1980, true}, Case{"2.0.0", 2000, true}, Case{"1.9.7", 1970, false},
                          Case{"2.0", 200, false}, Case{"1.10.0", 1100, false}}) {
        SCOPED_TRACE(c.installed);
        EXPECT_EQ(UIUX::Get4Digits(c.installed), c.digits);
        Korvane::Profile::SetInstallVersion(c.installed);
        EXPECT_EQ(UIUX::Get().isFreeContinueUser(), c.offered);
        EXPECT_EQ(UIUX::Get().isFreeFailBoosterUser(), c.offered);
    }
    // The last installed version, "1.10.0", has no offer, and writing true must not create one.
    UIUX::Get().SetIsFreeFailBoosterUser(true);  // writing true changes nothing
    Korvane::Profile::SetInstallVersion("2.0.0");
    UIUX::Get().SetIsFreeContinueUser(false);
    EXPECT_FALSE(UIUX::Get().isFreeContinueUser());
    EXPECT_TRUE(UIUX::Get().isFreeFailBoosterUser());
    // A used offer is stored as 1 under its own key, so using up the free continue leaves the free
    // booster open. Reading the other key with a default of -1 shows that it was never written,
    // not even by the earlier true.
    EXPECT_EQ(DataHelper::GetInt(UIUX::FREE_CONTINUE_KEY), 1);
    EXPECT_EQ(DataHelper::GetInt(UIUX::FREE_FAIL_BOOSTER_KEY, -1), -1);
}

TEST_F(LevelPopupsTest, TheFreeGiftIsAnUnlockedBoosterOrSixtyCoinsAndUsesTheOfferUp) {
    struct Case {
        std::initializer_list<int> tutorials;  // 1 shuffle, 2 hint, 3 bomb
        std::set<std::string> gifts;
    };
    // Each text is an item and the amount gained. With nothing unlocked the gift is coins; 2 or 3
    // alone gives shuffles; hints and bombs join the choice in the cases where 1 is unlocked as
    // well.
    const Case cases[] = {{{}, {"coin 60"}},
                          {{2}, {"shuffle 3"}},
                          {{3}, {"shuffle 3"}},
                          {{1, 2}, {"shuffle 3", "hint 1"}},
                          {{1, 2, 3}, {"shuffle 3", "hint 1", "bomb 1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gifts.size());
        Unlock(c.tutorials);
        std::set<std::string> seen;
        // The gift varies between openings, so one opening cannot show the whole choice. If three
        // gifts were equally likely, a given one would be missing after 24 openings about once in
        // 17,000 runs.
        for (int opening = 0; opening < 24; ++opening) {
            // Taken anew for each opening, so that the difference is this gift alone and not the
            // sum of those before.
            std::map<std::string, int> before;
            for (const char* id : {"coin", "shuffle", "hint", "bomb"}) before[id] = Korvane::Wallet::GetItemCount(id);
            Open(FreeItemPopupHandler::POPUP_NAME);
            // The offer is used up by the opening itself, before Claim is pressed.
            EXPECT_EQ(DataHelper::GetInt(UIUX::FREE_FAIL_BOOSTER_KEY), 1);
            ASSERT_TRUE(driver.Press("Claim"));
            driver.Advance(1s);
            ASSERT_FALSE(IsOpen(FreeItemPopupHandler::POPUP_NAME));
            for (const char* id : {"coin", "shuffle", "hint", "bomb"})
                if (int gained = Korvane::Wallet::GetItemCount(id) - before[id])
                    seen.insert(std::string(id) + " " + std::to_string(gained));
        }
        // Comparing whole sets catches both a gift that should not be offered and one that never
        // came.
        EXPECT_EQ(seen, c.gifts);
    }
    EXPECT_NE(DataHelper::GetString(Korvane::WalletInstance::STORE_KEY), "") << "the wallet is written";
}

TEST_F(LevelPopupsTest, CoinsForAVideoComeOnlyWhenItIsWatchedToTheEnd) {
    const int start = Coins();
    Open(NeedCoinPopupHandler::POPUP_NAME);
    EXPECT_EQ(Find("Value")->Get<engine::TextRenderer>()->Text(), "x40");

    ASSERT_TRUE(driver.Press("GetCoins"));
    driver.Advance(2s);
    // Closes the video two seconds after the press, before its end. No coins come and the popup
    // stays, so the player can try again.
    platform::Ads::Get().Local()->CloseFullScreen();
    driver.Advance(2s);
    EXPECT_EQ(Coins(), start);
    EXPECT_TRUE(IsOpen(NeedCoinPopupHandler::POPUP_NAME));

    ASSERT_TRUE(driver.Press("GetCoins"));
    // This time the video is left to run out. The reward is paid, the popup closes and the toast
    // names the amount.
    driver.Advance(6s);
    EXPECT_EQ(Coins(), start + 40);
    EXPECT_FALSE(IsOpen(NeedCoinPopupHandler::POPUP_NAME));
    ASSERT_NE(Toast::Instance(), nullptr);
    EXPECT_NE(Toast::Instance()->Content().find("You got + 40"), std::string::npos);
}

TEST_F(LevelPopupsTest, ABoosterIsBoughtWithEnoughCoinsElseTheShopOpensAbove) {
    Korvane::Wallet::Gain("coin", 50, "");
    // The parameters are the booster and its price. With 50 coins against 60 the press opens the
    // shop and leaves this popup open beneath it.
    Open(PurchaseItemPopupHandler::POPUP_NAME, engine::Params{std::string("bomb"), 60});
    EXPECT_EQ(Find("Description")->Get<engine::TextRenderer>()->Text(), "It removes three random\npairs of tiles!");
    ASSERT_TRUE(driver.Press("Purchase"));
    driver.Advance(1s);
    EXPECT_TRUE(IsOpen(PurchaseItemPopupHandler::STORE_POPUP));
    EXPECT_TRUE(IsOpen(PurchaseItemPopupHandler::POPUP_NAME));
    Korvane::Scene::ClosePopup(PurchaseItemPopupHandler::STORE_POPUP);
    driver.Advance(1s);

    // Brings the wallet to exactly 60, which has to be enough: the price may equal the balance.
    Korvane::Wallet::Gain("coin", 10, "");
    ASSERT_TRUE(driver.Press("Purchase"));
    driver.Advance(1s);
    EXPECT_EQ(engine::AnyAs<bool>(*result), std::optional<bool>(true));
    // The popup answers true without charging, so the balance is untouched here.
    EXPECT_EQ(Coins(), 60) << "the opener spends the coins";

    Open(PurchaseItemPopupHandler::POPUP_NAME, engine::Params{std::string("hint"), 30});
    driver.Back();
    driver.Advance(1s);
    EXPECT_EQ(engine::AnyAs<bool>(*result), std::optional<bool>(false));
}

TEST_F(LevelPopupsTest, TheNewBoardQuestionAsksByItsParameterAndAnswersYesOrNo) {
    struct Case {
        const char* asked;
        const char* title;
        const char* button;
        const char* press;  // none: the back key
        bool answer;
    };
    for (const Case& c :
         {Case{"Restart", "Restart Game?", "Restart", "Yes", true}, Case{"Exit", "Quit Game?", "Quit", "No", false},
          Case{"Exit", "Quit Game?", "Quit", nullptr, false}}) {
        SCOPED_TRACE(c.asked);
        Open(NewBoardPopupHandler::POPUP_NAME, std::string(c.asked));
        // Searched for beneath this popup, because the fixture holds several popups and a name
        // like Title need not be unique among them.
        EXPECT_EQ(
            Find(NewBoardPopupHandler::POPUP_NAME)->FindInDescendants("Title")->Get<engine::TextRenderer>()->Text(),
            c.title);
        EXPECT_EQ(Find("Yes")->Child("Label")->Get<engine::TextRenderer>()->Text(), c.button);
        // Without a button the back key is used, and it must answer like No.
        if (c.press)
            ASSERT_TRUE(driver.Press(c.press));
        else
            driver.Back();
        driver.Advance(1s);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(engine::AnyAs<bool>(*result), std::optional<bool>(c.answer));
    }
}

TEST_F(LevelPopupsTest, TheClearRibbonChimesAndClosesItselfAfterThreeAndAHalfSeconds) {
    // Has to listen before the opening, since the chime sounds while the popup opens.
    Listen({"done"});
    Open(ClearRibbonPopupHandler::POPUP_NAME);
    EXPECT_EQ(sounded["done"], 1);
    driver.Advance(2s);
    EXPECT_TRUE(IsOpen(ClearRibbonPopupHandler::POPUP_NAME));
    // Completes three and a half seconds after Open returned.
    driver.Advance(1.5s);
    EXPECT_FALSE(IsOpen(ClearRibbonPopupHandler::POPUP_NAME));
    ASSERT_TRUE(result.has_value());
    // The outer optional tells that the popup has closed, the inner value that it closed without
    // an answer.
    EXPECT_FALSE(result->has_value()) << "no result";
}
