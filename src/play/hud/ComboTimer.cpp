/*
 * Runs the combo gauge as a small state machine of comboMultiplier and comboTime and draws it on
 * the dial. IncreaseComboTime only adds to comboTime; Tick alone judges the gauge, raising or
 * dropping the multiplier, then has Refresh show the result and drains one tick. The start, stop
 * and reset calls switch isEnabled, which gates Tick. BuildComboTimer makes the views and wires
 * them into handles, each tested before use.
 */
#include "play/hud/ComboTimer.h"

#include "ui/skin/Skin.h"
#include "ui/sound/SoundHelper.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* SUPER_COMBO_SOUND = "super_combo";
constexpr const char* GLOW_STATE = "spin";
constexpr float GLOW_TURN_SECONDS = 4;

// Refresh asks for this name at every multiplier from 1 to MAX_MULTIPLIER, so each needs its own
// sprite.
std::string CircleSprite(int multiplier) { return "Fx/combo_circle_" + std::to_string(multiplier); }
std::string CounterText(int multiplier) { return "x" + std::to_string(multiplier); }

}  // namespace

void ComboTimer::Awake() { ResetTimer(); }

// Tick sets elapsed to 0 and drops the surplus, so the gauge drains slower than real time: with
// frames of 0.04 s it ticks at 0.12 s but loses 0.1. A long frame also costs one tick only.
void ComboTimer::Update() {
    elapsed += GetWorld().GetTime().DeltaTime();
    if (elapsed > TICK && isEnabled) Tick();
}

// Goes up at most one level a tick, but an empty gauge falls straight to 1. From an idle gauge at
// -0.1, three quick matches add 3 x 11.25 and reach 33.65, over the window of 30: the multiplier
// becomes 2 and the gauge 7.
void ComboTimer::Tick() {
    const int index = comboMultiplier - 1;
    if (comboTime <= 0) {
        comboMultiplier = 1;
        comboTime = 0;
    } else if (comboTime >= COMBO_TIMES[index]) {
        // At the top multiplier a full gauge is only cut back to its window of 3, with no pop.
        if (comboMultiplier < MAX_MULTIPLIER) {
            ++comboMultiplier;
            PlayPop();
        }
        // Reads the table with the raised multiplier, not with index. What exceeded the old window
        // is lost.
        comboTime = COMBO_TIMES[comboMultiplier - 1];
    }
    // Drawn before the drain, so a gauge just refilled shows as full.
    Refresh();
    elapsed = 0;
    // An empty gauge thus rests at -0.1, not 0; Ratio and the next Tick both treat that as empty.
    comboTime -= TICK;
}

float ComboTimer::Ratio() const {
    if (comboTime <= 0) return 0;
    // Matches since the last tick can lift the gauge over its window: 9.525 of 7 would be 1.36,
    // hence the cap.
    return std::min(1.f, comboTime / COMBO_TIMES[comboMultiplier - 1]);
}

void ComboTimer::Refresh() {
    const float ratio = Ratio();
    if (engine::Object* marker = markerPivot.Get()) {
        marker->SetActive(ratio > 0);
        // A quarter-full gauge turns the pivot by -90 degrees.
        if (ratio > 0) marker->SetLocalRotation({0, 0, -360 * ratio});
    }
    if (auto* dial = progress.Get()) dial->SetFillAmount(ratio);
    if (auto* counter = comboCounter.Get()) counter->SetText(CounterText(comboMultiplier));
    if (auto* back = comboBG.Get()) back->SetSprite(CircleSprite(comboMultiplier));
    if (auto* glow = circularEffect.Get()) glow->GetObject().SetActive(comboMultiplier > 1);

    auto* burst = combo10Effect.Get();
    // burstOn makes the sound and the sparks start once on reaching the top, not again on every
    // tick spent there.
    if (comboMultiplier == MAX_MULTIPLIER) {
        if (!burstOn) {
            SoundHelper::Play(SUPER_COMBO_SOUND);
            burstOn = true;
            if (burst) {
                burst->GetObject().SetActive(true);
                burst->Play();
            }
        }
    } else if (burstOn) {
        burstOn = false;
        if (burst) {
            burst->Clear();
            burst->Stop();
        }
    }
}

