// A world with the core context template registered, a chosen system language, and the log captured.
#pragma once

#include "core/platform/Context.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/storage/Settings.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform_testing {

// The text is an owned copy, because the log handler is given a view that need not outlive the
// call.
struct LogLine {
    engine::LogLevel level;
    std::string text;
};

class PlatformFixture : public ::testing::Test {
protected:
    PlatformFixture() { Capture(); }
    // The handler holds a pointer to this fixture and has to go first: lines is declared after
    // test and so is destroyed before it, and anything logged while the world closes down would
    // write into a dead vector.
    ~PlatformFixture() override { engine::Log::SetHandler({}); }

    void Capture() {
        engine::Log::SetHandler([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }

    // Looked up on each call rather than kept, so it gives the service of the current world after
    // a Restart too.
    engine::Settings& Stored() { return test.World().Service<engine::Settings>(); }
    engine::Device& Device() { return test.World().Service<engine::Device>(); }
    void SetLanguage(const std::string& language, const std::string& country = {}) {
        Device().SetSystemLanguage({language, country});
    }

    // Matches the exact level and any part of the text. Lines pile up over the whole test,
    // including those from before a Restart.
    bool Logged(engine::LogLevel level, const std::string& part) const {
        for (const auto& line : lines)
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        return false;
    }
    int CountLogged(const std::string& part) const {
        int count = 0;
        // Each comparison adds 0 or 1, so a line counts once however often it holds the text, and
        // at any level.
        for (const auto& line : lines) count += line.text.find(part) != std::string::npos;
        return count;
    }

    // Saves what is stored and starts the game again over the same folder.
    void Restart() {
        // Values still unsaved would be missing from the folder that the next run reads.
        Stored().Save();
        test.Restart();
    }

    testing_support::TestWorld test;
    std::vector<LogLine> lines;
};

}  // namespace platform_testing
