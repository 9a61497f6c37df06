/*
 * Checks the star bar as time runs out, on a fresh level, a resumed one and in the endless mode,
 * and the score label that floats up from a match. The clock widget turns each change of the goal
 * into a ratio, which the bar receives through a subscription; the bar then moves its fill, drops
 * stars and reports the new count. A level has to be set up in the order clock, thresholds, stars.
 */
#include "HudFixture.h"

#include "play/hud/MissionItem.h"
#include "play/hud/ScoreBox.h"
#include "play/hud/ScoreProgress.h"

#include "board/goals/Mission.h"
#include "core/pool/AppPool.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

using namespace hud_test;
using board::Mission;

namespace {

// The star bar fed by the clock widget, as the board view wires them.
class ScoreProgressTest : public HudTest {
protected:
    ScoreProgressTest() : clock(BuildTimeMissionItem(*canvas)), bar(BuildScoreProgress(*canvas)) {
        Listen({"prog"});
        feed = clock.onTimeScore.Connect([this](float ratio) { bar.SetTimeScoreProgess(ratio); });
        counts = bar.onChangeStarCount.Connect([this](int count) { starCounts.push_back(count); });
        timeUps = bar.onTimerOn.Connect([this] { ++timerOn; });
    }

    // Thresholds are percentages of the time left, from the first star to the third.
    void StartLevel(Mission& goal, std::vector<int> thresholds = {10, 20, 60}) {
        clock.Init(goal, MissionItem::ItemType::OVERLAY);
        bar.Init(thresholds);
        // Comes after Init, since the stars are judged against the thresholds set there.
        bar.InitStar(static_cast<float>(goal.GetRemainAmount()) / goal.TargetAmount());
        // InitStar reports the starting count once; clearing it leaves only the changes made by
        // play.
        starCounts.clear();
    }
    // Seconds of play until `left` seconds remain.
    void PlayUntil(Mission& goal, int left) {
        while (goal.GetRemainAmount() > left) goal.UpdateMission(1);
        // The goal's seconds pass without world time; this one frame lets the bar's sounds be
        // counted.
        test.Frame();
    }
    std::string StarSprite(int star) const { return bar.stars[star]->SpriteName(); }

    MissionItem& clock;
    ScoreProgress& bar;
    std::vector<int> starCounts;
    int timerOn = 0;
    engine::Subscription feed, counts, timeUps;
};

}  // namespace

TEST_F(ScoreProgressTest, StarsFallJustBelowTheirThresholdsAndExtraTimeBringsNoneBack) {
    Mission goal(Mission::MType::TIME, 300);
    StartLevel(goal);
    EXPECT_EQ(bar.StarCount(), 3);
    // The third star stands at its threshold on the bar, 60 % of 536, or 321.6.
    EXPECT_NEAR(bar.stars[2]->GetObject().Get<engine::RectTransform>()->AnchoredPosition().x, 0.6f * 536, 0.01f);

    PlayUntil(goal, 180);  // 60 % left: still three
    EXPECT_TRUE(starCounts.empty());
    PlayUntil(goal, 179);  // 59.7 %
    EXPECT_EQ(starCounts, (std::vector<int>{2}));
    EXPECT_EQ(StarSprite(2), ScoreProgress::STAR_DROPPED);
    EXPECT_EQ(sounded["prog"], 1);
    // 60 of 300 s is exactly 20 %, which still holds the second star; 59 s is 19.7 % and drops it.
    PlayUntil(goal, 60);
    EXPECT_EQ(starCounts.size(), 1u);
    PlayUntil(goal, 59);
    EXPECT_EQ(starCounts, (std::vector<int>{2, 1}));
    EXPECT_EQ(sounded["prog"], 2);

    // The clock climbs from 59 s to 659 s and then passes both thresholds again, yet neither star
    // may return or be reported a second time.
    goal.AddExtraTime(600);
    PlayUntil(goal, 0);
    EXPECT_EQ(starCounts, (std::vector<int>{2, 1})) << "the first star never falls, a fallen one never returns";
    EXPECT_EQ(bar.StarCount(), 1);
    EXPECT_EQ(StarSprite(1), ScoreProgress::STAR_DROPPED);
    EXPECT_EQ(StarSprite(0), ScoreProgress::STAR_LIT);
    EXPECT_EQ(timerOn, 0) << "a normal level goes on when its clock runs out";
}

