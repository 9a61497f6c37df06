#include "PopupFixture.h"

#include "play/hud/MissionItem.h"
#include "play/popups/ReadyPopupHandler.h"

#include "core/helpers/Dates.h"
#include "core/pool/AppPool.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "progress/director/Director.h"
#include "ui/common/CommonFunc.h"

#include <fmt/format.h>

using namespace popup_test;

namespace {

class ReadyPopupTest : public PopupTest {
protected:
    ReadyPopupTest() {
        RegisterHudTemplates();
        MakeReadyPopup();
        for (const char* name : {ReadyPopupHandler::STARTER_PACK_POPUP, ReadyPopupHandler::RATE_POPUP,
                                 ReadyPopupHandler::FEEDBACK_POPUP}) {
            engine::Object& stand = test.World().CreateObject(name, popups);
            stand.Add<ui_testing::NotingPopup>();
            test.World().CreateObject("cam", &stand).Add<engine::Camera>();
        }
        Enter();
    }
    ReadyPopupHandler& Card() { return *Find(ReadyPopupHandler::NAME)->Get<ReadyPopupHandler>(); }
    // Pack and level count from zero, and the reference leads into the live model, so a write here
    // changes the player's record itself.
    Data::Level& LevelAt(int pack, int level) { return DataContainer::Root()->packages[pack].levels[level]; }
    bool StarShown(int index) { return Card().stars[static_cast<size_t>(index)]->ActiveInHierarchy(); }
    // The item list may hold empty handles and inactive widgets; both are skipped, so the count is
    // of goals on view.
    std::vector<MissionItem*> Goals() {
        std::vector<MissionItem*> goals;
        for (const auto& held : Card().missionItems.Items())
            if (MissionItem* item = held.Get(); item && item->GetObject().ActiveInHierarchy()) goals.push_back(item);
        return goals;
    }
};

}  // namespace

TEST_F(ReadyPopupTest, ShowsTheLevelItsEarnedStarsPiecesAndGoalsThenAnswersByItsButtons) {
    const Data::Package& pack = DataContainer::Root()->packages[2];
    LevelAt(2, 4).record().earnedStar = 2;
    Open(ReadyPopupHandler::NAME, engine::Params{2, 4});
    EXPECT_EQ(Card().titleText->Text(), "Level 5");
    EXPECT_EQ(Card().currentLv, &LevelAt(2, 4));
    EXPECT_FALSE(Card().fromClear);
    EXPECT_TRUE(StarShown(0));
    EXPECT_TRUE(StarShown(1));
    EXPECT_FALSE(StarShown(2));
    const std::vector<int>& pieces = pack.collections[4].collection;
    // The loop below indexes two pieces, so a shorter list has to stop the test here.
    ASSERT_EQ(pieces.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Card().collectionImages[static_cast<size_t>(i)]->SpriteName(),
                  ReadyPopupHandler::CollectionSprite(2, pieces[static_cast<size_t>(i)]));
    const auto goals = Goals();
    ASSERT_EQ(goals.size(), LevelAt(2, 4).missionTypes.size());
    ASSERT_EQ(goals.size(), 1u) << "every level has its clock goal only";
    EXPECT_EQ(goals[0]->GetObject().Get<engine::RectTransform>()->AnchoredPosition().x, 0) << "one goal is centred";
    EXPECT_EQ(goals[0]->Type(), board::Mission::MType::TIME);

    ASSERT_TRUE(driver.Press("Play"));
    driver.Advance(1s);
    EXPECT_EQ(ResultText(), "Play");
    EXPECT_FALSE(IsOpen(ReadyPopupHandler::NAME));
    EXPECT_TRUE(AppPool::GetUsingItems(MissionItem::POOL_NAME).empty()) << "the goal widgets went back";

    // Another level: the stars and goals follow it; the back key and the round close both cancel.
    LevelAt(0, 0).record().earnedStar = 0;
    Open(ReadyPopupHandler::NAME, engine::Params{0, 0, true});
    EXPECT_TRUE(Card().fromClear);
    EXPECT_FALSE(StarShown(0));
    EXPECT_EQ(Goals().size(), 1u);
    driver.Back();
    driver.Advance(1s);
    EXPECT_EQ(ResultText(), "Cancel");
    Open(ReadyPopupHandler::NAME, engine::Params{0, 0});
    ASSERT_TRUE(driver.Press("CloseReady"));
    driver.Advance(1s);
    EXPECT_EQ(ResultText(), "Cancel");
}

