/*
 * Carries a line from the facade to the engine's log and then to the registered callbacks, one of
 * which is the listener's own hook. OnLogCallbackHandler drops plain lines and warnings and
 * settles the type and stack trace of the rest, which are then split into a name and a text and
 * stored as reports. A terminate handler feeds uncaught exceptions into the later part of that
 * path. The switch, table, callbacks and reports live in the world's DiagnosticsState, while the
 * terminate hook and the listener's callback handle last for the whole process. EnsureStarted has
 * to run before the switch is read or set.
 */
#include "core/diagnostics/Debugger.h"

#include "core/CoreSignals.h"
#include "core/helpers/Dates.h"
#include "core/platform/NativeInterface.h"
#include "core/platform/Platform.h"
#include "core/platform/Profile.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace Korvane::Diagnostics {
namespace {

constexpr const char* STORE_TYPE = "GoogleStore";
constexpr const char* ASSERT_NAME = "Assert";
constexpr const char* STACK_MARK = "   at ";
constexpr int STACK_DEPTH = 32;

DiagnosticsState& State() { return engine::World::Current().Service<DiagnosticsState>(); }

std::string Trim(std::string text) {
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // The reverse search stops at the last character that is not blank, and base() gives the
    // position just after it. Text made only of blanks is already empty by now.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

std::string CurrentStackTrace() {
    void* frames[STACK_DEPTH];
    const int count = ::backtrace(frames, STACK_DEPTH);
    std::string text;
    // The symbols come in one allocated block, so a single free releases them all; if that
    // allocation fails the trace stays empty.
    if (char** symbols = ::backtrace_symbols(frames, count)) {
        // Frame 0 is this function itself and is left out.
        for (int i = 1; i < count; ++i) text += std::string(symbols[i]) + "\n";
        std::free(symbols);
    }
    for (size_t at; (at = text.find(STACK_MARK)) != std::string::npos;) text.erase(at, std::string(STACK_MARK).size());
    return text;
}

// The process ends on an exception nobody caught: report it first, then end as before.
std::terminate_handler previousTerminate = nullptr;
void OnTerminate() {
    // Reports are kept in the world, so without one there is nowhere to put them. The current
    // exception is also empty when the process ends for another reason than an exception.
    if (engine::World::CurrentOrNull())
        if (std::exception_ptr error = std::current_exception()) TraceListener::OnUnresolvedExceptionHandler(error);
    if (previousTerminate) previousTerminate();
    // Reached when there was no earlier handler or it returned; a terminate handler must not
    // return.
    std::abort();
}

void HookTerminate() {
    static bool hooked = false;
    // Hooking twice would store OnTerminate as its own predecessor, and it would then call itself
    // without end. The flag is per process because the terminate handler is too.
    if (hooked) return;
    hooked = true;
    previousTerminate = std::set_terminate(OnTerminate);
}

// Set while the facade writes a line, which it hands to the callbacks itself.
thread_local bool writingThroughFacade = false;

void Write(engine::LogLevel level, std::string_view message) {
    // The flag keeps the engine's handler from dispatching this line as well. The facade
    // dispatches it itself because it knows the exact type: an exception is written at the Error
    // level and would otherwise reach the callbacks as a plain error. Being per thread, the flag
    // does not hold back lines that other threads write meanwhile.
    writingThroughFacade = true;
    engine::Log::Write(level, message);
    writingThroughFacade = false;
}

// Levels other than warning and error become Log, which the trace listener ignores. Asserts and
// exceptions have no level of their own, so they cannot come from here.
LogType TypeOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning: return LogType::Warning;
        case engine::LogLevel::Error: return LogType::Error;
        default: return LogType::Log;
    }
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debugger::EnsureStarted() {
    DiagnosticsState& state = State();
    if (state.started) return;
    // Set before the work below, so that a call back into the facade from there returns at once
    // instead of starting again.
    state.started = true;
    engine::Device& device = engine::World::Current().Service<engine::Device>();
    const TraceListener::Table table{
        {"app_id", NativeInterface::GetBundleIdentifier()},
        {"app_ver", NativeInterface::GetBundleVersion()},
        {"store_type", STORE_TYPE},
        {"device_model", device.Model()},
    };
    TraceListener::Init(&table);
    // The switch comes from the install profile, which reads itself now if it has not yet.
    Profile::EnsureLoaded();
}

void Debugger::Log(std::string_view message) {
    // With the switch off the callbacks do not hear the line either.
    if (!EnableLocalLog()) return;
    Write(engine::LogLevel::Debug, message);
    Application::Dispatch(std::string(message), {}, LogType::Log);
}

void Debugger::LogWarning(std::string_view message) {
    EnsureStarted();
    Write(engine::LogLevel::Warning, message);
    Application::Dispatch(std::string(message), {}, LogType::Warning);
}

void Debugger::LogError(std::string_view message) {
    EnsureStarted();
    Write(engine::LogLevel::Error, message);
    Application::Dispatch(std::string(message), {}, LogType::Error);
}

void Debugger::LogException(std::string_view message, std::string_view stackTrace) {
    EnsureStarted();
    Write(engine::LogLevel::Error, message);
    Application::Dispatch(std::string(message), std::string(stackTrace), LogType::Exception);
}

bool Debugger::EnableLocalLog() {
    EnsureStarted();
    return State().enableLocalLog;
}

void Debugger::SetEnableLocalLog(bool on) {
    // Starting first lets the profile set its value before this one; the other way round, a later
    // first use would load the profile over the caller's choice.
    EnsureStarted();
    State().enableLocalLog = on;
    CoreSignals::Get().socialDebugLogChanged(on);
}

void Debugger::AssertInspector(const void* /*handler*/) {}

void Debugger::Application::RegisterLogCallback(const LogCallbackHandle& handler, bool registerIt) {
    if (!handler) {
        engine::Log::Errorf(
            "Korvane.Diagnostics.Debugger.Application::RegisterLogCallback - invalid handle, register : {}",
            registerIt ? "True" : "False");
        return;
    }
    DiagnosticsState& state = State();
    std::lock_guard lock(state.callbackLock);
    auto& list = state.callbacks;
    // Handles compare by pointer, not by what the function does. Adding a handle twice keeps one
    // entry, and removing one that is not listed changes nothing.
    const auto found = std::find(list.begin(), list.end(), handler);
    if (registerIt && found == list.end()) list.push_back(handler);
    if (!registerIt && found != list.end()) list.erase(found);
}

size_t Debugger::Application::CallbackCount() {
    DiagnosticsState& state = State();
    std::lock_guard lock(state.callbackLock);
    return state.callbacks.size();
}

void Debugger::Application::HandToEngine() {
    EnsureStarted();
    engine::Log::SetHandler([](engine::LogLevel level, std::string_view text) {
        // A string view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", engine::LogLevelName(level), static_cast<int>(text.size()), text.data());
        if (!writingThroughFacade) Dispatch(std::string(text), {}, TypeOf(level));
    });
}

void Debugger::Application::Dispatch(const std::string& condition, const std::string& stackTrace, LogType type) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    DiagnosticsState& state = world->Service<DiagnosticsState>();
    std::vector<LogCallbackHandle> callbacks;
    {
        std::lock_guard lock(state.callbackLock);
        // The callbacks run on a copy, outside the lock, so one of them may add or remove
        // callbacks without blocking on itself. The copied handles keep each function alive; one
        // removed meanwhile may still hear this line.
        callbacks = state.callbacks;
    }
    for (const auto& callback : callbacks)
        if (*callback) (*callback)(condition, stackTrace, type);
}