TEST_F(ScoreProgressTest, AResumedGameShowsTheStarsItsClockStillHolds) {
    struct Case {
        int left;  // of 200 s
        int stars;
    };
    // The cases sit on the edges: 120 of 200 s is 60 % and keeps three stars, 40 s is 20 % and
    // keeps two, 39 s is 19.5 % and keeps one. 5 s is 2.5 %, below even the first threshold, and
    // still keeps one.
    for (const Case& c : {Case{200, 3}, Case{120, 3}, Case{100, 2}, Case{40, 2}, Case{39, 1}, Case{5, 1}}) {
        SCOPED_TRACE(c.left);
        Mission goal(Mission::MType::TIME, 200);
        // The save counts seconds spent, so the time left is turned round: 39 left is loaded as
        // 161.
        goal.LoadBySave(200 - c.left, false);
        std::vector<int> reported;
        // Connected before InitStar, so that the one report it makes is caught; falling from three
        // stars to one must not be reported step by step.
        auto once = bar.onChangeStarCount.Connect([&](int count) { reported.push_back(count); });
        clock.Init(goal, MissionItem::ItemType::OVERLAY);
        bar.Init({10, 20, 60});
        bar.InitStar(static_cast<float>(c.left) / 200);
        EXPECT_EQ(reported, (std::vector<int>{c.stars}));
        EXPECT_EQ(bar.StarCount(), c.stars);
        EXPECT_FLOAT_EQ(bar.BarFill(), c.left / 200.f) << "the bar is set at once";
        EXPECT_EQ(sounded["prog"], 0) << "a restored star falls silently";
    }
}

TEST_F(ScoreProgressTest, TheBarMovesToTheTimeLeftInASecond) {
    Mission goal(Mission::MType::TIME, 100);
    StartLevel(goal);
    ASSERT_FLOAT_EQ(bar.BarFill(), 1);
    PlayUntil(goal, 50);
    // Less than the second the move takes, so the fill must lie between the old value, 1, and the
    // new one, 0.5.
    Advance(0.4s);
    EXPECT_GT(bar.BarFill(), 0.5f);
    EXPECT_LT(bar.BarFill(), 0.95f);
    PlayUntil(goal, 40);  // a new update takes over the running move
    Advance(1s);
    // 40 of 100 s; had the first move gone on beside the second, the fill could end elsewhere.
    EXPECT_FLOAT_EQ(bar.BarFill(), 0.4f);
}

TEST_F(ScoreProgressTest, TheEndlessModeHidesTheStarsAndReportsItsEmptyClock) {
    // Set before the level starts, so that clock and bar are both initialised for the endless
    // mode.
    GameStatics::Get().IsTimeGame = true;
    Mission goal(Mission::MType::TIME, 0);
    goal.LoadBySave(100, true);
    StartLevel(goal);
    for (auto& star : bar.stars) EXPECT_FALSE(star->GetObject().ActiveSelf());
    // From 100 s to 1 s the clock passes every threshold, and no star may sound.
    PlayUntil(goal, 1);
    EXPECT_EQ(sounded["prog"], 0);
    EXPECT_EQ(timerOn, 0);
    // Only the step to 0 raises the timer event, and it does so once.
    PlayUntil(goal, 0);
    EXPECT_EQ(timerOn, 1);
}

TEST_F(ScoreProgressTest, AScoreLabelRisesFadesAndGoesBackToThePool) {
    RegisterHudTemplates();
    engine::Object& board = test.World().CreateObject("Board");
    auto* box = AppPool::GetItem<ScoreBox>(ScoreBox::POOL_NAME, &board);
    ASSERT_NE(box, nullptr);
    box->Init(25, 1.5f, -2, 0);
    const auto& text = *box->scoreText;
    EXPECT_EQ(text.Text(), "25");
    // The label takes the given x and y; the last argument, 0, puts it at z -1.
    EXPECT_EQ(box->GetObject().LocalPosition(), glm::vec3(1.5f, -2, -1));
    EXPECT_FLOAT_EQ(text.GetObject().LocalScale().x, ScoreBox::TEXT_SCALE);
    EXPECT_EQ(text.GetColor(), ScoreBox::TEXT_COLOR);

    box->Play();
    Advance(0.05s);
    EXPECT_FALSE(text.Enabled()) << "hidden for its first tenth of a second";
    Advance(0.6s);
    EXPECT_TRUE(text.Enabled());
    // 0.65 s after Play the rise is complete and the text has begun to fade, but the label is
    // still out of the pool.
    EXPECT_NEAR(box->GetObject().LocalPosition().y, -2 + ScoreBox::RISE, 0.01f);
    EXPECT_LT(text.GetColor().a, 1);
    EXPECT_TRUE(AppPool::IsOccupied(box->GetObject()));
    Advance(0.4s);
    // After 1.05 s the label has gone back by itself; the pool keeps the view, inactive, so it can
    // still be read here.
    EXPECT_FALSE(AppPool::IsOccupied(box->GetObject()));
    EXPECT_FALSE(box->GetObject().ActiveSelf());
}
