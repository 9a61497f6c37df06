/*
 * Sends each log line to an optional watcher and then to the handler, or to stderr when no handler
 * is set. One mutex guards both slots, which may be replaced from another thread while lines are
 * written.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogHandler& Handler() {
    static LogHandler handler;
    return handler;
}
LogHandler& Watcher() {
    static LogHandler watcher;
    return watcher;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::SetHandler(LogHandler handler) {
    std::lock_guard lock(logMutex);
    Handler() = std::move(handler);
}

void Log::SetWatcher(LogHandler watcher) {
    std::lock_guard lock(logMutex);
    Watcher() = std::move(watcher);
}

void Log::Write(LogLevel level, std::string_view text) {
    // Copies are called after the lock is released, so a handler may itself log or replace the
    // handler without deadlocking on the mutex.
    LogHandler handler, watcher;
    {
        std::lock_guard lock(logMutex);
        handler = Handler();
        watcher = Watcher();
    }
    if (watcher) watcher(level, text);
    if (handler) {
        handler(level, text);
        return;
    }
    // A string_view need not end in a zero byte, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

}  // namespace engine
