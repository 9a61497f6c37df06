// Quests: from tracking to achieved to claimed, with what is stored at each step; states that never
// fall; banners one after another; the star quest's own completion mark; a restored progress.
#include "data/DataFixture.h"
#include "data/model/DataContainer.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "progress/quests/Quest.h"

namespace {

using namespace Korvane::Quest;

// Each test starts with an open wallet, a fresh quest manager and an empty banner log. The log
// lives in the fixture and not in the game world, so it keeps its entries when a test restarts the
// game.
class Quests : public data_test::DataTest {
protected:
    Quests() {
        OpenWallet();
        Rebuild();
        // The hook is reached through a static accessor, so each test's constructor puts in its
        // own callback, bound to the fixture of that test.
        QuestManager::OnAchievedQuest() = [this](std::shared_ptr<Quest> quest) { return CoBanner(this, quest); };
    }
    // The manager of a fresh main scene.
    void Rebuild() { manager = &test.World().CreateObject("QuestManager").Add<QuestManager>(); }

    // A coroutine that logs one line before its one-second wait and one after, so the log shows
    // whether two banners overlapped. The fixture and the quest are passed as parameters because
    // those are kept in the coroutine's frame. The shared pointer by value keeps the quest alive
    // across the wait.
    static engine::Routine CoBanner(Quests* self, std::shared_ptr<Quest> quest) {
        self->banners.push_back(quest->ID() + " in");
        co_await engine::Seconds(1);
        self->banners.push_back(quest->ID() + " out");
    }

    // Package and stage count from 0 while the quest's ID counts stages from 1: Stage(0, 1) is
    // "Stage_grove2". Group and index form the number a claim is stored under, group * 100 +
    // index, so 1 and 4 give 104.
    std::shared_ptr<MahjongQuest> Stage(int package, int stage, int group = 0, int index = 0) {
        auto quest = std::make_shared<MahjongQuest>();
        quest->package = package;
        quest->stage = stage;
        quest->GroupIndex = group;
        quest->Index = index;
        return quest;
    }
    // The record is raised before the signal goes out, so a listener that reads the clear count
    // already finds this clear in it.
    void Clear(int package, int level) {
        DataContainer::Root()
            ->packages[static_cast<size_t>(package)]
            .levels[static_cast<size_t>(level)]
            .record()
            .clearCount++;
        QuestSignals::Get().clearedLevel(package, level);
    }

