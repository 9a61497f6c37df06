// The seven-day login reward: the day counted from the stored first day, the slots' marks and today's
// frame, a claim at face value or doubled after a video, what each kind grants, and the receive popup.
#include "meta/daily/DailyFixture.h"

#include "meta/reward/DailyReward.h"
#include "meta/reward/DailyRewardPopupHandler.h"
#include "meta/reward/DailyRewardReceivePopupHandler.h"
#include "meta/reward/DailyRewardView.h"

#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameModel.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "platform/ads/Ads.h"
#include "ui/common/CommonFunc.h"

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

using Type = DailyRewardItem::RewardType;
constexpr auto POPUP = DailyRewardPopupHandler::NAME;
constexpr auto RECEIVE = DailyRewardPopupHandler::RECEIVE_POPUP;
constexpr auto KEY = DailyRewardPopupHandler::FIRST_DAY_KEY;
// A fixed calendar day, so that the stored days built from it by DaysAgo don't depend on when the
// tests run.
const Date TODAY = 2026y / May / 20;

class LoginReward : public daily_test::DailyFixture {
protected:
    void SetUp() override {
        DailyFixture::SetUp();
        StartOn(TODAY);
    }
    engine::Settings& Stored() { return test.World().Service<engine::Settings>(); }
    void StoreFirstDay(const std::string& text) { Stored().SetString(KEY, text); }
    // Counts back through sys_days, so month ends need no care: 2 gives 18 May 2026. A negative
    // number gives a day to come, so -1 is 21 May.
    static std::string DaysAgo(int days) {
        return DailyRewardPopupHandler::FormatDay(year_month_day{sys_days(TODAY) - std::chrono::days(days)});
    }
    // Opens the popup as the main menu does: its close result goes to the receive popup.
    void Open() {
        // Emptied first, so a test that opens the popup twice can't read the result of the earlier
        // showing.
        closed.reset();
        ASSERT_TRUE(Korvane::Scene::ShowPopup(POPUP, {}, [this](const engine::Any& result) {
            closed = result;
            Korvane::Scene::ShowPopup(RECEIVE, result);
        }));
        test.Advance(1s);
    }
    // Dereferences what it finds, so call it while the popup still exists: after Open, and after a
    // claim before time is advanced.
    DailyRewardPopupHandler& Handler() { return *Find(POPUP)->Get<DailyRewardPopupHandler>(); }
    // Takes days from 1 to 7 as the slot objects are named, while todayIndex, Received and
    // framePlaces count from 0; Mark(1) and Received(0) speak of the same day. A slot with no
    // mark, or with its mark inactive, reads as "-".
    std::string Mark(int day) {
        engine::Object* mark = Find("Day" + std::to_string(day))->FindInDescendants("ClaimMark");
        return mark && mark->ActiveSelf() ? mark->Get<engine::SpriteRenderer>()->SpriteName() : "-";
    }
    std::string Marks() {
        std::string out;
        for (int day = 1; day <= 7; ++day) out += (day > 1 ? " " : "") + Mark(day);
        return out;
    }
    static bool Received(int day) { return DataContainer::Root()->gameData.record().IsDailyRewardReceived(day); }

    // Empty means the popup hasn't closed yet, which is different from having closed with an empty
    // result.
    std::optional<engine::Any> closed;
};

TEST_F(LoginReward, CountsDaysFromTheStoredFirstDayAndAnythingElseIsDayZero) {
    struct Case {
        std::optional<std::string> stored;
        int index;
    };
    // Days 0 to 6 are the index itself, and the seventh day after the first wraps to 0. A first
    // day in the future also gives 0. The entry with a time after it names a day two days back, so
    // its 0 rather than 2 shows that the whole text must match the format.
    const Case cases[] = {
        {std::nullopt, 0}, {DaysAgo(0), 0},  {DaysAgo(2), 2},         {DaysAgo(6), 6},
        {DaysAgo(7), 0},   {DaysAgo(-1), 0}, {"yesterday", 0},        {"2026/13/01", 0},
        {"2026/02/30", 0}, {"2026/5/20", 0}, {"2026/05/18 10:00", 0},
    };
    // The index is read without opening the popup, because opening rewrites the key; each case
    // sets or deletes it afresh.
    for (const Case& c : cases) {
        if (c.stored)
            StoreFirstDay(*c.stored);
        else
            Stored().DeleteKey(KEY);
        EXPECT_EQ(DailyRewardPopupHandler::GetDailyRewardIndex(), c.index) << c.stored.value_or("none");
    }
}

