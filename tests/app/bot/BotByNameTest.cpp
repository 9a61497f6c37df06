// The pieces that no screen of the game opens, opened by name in the assembled game over a level, as a
// caller would, and worked by presses and the back key: what they grant is counted, what they answer is
// heard, and nothing on the way logs an error.
#include "app/bot/Bot.h"

#include "core/screens/Scene.h"
#include "data/profile/DataGameModel.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Any.h"
#include "engine/core/Log.h"
#include "services/messages/ControlCenter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Korvane::Scene;
using testing_support::Bot;
using testing_support::TestWorld;

namespace {

int CoinsAndBoosters() {
    int sum = CoinManager::Amount();
    for (const char* item : {"hint", "shuffle", "bomb", "timer"}) sum += Korvane::Wallet::GetItemCount(item);
    return sum;
}

}  // namespace

TEST(BotByName, PiecesNoScreenOpensWorkWhenACallerOpensThem) {
    std::vector<std::string> errors;
    engine::Log::SetWatcher([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    TestWorld test;
    Bot bot(test);
    std::optional<engine::Any> answer;
    const auto open = [&](const char* popup, const engine::Any& param = {}) {
        answer.reset();
        return Scene::ShowPopup(popup, param, [&answer](const engine::Any& result) { answer = result; }) &&
               bot.WaitForPopup(popup, 4);
    };
    const auto closed = [&](const char* popup, double seconds = 4) {
        return bot.WaitUntil([popup] { return !Scene::IsPopupOpen(popup) && !Scene::IsPopupClosing(); }, seconds);
    };
    const auto said = [&answer]() -> std::string {
        const auto text = answer ? engine::AnyAs<std::string>(*answer) : std::nullopt;
        return text.value_or("(none)");
    };
    const auto agreed = [&answer]() -> std::optional<bool> {
        return answer ? engine::AnyAs<bool>(*answer) : std::nullopt;
    };

    bot.Boot();
    ASSERT_TRUE(bot.WaitForPopup("TutorialPopup", 20));
    ASSERT_TRUE(bot.Press("LetsPlay"));
    ASSERT_TRUE(bot.WaitForBoard());

    // The wheel's free spin of a first day pays its slot once the prize card has gone, and leaves the
    // spin by video; the wheel then closes by its button.
    const int held = CoinsAndBoosters();
    ASSERT_TRUE(open("DailySpinPopup"));
    ASSERT_TRUE(bot.Press("Spin"));
    ASSERT_TRUE(bot.WaitForPopup("DailyRewardReceivePopup", 8));
    ASSERT_TRUE(closed("DailyRewardReceivePopup", 8));
    EXPECT_GT(CoinsAndBoosters(), held);
    EXPECT_FALSE(DataGameSave::data()->freeSpin);
    ASSERT_TRUE(bot.Press("Close"));
    ASSERT_TRUE(closed("DailySpinPopup"));

    // A pushed coin gift grants its shop item as it opens; its zero amount adds nothing more.
    Korvane::ControlCenter::Msg gift;
    gift.idx = "gift-1";
    gift.item = "coins_625";
    gift.amount = "0";
    const int coins = CoinManager::Amount();
    ASSERT_TRUE(open("PushAlarmPopup", gift));
    EXPECT_EQ(CoinManager::Amount(), coins + 625);
    ASSERT_TRUE(bot.Press("Collect"));
    ASSERT_TRUE(closed("PushAlarmPopup"));
    EXPECT_EQ(CoinManager::Amount(), coins + 625);

    // The offers answer their caller: buy is yes, the back key no.
    ASSERT_TRUE(open("StarterPackPopup"));
    ASSERT_TRUE(bot.Press("Buy"));
    ASSERT_TRUE(closed("StarterPackPopup"));
    EXPECT_EQ(agreed(), true);
    ASSERT_TRUE(open("WeekendSalePopup"));
    bot.GetDriver().Back();
    ASSERT_TRUE(closed("WeekendSalePopup"));
    EXPECT_EQ(agreed(), false);

    // The level card and the collection help.
    ASSERT_TRUE(open("ReadyPopup", engine::Params{0, 0}));
    ASSERT_TRUE(bot.Press("Play"));
    ASSERT_TRUE(closed("ReadyPopup"));
    EXPECT_EQ(said(), "Play");
    ASSERT_TRUE(open("CollectionHelpPopup"));
    ASSERT_TRUE(bot.Press("OK"));
    ASSERT_TRUE(closed("CollectionHelpPopup"));

    // The save and load screens of a connected account: a load that is put off restores nothing.
    ASSERT_TRUE(open("DataSyncSaveLoadPopup"));
    ASSERT_TRUE(bot.Press("Load"));
    ASSERT_TRUE(bot.WaitForPopup("DataSyncPopup", 4));
    ASSERT_TRUE(closed("DataSyncSaveLoadPopup"));
    ASSERT_TRUE(bot.Press("Load"));
    ASSERT_TRUE(bot.WaitForPopup("ConfirmPopup", 4));
    ASSERT_TRUE(bot.Press("ConfirmLater"));
    ASSERT_TRUE(closed("ConfirmPopup"));
    ASSERT_TRUE(closed("DataSyncPopup"));
    EXPECT_FALSE(Scene::IsPopupOpen());
    EXPECT_TRUE(bot.BoardTakesTaps());

    engine::Log::SetWatcher(nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}
