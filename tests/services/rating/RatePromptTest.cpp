/*
 * Counts calls to the rating prompt and checks on which of them it appears, online and offline,
 * after wins and losses, and with an in-app review in its place. The counters live in the stored
 * settings, where the tests read them back.
 */
#include "services/rating/RatePromptManager.h"
#include "services/testing/ServicesFixture.h"

namespace {

class Rating : public services_testing::ServicesFixture {
protected:
    Rating() {
        Carry<RatePromptManager>("Rating");
        test.Frames(1);
    }
    // Which of `calls` calls prompt, each a win unless told otherwise.
    std::vector<int> PromptedCalls(
        int calls, std::function<bool(int)> online = [](int) { return true; }) {
        std::vector<int> prompted;
        for (int call = 1; call <= calls; ++call) {
            platform::Cloud::Get().Network().SetReachable(online(call));
            RatePromptManager::Rate(true, RatePromptManager::DEFAULT_FIRST_RATE,
                                    [&, call] { prompted.push_back(call); });
        }
        return prompted;
    }
};

TEST_F(Rating, FirstPromptAtTheTenthCallThenEachIntervalOneLonger) {
    // The gaps after the tenth call are 4, 5, 6, 7 and 8. With the prompt at call 40 the stored
    // gap has already moved on to 9, growing by the stored step of 1.
    EXPECT_EQ(PromptedCalls(40), (std::vector<int>{10, 14, 19, 25, 32, 40}));
    EXPECT_EQ(Stored().GetInt(RatePromptManager::KEY_RATE_MAX), 9);
    EXPECT_EQ(Stored().GetInt(RatePromptManager::KEY_RATE_MAX_PLUS), 1);
}

TEST_F(Rating, OfflineOrLostCallsCountButPromptNothing) {
    // Call 10 was due but offline, so the prompt is put off to the next online win and not lost.
    EXPECT_EQ(PromptedCalls(11, [](int call) { return call != 10; }), std::vector<int>{11});
    int prompts = 0;
    // Six lost calls pass the next gap of 4 without a prompt, so the first win after them prompts
    // at once.
    for (int call = 0; call < 6; ++call) RatePromptManager::Rate(false, 10, [&] { ++prompts; });
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(Stored().GetInt(RatePromptManager::KEY_RATE_COUNT), 6);
    RatePromptManager::Rate(true, 10, [&] { ++prompts; });
    EXPECT_EQ(prompts, 1);
}

TEST_F(Rating, AnInAppReviewTakesThePromptAndShowsNothing) {
    // The fixture's manager has to be gone before another is added next to the review component.
    test.World().Destroy(*test.World().FindObject("Rating"));
    test.Frames(1);
    auto& object = test.World().CreateObject("Review");
    object.Add<GoogleRateManager>();
    object.Add<RatePromptManager>();
    test.Frames(1);
    int fallbacks = 0;
    for (int call = 0; call < 10; ++call) RatePromptManager::Rate(true, 10, [&] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 0);
    // The first prompt counts as spent although the fallback callback did not run.
    EXPECT_EQ(Stored().GetInt(RatePromptManager::KEY_FIRST_RATE), 1);
}

TEST_F(Rating, RatingOnceStopsThePopupButNotTheCounters) {
    EXPECT_TRUE(RatePopupActions::IsValid());
    EXPECT_FALSE(RatePopupActions::Negative());
    EXPECT_TRUE(RatePopupActions::IsValid());
    EXPECT_TRUE(RatePopupActions::Positive());
    EXPECT_FALSE(RatePopupActions::IsValid());
    // Rate does not ask whether the popup is still valid, so the tenth call prompts even after a
    // rating.
    EXPECT_EQ(PromptedCalls(10), std::vector<int>{10});
}

}  // namespace
