// The goal widget: one per goal of a level. For the clock goal that every level has it shows the time left
// as minutes and seconds, keeps the saved board's clock up to date, feeds the star bar and warns through
// the last WARNING_SECONDS; for a count goal it shows the amount still missing.
//
// Who calls what: the board view controller initialises the clock widget of the HUD (a fixed one, made by
// BuildTimeMissionItem) and takes pooled "Mission" widgets for other goals, all with OVERLAY; it connects
// onTimeScore to the star bar, pauses the warning on pause and at game over, and gives widgets back with
// Abandon at every new level. The ready card uses READY and the fail popup FAIL.
//
// From Init on the widget shows the goal as it stands (a resumed clock shows its own time at once), and the
// saved board's clock is this game's: seconds left in the endless mode, seconds played otherwise.
#pragma once

#include "core/pool/GameRecycleBin.h"

#include "board/goals/Mission.h"
#include "engine/core/ColorHolder.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class Object;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

class MissionItem : public GameRecycleBin {
public:
    enum class ItemType { READY = 0, OVERLAY = 1, FAIL = 2 };

    static constexpr const char* POOL_NAME = "Mission";
    static constexpr int WARNING_SECONDS = 10;
    static constexpr const char* WARNING_TWEEN_ID = "missionWarning";
    static constexpr float WARNING_HALF_SECONDS = 0.3f;
    static inline const engine::Color TIME_TEXT_COLOR = engine::Rgba8(245, 255, 137);
    static inline const engine::Color WARNING_COLOR = engine::Rgba8(255, 40, 30);

    void OnDestroy() override;
    void Reset() override;

    // Shows `goal` in the look of `kind` and follows it until Abandon. The goal must outlive the widget's use.
    void Init(board::Mission& goal, ItemType kind);
    // The text for the goal as it stands: "mm:ss" left for the clock, "X" and the amount missing otherwise.
    void InitGoalText(board::Mission::MType type);
    // The goal changed (its onUpdateMission).
    void UpdateMissionItem(board::Mission::MState state);
    // Stops a running warning of a clock widget (pause, game over).
    void PauseTimeWarningEffect();
    // Leaves the goal and gives the widget back to the pool (a fixed widget just leaves the goal).
    void Abandon();

    board::Mission::MType Type() const;
    const board::Mission* Goal() const { return mission; }
    bool OnWarning() const { return onWarning; }
    std::string Text() const;

    // Seconds left over the clock's target, at every new time the clock widget shows.
    engine::Signal<float> onTimeScore;

    // The views, set by the builders.
    engine::Handle<engine::SpriteRenderer> icon;
    engine::Handle<engine::TextRenderer> goalText;  // not written
    engine::Handle<engine::TextRenderer> timeText;  // the widget's text

private:
    void UpdateTimeMissionState(board::Mission::MState state);
    // Seconds left in the endless mode, seconds played otherwise.
    void KeepSavedClock() const;
    void UpdateMissionState(board::Mission::MState state);
    void StartWarning();
    void StopWarning();
    void PlaceIcon(ItemType kind);

    board::Mission* mission = nullptr;
    engine::Subscription subscription;
    engine::Color textOriginColor = TIME_TEXT_COLOR;
    bool onWarning = false;
    double prevRemain = 0;
    glm::vec2 iconHome{0};  // where the builder put the icon
    float iconScale = 1;    // and the scale its goal gives it
    bool placed = false;
};

// The HUD's fixed clock widget under a canvas rectangle: a clock face with the time beside it, named
// "TimeMission", TIME_WIDGET_SIZE canvas units, centred on the parent.
inline constexpr float TIME_WIDGET_WIDTH = 300;
inline constexpr float TIME_WIDGET_HEIGHT = 104;
MissionItem& BuildTimeMissionItem(engine::Object& parent);
// A count goal widget (the "Mission" pool's view) under a canvas rectangle.
inline constexpr float GOAL_WIDGET_SIZE = 160;
MissionItem& BuildMissionItem(engine::Object* parent);
// Registers the "Mission" and "ScoreBox" templates with the world's templates, so that AppPool finds them.
void RegisterHudTemplates();