// A pop still running is completed first, so that two never scale the counter together. SetTarget
// is what lets CompleteTarget find this sequence next time.
void ComboTimer::PlayPop() {
    engine::Object* root = counterRoot.Get();
    if (!root) return;
    auto& tweens = GetWorld().Service<engine::Tweens>();
    tweens.CompleteTarget(root);
    auto pop = tweens.Sequence();
    pop.Append(tweens.Scale(*root, {POP_SCALE, POP_SCALE, 1}, POP_UP_SECONDS).SetEase(engine::Ease::OutQuad))
        .Append(tweens.Scale(*root, {1, 1, 1}, POP_DOWN_SECONDS).SetEase(engine::Ease::InQuad))
        .SetTarget(root)
        .OnComplete([handle = counterRoot] {
            // Captures a handle, not the pointer, because the counter may be gone when the pop
            // ends.
            if (engine::Object* at = handle.Get()) at->SetLocalScale({1, 1, 1});
        });
}

void ComboTimer::ResetTimer() {
    isEnabled = false;
    comboMultiplier = 1;
    comboTime = 0;
    // Comes after the multiplier is back at 1, so that Refresh also ends a burst still running.
    Refresh();
    if (engine::Object* marker = markerPivot.Get()) marker->SetActive(false);
    if (auto* glow = circularEffect.Get()) glow->GetObject().SetActive(false);
}

// Does not redraw; the dial follows at the next Tick.
void ComboTimer::StartTimer() {
    isEnabled = true;
    comboMultiplier = 1;
    comboTime = 0;
}

void ComboTimer::StopTimer() {
    isEnabled = false;
    ActivateCircularEffect(false);
    // Cleared here so that, after ResumeTimer, the next Tick at the top multiplier starts the
    // burst and its sound again.
    burstOn = false;
    if (auto* burst = combo10Effect.Get()) {
        burst->Stop();
        burst->Clear();
    }
}

void ComboTimer::PauseTimer() { StopTimer(); }

// Unlike StartTimer it leaves multiplier and gauge alone, so the combo goes on where it stopped.
void ComboTimer::ResumeTimer() {
    isEnabled = true;
    ActivateCircularEffect(true);
}

// The multiplier changes only at the next Tick, so a caller reading it right after this call gets
// the value from before. isEnabled is not checked: time added during a pause counts after
// ResumeTimer, while StartTimer discards it. At multiplier 2 a match adds 7 x 0.375 = 2.625.
void ComboTimer::IncreaseComboTime() {
    const int index = comboMultiplier - 1;
    comboTime += COMBO_TIMES[index] * INCREASE_AMOUNTS[index];
}

void ComboTimer::ActivateCircularEffect(bool on) {
    auto* glow = circularEffect.Get();
    if (glow && glow->GetObject().ActiveInHierarchy()) glow->SetSpeed(on ? 1 : 0);
}

