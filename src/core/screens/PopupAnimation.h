// A popup's entrance and exit: its panel flies in from an edge with an elastic ease while a dark layer
// behind it fades in, and flies out towards an edge when it closes. The popup stack runs it when it
// sits on a popup's root.
//
// A show or close started while another runs stops the running one; the stopped routine still ends at
// once, so that the stack's counters come back to rest. Both run on real time: with the game's clock
// stopped under a full-screen ad, the ad's own card still comes in and its button can close it.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <memory>

class PopupAnimation : public engine::Component, public IAnimationHandler {
public:
    enum class DIRECTION { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4, RANDOM = 5 };
    static constexpr float timeAdjustment = 0.625f;
    static constexpr float DARK_ALPHA = 0.7f;
    static constexpr float DARK_FADE_SECONDS = 0.2f;

    // What a popup's builder sets.
    struct Settings {
        engine::Camera* cam = nullptr;
        engine::Object* target = nullptr;
        engine::Object* bg = nullptr;
        DIRECTION showDirection = DIRECTION::NONE;
        DIRECTION closeDirection = DIRECTION::NONE;
        float showDuration = 0.7f;
        float closeDuration = 0.3f;
        engine::Ease showEase = engine::Ease::OutElastic;
        engine::Ease closeEase = engine::Ease::InElastic;
        engine::SpriteRenderer* Sub = nullptr;
        engine::SpriteRenderer* ImgSub = nullptr;
        bool IsPopup = false;
    };

    explicit PopupAnimation(Settings settings);

    void Awake() override;
    engine::Routine CoShowAnimation() override;
    engine::Routine CoHideAnimation() override;
    void AnimateShow(std::function<void()> done);
    void AnimateClose(std::function<void()> done);

    glm::vec2 GetScreenSize() const;
    glm::vec3 GetRandomDestination();
    float AdjustedShowTime() const { return showDuration * timeAdjustment; }
    float AdjustedCloseTime() const { return closeDuration * (1 + timeAdjustment); }

    engine::Handle<engine::Camera> cam;
    engine::ObjectRef target;
    engine::ObjectRef bg;
    DIRECTION showDirection;
    DIRECTION closeDirection;
    float showDuration;
    float closeDuration;
    engine::Ease showEase;
    engine::Ease closeEase;
    engine::Handle<engine::SpriteRenderer> Sub;
    engine::Handle<engine::SpriteRenderer> ImgSub;
    std::array<glm::vec3, 4> directions{glm::vec3(0, 1, 0), glm::vec3(0, -1, 0), glm::vec3(-1, 0, 0),
                                        glm::vec3(1, 0, 0)};
    glm::vec3 originalPos{0};
    glm::vec2 screenSize{0};
    bool IsPopup;

private:
    void DarkenIn(engine::SpriteRenderer* layer);
    void StopRunning();
    static engine::Routine CoWait(std::shared_ptr<bool> finished);

    // The completion of the animation in flight, called at once when a newer one stops it.
    std::function<void()> pendingDone;
};
