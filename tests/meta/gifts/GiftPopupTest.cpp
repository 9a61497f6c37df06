// The level gift popup opened by name, as a level's clear would open it: what each kind shows, a gift
// taken once or doubled after a whole video, and the ways out that take nothing.
#include "meta/daily/DailyFixture.h"

#include "meta/gifts/GiftPopupHandler.h"
#include "meta/gifts/GiftPopupView.h"

#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "platform/ads/Ads.h"
#include "progress/gifts/GiftManager.h"
#include "ui/messages/Toast.h"

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

constexpr auto POPUP = GiftPopupHandler::NAME;

// Starts a world on a fixed date, adds the gift popup to it and keeps what the popup hands back on
// closing. The popup is made after StartOn, because ShowPopup looks it up by name in the running
// world.
class GiftPopup : public daily_test::DailyFixture {
protected:
    void SetUp() override {
        DailyFixture::SetUp();
        StartOn(2026y / May / 20);
        MakeGiftPopup();
    }
    void Open(const std::string& kind, const std::string& item, int amount, PlayedLevel level) {
        // Forgets the previous popup's result, so a stale one cannot pass for this close.
        closed.reset();
        // A fatal assertion needs a function returning void and leaves just this helper, not the
        // test that called it.
        ASSERT_TRUE(Korvane::Scene::ShowPopup(POPUP, engine::Params{kind, item, amount, level},
                                              [this](const engine::Any& result) { closed = result; }));
        test.Advance(1s);
    }
    // Call it while the popup is on screen: the found object is used without a null check.
    GiftPopupHandler& Handler() { return *Find(POPUP)->Get<GiftPopupHandler>(); }
    // Counts an empty reference as not shown, and a button that is itself active but sits under a
    // hidden parent as well.
    bool Shown(const engine::ObjectRef& ref) { return ref.Get() && ref.Get()->ActiveInHierarchy(); }
    bool IsOpen() { return Korvane::Scene::IsPopupOpen(POPUP); }

    // Two layers answer two questions: whether the closing callback ran at all, and whether it
    // carried a result. A popup closed without taking anything gives a set optional holding an
    // empty Any.
    std::optional<engine::Any> closed;
};

TEST_F(GiftPopup, EachKindShowsItsWordsTheItemAndItsButtons) {
    struct Case {
        const char* kind;
        const char* item;
        int amount;
        const char* title;
        const char* text;
        bool offersGift;
        const char* sprite;
    };
    const Case cases[] = {
        {"gift", "hint", 1, "Dodur's Gift!", "Thank you for helping me!\nHere is a little gift.", true, "Icons/Hint"},
        {"gift", "timer", 1, "Dodur's Gift!", "Thank you for helping me!\nHere is a little gift.", true, "Icons/Timer"},
        {"clear", "coin", 100, "Package Clear!", "Congratulations!\nChallenge next package!", false, "Icons/CoinPile"},
        {"last", "coin", 100, "Package Clear!", "Completed all the packages!\nPlease wait new package.", false,
         "Icons/CoinPile"},
    };
    // Read once before the loop and compared after it, so a hint granted by any of the rows would
    // show.
    const int hints = Korvane::Wallet::GetItemCount("hint");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + std::string(" ") + c.item);
        Open(c.kind, c.item, c.amount, {0, 8});
        GiftPopupHandler& popup = Handler();
        EXPECT_EQ(popup.txtTitle.Get()->Text(), c.title);
        EXPECT_EQ(popup.txtDecs.Get()->Text(), c.text);
        EXPECT_EQ(popup.itemImage.Get()->SpriteName(), c.sprite);
        EXPECT_EQ(popup.txtAmount.Get()->Text(), "x" + std::to_string(c.amount));
        EXPECT_TRUE(Shown(popup.itemRoot));
        // The two sets of buttons exclude each other: a "gift" offers the reward button, while
        // "clear" and "last" offer just "Get".
        EXPECT_EQ(Shown(popup.rewardBtn), c.offersGift);
        EXPECT_EQ(Shown(popup.getBtn), !c.offersGift);
        EXPECT_EQ(popup.isRewardItem, c.offersGift);
        // Closing takes nothing: a gift's close leaves it ungranted, and "Get" only closes what was given.
        const int coins = CoinManager::Amount();
        ASSERT_TRUE(driver.Press(c.offersGift ? "Close" : "Get"));
        test.Advance(1s);
        EXPECT_FALSE(IsOpen());
        ASSERT_TRUE(closed.has_value());
        EXPECT_FALSE(closed->has_value());  // no result
        EXPECT_EQ(CoinManager::Amount(), coins);
        WaitOutToast();
    }
    EXPECT_EQ(Korvane::Wallet::GetItemCount("hint"), hints);
}

