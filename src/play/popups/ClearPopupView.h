// The level-end popups as the player sees them, built into the popup root once:
//   MakeClearPopup    the reward moment: stars that fly in one after another with sparkles, the time
//                     left and the best, the coins counting up and flying to the counter, the gift
//   MakeFailPopup, MakeContinuePopup, MakeRevivePopup, MakeLevelPopup
// MakeLevelEndPopups builds all five. Each control is an object of its name, so that tests press it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <glm/vec3.hpp>

#include <array>
#include <string>

namespace engine {
class Object;
class TextRenderer;
class SpriteRenderer;
class ParticleSystem;
class Animator;
class RectTransform;
}  // namespace engine
class AnimIcon;

void MakeLevelEndPopups();
void MakeClearPopup();
void MakeFailPopup();
void MakeContinuePopup();
void MakeRevivePopup();
void MakeLevelPopup();

// The clear popup's views, by the names the handler uses.
struct ClearPopupView : engine::Component {
    static constexpr int STARS = 3;
    static constexpr float STAR_FLY_SECONDS = 0.4f;
    static constexpr float STAR_STEP_SECONDS = 0.4f;
    static constexpr float COIN_FLY_SECONDS = 0.6f;
    // The star states' share of their length at which the stars count as shown.
    static constexpr float STARS_DONE = 0.99f;

    engine::Handle<engine::TextRenderer> lvNumTitle, TxtTitleScore, TxtScore, TxtTitleBest, TxtBest, TxtCoin, TxtReplay,
        coinCounter;
    engine::ObjectRef ObjLevel, ObjDaily, ObjNew, ObjBoardTile, BtnLevel, BtnDaily, Btnx3, coinViewItem, coinIcon, rays;
    engine::Handle<AnimIcon> Btnx3Anim;
    // The confetti over the popup, in four colours.
    std::array<engine::Handle<engine::ParticleSystem>, 4> flowerEffect;
    // Roded, the red panda at the panel's corner: hidden until brought in. States "bring" (a hop up from
    // behind the panel with a wave) and "pop" (a happy bounce); the arm waves in both.
    static constexpr const char* RODED_BRING = "bring";
    static constexpr const char* RODED_POP = "pop";
    engine::Handle<engine::Animator> character;
    std::array<engine::ObjectRef, STARS> stars;
    std::array<float, STARS> starScales{1, 1, 1};
    std::array<engine::Handle<engine::ParticleSystem>, STARS> starBursts;
    std::array<engine::ObjectRef, STARS> starRings;

    // Plays "star1" to "star3" on the stars' row.
    engine::Handle<engine::Animator> uiAnimator;
    // The stars of an opening: all hidden, then `count` fly in one after another; done when the last lands.
    void ResetStars();
    void PlayStars(int count);
    bool StarsPlaying() const;
    // Shows or hides the video button; the buttons below move up into its place.
    void ShowTripleButton(bool on);
    void PlayConfetti();
    void StopConfetti();
    // Coins fly from the prize line to the counter, which counts up from `from` to `to`.
    void FlyCoins(int from, int to);

    engine::ObjectRef panel;
    float tripleRowHeight = 0;

private:
    bool tripleShown = true;
};

struct FailPopupView : engine::Component {
    engine::ObjectRef retryBtn, adBtn, freeBtn, missionItemRoot, message;
    std::array<engine::ObjectRef, 3> stars;
    engine::Handle<engine::TextRenderer> title;
};

struct ContinuePopupView : engine::Component {
    engine::Handle<engine::TextRenderer> titleText, descText, coinAmount;
    engine::ObjectRef shuffleRoot, timerRoot, normalBtnRoot, tutorialBtnRoot, useBtnRoot, coinBtnRoot, adBtn;
};

struct RevivePopupView : engine::Component {
    engine::Handle<engine::TextRenderer> TxtTime;
    engine::Handle<engine::SpriteRenderer> ImgProgress;
    // The ring's share still lit, 1 to 0.
    void SetFill(float share);
};
