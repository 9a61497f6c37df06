/*
 * Checks the shared UI helpers for dates, sales, purchases, button states, text formats, colours,
 * sessions and downloads in a world whose calendar the tests can move. The helpers reach the
 * wallet, the shop, the session date and the web through replaceable functions in UiServices. The
 * tests put in lambdas that read or record local variables, call the helper, and compare what was
 * recorded. The clock has to be set before the call that depends on it.
 */
#include "ui/UiServices.h"
#include "ui/common/CommonFunc.h"

#include "engine/core/Object.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

class CommonFuncTest : public ::testing::Test {
protected:
    // Moves the calendar to a local moment.
    void SetLocal(int y, unsigned m, unsigned d, int hour, int minute = 0, int second = 0) {
        const auto target = MahjongCalendar::LocalMidnight(Date(year(y), month(m), day(d))) + hours(hour) +
                            minutes(minute) + seconds(second);
        // The shift is the distance from the current moment, so the calendar can go backwards too:
        // from 00:01 on 1 February to noon the day before is -12 h 1 min.
        test.Clock().ShiftCalendar(duration_cast<seconds>(target - test.Clock().Now()));
    }
    testing_support::TestWorld test;
};

const Date JAN_31{year(2027), month(1), day(31)};
const Date FEB_1{year(2027), month(2), day(1)};

}  // namespace

TEST_F(CommonFuncTest, TodayMovesOnAfterMidnightAndNeverBack) {
    SetLocal(2027, 1, 31, 23, 59);
    EXPECT_EQ(CommonFunc::Today(), JAN_31);
    SetLocal(2027, 2, 1, 0, 1);
    EXPECT_EQ(CommonFunc::Today(), FEB_1);
    // The clock goes back half a day, but the later date already given out stands.
    SetLocal(2027, 1, 31, 12);
    EXPECT_EQ(CommonFunc::Today(), FEB_1);
}

TEST_F(CommonFuncTest, TheWeekendSaleRunsFromFridayFivePmToMondayMidnight) {
    // 2027-01-01 is a Friday.
    SetLocal(2027, 1, 1, 16, 59);
    EXPECT_FALSE(CommonFunc::IsWeekendSaleOn());
    EXPECT_TRUE(CommonFunc::IsPossibleToStartWeekendSale());
    SetLocal(2027, 1, 1, 17, 0);
    EXPECT_TRUE(CommonFunc::IsWeekendSaleOn());
    SetLocal(2027, 1, 2, 12, 0);
    // From Saturday noon to Monday 00:00 is 12 + 24 hours; the hours run past 24 instead of
    // turning into days.
    EXPECT_EQ(CommonFunc::GetWeekendSaleRemainTime(), "36:00:00");
    // The end is exclusive: at midnight itself the sale is already off.
    SetLocal(2027, 1, 4, 0, 0);
    EXPECT_FALSE(CommonFunc::IsWeekendSaleOn());
}

TEST_F(CommonFuncTest, TheStarterPackCountsDownFromItsFirstShowingUntilBought) {
    int held = 0;
    UiServices::Get().walletCount = [&held](const std::string& item) { return item == "starterpack" ? held : 0; };
    EXPECT_EQ(CommonFunc::GetStarterPackRemainTime(), "00:00:00");
    EXPECT_FALSE(CommonFunc::HasStarterPackExposed());
    EXPECT_FALSE(CommonFunc::IsStarterPackAvailable());
    CommonFunc::SetStarterPackExpireTime();
    EXPECT_TRUE(CommonFunc::HasStarterPackExposed());
    EXPECT_TRUE(CommonFunc::IsStarterPackAvailable());
    // The countdown covers 72 hours, so 21 hours later 51 are left.
    test.Clock().ShiftCalendar(hours(21));
    EXPECT_EQ(CommonFunc::GetStarterPackRemainTime(), "51:00:00");
    held = 1;
    EXPECT_FALSE(CommonFunc::IsStarterPackAvailable());
    held = 0;
    // With the wallet empty again, the unreadable expiry text is the one thing left that can make
    // the pack unavailable.
    test.World().Service<engine::Settings>().SetString(CommonFunc::STARTER_EXPIRE_KEY, "soon");
    EXPECT_FALSE(CommonFunc::IsStarterPackAvailable());
}

