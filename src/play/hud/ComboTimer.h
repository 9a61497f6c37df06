// The combo gauge of the play HUD. Matches in quick succession raise a multiplier from 1 to 10, by which
// the board view multiplies the score of an ordinary pair. The gauge drains: each match adds a share of
// the present window, a full gauge raises the multiplier and refills with the next, shorter window, and an
// empty gauge drops the multiplier back to 1. It is shown as a radial dial with a marker at its end, the
// multiplier on a coloured disc, a glow while above 1 and a burst of sparks at 10.
//
// Who calls what: the board view controller resets it with the board, starts it when play begins, pauses
// and resumes it around popups and shuffles, stops it at game over, calls IncreaseComboTime for every
// matched pair and reads ComboMultiplier when it scores the pair.
//
// The gauge works in ticks of TICK seconds, not every frame: the time between updates grows while the
// gauge is off, so the first frame after it is switched on ticks at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>

namespace engine {
class Animator;
class Object;
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

class ComboTimer : public engine::Component {
public:
    static constexpr int MAX_MULTIPLIER = 10;
    static constexpr float TICK = 0.1f;
    // The gauge window of each multiplier (index multiplier - 1), in seconds of gauge time, and the share
    // of it that one match adds.
    static constexpr std::array<float, MAX_MULTIPLIER> COMBO_TIMES = {30, 7, 6.5f, 6, 5.5f, 5, 4.5f, 4, 3.5f, 3};
    static constexpr std::array<float, MAX_MULTIPLIER> INCREASE_AMOUNTS = {0.375f, 0.375f, 0.375f, 0.375f, 0.375f,
                                                                           0.375f, 0.375f, 0.375f, 0.375f, 0.375f};
    // The counter's pop when the multiplier rises.
    static constexpr float POP_SCALE = 1.2f;
    static constexpr float POP_UP_SECONDS = 0.105f;
    static constexpr float POP_DOWN_SECONDS = 0.045f;

    void Awake() override;
    void Update() override;

    // Off, multiplier 1, gauge empty, marker and glow hidden.
    void ResetTimer();
    // On, multiplier 1, gauge empty.
    void StartTimer();
    // Off, glow frozen, burst stopped. PauseTimer is the same; the multiplier and the gauge are kept.
    void StopTimer();
    void PauseTimer();
    // On, glow running.
    void ResumeTimer();
    // One matched pair: the gauge gains the present window times its share.
    void IncreaseComboTime();
    // Runs (true) or freezes the glow while it is shown.
    void ActivateCircularEffect(bool on);

    int ComboMultiplier() const { return comboMultiplier; }
    float ComboTime() const { return comboTime; }
    bool IsEnabled() const { return isEnabled; }
    // The dial's fill, 0..1, as last shown.
    float Ratio() const;

    // The views, set by BuildComboTimer.
    engine::Handle<engine::SpriteRenderer> progress;       // the radial dial
    engine::ObjectRef counterRoot;                         // scaled by the pop
    engine::Handle<engine::TextRenderer> comboCounter;     // "x" and the multiplier
    engine::Handle<engine::SpriteRenderer> comboBG;        // "Fx/combo_circle_" + multiplier
    engine::ObjectRef markerPivot;                         // turned to the gauge's end
    engine::Handle<engine::ParticleSystem> combo10Effect;  // the burst at the top multiplier
    engine::Handle<engine::Animator> circularEffect;       // the glow; shown while the multiplier is above 1

private:
    void Tick();
    void Refresh();
    void PlayPop();

    int comboMultiplier = 1;
    float comboTime = 0;
    float elapsed = 0;
    bool isEnabled = false;
    bool burstOn = false;
};

// Makes the dial under a canvas rectangle (it takes COMBO_SIZE canvas units on each side, centred on the
// parent) and returns its component. The object is named "ComboTimer".
inline constexpr float COMBO_SIZE = 220;
ComboTimer& BuildComboTimer(engine::Object& parent);
