#include "play/hud/PlayHud.h"

#include "play/hud/ComboTimer.h"
#include "play/hud/MissionItem.h"
#include "play/hud/ScoreProgress.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"

namespace {

constexpr float EDGE = 6;         // the plate's inset from the strip
constexpr float COMBO_LEFT = 28;  // the dial's distance from the plate's left end
constexpr float STARS_UP = 44;    // the star bar over the strip's middle
constexpr float CLOCK_DOWN = 64;  // the clock under it
constexpr float GOALS_RIGHT = 0;  // count goals beside the clock

}  // namespace

PlayHudParts BuildPlayHud(engine::Object& hud, float rightRoom) {
    RegisterHudTemplates();
    PlayHudParts parts;

    auto plate = engine::MakeImage(hud, "HudPlate", "PlayHud/Plate", engine::SpriteKind::Sliced);
    plate.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-rightRoom / 2, 0}, {-2 * EDGE - rightRoom, -2 * EDGE});
    plate.rect.SetPointerTarget(false);
    engine::Object& on = plate.object;

    auto& combo = engine::MakeRect(on, "ComboSlot");
    combo.Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {COMBO_LEFT + COMBO_SIZE / 2, 0}, {COMBO_SIZE, COMBO_SIZE});
    parts.comboTimer = &BuildComboTimer(combo.GetObject());

    // The bar and the clock share the room right of the dial.
    const float middle = (COMBO_LEFT + COMBO_SIZE) / 2;
    auto& stars = engine::MakeRect(on, "StarSlot");
    stars.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {middle, STARS_UP},
              {ScoreProgress::BAR_WIDTH, ScoreProgress::STAR_SIZE + ScoreProgress::BAR_HEIGHT});
    parts.scoreProgress = &BuildScoreProgress(stars.GetObject());

    auto& clock = engine::MakeRect(on, "TimeMissionRoot");
    clock.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {middle, -CLOCK_DOWN}, {TIME_WIDGET_WIDTH, TIME_WIDGET_HEIGHT});
    parts.timeMissionRoot = clock.GetObject().Ref();
    parts.timeMissionItem = &BuildTimeMissionItem(clock.GetObject());

    auto& goals = engine::MakeRect(on, "MissionRoot");
    goals.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
              {middle + TIME_WIDGET_WIDTH / 2 + GOALS_RIGHT + GOAL_WIDGET_SIZE / 2, -CLOCK_DOWN + 20},
              {GOAL_WIDGET_SIZE, GOAL_WIDGET_SIZE});
    parts.missionRoot = goals.GetObject().Ref();
    return parts;
}
