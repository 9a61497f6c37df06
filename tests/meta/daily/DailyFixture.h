// The daily challenge and the login reward in a world built as the game builds its main scene: the shipped
// tables and daily months, the profile and wallet, ads with the local video card, the tile themes with the
// cloud folder shipped with the game (or an empty one), the real play scene with its level popups, the
// shop's "SuccessPopup", and stand-ins for the package and level screens that record what they were given.
//
// The calendar date is chosen before the world starts: a test sets it with StartOn.
#pragma once

#include "testing/Driver.h"
#include "testing/TestWorld.h"

#include "core/screens/Handlers.h"
#include "engine/core/Any.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

class DataGameModel;
class DailySceneHandler;
class DayItem;
namespace engine {
class Object;
}
namespace platform {
class LocalAds;
}

namespace daily_test {

using namespace std::chrono_literals;
using Date = std::chrono::year_month_day;

struct Heard {
    std::vector<std::string> lines;  // "<screen> <params>"
};

class StandInScene : public SceneHandler {
public:
    void OnEnterScene(const engine::Any& param) override;
};

class DailyFixture : public ::testing::Test {
protected:
    // Starts the game on this local date, at noon. `cloud` false gives a cloud folder without the themes;
    // `realPlay` the real play scene in place of a stand-in that records its parameters.
    void StartOn(Date day, bool cloud = true, bool realPlay = false);
    // The game again over the same folder, a day moved on or not.
    void Restart();

    // Changes screen and waits for the change to finish.
    void Go(const std::string& screen, const engine::Any& param = {});
    std::string Current() const;
    std::vector<std::string> TakeHeard();

    DailySceneHandler& Daily();
    DayItem& Cell(int day);  // 1-based, as the cell's name
    engine::Object* Find(const std::string& name);
    std::string TextOf(const std::string& name);
    std::string SpriteOf(const std::string& name);
    std::string Toast();
    void WaitOutToast();
    DataGameModel& Profile();
    platform::LocalAds& Ads();

    // Clears day d (0-based) of month m with `stars`.
    static void Clear(int month, int day, int stars);
    static void ClearMonth(int month, int stars);

    testing_support::TestWorld test;
    testing_support::Driver driver{test};
    std::vector<std::string> errors;

    void SetUp() override;
    void TearDown() override;

private:
    void Build();
    bool withCloud = true;
    bool withPlay = false;
};

std::string Describe(const engine::Any& value);

}  // namespace daily_test
