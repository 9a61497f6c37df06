// Korvane::Diagnostics: the game's own log, and what it keeps for crash reports.
//
// Debugger is the facade every room writes through. A debug line (Log) is written only with local
// logging on, which the install profile switches from bit 29 of the stored user level; warnings and
// errors are always written. Lines the game calls engine log lines bypass it (engine::Log directly).
// The first use of the facade reads the install profile, so the switch holds from the first line.
//
// TraceListener gathers a context table for crash reports and listens to the game's errors and to
// exceptions that would end the process, unless the player counts as a European user who has not
// agreed to the terms; a consent given later takes effect at the next start. No report leaves the
// device: the reports are kept here for the debug screens.
//
// The engine's log has one handler for the whole process. The callbacks registered here hear the lines
// written through the facade; once the app hands the combined handler to the engine
// (Application::HandToEngine), they hear every line the engine and the rooms write, which still reach
// the standard error as before. Tests keep their own handlers, since nothing takes it unasked.
#pragma once

#include "engine/core/Log.h"

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::Diagnostics {

enum class LogType { Error, Assert, Warning, Log, Exception };
const char* LogTypeName(LogType type);

using LogCallback = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;
// A registered callback is known by its handle, so that it can be removed again.
using LogCallbackHandle = std::shared_ptr<LogCallback>;

class Debugger {
public:
    // An exception whose message carries this is reported as an assert.
    static constexpr const char* assertPrefix = "[ASSERT]_";

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // An exception the game caught at the edge of a step or routine.
    static void LogException(std::string_view message, std::string_view stackTrace = {});

    template <class... Args>
    static void Logf(fmt::format_string<Args...> format, Args&&... args) {
        if (EnableLocalLog()) Log(fmt::format(format, std::forward<Args>(args)...));
    }

    static bool EnableLocalLog();
    // Also switches the game services' own debug logging (CoreSignals::socialDebugLogChanged).
    static void SetEnableLocalLog(bool on);

    // Does nothing; the screen manager calls it for every handler it activates.
    static void AssertInspector(const void* handler);

    class Application {
    public:
        // Adds (register true) or removes the callback; a none handle is refused with an error.
        // Safe from any thread.
        static void RegisterLogCallback(const LogCallbackHandle& handler, bool registerIt);
        static size_t CallbackCount();
        // Makes the engine's log handler one that writes each line as the engine's default does and hands
        // it to the callbacks. Lines written through the facade are handed over once, not twice.
        static void HandToEngine();
        // Hands a line to every registered callback.
        static void Dispatch(const std::string& condition, const std::string& stackTrace, LogType type);
    };

    // The first use: the context table and the trace listener. Every member calls it.
    static void EnsureStarted();
};

class TraceListener {
public:
    static constexpr const char* KEY_LAST_EventLog = "debuger_EventLog";

    enum class FilterType { Duration = 0, Duplicate = 1 };

    struct EventLog {
        float tick = 0;  // real seconds since start-up when it was made
        std::string condition;
        std::string stacktrace;
        std::string type;
        bool operator==(const EventLog& other) const {
            return condition == other.condition && stacktrace == other.stacktrace && type == other.type;
        }
        std::string ToString() const;
    };

    // Limits on how many reports of a kind go out in a span of time; `now` in real seconds.
    struct Filter {
        FilterType type;
        float time;
        int count;
        bool IsFiltered(const std::deque<EventLog>& queue, const EventLog& entry, float now) const;
        void Remove(std::deque<EventLog>& queue, float now) const;
    };

    using Table = std::vector<std::pair<std::string, std::string>>;

    struct Report {
        std::string name;
        std::string message;
        std::string stackTrace;
    };

    static const std::vector<Filter>& Filters();

    // Runs once: the context table (with the given entries), then the hooks unless held back.
    static void Init(const Table* parameters);
    static bool Hooked();
    static const Table* DefaultTable();
    static void AddDefaultTable(const std::string& key, const std::string& value);

    static void OnLogCallbackHandler(const std::string& condition, const std::string& stackTrace, LogType type);
    // The process is ending on this exception.
    static void OnUnresolvedExceptionHandler(std::exception_ptr error);
    static void ProcessCallbackEventLog(std::string condition, const std::string& stackTrace,
                                        const std::string& typeName, LogType type);
    static void ReportCrashReportNonFatal(const std::string& message, const std::string& stackTrace);
    // Splits at the first of the delimiters into two trimmed parts; ("Exception", message) when there
    // is no delimiter.
    static std::pair<std::string, std::string> GetMessageParts(const std::string& message, std::string_view delimiters);

    static const std::vector<Report>& Reports();
    static std::deque<EventLog>& Queue();
};

// What the diagnostics keep, in the world.
struct DiagnosticsState {
    bool started = false;
    bool enableLocalLog = false;
    bool hooked = false;
    bool hasTable = false;
    TraceListener::Table defaultTable;
    std::deque<TraceListener::EventLog> queueMsg;
    std::vector<TraceListener::Report> reports;
    // Callbacks may be registered from any thread.
    std::mutex callbackLock;
    std::vector<LogCallbackHandle> callbacks;
};

}  // namespace Korvane::Diagnostics
