/*
 * Slides a popup's panel in and out with tweens and reports when the movement is over. The routine
 * forms wrap AnimateShow and AnimateClose, whose callback sets a shared flag that CoWait polls
 * every frame. Both directions use one sequence key and one pendingDone, so starting either stops
 * the slide in progress and runs its callback first. Awake has to come before them, as it records
 * the screen size and the resting position they work from.
 */
#include "core/screens/PopupAnimation.h"

#include "core/GameStatics.h"
#include "core/tasks/TaskManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

PopupAnimation::PopupAnimation(Settings settings)
    : cam(settings.cam),
      target(settings.target),
      bg(settings.bg),
      showDirection(settings.showDirection),
      closeDirection(settings.closeDirection),
      showDuration(settings.showDuration),
      closeDuration(settings.closeDuration),
      showEase(settings.showEase),
      closeEase(settings.closeEase),
      Sub(settings.Sub),
      ImgSub(settings.ImgSub),
      IsPopup(settings.IsPopup) {}

void PopupAnimation::Awake() {
    screenSize = GetScreenSize();
    if (engine::Object* panel = target.Get()) originalPos = panel->LocalPosition();
}

// For a popup the camera's visible size is multiplied by 100, so 7.2 by 12.8 becomes 720 by 1280.
// Without a camera the size is zero, and so is every slide offset.
glm::vec2 PopupAnimation::GetScreenSize() const {
    const engine::Camera* camera = cam.Get();
    if (!camera) return {0, 0};
    const float c = IsPopup ? 100.f : 1.f;
    return camera->VisibleSize() * c;
}

glm::vec3 PopupAnimation::GetRandomDestination() {
    const int index = GetWorld().RandomRange(4);
    // The first two entries of directions are scaled by the height and the others by the width, so
    // their order matters here.
    return directions[index] * (index < 2 ? screenSize.y : screenSize.x);
}

engine::Routine PopupAnimation::CoWait(std::shared_ptr<bool> finished) {
    while (!*finished) co_await engine::NextFrame();
}

// Not a coroutine itself: the slide starts at the call, and the returned routine only waits for
// it. The callback and the routine share ownership of the flag, which therefore outlives this
// function.
engine::Routine PopupAnimation::CoShowAnimation() {
    auto finished = std::make_shared<bool>(false);
    AnimateShow([finished] { *finished = true; });
    return CoWait(finished);
}

engine::Routine PopupAnimation::CoHideAnimation() {
    auto finished = std::make_shared<bool>(false);
    AnimateClose([finished] { *finished = true; });
    return CoWait(finished);
}

void PopupAnimation::DarkenIn(engine::SpriteRenderer* layer) {
    if (!layer) return;
    GameStatics& statics = GameStatics::Get();
    // While IsEffectDark is false, the layer gets its full darkness at once and the flag is set;
    // calls that find it set fade the layer in from clear.
    if (statics.IsEffectDark) {
        layer->SetColor({0, 0, 0, 0});
        engine::Handle<engine::SpriteRenderer> held(layer);
        GetWorld()
            .Service<engine::Tweens>()
            .Value(0, DARK_ALPHA, DARK_FADE_SECONDS,
                   [held](float alpha) {
                       if (auto* dark = held.Get()) dark->SetColor({0, 0, 0, alpha});
                   })
            .SetEase(engine::Ease::Linear)
            .SetTarget(&layer->GetObject())
            .SetUnscaled();
    } else {
        statics.IsEffectDark = true;
        layer->SetColor({0, 0, 0, DARK_ALPHA});
    }
}

// Running the pending callback lets a routine that waits on the interrupted slide finish instead
// of polling forever. The member is emptied before the call, so the same callback cannot run
// twice.
void PopupAnimation::StopRunning() {
    GetWorld().Service<engine::Tweens>().Kill(engine::TweenKey(this));
    if (auto done = std::move(pendingDone)) {
        pendingDone = nullptr;
        done();
    }
}

