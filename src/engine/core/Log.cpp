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

void Log::Write(LogLevel level, std::string_view text) {
    LogHandler handler;
    {
        std::lock_guard lock(logMutex);
        handler = Handler();
    }
    if (handler) {
        handler(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

}  // namespace engine
