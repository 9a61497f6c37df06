/*
 * Follows log lines from the Debugger calls to the engine log, to registered callbacks and to the
 * listener that keeps errors as reports, and checks two text readouts as well. Debug lines come
 * through only once local logging is on, which the fixture arranges through stored profile data
 * and a restart. Whether errors become reports depends on language and consent, and a refusal
 * holds until the next restart, so the order of those calls matters in the tests.
 */
#include "../platform/PlatformFixture.h"

#include "core/CoreSignals.h"
#include "core/diagnostics/DebugStreamer.h"
#include "core/diagnostics/Debugger.h"
#include "core/diagnostics/FpsDisplay.h"
#include "core/platform/Platform.h"
#include "engine/core/Object.h"
#include "engine/render/Text.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace Korvane::Diagnostics;
using platform_testing::PlatformFixture;

class DebuggerTest : public PlatformFixture {
protected:
    void StartWithLocalLogging() {
        // The sum is 1024 + 536870912 = 536871936, the number the profile's own log line prints.
        // It is stored before the restart so that the new run starts with it.
        Stored().SetInt("Profile.userLv", 1024 + (1 << 29));
        Restart();
    }
};

TEST_F(DebuggerTest, DebugLinesNeedLocalLoggingWarningsAndErrorsDoNot) {
    Debugger::Log("quiet");
    Debugger::LogWarning("warned");
    Debugger::LogError("failed");
    EXPECT_EQ(CountLogged("quiet"), 0);
    EXPECT_TRUE(Logged(LogLevel::Warning, "warned"));
    EXPECT_TRUE(Logged(LogLevel::Error, "failed"));

    StartWithLocalLogging();
    Debugger::Log("spoken");
    EXPECT_TRUE(Logged(LogLevel::Debug, "spoken"));
    // The profile's own line comes first: the switch holds from the first use.
    EXPECT_TRUE(Logged(LogLevel::Debug, "Profile.SetUserLv: 536871936  SU(False) LL(True)"));
}

TEST_F(DebuggerTest, TheLocalLogSwitchCarriesToTheGameServices) {
    std::vector<bool> told;
    auto subscription = CoreSignals::Get().socialDebugLogChanged.Connect([&](bool on) { told.push_back(on); });
    Debugger::SetEnableLocalLog(true);
    EXPECT_TRUE(Debugger::EnableLocalLog());
    // Only the last value told is compared, so the test does not fix how many notifications one
    // switch sends.
    EXPECT_EQ(told.back(), true);
}

TEST_F(DebuggerTest, TheReportContextIsGatheredOnFirstUse) {
    Debugger::LogWarning("first");
    // Nothing in this test builds the table itself: the warning above is the first use that
    // gathers it.
    const TraceListener::Table* table = TraceListener::DefaultTable();
    ASSERT_NE(table, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *table) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"startup", "session", "app_id", "app_ver", "store_type", "device_model"}));
    // The table is a sequence of pairs read by position, so the key order asserted above gives
    // these indexes their meaning. A new key put in front of or between them would shift every
    // later index.
    EXPECT_EQ((*table)[1].second.size(), 36u);
    EXPECT_EQ((*table)[3].second, "2.0.0");
    EXPECT_EQ((*table)[4].second, "GoogleStore");
    // The startup time changes from run to run, so only its length is compared, against a sample
    // written to the millisecond.
    EXPECT_EQ((*table)[0].second.size(), std::string("2026-12-29 11:18:50.123").size());
    TraceListener::AddDefaultTable("level", "7");
    // Added entries go to the end, after the gathered ones. The table is fetched again here, so
    // the check does not rely on the earlier pointer still being good after the addition.
    EXPECT_EQ(TraceListener::DefaultTable()->back().second, "7");
}

TEST_F(DebuggerTest, ErrorsAndAssertsAreKeptForReportsWarningsAreNot) {
    // With this language and region the listener hooks itself without any consent being given,
    // which the reports below depend on.
    SetLanguage("en", "US");
    Debugger::LogWarning("Tiles: slow");
    Debugger::LogError("Wallet: could not read");
    // The assert prefix turns into the report name "Assert", and the message stops at the first
    // line break, so "x\nsecond line" is kept as "x".
    Debugger::LogException(std::string(Debugger::assertPrefix) + "x\nsecond line");
    const auto& reports = TraceListener::Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].name, "Wallet");
    EXPECT_EQ(reports[0].message, "could not read");
    EXPECT_FALSE(reports[0].stackTrace.empty());
    EXPECT_EQ(reports[1].name, "Assert");
    EXPECT_EQ(reports[1].message, "x");
    EXPECT_TRUE(TraceListener::Hooked());
}

