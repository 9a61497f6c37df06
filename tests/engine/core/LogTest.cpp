// The log's watcher hears every line whatever handler the game has put in place, and the handler still
// hears them too.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Log;
using engine::LogLevel;

TEST(Log, TheWatcherHearsEveryLineAcrossAReplacedHandler) {
    std::vector<std::string> watched, handled;
    Log::SetWatcher([&](LogLevel level, std::string_view line) {
        watched.push_back(std::string(engine::LogLevelName(level)) + " " + std::string(line));
    });
    Log::SetHandler([&](LogLevel, std::string_view line) { handled.emplace_back(line); });
    Log::Error("first");
    Log::SetHandler([&](LogLevel, std::string_view line) { handled.emplace_back(line); });
    Log::Warning("second");
    Log::SetWatcher(nullptr);
    Log::Info("unwatched");
    Log::SetHandler(nullptr);
    EXPECT_EQ(watched, (std::vector<std::string>{"error first", "warning second"}));
    EXPECT_EQ(handled, (std::vector<std::string>{"first", "second", "unwatched"}));
}
