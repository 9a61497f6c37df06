/*
 * Checks that scene loads take effect at the end of a frame, that asynchronous loads can be held
 * back, and that templates build separate copies. The fixture registers two scenes whose builders
 * create objects carrying a Step, which writes its Awake and Start to a shared journal. A test
 * asks for a load, runs frames and then looks at the journal and at which objects the world can
 * find.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> journal;

struct Step : Component {
    explicit Step(std::string label) : label(std::move(label)) {}
    void Awake() override { journal.push_back(label + " awake"); }
    void Start() override { journal.push_back(label + " start"); }
    std::string label;
};

class ScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        scenes.Register("Menu", [](World& world) {
            world.CreateObject("menu").Add<Step>("menu");
            world.CreateObject("menu2").Add<Step>("menu2");
        });
        scenes.Register("Play", [](World& world) { world.CreateObject("play").Add<Step>("play"); });
    }
    testing_support::TestWorld test;
    // Must stay below test: members are initialised in declaration order, and this reference is
    // taken from that world.
    Scenes& scenes = test.World().Service<Scenes>();
};

}  // namespace

TEST_F(ScenesTest, ALoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentRoots) {
    Object& keeper = test.World().CreateObject("keeper");
    keeper.SetPersistent(true);
    // Load only queues the change, so the menu cannot be found until a frame has run.
    ASSERT_TRUE(scenes.Load("Menu"));
    EXPECT_EQ(test.World().FindObject("menu"), nullptr);
    test.Frame();
    // The scene is built at the end of the first frame, so its objects have woken but not started;
    // both Starts come in the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"menu awake", "menu2 awake"}));
    test.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"menu awake", "menu2 awake", "menu start", "menu2 start"}));
    scenes.Load("Play");
    test.Frame();
    EXPECT_EQ(test.World().FindObject("menu"), nullptr);
    EXPECT_NE(test.World().FindObject("play"), nullptr);
    EXPECT_NE(test.World().FindObject("keeper"), nullptr);
    EXPECT_EQ(scenes.ActiveName(), "Play");
}

TEST_F(ScenesTest, AnAsynchronousLoadReportsProgressAndWaitsToBeAllowed) {
    auto load = scenes.LoadAsync("Play");
    // Holds the finished load back: progress climbs, stops at 0.9 and the scene is not built. Once
    // allowed, a single frame completes it and progress reads 1.
    load->SetAllowActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        test.Frame();
        progress.push_back(load->Progress());
    }
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_FLOAT_EQ(progress[4], 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(test.World().FindObject("play"), nullptr);
    load->SetAllowActivation(true);
    test.Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1);
    EXPECT_NE(test.World().FindObject("play"), nullptr);
}

TEST_F(ScenesTest, UnknownScenesAndTemplatesAreErrorsThatNameThem) {
    std::vector<std::string> errors;
    Log::SetHandler([&](LogLevel, std::string_view text) { errors.emplace_back(text); });
    EXPECT_FALSE(scenes.Load("Nowhere"));
    Templates& templates = test.World().Service<Templates>();
    EXPECT_EQ(templates.Instantiate("Ghost"), nullptr);
    Log::SetHandler(nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
    EXPECT_NE(errors[1].find("Ghost"), std::string::npos);
}

TEST_F(ScenesTest, TemplatesMakeANewCopyEachTime) {
    Templates& templates = test.World().Service<Templates>();
    // The explicit Object& return type matters, since a lambda without it would deduce a plain
    // Object and return by value.
    templates.Register("Star", [](World& world, Object* parent) -> Object& {
        Object& star = world.CreateObject("Star", parent);
        world.CreateObject("glow", &star);
        return star;
    });
    Object& holder = test.World().CreateObject("holder");
    Object* first = templates.Instantiate("Star", &holder);
    Object* second = templates.Instantiate("Star", &holder);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Counts direct children only: two stars, with each glow one level further down.
    EXPECT_EQ(holder.Children().size(), 2u);
    EXPECT_NE(second->Child("glow"), nullptr);
}
