// The star bar of the play HUD: a bar of the time left with three stars over it. The stars drop as the
// time left shrinks (the third below the level's third threshold, the second below its second; the
// first never), and the stars still lit are what a cleared level earns.
//
// Who calls what: the board view controller calls Init with the level's thresholds and InitStar with the
// restored clock at every level start, forwards each new time of the clock widget to SetTimeScoreProgess,
// listens to onChangeStarCount (the level's star count) and, in the endless mode, to onTimerOn (the clock
// has run out). SetScoreProgress is the score mode of levels whose first goal is no clock.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

class ScoreProgress : public engine::Component {
public:
    static constexpr int STAR_COUNT = 3;
    // The level's thresholds when its table has no row, in percent of the time left.
    static constexpr std::array<int, STAR_COUNT> DEFAULT_STAR_SCORES = {10, 20, 60};
    // The bar's width between 0 % and 100 %, in canvas units.
    static constexpr float BAR_WIDTH = 536;
    static constexpr float BAR_HEIGHT = 64;
    static constexpr float STAR_SIZE = 96;
    static constexpr float FILL_SECONDS = 1;
    static constexpr float SCORE_FILL_SECONDS = 0.5f;
    static constexpr const char* STAR_LIT = "Icons/star_on";
    static constexpr const char* STAR_DROPPED = "Icons/star_off";
    static constexpr int DROPPED_LOOK = 0;
    static constexpr int LIT_LOOK = 1;

    // Keeps the thresholds (fewer than three read as the defaults), fills the bar, lights and places the stars.
    void Init(const std::vector<int>& thresholds);
    // A resumed game: drops, silently, the stars its clock has already lost, then sets the bar at once.
    void InitStar(float ratio);
    // One clock update: seconds left over the target.
    void SetTimeScoreProgess(float ratio);
    // The score mode.
    void SetScoreProgress(int score);
    void SetEarnedStars(int score);
    void Clear() {}

    // The stars still lit.
    int StarCount() const;
    // The bar's fill (0..1) now, and where it is heading.
    float BarFill() const;
    float BarTarget() const { return barTarget; }
    bool StarDropped(int index) const { return achievedStars[index]; }

    engine::Signal<int> onChangeStarCount;
    // The endless clock has reached zero.
    engine::Signal<> onTimerOn;

    // The views, set by BuildScoreProgress.
    engine::Handle<engine::SpriteRenderer> scoreProgress;  // horizontally filled
    std::array<engine::Handle<engine::SpriteRenderer>, STAR_COUNT> stars;
    // The two looks of a star: [DROPPED_LOOK] dropped, [LIT_LOOK] lit.
    std::array<std::string, 2> Sprstars{STAR_DROPPED, STAR_LIT};

private:
    void InitStars();
    void DropStar(bool withSound);
    void MoveBar(float to, float seconds);

    std::array<bool, STAR_COUNT> achievedStars{};
    std::array<int, STAR_COUNT> starScores = DEFAULT_STAR_SCORES;
    int _dropStar = 2;
    float barTarget = 1;
};

// Makes the bar and its stars under a canvas rectangle, centred on it (BAR_WIDTH wide plus its rims),
// named "ScoreProgress", and returns its component.
ScoreProgress& BuildScoreProgress(engine::Object& parent);
