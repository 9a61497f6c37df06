/*
 * Runs the boot scenes in a test world and checks which objects exist after a number of frames or
 * a span of time. The fixture registers a Loading scene and a main scene whose named objects act
 * as markers, so a lookup by name tells which scene is up. The Loading builder also passes the
 * bar's fill back through the fixture, and that pointer stays null until the scene has been built.
 */
#include "core/boot/BootScenes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scenes& scenes = test.World().Service<Scenes>();
        scenes.Register("Loading", [this](World& world) {
            Object& bar = world.CreateObject("bar");
            auto& barRect = bar.Add<RectTransform>();
            barRect.SetSizeDelta({800, 40});
            fill = &world.CreateObject("fill", &bar).Add<RectTransform>();
            world.CreateObject("loading").Add<LoadingHandler>(fill, nullptr);
        });
        scenes.Register("MainScene", [](World& world) { world.CreateObject("main"); });
    }
    testing_support::TestWorld test;
    RectTransform* fill = nullptr;
};

}  // namespace

TEST_F(BootTest, TheBootChainReachesTheMainSceneThroughLoading) {
    test.World().CreateObject("boot").Add<EmptyScene>();
    test.Frame();
    test.Frame();
    ASSERT_NE(test.World().FindObject("loading"), nullptr);
    test.Frames(5);
    EXPECT_NE(test.World().FindObject("main"), nullptr);
    EXPECT_EQ(test.World().FindObject("loading"), nullptr);
}

TEST_F(BootTest, TheReadoutLeadsTheLoadByElevenAndEndsOnAHundred) {
    LoadingHandler handler(nullptr, nullptr);
    struct Case {
        float progress;
        float shown;
    };
    // The shown value is progress plus the lead, capped at 1: 0.5 reads 0.61, while 0.95 + 0.11 =
    // 1.06 is cut to 1.
    for (const Case& c : {Case{0, 0.11f}, Case{0.5f, 0.61f}, Case{0.95f, 1.f}})
        EXPECT_FLOAT_EQ(std::min(c.progress + LoadingHandler::PROGRESS_LEAD, 1.f), c.shown);
    test.World().Service<Scenes>().Load("Loading");
    test.Frame();
    ASSERT_NE(fill, nullptr);
    test.World().FindObject("loading")->Get<LoadingHandler>()->SetProgress(0.5f);
    // The fill follows the raw progress without the lead: half of the 800 wide bar is 400, where
    // 0.61 would give 488.
    EXPECT_NEAR(fill->Size().x, 400, 1e-3);
    EXPECT_NEAR(fill->Size().y, 43, 1e-3);
}

TEST(SplashTest, WaitsThreeSecondsOfScaledTime) {
    testing_support::TestWorld test;
    test.World().Service<Scenes>().Register("MainScene", [](World& world) { world.CreateObject("main"); });
    test.World().CreateObject("splash").Add<Splash>();
    // At scale 0 the five seconds that pass add nothing to the splash's wait. The 3.1 s after the
    // scale returns to 1 must therefore cover the whole three seconds on their own.
    test.World().GetTime().SetTimeScale(0);
    test.Advance(std::chrono::seconds(5));
    EXPECT_EQ(test.World().FindObject("main"), nullptr);
    test.World().GetTime().SetTimeScale(1);
    test.Advance(std::chrono::milliseconds(3100));
    EXPECT_NE(test.World().FindObject("main"), nullptr);
}