    QuestManager* manager = nullptr;
    std::vector<std::string> banners;
};

TEST_F(Quests, AStageQuestGoesFromTrackingToClaimedAndStaysSo) {
    auto quest = Stage(0, 1, 1, 4);
    EXPECT_EQ(quest->ID(), "Stage_grove2");
    EXPECT_EQ(quest->Description(), "Cleared stage 2 in Grove.");
    QuestManager::Register(quest);  // the game's own registration does nothing
    EXPECT_TRUE(QuestManager::Quests().empty());
    manager->_Register(quest);
    EXPECT_EQ(quest->State(), STATE::TRACKING);
    EXPECT_FALSE(QuestManager::IsClaimable(*quest));

    Clear(0, 0);  // another level
    EXPECT_EQ(quest->State(), STATE::TRACKING);
    Clear(0, 1);
    // No frame passes between the signal and this check: the quest changes state and stores it
    // inside the signal call.
    EXPECT_EQ(quest->State(), STATE::ACHIEVED);
    EXPECT_EQ(DataHelper::GetInt("QUEST_Stage_grove2"), 1);
    EXPECT_EQ(quest->GetProgress(), "1/1");
    EXPECT_EQ(QuestManager::AchievedCount(), 1);
    // Two seconds outlast the banner's one-second wait, so both of its lines are in the log.
    test.Advance(std::chrono::seconds(2));
    EXPECT_EQ(banners, (std::vector<std::string>{"Stage_grove2 in", "Stage_grove2 out"}));

    ASSERT_TRUE(QuestManager::IsClaimable(*quest));
    // The balance before the claim is the base for both coin checks, here and after the restart. A
    // second payment would show as 10 more instead of 5.
    const int coins = Korvane::Wallet::GetItemCount("coin");
    EXPECT_TRUE(QuestManager::Claim(*quest));
    EXPECT_FALSE(QuestManager::Claim(*quest));
    EXPECT_EQ(Korvane::Wallet::GetItemCount("coin"), coins + 5);
    // Group 1 and index 4 give 104. The claim leaves that number in two places, as a key of its
    // own and in the saved list of received rewards.
    EXPECT_EQ(DataHelper::GetInt("ACHIEVED_104"), 1);
    EXPECT_EQ(DataContainer::Root()->gameData.record().receivedQuestReward, (std::vector<int>{104}));
    EXPECT_EQ(quest->State(), STATE::ACHIEVED);  // a claim keeps its own mark

    // After a restart the quest is registered achieved and claimed: it tracks nothing and grants nothing.
    Restart();
    OpenWallet();
    Rebuild();
    // A new object with the same fields has the same ID and key, so it picks up the state that the
    // first one stored before the restart.
    auto again = Stage(0, 1, 1, 4);
    manager->_Register(again);
    Clear(0, 1);
    test.Advance(std::chrono::seconds(2));
    // The two entries are those from before the restart; a banner played again would add to them.
    EXPECT_EQ(banners.size(), 2u);
    EXPECT_TRUE(QuestManager::IsClaimed(*again));
    EXPECT_FALSE(QuestManager::Claim(*again));
    EXPECT_EQ(Korvane::Wallet::GetItemCount("coin"), coins + 5);
}

TEST_F(Quests, AStoredStateNeverFalls) {
    auto quest = Stage(0, 0);
    manager->_Register(quest);
    std::vector<STATE> heard;
    auto listen = quest->OnChangeState.Connect([&](Quest&, STATE state) { heard.push_back(state); });
    // The state may skip a step: this goes from TRACKING straight to REWARDED, and listeners hear
    // REWARDED alone, without an ACHIEVED before it.
    quest->SetState(STATE::REWARDED);
    // This call and the next ask for lower states. Both are ignored without a notification, which
    // is why a single entry is heard.
    quest->SetState(STATE::ACHIEVED);
    quest->SetState(STATE::TRACKING);
    EXPECT_EQ(heard, (std::vector<STATE>{STATE::REWARDED}));
    EXPECT_EQ(quest->State(), STATE::REWARDED);
    EXPECT_EQ(QuestManager::RewardedCount(), 1);
    // Rewarded grants the quest's own reward.
    EXPECT_EQ(Korvane::Wallet::GetItemCount("coin"), 5);
    // A stored value out of range reads as the nearest state.
    DataHelper::SetInt(quest->Key(), 9);
    EXPECT_EQ(quest->State(), STATE::REWARDED);
}

TEST_F(Quests, BannersOfQuestsAchievedTogetherPlayOneAfterAnother) {
    manager->_Register(Stage(0, 0));
    manager->_Register(Stage(1, 0));
    DataContainer::Root()->packages[0].levels[0].record().clearCount = 1;
    DataContainer::Root()->packages[1].levels[0].record().clearCount = 1;
    // The two signals follow each other with no frame between, so the second quest is achieved
    // while the first one's banner is still up.
    QuestSignals::Get().clearedLevel(0, 0);
    QuestSignals::Get().clearedLevel(1, 0);
    EXPECT_TRUE(manager->IsDisplayingBanner());
    test.Advance(std::chrono::milliseconds(500));
    // After half a second the first banner is in the middle of its wait, and the second has not
    // begun.
    EXPECT_EQ(banners, (std::vector<std::string>{"Stage_grove1 in"}));
    // With the half second before, 2.5 seconds have passed, enough for two banners of one second
    // each in a row.
    test.Advance(std::chrono::seconds(2));
    EXPECT_EQ(banners,
              (std::vector<std::string>{"Stage_grove1 in", "Stage_grove1 out", "Stage_pond1 in", "Stage_pond1 out"}));
    EXPECT_FALSE(manager->IsDisplayingBanner());
}

TEST_F(Quests, TheStarQuestIsAchievedOnceByItsTarget) {
    auto stars = std::make_shared<CollectStarsQuest>();
    manager->_Register(stars);
    int events = 0;
    auto listen = stars->OnChangeState.Connect([&](Quest&, STATE) { ++events; });
    // One star short of the target of 100, so the quest keeps tracking.
    QuestSignals::Get().totalStarCountChanged(99);
    EXPECT_EQ(stars->State(), STATE::TRACKING);
    // Progress text is counted from the level records and not from the last signal: it reads 3
    // although the signal just reported 99.
    DataContainer::Root()->packages[0].levels[0].record().earnedStar = 3;
    EXPECT_EQ(stars->GetProgress(), "3/100");
    QuestSignals::Get().totalStarCountChanged(100);
    EXPECT_EQ(stars->State(), STATE::ACHIEVED);
    EXPECT_EQ(DataHelper::GetInt("C_Collect_stars_100"), 1);
    EXPECT_TRUE(stars->IsAchieved());
    // A later, higher total called straight on the quest must not raise a second change event.
    stars->OnTotalStars(150);
    EXPECT_EQ(events, 1);
}

TEST_F(Quests, AnAchievedQuestRegistersWithoutTrackingAndARestoreAchievesByIndex) {
    auto done = Stage(0, 0, 0, 1);
    // The state is stored before the quest is registered, because registration is where a quest
    // that is already achieved is kept from tracking.
    DataHelper::SetInt(done->Key(), static_cast<int>(STATE::ACHIEVED));
    manager->_Register(done);
    manager->_Register(done);  // once only
    EXPECT_EQ(QuestManager::Quests().size(), 1u);
    Clear(0, 0);
    test.Advance(std::chrono::seconds(2));
    EXPECT_TRUE(banners.empty());

    auto later = Stage(1, 2, 2, 3);
    manager->_Register(later);
    // 203 is group 2, index 3, the quest registered above. 999 and -5 match no registered quest
    // and are passed over.
    manager->RestoreAchieved({203, 999, -5});
    EXPECT_EQ(later->State(), STATE::ACHIEVED);
    EXPECT_EQ(QuestManager::GetQuestWithID("Stage_pond3"), later);
    EXPECT_EQ(QuestManager::GetQuestWithID("none"), nullptr);
}

}  // namespace
