// The game's side of the game services: automatic sign-in, the reporting queue that sends what waited
// while the player was away, ranks and their change, achievements sent once, and the screens' alerts.
#include "core/platform/Context.h"
#include "platform/games/Games.h"
#include "platform/native/Native.h"
#include "services/games/GameServices.h"
#include "services/testing/ServicesFixture.h"

namespace {

// Runs on the local game services, which keep a log of the requests received and can be set
// offline or failing.
class Games : public services_testing::ServicesFixture {
protected:
    platform::LocalGameServices& Local() { return *platform::GameServices::Get().Local(); }
    // The cast to a reference throws if the alerts are of another kind, so a wrong set-up ends the
    // test here.
    platform::LocalAlerts& Alerts() { return dynamic_cast<platform::LocalAlerts&>(platform::Native::Get().Alerts()); }

    // One leaderboard and one achievement are enough for these tests. The lists are filled before
    // a frame passes.
    SocialPlatformContext& Context() {
        auto& context = Carry<SocialPlatformContext>("MahjongManager");
        context.leaderboards = {{"best_score", "", "Best score", "point", "points", "lb_best"}};
        context.achievements = {{"first_clear", "First clear", "", "", false, 10, "", "ac_first"}};
        return context;
    }
    void SignIn(SocialPlatformContext& context) {
        bool answered = false;
        // The answer itself is stored, so a sign-in that is refused fails the helper just like one
        // that never answers. The callback refers to a local variable and has to arrive within the
        // two frames.
        context.Authenticate([&](bool ok) { answered = ok; });
        test.Frames(2);
        ASSERT_TRUE(answered);
    }
};

TEST_F(Games, QueuedScoresAndProgressAreSentWhenThePlayerIsBack) {
    auto& context = Context();
    Local().SetOffline(true);
    std::vector<bool> answers;
    // What cannot be sent is stored under the kind and the ID: sync_lb_best_score for this score,
    // sync_ac_first_clear for the progress below.
    Korvane::SocialInfoReporter::ReportScore(120, "best_score", [&](bool ok) { answers.push_back(ok); });
    Korvane::SocialInfoReporter::ReportProgress(50.7f, "first_clear", [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty());  // never inside the call
    test.Frames(2);
    // False means not sent now. The values are not lost, as the stored keys below show.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FLOAT_EQ(Stored().GetFloat("sync_lb_best_score"), 120.f);
    EXPECT_TRUE(Stored().HasKey("sync_ac_first_clear"));

    // Still unreachable: a sign-in fails, and the queue stays.
    bool signedIn = true;
    context.Authenticate([&](bool ok) { signedIn = ok; });
    test.Frames(2);
    EXPECT_FALSE(signedIn);
    // A failed sign-in leaves the automatic one off, so the next start does not try by itself.
    EXPECT_EQ(Stored().GetInt(SocialPlatformContext::KEY_AUTO_SOCIAL_AUTH), 0);
    EXPECT_TRUE(Stored().HasKey("sync_lb_best_score"));

    // Back online and signed in, a sync sends the queue, progress truncated to a whole number.
    Local().SetOffline(false);
    SignIn(context);
    EXPECT_TRUE(Stored().HasKey("sync_lb_best_score"));  // a sign-in alone sends nothing
    Korvane::SocialInfoReporter::SyncLeaderBoard();
    Korvane::SocialInfoReporter::SyncAchievements();
    test.Frames(2);
    EXPECT_EQ(Local().BestScore("best_score"), 120);
    EXPECT_EQ(Local().Progress("first_clear"), 50.0);
    // The keys go once the values are sent, so a further sync has nothing to send twice.
    EXPECT_FALSE(Stored().HasKey("sync_lb_best_score"));
    EXPECT_FALSE(Stored().HasKey("sync_ac_first_clear"));
    EXPECT_EQ(Stored().GetInt(SocialPlatformContext::KEY_AUTO_SOCIAL_AUTH), 1);

    // A report that fails while signed in stays queued for the next sync.
    Local().SetFailing(true);
    // Here the service fails although the player is signed in. The score takes the same way into
    // the queue as one reported offline.
    Korvane::SocialInfoReporter::ReportScore(300, "best_score", {});
    test.Frames(2);
    EXPECT_FLOAT_EQ(Stored().GetFloat("sync_lb_best_score"), 300.f);
    Local().SetFailing(false);
    Korvane::SocialInfoReporter::SyncLeaderBoard();
    test.Frames(2);
    EXPECT_EQ(Local().BestScore("best_score"), 300);
    EXPECT_FALSE(Stored().HasKey("sync_lb_best_score"));
}

TEST_F(Games, SignsInByItselfOnlyAfterASignInThatWorked) {
    Context();
    test.Frames(2);
    // Without a stored earlier success the start asks the service for nothing.
    EXPECT_TRUE(Local().Received().empty());
    EXPECT_FALSE(Local().Authenticated());

    Stored().SetInt(SocialPlatformContext::KEY_AUTO_SOCIAL_AUTH, 1);
    Local().SetOffline(true);
    // The first object has to go before another is made under the same name. The new one goes
    // through its start again, this time with the flag set.
    test.World().DestroyImmediate(*test.World().FindObject("MahjongManager"));
    Context();
    test.Frames(2);
    // The request went out by itself, and its failure resets the flag to 0, so the automatic
    // sign-in does not repeat at every start.
    EXPECT_EQ(Local().Received(), (std::vector<std::string>{"authenticate"}));
    EXPECT_EQ(Stored().GetInt(SocialPlatformContext::KEY_AUTO_SOCIAL_AUTH), 0);
}

TEST_F(Games, ASignInReportsThePlayersStatistics) {
    // Events are dropped until the cloud is usable, so this has to come before the sign-in.
    SetCloudReady(true);
    auto& context = Context();
    platform::PlayerStats stats;
    stats.valid = true;
    stats.churnProbability = 0.25f;
    stats.daysSinceLastPlayed = 3;
    stats.numberOfPurchases = 1;
    stats.numberOfSessions = 12;
    stats.sessionPercentile = 0.5f;
    stats.spendPercentile = 0.75f;
    Local().SetStats(stats);
    SignIn(context);
    // The statistics are fetched after the sign-in and need frames of their own.
    test.Frames(3);
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "PLAYER_STAT");
    EXPECT_EQ(events[0].parameters["v1"], "local-player");
    // One text joins the six numbers in a fixed order: churn, days, purchases, sessions, then the
    // session and spend percentiles. All six differ in the set-up, so two swapped fields would
    // show.
    EXPECT_EQ(events[0].parameters["v2"], "0.25|3|1|12|0.5|0.75");
}

TEST_F(Games, TheRankChangeComesFromTheStoredRank) {
    auto& center = Carry<GameCenter>("GameCenter");
    test.Frames(2);  // signs in when it starts
    ASSERT_TRUE(center.isDone && center.IsLoggedIn());
    // Eight rivals with 1000 to 1007 points all stand above the player's 500, which makes the
    // player's rank 9.
    for (int i = 0; i < 8; ++i) Local().AddRival("best_score", 1000 + i);
    center.SubmitScoreLeaderboard(500, GameCenter::LeaderboardNames::best_score);
    test.Frames(2);
    // Put in place of any rank stored so far, as the earlier rank to compare with.
    Stored().SetInt("key_my_rank_best_score", 12);

    int64_t change = -99;
    GameCenterUserInfo info;
    center.GetMyRankRate(GameCenter::LeaderboardNames::best_score,
                         [&](GameCenterUserInfo got, int64_t by) {
                             info = got;
                             change = by;
                         },
                         {});
    test.Frames(2);
    EXPECT_EQ(info.currentRank, 9);
    // The change is the earlier rank minus the current one, 12 - 9 = 3, so a positive number means
    // the player climbed.
    EXPECT_EQ(change, 3);
    // The new rank replaces the stored one, so the next change is counted from 9.
    EXPECT_EQ(Stored().GetInt("key_my_rank_best_score"), 9);

    // No earlier rank: no change.
    Stored().DeleteKey("key_my_rank_best_score");
    center.GetMyRankRate(GameCenter::LeaderboardNames::best_score, [&](GameCenterUserInfo, int64_t by) { change = by; },
                         {});
    test.Frames(2);
    // The variable still held 3 from the first request, so 0 shows that the second callback ran.
    EXPECT_EQ(change, 0);

    bool failed = false;
    Local().SignOut();
    center.GetMyRankRate(GameCenter::LeaderboardNames::best_score, {}, [&] { failed = true; });
    // When the player is signed out, the failure callback runs inside the call, with no frame
    // needed.
    EXPECT_TRUE(failed);
}

TEST_F(Games, AnAchievementIsSubmittedOnceAndOnlyWhenItWent) {
    auto& center = Carry<GameCenter>("GameCenter");
    test.Frames(2);
    // Set only after the sign-in at the start has gone through, so that the submission alone
    // fails.
    Local().SetFailing(true);
    center.SubmitAchievement("first_clear");
    test.Frames(2);
    // The mark is written on success only. Without it the achievement can be submitted again.
    EXPECT_FALSE(Stored().HasKey("key_achievement_first_clear"));

    Local().SetFailing(false);
    center.SubmitAchievement("first_clear");
    test.Frames(2);
    EXPECT_EQ(Stored().GetInt("key_achievement_first_clear"), 1);
    center.SubmitAchievement("first_clear");
    test.Frames(2);
    // One progress entry for three calls: the failed one is not in the log, and the last was
    // stopped by the stored mark. The 100 is the full progress in percent.
    EXPECT_EQ(Local().Received(), (std::vector<std::string>{"authenticate", "progress first_clear 100"}));
}

TEST_F(Games, ScreensThatCannotOpenSayWhy) {
    // Set before the game center starts, so that its own sign-in fails.
    Local().SetOffline(true);
    auto& center = Carry<GameCenter>("GameCenter");
    test.Frames(2);
    ASSERT_FALSE(center.IsLoggedIn());

    Cloud();  // the fixture's network is reachable
    // The network and the game service are separate settings. Without a network the alert speaks
    // of the connection; with one, but no sign-in, it names the screen that could not open.
    platform::Cloud::Get().Network().SetReachable(false);
    center.ShowLeaderboard(GameCenter::LeaderboardNames::best_score);
    test.Frames(2);
    platform::Cloud::Get().Network().SetReachable(true);
    center.ShowAchievements();
    test.Frames(2);
    ASSERT_EQ(Alerts().Shown().size(), 2u);
    EXPECT_EQ(Alerts().Shown()[0].title, "No Internet");
    EXPECT_EQ(Alerts().Shown()[0].message, "Please make sure to have Internet Connection");
    EXPECT_EQ(Alerts().Shown()[0].positive, "OKAY");
    EXPECT_EQ(Alerts().Shown()[1].title, "Something Wrong");
    EXPECT_EQ(Alerts().Shown()[1].message, "Cannot open achievements, please try again!");

    // Signed in, the screen opens and no alert follows.
    Local().SetOffline(false);
    // The sign-in at the start has failed, so the player has to be signed in by an explicit call.
    center.Login();
    test.Frames(2);
    center.ShowAllLeaderboards();
    EXPECT_EQ(Local().ScreensShown(), (std::vector<std::string>{"leaderboards"}));
    // Still the two alerts from before, so opening the screen added none.
    EXPECT_EQ(Alerts().Shown().size(), 2u);
}

}  // namespace