TEST_F(LoginReward, AFirstClaimGivesDayOneOnceAndTheReceivePopupShowsIt) {
    Stored().DeleteKey(KEY);
    const int coins = CoinManager::Amount();
    Open();
    EXPECT_EQ(Handler().todayIndex, 0);
    EXPECT_EQ(Marks(), "- - - - - - -");
    auto* frame = Handler().imgTodayRewardBorder.Get();
    EXPECT_EQ(frame->AnchoredPosition(), Handler().framePlaces[0]);
    EXPECT_EQ(frame->SizeDelta(), glm::vec2(176, 177));
    EXPECT_EQ(TextOf("TodayAmount"), "x50");
    // With no key to start from, opening alone has stored today as the first day, before any
    // claim.
    EXPECT_EQ(Stored().GetString(KEY), DaysAgo(0));

    driver.Back();  // no way out but a claim
    test.Advance(1s);
    EXPECT_TRUE(Korvane::Scene::IsPopupOpen(POPUP));

    ASSERT_TRUE(driver.Press("Claim"));
    // Called straight on the handler while the popup is still closing, so it gets past any block
    // on input; the coins below must rise by 50, not 100.
    Handler().OnClickClaim();  // a second tap before it has gone
    EXPECT_EQ(CoinManager::Amount(), coins + 50);
    EXPECT_TRUE(Received(0));
    // Read before time moves on, while the closing popup still holds its slots.
    EXPECT_EQ(Mark(1), "Daily/Claimed");
    test.Advance(1s);
    ASSERT_TRUE(closed.has_value());
    // The result carries the kind first and the amount second, and the receive popup is opened
    // with the same value.
    EXPECT_EQ(engine::ParamAt<Type>(*closed, 0), Type::COIN);
    EXPECT_EQ(engine::ParamAt<int>(*closed, 1), 50);
    ASSERT_TRUE(Korvane::Scene::IsPopupOpen(RECEIVE));
    EXPECT_EQ(TextOf("Amount"), "x50");
    EXPECT_EQ(SpriteOf("Image"), "Icons/CoinPile");
    test.Advance(2s);
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen());
    // The receive popup has gone without a press and the balance hasn't moved again: it shows the
    // reward, and the claim has already granted it.
    EXPECT_EQ(CoinManager::Amount(), coins + 50);
}

TEST_F(LoginReward, AShowingLeftUnclaimedCountsOnFromItsOpening) {
    StoreFirstDay(DaysAgo(2));
    DataContainer::Root()->gameData.record().SetDailyRewardReceived(1, true);
    Open();
    EXPECT_EQ(Handler().todayIndex, 2);
    // Index 0 passed without a claim and is missed, index 1 was marked received above, and today
    // and the days after it carry no mark.
    EXPECT_EQ(Marks(), "Daily/Missed Daily/Claimed - - - - -");
    EXPECT_EQ(Stored().GetString(KEY), DaysAgo(0));
    ASSERT_TRUE(driver.Press("Claim"));
    test.Advance(3s);
    // A fresh count from the key would now give 0, since opening moved it to today. The claim
    // lands on index 2 all the same, so it goes by the todayIndex taken at opening.
    EXPECT_FALSE(Received(0));
    EXPECT_TRUE(Received(2));
}

TEST_F(LoginReward, DoubleNeedsAVideoWatchedToTheEnd) {
    StoreFirstDay(DaysAgo(4));
    const int coins = CoinManager::Amount();
    Open();
    ASSERT_TRUE(driver.Press("Double"));
    test.Advance(1s);
    // Closed after one second, before the video has run out, so nothing is granted, the day stays
    // unreceived and the popup stays open for another try.
    Ads().CloseFullScreen();
    test.Advance(6s);
    EXPECT_TRUE(Korvane::Scene::IsPopupOpen(POPUP));
    EXPECT_EQ(CoinManager::Amount(), coins);
    EXPECT_FALSE(Received(4));

    ASSERT_TRUE(driver.Press("Double"));
    test.Advance(6s);
    // The doubled amount, so this day is worth 200 at face value; the close result below carries
    // the 400 as well.
    EXPECT_EQ(CoinManager::Amount(), coins + 400);
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(engine::ParamAt<int>(*closed, 1), 400);
    EXPECT_TRUE(Received(4));
}