TEST_F(DebuggerTest, AEuropeanPlayerWithoutConsentIsNotListenedToForTheWholeRun) {
    SetLanguage("cs", "CZ");
    Debugger::LogError("Wallet: could not read");
    EXPECT_FALSE(TraceListener::Hooked());
    // Consent comes too late for this run. The first error already settled that the listener stays
    // unhooked, so the second error is not kept either.
    Korvane::Platform::SetIsTOSAgreed(true);
    Debugger::LogError("Wallet: could not read");
    EXPECT_FALSE(TraceListener::Hooked());
    EXPECT_TRUE(TraceListener::Reports().empty());

    // The agreement outlives the restart and the refusal does not. The language is set again
    // before the first error because that error decides whether to hook.
    Restart();
    SetLanguage("cs", "CZ");
    Debugger::LogError("Wallet: could not read");
    EXPECT_TRUE(TraceListener::Hooked());
    // The count is one because the two errors of the earlier run were never kept and are not made
    // up for afterwards.
    EXPECT_EQ(TraceListener::Reports().size(), 1u);
}

TEST_F(DebuggerTest, LogCallbacksAreAddedAndRemovedByHandleAndANoneHandleIsRefused) {
    // Counts are compared with this starting value, so callbacks that are already registered do
    // not disturb the test.
    const size_t before = Debugger::Application::CallbackCount();
    std::vector<std::string> heard;
    auto callback = std::make_shared<LogCallback>([&](const std::string& condition, const std::string&, LogType type) {
        heard.push_back(std::string(LogTypeName(type)) + " " + condition);
    });
    Debugger::Application::RegisterLogCallback(callback, true);
    // Registering the same handle twice keeps a single entry. That is why "one" is heard once and
    // a single removal is enough to silence "two".
    Debugger::Application::RegisterLogCallback(callback, true);
    EXPECT_EQ(Debugger::Application::CallbackCount(), before + 1);
    Debugger::LogWarning("one");
    Debugger::Application::RegisterLogCallback(callback, false);
    Debugger::LogWarning("two");
    EXPECT_EQ(heard, (std::vector<std::string>{"Warning one"}));

    // A null handle raises no exception: the refusal shows up as an error line that also names the
    // requested direction.
    Debugger::Application::RegisterLogCallback(nullptr, true);
    EXPECT_TRUE(Logged(LogLevel::Error, "RegisterLogCallback - invalid handle, register : True"));
}

TEST(TraceListenerParts, MessagesSplitAtTheFirstDelimiter) {
    // Only the first colon splits, and both halves are trimmed: the name becomes "Wallet" and the
    // later colon stays in "a: b". Without a delimiter the whole text is the message and the name
    // falls back to "Exception".
    EXPECT_EQ(TraceListener::GetMessageParts(" Wallet :  a: b ", ":"),
              std::make_pair(std::string("Wallet"), std::string("a: b")));
    EXPECT_EQ(TraceListener::GetMessageParts("no parts", ":"),
              std::make_pair(std::string("Exception"), std::string("no parts")));
}

TEST(TraceListenerFilters, CountRecentEntriesAndTrimTheQueue) {
    using Entry = TraceListener::EventLog;
    const Entry a{0, "a", "", "Error"};
    const Entry b{0, "b", "", "Error"};
    std::deque<Entry> queue;
    // The queue holds a at ticks 1, 2 and 3 and b at 9 and 10. The tick is set on a copy, so a
    // itself stays at 0, which the text check at the end relies on.
    for (float tick : {1.f, 2.f, 3.f, 9.f, 10.f}) {
        Entry entry = tick < 9 ? a : b;
        entry.tick = tick;
        queue.push_back(entry);
    }
    const auto& filters = TraceListener::Filters();
    ASSERT_EQ(filters.size(), 6u);
    // Two of the same within 5 s; five of any within 5 s.
    EXPECT_TRUE(filters[0].IsFiltered(queue, b, 11));
    EXPECT_FALSE(filters[0].IsFiltered(queue, a, 11));
    EXPECT_FALSE(filters[1].IsFiltered(queue, a, 11));
    // With a 20 s window all five entries count, whichever kind they are, so the limit of five is
    // met.
    EXPECT_TRUE((TraceListener::Filter{TraceListener::FilterType::Duration, 20, 5}.IsFiltered(queue, a, 11)));
    EXPECT_FALSE(filters[5].IsFiltered(queue, a, 10));

    // Keeps the two newest within 20 s of a 2-count filter, and what is older.
    const TraceListener::Filter keepTwo{TraceListener::FilterType::Duration, 20, 2};
    std::deque<Entry> trimmed = queue;
    // At 22.5 the window starts at 2.5 and holds 3, 9 and 10. The newest two stay and 3 is
    // dropped, while 1 and 2 lie before the window and are left alone.
    keepTwo.Remove(trimmed, 22.5f);
    std::vector<float> ticks;
    for (const Entry& entry : trimmed) ticks.push_back(entry.tick);
    EXPECT_EQ(ticks, (std::vector<float>{1, 2, 9, 10}));
    // A count of 0 drops what is older than its time.
    std::deque<Entry> old = queue;
    // At 12 with 5 s the limit is 7, so 1, 2 and 3 go and the entries at 9 and 10 remain.
    TraceListener::Filter{TraceListener::FilterType::Duration, 5, 0}.Remove(old, 12);
    EXPECT_EQ(old.size(), 2u);
    EXPECT_EQ(a.ToString().substr(0, 8), "0:Error\r");
}