ComboTimer& BuildComboTimer(engine::Object& parent) {
    auto& root = engine::MakeRect(parent, "ComboTimer");
    root.SetSizeDelta({COMBO_SIZE, COMBO_SIZE});
    engine::Object& object = root.GetObject();

    // The glow behind the dial turns slowly while the combo is on.
    auto glow = engine::MakeImage(object, "Glow", "Fx/ComboGlow");
    glow.rect.SetSizeDelta({COMBO_SIZE * 1.35f, COMBO_SIZE * 1.35f});
    glow.rect.SetPointerTarget(false);
    auto& spin = glow.object.Add<engine::Animator>();
    engine::AnimationClip turn;
    // The end pose equals the start pose, so the loop shows no jump.
    turn.Rotation("", {{0, glm::vec3(0)}, {GLOW_TURN_SECONDS, glm::vec3(0, 0, -360)}}).SetLoop(true);
    spin.AddState(GLOW_STATE, turn);
    spin.SetDefaultState(GLOW_STATE);

    auto back = engine::MakeImage(object, "Back", "Fx/ComboBack");
    back.rect.SetSizeDelta({COMBO_SIZE, COMBO_SIZE});
    back.rect.SetPointerTarget(false);
    auto fill = engine::MakeImage(object, "Fill", "Fx/ComboFill");
    fill.rect.SetSizeDelta({COMBO_SIZE, COMBO_SIZE});
    fill.rect.SetPointerTarget(false);
    fill.sprite.SetFill(engine::FillMethod::Radial360, 0, true, 2);

    // The marker rides the dial's rim: its pivot is the dial's centre.
    auto& pivot = engine::MakeRect(object, "MarkerPivot");
    pivot.SetSizeDelta({COMBO_SIZE, COMBO_SIZE});
    auto marker = engine::MakeImage(pivot.GetObject(), "Marker", "Fx/ComboMarker");
    // Anchored to the top middle of the pivot, 13.2 units below its edge and 44 wide, so turning
    // the pivot carries it round the rim.
    marker.rect.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -COMBO_SIZE * 0.06f},
                    {COMBO_SIZE * 0.2f, COMBO_SIZE * 0.2f});
    marker.rect.SetPointerTarget(false);

    // Disc and number share this parent, so the pop scales both and leaves the dial still.
    auto& counterRoot = engine::MakeRect(object, "Counter");
    counterRoot.SetSizeDelta({COMBO_SIZE * 0.64f, COMBO_SIZE * 0.64f});
    auto disc = engine::MakeImage(counterRoot.GetObject(), "Disc", CircleSprite(1));
    disc.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    disc.rect.SetPointerTarget(false);
    auto number = engine::MakeLabel(counterRoot.GetObject(), "Number", CounterText(1));
    number.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    skin::StyleText(number.text, skin::TEXT_BUTTON, skin::WHITE, engine::Rgba8(110, 40, 10));
    number.text.SetBestFit(true, skin::TEXT_SMALL);

    // Sparks thrown out of the dial while the multiplier is at its top.
    auto& burstRect = engine::MakeRect(object, "Burst");
    auto& burst = burstRect.GetObject().Add<engine::ParticleSystem>();
    engine::ParticleSettings sparks;
    // Refresh starts the burst itself when the multiplier reaches the top.
    sparks.playOnEnable = false;
    sparks.rate = 24;
    sparks.shape = engine::EmitShape::Circle;
    sparks.radius = COMBO_SIZE * 0.4f;
    sparks.lifetime = {0.5f, 0.9f};
    sparks.speed = {120, 260};
    sparks.spread = 360;
    sparks.startSize = {18, 34};
    sparks.endSizeScale = 0.2f;
    sparks.spin = {-180, 180};
    sparks.colorOverLife = {
        {0, engine::Rgba8(255, 250, 200)}, {0.6f, engine::Rgba8(255, 200, 60)}, {1, engine::Rgba8(255, 140, 20, 0)}};
    sparks.sprite = "Fx/Sparkle";
    burst.SetSettings(sparks);

    auto& timer = object.Add<ComboTimer>();
    timer.progress = &fill.sprite;
    timer.counterRoot = counterRoot.GetObject().Ref();
    timer.comboCounter = &number.text;
    timer.comboBG = &disc.sprite;
    timer.markerPivot = pivot.GetObject().Ref();
    timer.combo10Effect = &burst;
    timer.circularEffect = &spin;
    // Must follow the wiring: a reset with empty handles, such as one from Awake before this
    // point, changes no view.
    timer.ResetTimer();
    return timer;
}