TEST_F(GiftPopup, TakingTheGiftGrantsItOnceAndTheBackKeyDoesNothing) {
    const int hints = Korvane::Wallet::GetItemCount("hint");
    Open("gift", "hint", 1, {0, 8});
    // The back key must leave the popup open, since the gift has to be taken or declined with a
    // button.
    driver.Back();
    test.Advance(1s);
    EXPECT_TRUE(IsOpen());
    ASSERT_TRUE(driver.Press("Reward"));
    // Both handlers are called directly, with no time passing after the press, to reach the moment
    // when the popup is on its way out but still there.
    Handler().OnClickReward();  // a second tap before it has gone
    Handler().OnClickAdReward();
    test.Advance(0.5s);
    EXPECT_EQ(Toast(), Toast::WithIcons("You got + 1 <sprite=\"hint\" index=0> "));
    // Six seconds is enough for a whole video, as the next test shows, so a doubled gift let
    // through by the second call would have arrived by now. The count has to rise by exactly 1.
    test.Advance(6s);
    EXPECT_EQ(Korvane::Wallet::GetItemCount("hint"), hints + 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(GiftManager::IsGiftReceived(0, 8));
}

TEST_F(GiftPopup, TheDoubledGiftNeedsAVideoWatchedToTheEnd) {
    const int coins = CoinManager::Amount();
    Open("gift", "coin", 100, {0, 15});
    ASSERT_TRUE(driver.Press("AdReward"));
    // One second in, the video is not over; closing it then must leave both the popup and the
    // coins as they were.
    test.Advance(1s);
    Ads().CloseFullScreen();
    test.Advance(6s);
    EXPECT_TRUE(IsOpen()) << "an unfinished video closed the popup";
    EXPECT_EQ(CoinManager::Amount(), coins);

    // The button has to work again after the unfinished video.
    ASSERT_TRUE(driver.Press("AdReward"));
    test.Advance(6s);
    EXPECT_FALSE(IsOpen());
    // The gift of 100 is paid twice over, 200 in one go, and not 100 on top of an earlier grant.
    EXPECT_EQ(CoinManager::Amount(), coins + 200);
    // The gift is recorded in two places with different keys: package 0 and level 15 are run
    // together as "015" in the profile and joined by underscores in the stored key.
    EXPECT_EQ(DataContainer::Root()->gameData.record().receivedGift.count("015"), 1u);
    EXPECT_TRUE(DataHelper::HasKey("CONFIG_GIFT_0_15"));
}

TEST_F(GiftPopup, AKindAloneSetsTheWordsAndButtonsOfThatKind) {
    // Item, amount and level are left out, so the popup has to cope with a parameter list that
    // ends after the kind.
    ASSERT_TRUE(Korvane::Scene::ShowPopup(POPUP, engine::Params{std::string("clear")}));
    test.Advance(1s);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Handler().txtTitle.Get()->Text(), "Package Clear!");
    ASSERT_TRUE(driver.Press("Get"));
    test.Advance(1s);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