TEST_F(CommonFuncTest, APurchaseGrantsEveryPackageAndSavesAfterEach) {
    std::vector<std::string> journal;
    UiServices& services = UiServices::Get();
    services.shopItemRewards = [](const std::string& id) -> std::optional<std::vector<ShopReward>> {
        if (id != "bundle") return std::nullopt;
        return std::vector<ShopReward>{{"coin", 500}, {"hint", 3}};
    };
    services.walletGain = [&](const std::string& item, int count, const std::string& tag) {
        journal.push_back(item + " " + std::to_string(count) + " " + tag);
    };
    services.walletSave = [&] { journal.push_back("save"); };
    int answers = 0;
    // Adds 1 for a success and 0 for a failure, so the total of 1 below means exactly one
    // successful answer.
    CommonFunc::PurchaseItem("bundle", [&](bool ok) { answers += ok; });
    // The save follows each gain directly; one save at the end for both packages would fail here.
    EXPECT_EQ(journal, (std::vector<std::string>{"coin 500 iap", "save", "hint 3 iap", "save"}));
    EXPECT_EQ(answers, 1);
    // This callback counts a call with either result, so the unchanged total shows that an unknown
    // item gives no answer at all.
    CommonFunc::PurchaseItem("nothing", [&](bool) { ++answers; });
    EXPECT_EQ(answers, 1);
}

TEST_F(CommonFuncTest, ADisabledButtonStaysVisibleWithItsChildrenDimmedAndUntappable) {
    engine::Object& button = test.World().CreateObject("Button");
    button.Add<engine::BoxCollider>();
    engine::Object& label = test.World().CreateObject("Label", &button);
    auto& sprite = label.Add<engine::SpriteRenderer>();
    auto& collider = label.Add<engine::BoxCollider>();
    // Starting inactive shows that ActivateBtn switches the object on even when it disables the
    // button.
    button.SetActive(false);
    CommonFunc::ActivateBtn(&button, false);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_FALSE(button.Get<engine::BoxCollider>()->Enabled());
    EXPECT_FALSE(collider.Enabled());
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.8f);
    CommonFunc::ActivateBtn(&button, true);
    EXPECT_TRUE(collider.Enabled());
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 1);
    CommonFunc::ActivateBtn(nullptr, true);
}

TEST_F(CommonFuncTest, TextsOfTimesColoursAndDates) {
    EXPECT_EQ(CommonFunc::FloatToTimeFormat(125.7f), "02:05");
    // Parts are written without padding: 127 is 7F, 39 is 27, 6 is a lone 6. With the flag false
    // the alpha of 10 is ignored and FF written. With it true, the next line joins FF, 0, 10 and
    // A.
    EXPECT_EQ(CommonFunc::ColorToHex(127, 39, 6, 10, false), "7F276FF");
    EXPECT_EQ(CommonFunc::ColorToHex(255, 0, 16, 10, true), "FF010A");
    // Three or four digits are doubled, so the 8 in f008 becomes 88, or 136. Names work as well;
    // unknown words and a wrong number of digits give transparent black.
    const std::pair<std::string, engine::Color> colours[] = {
        {"fff", {1, 1, 1, 1}},
        {"7F2706", engine::Rgba8(127, 39, 6)},
        {"ff000080", {1, 0, 0, 128 / 255.f}},
        {"f008", {1, 0, 0, 136 / 255.f}},
        {"red", {1, 0, 0, 1}},
        {"nope", {0, 0, 0, 0}},
        {"12345", {0, 0, 0, 0}},
    };
    for (const auto& [text, colour] : colours) {
        const engine::Color parsed = MonoHelperUi::ColorFromHexan(text);
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(parsed[c], colour[c], 1e-3) << text;
    }
    EXPECT_TRUE(MonoHelperUi::IsFirstLaunch("Hints"));
    MonoHelperUi::SetIsFirstLaunchDone("Hints");
    EXPECT_FALSE(MonoHelperUi::IsFirstLaunch("Hints"));
    const std::vector<uint32_t> source(9, 0xFFFFFFFFu);
    const auto masked = MonoHelperUi::TextureCircleMask(3, 3, 1, 1, 1, source);
    // Radius 1 around the middle of a 3 by 3 image keeps the centre and its four direct
    // neighbours; the corners lie about 1.41 away.
    EXPECT_EQ(std::count(masked.begin(), masked.end(), 0xFFFFFFFFu), 5);
}