std::string TraceListener::EventLog::ToString() const {
    return fmt::format("{}:{}\r\n{}\r\n{}", tick, type, condition, stacktrace);
}

// Tells whether the queue already holds `count` entries no older than `time` seconds. With
// {Duplicate, 5, 2}, two equal entries from the last 5 seconds hold back a third. Equality leaves
// out the tick, so the same error at two moments is a duplicate. A count of 0 holds back nothing.
bool TraceListener::Filter::IsFiltered(const std::deque<EventLog>& queue, const EventLog& entry, float now) const {
    if (count == 0) return false;
    int within = 0;
    for (const EventLog& queued : queue)
        if (now - queued.tick <= time && (type != FilterType::Duplicate || queued == entry)) ++within;
    return within >= count;
}

void TraceListener::Filter::Remove(std::deque<EventLog>& queue, float now) const {
    if (type != FilterType::Duration) return;
    int kept = 0;
    // Going from the back keeps the indexes still to be visited valid after an erase, and favours
    // the entries nearest the back. With a time and count of 5 and seven entries inside the span,
    // the two nearest the front go. Entries outside the span are erased only when the count is 0.
    for (size_t i = queue.size(); i-- > 0;) {
        const bool inside = now - queue[i].tick <= time;
        if (count == 0) {
            if (!inside) queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (inside) {
            if (kept < count)
                ++kept;
            else
                queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

const std::vector<TraceListener::Filter>& TraceListener::Filters() {
    // Each entry gives the kind, the span in seconds and the count. The last one has a count of 0,
    // so it sets no limit and its Remove only drops entries older than 320 seconds.
    static const std::vector<Filter> filters{
        {FilterType::Duplicate, 5, 2},  {FilterType::Duration, 5, 5},    {FilterType::Duration, 20, 10},
        {FilterType::Duration, 80, 15}, {FilterType::Duration, 320, 20}, {FilterType::Duration, 320, 0},
    };
    return filters;
}

void TraceListener::Init(const Table* parameters) {
    DiagnosticsState& state = State();
    if (state.hasTable) return;
    // Set before the table is filled, since AddDefaultTable refuses entries while it is false.
    state.hasTable = true;
    engine::World& world = engine::World::Current();
    state.defaultTable = {
        {"startup", Dates::FormatUtc(world.GetClock().Now(), true)},
        {"session", NativeInterface::NewGuid()},
    };
    // The given entries go through AddDefaultTable, so one with the key "startup" or "session"
    // replaces the value made above.
    if (parameters)
        for (const auto& [key, value] : *parameters) AddDefaultTable(key, value);
    // The table is complete at this point; only the hooks are held back. As hasTable is already
    // set, calling Init again in this world does not add them.
    if (Platform::IsEU() && !Platform::IsTOSAgreed()) return;

    HookTerminate();
    // One handle serves the whole process, so registering it again in the same world adds no
    // second entry, while a new world gets it in its own list.
    static const LogCallbackHandle hook =
        std::make_shared<LogCallback>([](const std::string& condition, const std::string& stackTrace, LogType type) {
            OnLogCallbackHandler(condition, stackTrace, type);
        });
    Debugger::Application::RegisterLogCallback(hook, true);
    state.hooked = true;
}

bool TraceListener::Hooked() { return State().hooked; }

const TraceListener::Table* TraceListener::DefaultTable() {
    DiagnosticsState& state = State();
    // Null until Init has run, which tells a missing table from an empty one.
    return state.hasTable ? &state.defaultTable : nullptr;
}

void TraceListener::AddDefaultTable(const std::string& key, const std::string& value) {
    DiagnosticsState& state = State();
    if (!state.hasTable) {
        engine::Log::Errorf("AddDefaultTable defaultTable is null : {}/{}", key, value);
        return;
    }
    // A plain search keeps the entries in the order they were added; a known key keeps its place
    // and takes the new value.
    for (auto& entry : state.defaultTable) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    state.defaultTable.emplace_back(key, value);
}

void TraceListener::OnLogCallbackHandler(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (type == LogType::Log || type == LogType::Warning) return;
    // Lines from the facade's LogError and from the engine carry no trace, so the stack is taken
    // here, while the code that logged is still on it.
    std::string trace = stackTrace.empty() ? CurrentStackTrace() : stackTrace;
    std::string text = condition;
    if (type == LogType::Exception) {
        const size_t at = text.find(Debugger::assertPrefix);
        if (at != std::string::npos) {
            // Whatever stands before the prefix is dropped with it: "Load: [ASSERT]_no tile"
            // becomes "Assert: no tile", which is later stored under the name "Assert" with the
            // text "no tile".
            text = std::string(ASSERT_NAME) + ": " + text.substr(at + std::string(Debugger::assertPrefix).size());
            type = LogType::Assert;
        }
    }
    ProcessCallbackEventLog(std::move(text), trace, LogTypeName(type), type);
}

void TraceListener::OnUnresolvedExceptionHandler(std::exception_ptr error) {
    try {
        // An exception pointer cannot be read directly, so it is thrown again here to be caught by
        // its type.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        if (typeid(exception) == typeid(std::exception))
            ProcessCallbackEventLog(exception.what(), CurrentStackTrace(), LogTypeName(LogType::Exception),
                                    LogType::Exception);
    } catch (...) {
        engine::Log::Error("Debuger: Failed to resolve exception");
    }
}

void TraceListener::ProcessCallbackEventLog(std::string condition, const std::string& stackTrace,
                                            const std::string& /*typeName*/, LogType type) {
    // An assert is reported by its first line.
    if (type == LogType::Assert) condition = Trim(condition.substr(0, condition.find('\n')));
    ReportCrashReportNonFatal(condition, stackTrace);
}

void TraceListener::ReportCrashReportNonFatal(const std::string& message, const std::string& stackTrace) {
    // The part before the first colon becomes the report's name: "Load failed: a: b" gives "Load
    // failed" and "a: b".
    const auto [name, text] = GetMessageParts(message, ":");
    State().reports.push_back({name, text, stackTrace});
}

std::pair<std::string, std::string> TraceListener::GetMessageParts(const std::string& message,
                                                                   std::string_view delimiters) {
    // Each character of the delimiters counts on its own; they are not matched as one string.
    const size_t at = message.find_first_of(delimiters);
    if (at == std::string::npos) return {"Exception", message};
    // A delimiter at the very end is fine: "Error:" gives "Error" and an empty text, because a
    // substring may start at the string's length.
    return {Trim(message.substr(0, at)), Trim(message.substr(at + 1))};
}

const std::vector<TraceListener::Report>& TraceListener::Reports() { return State().reports; }
std::deque<TraceListener::EventLog>& TraceListener::Queue() { return State().queueMsg; }

}  // namespace Korvane::Diagnostics
