// The quest banner and the achievement list through real frames and presses.
#include "meta/testing/ExtrasFixture.h"

#include "meta/quests/AchievementItem.h"

#include "core/pool/AppPool.h"
#include "data/storage/DataHelper.h"
#include "engine/canvas/ListView.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/RectTransform.h"

using namespace std::chrono_literals;
using Korvane::Quest::MahjongQuest;
using Korvane::Quest::QuestManager;
using Korvane::Quest::QuestSignals;
using Korvane::Quest::STATE;

namespace {

class QuestScreens : public meta_testing::ExtrasFixture {
protected:
    // Builds a quest and registers it with the manager at once, the state a clear needs to find it
    // in. Index and stage share one number, so the quest of stage 0 is the one later looked up as
    // ACHIEVED_0 and as the 0 in receivedQuestReward.
    std::shared_ptr<MahjongQuest> StageQuest(int stage, const std::string& title) {
        auto quest = std::make_shared<MahjongQuest>();
        quest->package = 0;
        quest->stage = stage;
        quest->Index = stage;
        quest->Title = title;
        quest->RewardCount = 25;
        QuestManager::Instance()->_Register(quest);
        return quest;
    }
    // The count is written before the signal goes out, so a listener that reads the model in
    // answer already finds the level cleared.
    void Clear(int stage) {
        Model().packages[0].levels[static_cast<size_t>(stage)].record().clearCount = 1;
        QuestSignals::Get().clearedLevel(0, stage);
    }
    // Reads the pool's items in use, so a banner counts from being taken until it is given back,
    // whether or not it is still moving.
    std::vector<engine::Object*> Banners() { return AppPool::GetUsingItems(QuestBanner::POOL_NAME); }
    static float Y(engine::Object* banner) { return banner->Get<engine::RectTransform>()->AnchoredPosition().y; }
    // Fills the controller's data while the popup is still closed; the tests call this before Open
    // so that the rows are built from it. A failed ASSERT here leaves this helper but not the
    // calling test.
    void List(std::vector<std::shared_ptr<MahjongQuest>> quests) {
        auto* popup = HandlerOf<AchievementPopupHandler>(AchievementPopupHandler::NAME);
        ASSERT_NE(popup, nullptr);
        popup->scrollController->listData = std::move(quests);
    }
};

TEST_F(QuestScreens, AnAchievedQuestSlidesInItsBannerAndIsClaimedOnceFromTheList) {
    // The line break tells the two views apart: the banner shows it as a space, the list row keeps
    // it.
    auto quest = StageQuest(0, "First\nSteps");
    Clear(0);
    ASSERT_EQ(quest->State(), STATE::ACHIEVED);
    test.Advance(0.5s);
    ASSERT_EQ(Banners().size(), 1u);
    EXPECT_FLOAT_EQ(Y(Banners()[0]), 0);
    EXPECT_EQ(TextOf("questTitle"), "First Steps");
    test.Advance(3.5s);
    EXPECT_TRUE(Banners().empty());  // slid out and given back

    List({quest});
    Open(AchievementPopupHandler::NAME);
    EXPECT_EQ(Find("Empty"), nullptr);
    engine::Object* row = Find("AchievementItem");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Get<AchievementItem>()->txtTitle->Text(), "First\nSteps");
    EXPECT_EQ(TextOf("Progress"), "(1/1)");
    EXPECT_EQ(TextOf("RewardAmount"), "x25");
    ASSERT_NE(Find("Claim"), nullptr);
    // Taken just before the press, so the 25 of the reward is measured as a difference and the
    // starting balance doesn't matter.
    const int coins = Count("coin");
    ASSERT_TRUE(driver.Press("Claim"));
    test.Advance(0.5s);
    EXPECT_EQ(Count("coin"), coins + 25);
    EXPECT_EQ(DataHelper::GetInt("ACHIEVED_0"), 1);
    // The claim is kept in two places, the ACHIEVED_0 setting and this list of quest indices, and
    // both must change with one press.
    EXPECT_EQ(Model().gameData.record().receivedQuestReward, (std::vector<int>{0}));
    EXPECT_NE(Find("Claimed"), nullptr);
    EXPECT_EQ(Find("Claim"), nullptr);
    EXPECT_EQ(quest->State(), STATE::ACHIEVED);  // the claim keeps its own mark

    // A second claim, even called straight, grants nothing; after a restart the row shows it claimed.
    row->Get<AchievementItem>()->OnClickClaim();
    EXPECT_EQ(Count("coin"), coins + 25);
    RestartAll();
    // A fresh object with the same stage and index, never cleared or claimed in this run, so the
    // claimed look below can come from stored data alone.
    auto again = StageQuest(0, "First\nSteps");
    List({again});
    Open(AchievementPopupHandler::NAME);
    EXPECT_NE(Find("Claimed"), nullptr);
    EXPECT_EQ(Find("Claim"), nullptr);
}

TEST_F(QuestScreens, ATrackingQuestShowsItsClaimLockedAndTwoBannersOverlapAtOneDepth) {
    auto first = StageQuest(0, "One");
    auto second = StageQuest(1, "Two");
    // Neither stage has been cleared yet, so both rows are still tracking.
    List({first, second});
    Open(AchievementPopupHandler::NAME);
    ASSERT_NE(Find("NotYet"), nullptr);
    engine::Object* claim = Find("Claim");
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->Get<engine::RectTransform>()->IsPointerTarget());  // dimmed: it takes no tap
    EXPECT_EQ(DataHelper::GetInt("ACHIEVED_0"), 0);
    ASSERT_TRUE(driver.Press("Close"));
    test.Advance(1s);

    const int coins = Count("coin");
    Clear(0);
    Clear(1);
    // Both clears came in the same instant, yet the banners take turns. At 3.1 seconds they
    // briefly share the screen, which is the moment when their depths can be compared.
    test.Advance(3.1s);  // the first slides out as the second slides in
    auto shown = Banners();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[0]->LocalPosition().z, shown[1]->LocalPosition().z);
    // Now 6.6 seconds after the clears, long enough for the second banner to have left as well.
    test.Advance(3.5s);
    EXPECT_TRUE(Banners().empty());
    EXPECT_EQ(Count("coin"), coins);  // a banner grants nothing
}

TEST_F(QuestScreens, TheEmptyListSaysSoAndCloses) {
    // No list data was set, so the popup opens on its own empty state: a message, a count of zero
    // and no row.
    Open(AchievementPopupHandler::NAME);
    EXPECT_NE(Find("Empty"), nullptr);
    EXPECT_EQ(TextOf("EmptyTitle"), "No achievements yet");
    auto* popup = HandlerOf<AchievementPopupHandler>(AchievementPopupHandler::NAME);
    EXPECT_EQ(popup->scrollController->listView->Count(), 0);
    EXPECT_EQ(Find("AchievementItem"), nullptr);
    Korvane::Scene::Escape();
    test.Advance(1s);
    EXPECT_FALSE(IsOpen(AchievementPopupHandler::NAME));
}

}  // namespace