void PopupAnimation::AnimateShow(std::function<void()> done) {
    if (engine::Object* backdrop = bg.Get()) backdrop->SetActive(true);
    DarkenIn(Sub.Get());
    DarkenIn(ImgSub.Get());
    StopRunning();
    engine::Object* panel = target.Get();
    // AnimateClose leaves the panel at its exit point and a stopped slide leaves it midway, so it
    // is put back before the new slide takes this position as its end.
    if (panel) panel->SetLocalPosition(originalPos);
    auto& tweens = GetWorld().Service<engine::Tweens>();
    auto sequence = tweens.Sequence().SetId(engine::TweenKey(this)).SetTarget(&GetObject()).SetUnscaled();
    glm::vec3 start{0};
    bool moves = true;
    // A direction names the movement, not the side it starts from: UP with a height of 1280 starts
    // at (0, -1280, 0). Any value not listed shows the panel without a slide.
    switch (showDirection) {
        case DIRECTION::UP: start = glm::vec3(0, -1, 0) * screenSize.y; break;
        case DIRECTION::DOWN: start = glm::vec3(0, 1, 0) * screenSize.y; break;
        case DIRECTION::LEFT: start = glm::vec3(1, 0, 0) * screenSize.x; break;
        case DIRECTION::RIGHT: start = glm::vec3(-1, 0, 0) * screenSize.x; break;
        case DIRECTION::RANDOM: start = GetRandomDestination(); break;
        default: moves = false;
    }
    if (moves && panel)
        sequence.Append(
            tweens.LocalMove(*panel, start, showDuration).From().SetEase(showEase, 0.8f, AdjustedShowTime()));
    // Assigned only after StopRunning, which would otherwise call the new callback at once. When
    // nothing slides, the sequence holds just the callback below, so done is still reached.
    pendingDone = std::move(done);
    engine::Handle<PopupAnimation> self(this);
    sequence.AppendCallback([self] {
        PopupAnimation* animation = self.Get();
        if (!animation || !animation->pendingDone) return;
        auto finish = std::move(animation->pendingDone);
        animation->pendingDone = nullptr;
        engine::Object* moved = animation->target.Get();
        const float away = moved ? glm::length(moved->LocalPosition() - animation->originalPos) : 0;
        // A panel still further from its resting position than a tenth of the screen's diagonal
        // has not arrived, so the callback is put off by 2 frames. At 720 by 1280 the diagonal is
        // about 1469 and the limit about 147.
        if (away > 0.1f * glm::length(animation->screenSize)) {
            engine::Log::Info("FIXME : PopupAnimation Wait 2 frame");
            TaskManager::DoNextFrame(finish, 2);
        } else {
            finish();
        }
    });
}

// The backdrop goes at once, before the panel moves. The panel is not put back afterwards; the
// next AnimateShow does that.
void PopupAnimation::AnimateClose(std::function<void()> done) {
    if (engine::Object* backdrop = bg.Get()) backdrop->SetActive(false);
    StopRunning();
    auto& tweens = GetWorld().Service<engine::Tweens>();
    auto sequence = tweens.Sequence().SetId(engine::TweenKey(this)).SetTarget(&GetObject()).SetUnscaled();
    glm::vec3 end{0};
    bool moves = true;
    // The signs are the reverse of those in AnimateShow, because here the vector is where the
    // slide ends: UP leaves through the top.
    switch (closeDirection) {
        case DIRECTION::UP: end = glm::vec3(0, 1, 0) * screenSize.y; break;
        case DIRECTION::DOWN: end = glm::vec3(0, -1, 0) * screenSize.y; break;
        case DIRECTION::LEFT: end = glm::vec3(-1, 0, 0) * screenSize.x; break;
        case DIRECTION::RIGHT: end = glm::vec3(1, 0, 0) * screenSize.x; break;
        case DIRECTION::RANDOM: end = GetRandomDestination(); break;
        default: moves = false;
    }
    engine::Object* panel = target.Get();
    if (moves && panel)
        sequence.Append(tweens.LocalMove(*panel, end, closeDuration).SetEase(closeEase, 0.8f, AdjustedCloseTime()));
    pendingDone = std::move(done);
    engine::Handle<PopupAnimation> self(this);
    sequence.AppendCallback([self] {
        PopupAnimation* animation = self.Get();
        // Either the component is gone or StopRunning has already taken the callback.
        if (!animation || !animation->pendingDone) return;
        auto finish = std::move(animation->pendingDone);
        animation->pendingDone = nullptr;
        finish();
    });
}