TEST_F(DebuggerTest, TheStreamerKeepsTheNewestLinesNewestAtTheBottom) {
    auto& streamer = test.World().CreateObject("streamer").Add<DebugStreamer>();
    ASSERT_NE(streamer.TextObject(), nullptr);
    EXPECT_EQ(streamer.TextObject()->Name(), "Debug Streamer");
    EXPECT_EQ(streamer.TextObject()->LocalPosition(), glm::vec3(0, 0, 0));
    for (int i = 1; i <= 7; ++i) {
        // The message is shared static text that the streamer picks up during a frame, so each
        // line needs its own frame before the next one overwrites it. Of the seven lines the last
        // five remain.
        DebugStreamer::message() = "line " + std::to_string(i);
        test.Frame();
    }
    EXPECT_EQ(streamer.DisplayText(), "line 3\nline 4\nline 5\nline 6\nline 7");
    EXPECT_EQ(streamer.TextObject()->Get<TextRenderer>()->Text(), streamer.DisplayText());

    streamer.anchorAt = DebugStreamer::TextAnchor::UpperRight;
    streamer.showLineMovement = true;
    DebugStreamer::message() = "moving";
    test.Frame();
    // The anchor also places the text object: the upper right corner is (1, 1), where the default
    // left it at the origin.
    EXPECT_EQ(streamer.TextObject()->LocalPosition(), glm::vec3(1, 1, 0));
    // Cutting after the last line break isolates the newest line, which carries a tab and a
    // movement mark behind its text.
    EXPECT_EQ(streamer.DisplayText().substr(streamer.DisplayText().rfind('\n') + 1), "moving\t/");

    streamer.SetEnabled(false);
    test.Frame();
    EXPECT_EQ(streamer.TextObject(), nullptr);
}

TEST_F(DebuggerTest, TheFrameRateDisplayShowsWholeFramesPerSecond) {
    Object& object = test.World().CreateObject("fps");
    auto& text = object.Add<TextRenderer>();
    auto& display = object.Add<FpsDisplay>();
    display.text = &text;
    test.Advance(std::chrono::milliseconds(1100));
    EXPECT_EQ(text.Text(), "60 FPS");
    // The rate is rounded, not cut: 59.5 becomes 60.
    EXPECT_EQ(FpsDisplay::Format(59.5), "60 FPS");
}

TEST_F(DebuggerTest, HandedToTheEngineTheCallbacksHearEveryLineOnce) {
    std::vector<std::string> heard;
    auto callback = std::make_shared<LogCallback>([&](const std::string& condition, const std::string&, LogType type) {
        heard.push_back(std::string(LogTypeName(type)) + " " + condition);
    });
    Debugger::Application::RegisterLogCallback(callback, true);
    // From here on lines written straight to the engine log reach the callbacks too. A Debugger
    // line must still arrive once, not once by each way.
    Debugger::Application::HandToEngine();
    Log::Error("Content: missing Skin.png");
    Debugger::LogError("Wallet: could not read");
    // The log handler is static state of the engine, so it is emptied before the test ends and
    // does not carry over into later tests.
    Log::SetHandler({});
    EXPECT_EQ(heard, (std::vector<std::string>{"Error Content: missing Skin.png", "Error Wallet: could not read"}));
    // The line logged through the engine becomes a report just like the one logged through
    // Debugger.
    EXPECT_EQ(TraceListener::Reports().size(), 2u);
}
