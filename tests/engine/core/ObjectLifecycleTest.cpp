/*
 * Checks the order in which a world calls its components' steps, how objects sleep, wake and die,
 * how messages are delivered, and how a signal copes with a receiver leaving mid-call. The
 * lifecycle tests attach Recorder components, which append "label.Step" to one shared journal, run
 * frames through the TestWorld and then read the journal back. The fixture empties the journal
 * before each test, and tests clear it again to drop steps that are not their subject.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label(std::move(label)) {}
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }

    bool Receive(std::string_view name, const Any& arg) override {
        // Built on the first call and shared by all recorders, so it holds member pointers and
        // Deliver is given the instance. A handler may take no argument, like Ping, or the Any
        // itself, like Echo.
        static const MessageTable<Recorder> table{
            {"Ping", &Recorder::Ping},
            {"Echo", &Recorder::Echo},
        };
        return table.Deliver(*this, name, arg);
    }
    void Ping() { journal.push_back(label + ".Ping"); }
    // An argument that holds no int is journalled as -1.
    void Echo(const Any& arg) { journal.push_back(label + ".Echo " + std::to_string(AnyAs<int>(arg).value_or(-1))); }

    std::string label;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    testing_support::TestWorld test;
};

}  // namespace

TEST_F(LifecycleTest, CreationStepsOfABuiltTreeRunBeforeAnyFirstFrameStep) {
    Object& root = test.World().CreateObject("root");
    root.Add<Recorder>("a");
    test.World().CreateObject("child", &root).Add<Recorder>("b");
    test.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                                 "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivatedAndSleepWithTheirParent) {
    Object& root = test.World().CreateObject("root");
    Object& child = test.World().CreateObject("child", &root);
    // Switched off before the component is added, so neither Awake nor OnEnable runs until the
    // activation below.
    child.SetActive(false);
    child.Add<Recorder>("c");
    EXPECT_TRUE(journal.empty());
    child.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    // Turning the parent off disables the child without touching the child's own flag, and the
    // frame that follows adds no Update.
    root.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    test.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndHandlesThenReadNone) {
    Object& root = test.World().CreateObject("root");
    auto& recorder = root.Add<Recorder>("a");
    Handle<Recorder> handle(&recorder);
    ObjectRef ref(&root);
    test.Frame();
    journal.clear();
    // Destruction is deferred: both handles still read true here, and the next frame runs Update
    // and LateUpdate before OnDisable and OnDestroy.
    root.Destroy();
    EXPECT_TRUE(ref);
    EXPECT_TRUE(handle);
    test.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, MessagesReachEveryReceiverAndRequiredOnesReportAbsence) {
    std::vector<std::string> errors;
    // Captures the local vector by reference, so the handler must be taken out again before the
    // test returns.
    Log::SetHandler([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    Object& root = test.World().CreateObject("root");
    root.Add<Recorder>("a");
    root.Add<Recorder>("b");
    journal.clear();
    EXPECT_TRUE(root.Send("Echo", 7));
    // Optional delivery makes a missing receiver a plain false; the default delivery further down
    // also logs an error naming the message.
    EXPECT_FALSE(root.Send("Missing", {}, Delivery::Optional));
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(root.Send("Missing"));
    Log::SetHandler(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Echo 7", "b.Echo 7"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Missing"), std::string::npos);
}

TEST_F(LifecycleTest, ExceptionInAStepEndsOnlyThatCall) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Log::SetHandler([](LogLevel, std::string_view) {});
    Object& root = test.World().CreateObject("root");
    root.Add<Thrower>();
    root.Add<Recorder>("after");
    test.Frame();
    Log::SetHandler(nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "after.Update"), journal.end());
}

TEST(SignalTest, AReceiverMayLeaveWhileTheSignalFires) {
    Signal<int> signal;
    std::vector<int> heard;
    Subscription second;
    // The first receiver drops the second during signal(1), so 10 is never heard and signal(2)
    // adds just 2. The variable second is declared earlier so that this lambda can capture it
    // before it is connected.
    Subscription first = signal.Connect([&](int value) {
        heard.push_back(value);
        second.Reset();
    });
    second = signal.Connect([&](int value) { heard.push_back(value * 10); });
    signal(1);
    signal(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    first.Reset();
    signal(3);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LifecycleTest, AComponentPutToSleepBeforeItsStartStartsOnceWhenItWakes) {
    Object& sleeper = test.World().CreateObject("sleeper");
    sleeper.Add<Recorder>("s");
    // Asleep before any frame has run, so Start is still owed. However often the object is toggled
    // afterwards, the two frames at the end must show one Start.
    sleeper.SetActive(false);
    test.Frames(3);
    sleeper.SetActive(true);
    sleeper.SetActive(false);
    sleeper.SetActive(true);
    journal.clear();
    test.Frame();
    test.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"s.Start", "s.Update", "s.LateUpdate", "s.Update", "s.LateUpdate"}));
}
