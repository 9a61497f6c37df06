// The engine log: every line goes to one replaceable handler (stderr by default), and to a watcher when
// one is set. The game replaces the handler as it starts; a test watches the lines with the watcher.
// Debug lines are a separate level so that the game can switch them off without touching warnings and errors.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogHandler = std::function<void(LogLevel, std::string_view)>;

class Log {
public:
    // Replaces the handler for the whole process; an empty handler restores the default.
    static void SetHandler(LogHandler handler);
    // Hears every line before the handler does; an empty watcher ends the watch.
    static void SetWatcher(LogHandler watcher);
    static void Write(LogLevel level, std::string_view text);

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class... Args>
    static void Infof(fmt::format_string<Args...> format, Args&&... args) {
        Info(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warningf(fmt::format_string<Args...> format, Args&&... args) {
        Warning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Errorf(fmt::format_string<Args...> format, Args&&... args) {
        Error(fmt::format(format, std::forward<Args>(args)...));
    }
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