TEST_F(LoginReward, TheSeventhDayGivesAThemeInItsWideSlotAndCoinsOnceEveryThemeIsEarned) {
    StoreFirstDay(DaysAgo(6));
    Open();
    // The frame grows with the slot: 355 is two ordinary widths of 176 plus 3.
    EXPECT_EQ(Handler().imgTodayRewardBorder.Get()->SizeDelta(), glm::vec2(355, 177));
    EXPECT_EQ(Handler().imgTodayRewardBorder.Get()->AnchoredPosition(), Handler().framePlaces[6]);
    EXPECT_EQ(SpriteOf("TodayReward"), "Daily/ThemeCard");
    ASSERT_TRUE(driver.Press("Claim"));
    test.Advance(1s);
    EXPECT_EQ(Profile().ListCountDailyDone.size(), 1u);  // waiting in the shop for its download
    EXPECT_EQ(engine::ParamAt<Type>(*closed, 0), Type::THEME);
    // Lets both popups go before the second showing.
    test.Advance(3s);

    Profile().ListCountDaily = {0, 1};  // both themes taken
    // Cleared so that the emptiness check at the end shows that the second claim added no theme.
    Profile().ListCountDailyDone.clear();
    const int coins = CoinManager::Amount();
    // Set again because the first showing moved the key to today, which would count as index 0 and
    // not 6.
    StoreFirstDay(DaysAgo(6));
    Open();
    ASSERT_TRUE(driver.Press("Claim"));
    test.Advance(1s);
    EXPECT_EQ(CoinManager::Amount(), coins + DailyRewardPopupHandler::THEME_FALLBACK_COINS);
    EXPECT_EQ(engine::ParamAt<Type>(*closed, 0), Type::COIN);
    EXPECT_TRUE(Profile().ListCountDailyDone.empty());
}

TEST_F(LoginReward, TheAdRemovalIsKeptAtOnce) {
    StoreFirstDay(DaysAgo(3));
    Open();
    ASSERT_TRUE(driver.Press("Claim"));
    test.Advance(3s);
    EXPECT_TRUE(Profile().isRemoveAds);
    // After the restart the flag can come from storage alone, which shows that the claim saved it.
    Restart();
    EXPECT_TRUE(Profile().isRemoveAds);
}

TEST_F(LoginReward, ABoosterSlotGivesThatManyThroughTheWallet) {
    // The shipped calendar gives no booster; a slot with other data does.
    Stored().DeleteKey(KEY);
    Open();
    // Changed after the popup has opened and before the press, which works because the claim reads
    // the slot's type and amount when it is made. With no stored first day, today's slot is
    // days[0].
    DailyRewardItem& slot = *Handler().days[0].Get();
    slot.type = Type::TIMER;
    slot.amount = 3;
    const int timers = Korvane::Wallet::GetItemCount("timer");
    ASSERT_TRUE(driver.Press("Claim"));
    test.Advance(1s);
    EXPECT_EQ(Korvane::Wallet::GetItemCount("timer"), timers + 3);
    EXPECT_EQ(SpriteOf("Image"), "Daily/Btn timer");
    EXPECT_EQ(TextOf("Amount"), "x3");
}

TEST_F(LoginReward, TheOlderDayCounterCountsWholeDaysSinceTheLastClaim) {
    using Korvane::DailyReward;
    EXPECT_TRUE(DailyReward::IsRewardDay());
    EXPECT_EQ(DailyReward::GetRewardDay(), 1);
    DailyReward::MarkTodayReward();
    EXPECT_TRUE(DailyReward::HasRecivedReward(1));
    EXPECT_FALSE(DailyReward::IsRewardDay());
    // One whole day and an hour, enough for the next reward day.
    test.Clock().ShiftCalendar(hours(25));
    EXPECT_TRUE(DailyReward::IsRewardDay());
    EXPECT_EQ(DailyReward::GetRewardDay(), 2);
    // Adds 192 hours to the 25, so the last claim now lies 9 days and 1 hour back.
    test.Clock().ShiftCalendar(hours(24 * 8));
    EXPECT_EQ(DailyReward::GetRewardDay(), -1);  // past the seventh day: the days start again, unused
    EXPECT_FALSE(DailyReward::HasRecivedReward(1));
}

}  // namespace