TEST_F(ReadyPopupTest, TheRatingTestAsksOnLevelThirteenAndEveryTwentiethAfterADayHasPassed) {
    struct Case {
        int totalIndex;
        bool asks;
    };
    // Asking starts at 13 and repeats in steps of 20: 13 + 20 = 33 and 33 + 20 = 53, while 23 is
    // just ten on.
    for (const Case& c : {Case{12, false}, Case{13, true}, Case{23, false}, Case{33, true}, Case{53, true}}) {
        SCOPED_TRACE(c.totalIndex);
        EXPECT_EQ(ReadyPopupHandler::IsRateLevel(c.totalIndex), c.asks);
    }
    Open(ReadyPopupHandler::NAME, engine::Params{0, 13});
    // In pack 0 the total index equals the level's own index, so {0, 13} is a rating level and the
    // refusals below come from the date or the flags.
    ASSERT_EQ(DataContainer::Root()->GetTotalIndex(LevelAt(0, 13)), 13);
    EXPECT_TRUE(Card().IsPossibleToShowRate());
    GameData().rateDate = Dates::FormatUtc(Dates::Now() - std::chrono::hours(23));
    EXPECT_FALSE(Card().IsPossibleToShowRate()) << "asked less than a day ago";
    GameData().rateDate = Dates::FormatUtc(Dates::Now() - std::chrono::hours(25));
    EXPECT_TRUE(Card().IsPossibleToShowRate());
    Director::State().isRatePopupOpened = true;
    EXPECT_FALSE(Card().IsPossibleToShowRate());
    // Cleared again, with the date still 25 hours old, so that isRated alone explains the last
    // refusal.
    Director::State().isRatePopupOpened = false;
    GameData().isRated = true;
    EXPECT_FALSE(Card().IsPossibleToShowRate());
}

TEST_F(ReadyPopupTest, TheStarterPackIsOfferedOnceAfterEighteenClearedLevels) {
    auto& levels = DataContainer::Root()->packages[0].levels;
    Open(ReadyPopupHandler::NAME, engine::Params{0, 0});
    // Indexes 0 to 16 make 17 cleared levels; index 17 below adds the eighteenth.
    for (int i = 0; i < 17; ++i) levels[static_cast<size_t>(i)].record().clearCount = 1;
    Card().ShowStarterPackPopup();
    driver.Advance(1s);
    EXPECT_FALSE(IsOpen(ReadyPopupHandler::STARTER_PACK_POPUP)) << "17 cleared levels are too few";
    levels[17].record().clearCount = 1;
    Card().ShowStarterPackPopup();
    driver.Advance(1s);
    EXPECT_TRUE(IsOpen(ReadyPopupHandler::STARTER_PACK_POPUP));
    EXPECT_TRUE(CommonFunc::HasStarterPackExposed());
    // Closed first, or the final check would find this same opening. The 18 clears still stand, so
    // the later refusal comes from the remembered offer.
    Korvane::Scene::ClosePopup(ReadyPopupHandler::STARTER_PACK_POPUP, false);
    driver.Advance(1s);
    Card().ShowStarterPackPopup();
    driver.Advance(1s);
    EXPECT_FALSE(IsOpen(ReadyPopupHandler::STARTER_PACK_POPUP)) << "once per install";
}

TEST_F(ReadyPopupTest, HavingFunLeadsToTheRatingOrTheFeedbackAndARatingIsRecordedOnce) {
    int rated = 0;
    auto heard = ReadyPopupHandler::onRated().Connect([&] { ++rated; });
    Open(ReadyPopupHandler::NAME, engine::Params{0, 0});
    // An empty answer leads nowhere; true leads to the rating popup and false to the feedback
    // popup.
    Card().OnCloseHavingFunPopup(engine::Any());
    driver.Advance(1s);
    EXPECT_FALSE(IsOpen(ReadyPopupHandler::RATE_POPUP));
    EXPECT_FALSE(IsOpen(ReadyPopupHandler::FEEDBACK_POPUP));
    Card().OnCloseHavingFunPopup(true);
    driver.Advance(1s);
    ASSERT_TRUE(IsOpen(ReadyPopupHandler::RATE_POPUP));
    // The true passed here reaches the card as the rating popup's answer, which raises onRated and
    // sets isRated.
    Korvane::Scene::ClosePopup(ReadyPopupHandler::RATE_POPUP, true);
    driver.Advance(1s);
    EXPECT_EQ(rated, 1);
    // Read back from storage, which shows the record was saved and not merely changed in memory.
    EXPECT_TRUE(StoredGameData().isRated);
    Card().OnCloseHavingFunPopup(true);
    driver.Advance(1s);
    Korvane::Scene::ClosePopup(ReadyPopupHandler::RATE_POPUP, true);
    driver.Advance(1s);
    EXPECT_EQ(rated, 1) << "a player already rated is not counted again";
    Card().OnCloseHavingFunPopup(false);
    driver.Advance(1s);
    EXPECT_TRUE(IsOpen(ReadyPopupHandler::FEEDBACK_POPUP));
}