TEST_F(CommonFuncTest, TheFirstSessionOfADayIsNoticedOnceAndAnUnreadableDateIsLeftAlone) {
    std::string stored;
    UiServices::Get().lastPlayedTime = [&stored] { return stored; };
    UiServices::Get().setLastPlayedTime = [&stored](const std::string& date) { stored = date; };
    SetLocal(2027, 3, 9, 10);
    EXPECT_TRUE(CommonFunc::IsTodayFirstSession());
    CommonFunc::UpdateSessionDate();
    EXPECT_EQ(stored, "2027/03/09");
    EXPECT_FALSE(CommonFunc::IsTodayFirstSession());
    SetLocal(2027, 3, 10, 8);
    EXPECT_TRUE(CommonFunc::IsTodayFirstSession());
    // Unreadable text counts as no first session, and the update must not overwrite it.
    stored = "not a date";
    EXPECT_FALSE(CommonFunc::IsTodayFirstSession());
    CommonFunc::UpdateSessionDate();
    EXPECT_EQ(stored, "not a date");

    const double now = duration<double>(test.Clock().Now().time_since_epoch()).count();
    // Times are in seconds, 86400 to a day. A reward is still ahead after 5 days; after 7 the
    // offer has expired.
    UiServices::Get().installedTime = [now] { return now - 5 * 86400; };
    EXPECT_TRUE(CommonFunc::HasNextReward());
    UiServices::Get().installedTime = [now] { return now - 7 * 86400; };
    EXPECT_FALSE(CommonFunc::HasNextReward());
    EXPECT_TRUE(CommonFunc::IsSevenDayRewardExpired());
}

TEST_F(CommonFuncTest, DownloadsAnswerWhenTheWebDoesAndAnEmptyFileIsAFailure) {
    // Keeps the answers unsent, so the test decides when and in what order the web replies.
    std::vector<std::pair<std::string, UiServices::WebAnswer>> pending;
    UiServices::Get().webGet = [&pending](const std::string& url, UiServices::WebAnswer answer) {
        pending.emplace_back(url, std::move(answer));
    };
    std::vector<std::string> heard;
    auto success = [&heard](const std::string& text) { heard.push_back("ok " + text); };
    auto failure = [&heard](const std::string& error) { heard.push_back("failed " + error); };
    auto& scheduler = test.World().Routines();
    scheduler.Start(MonoHelperUi::DownloadText("https://example.test/a.csv", success, failure));
    scheduler.Start(MonoHelperUi::DownloadText("https://example.test/b.csv", success, failure));
    scheduler.Start(MonoHelperUi::DownloadText("https://example.test/c.csv", success, failure));
    test.Frames(3);
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_TRUE(heard.empty());
    const std::string csv = "id,count";
    pending[0].second(true, std::vector<uint8_t>(csv.begin(), csv.end()), "");
    // Reported as a success but without bytes, which must reach the failure callback with the
    // address in its message.
    pending[1].second(true, {}, "");
    pending[2].second(false, {}, "404");
    test.Frames(2);
    EXPECT_EQ(heard,
              (std::vector<std::string>{
                  "ok id,count", "failed The downloaded file is empty: https://example.test/b.csv", "failed 404"}));
}
