/*
 * Turns SDL events into one pointer and a set of keys whose state changes once a frame.
 * HandleEvent filters and converts each event, and the Pointer, Wheel and Key calls append it to a
 * queue. BeginFrame, hooked to the world's frame start, replays the queues in arrival order into
 * the per-frame state and then passes the pointer inputs to the router. A press is tracked twice:
 * `pendingHeld` is the state at the end of the queue, `held` the state the current frame sees.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/device/Screen.h"

#include <SDL.h>

namespace engine {

Input::Input() : world(World::Current()), router(world) {
    hook = world.AddHook(Phase::BeginFrame, [this] { BeginFrame(); });
}

// The hook's lambda holds `this`, so it must not outlive the object.
Input::~Input() { world.RemoveHook(hook); }

// Only x moves: with an OffsetX of 100, window pixel (350, 40) becomes (250, 40). A point in the
// left band comes out with a negative x.
glm::vec2 Input::FromWindow(glm::vec2 windowPixel) const {
    const Screen& screen = world.Service<Screen>();
    return {windowPixel.x - static_cast<float>(screen.OffsetX()), windowPixel.y};
}

void Input::HandleEvent(const SDL_Event& event) {
    const Screen& screen = world.Service<Screen>();
    const auto mousePixel = [&](int x, int y) { return FromWindow(glm::vec2(x, y) * pixelsPerPoint); };
    // SDL gives finger positions as shares of the window, so 0.5 across a window 1000 wide is
    // pixel 500 before the side band is taken off.
    const auto fingerPixel = [&](float x, float y) {
        return FromWindow(
            {x * static_cast<float>(screen.WindowWidth()), y * static_cast<float>(screen.WindowHeight())});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; the finger events below are the ones we take.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                PointerDown(mousePixel(event.button.x, event.button.y), PointerKind::Mouse);
            } else {
                PointerUp(mousePixel(event.button.x, event.button.y), PointerKind::Mouse);
            }
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            PointerMove(mousePixel(event.motion.x, event.motion.y), PointerKind::Mouse);
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // SDL negates the wheel values when the direction is flipped; multiplying by -1
            // restores the usual sign.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            Wheel(glm::vec2(event.wheel.x, event.wheel.y) * flip);
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) PointerLeave();
            return;
        case SDL_FINGERDOWN:
            // SDL can also report the mouse as a touch, which would repeat a press already taken
            // from the mouse events. While one finger is the pointer, further fingers are dropped
            // here, and their motion and release fail the id checks below.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger >= 0) return;
            finger = event.tfinger.fingerId;
            PointerDown(fingerPixel(event.tfinger.x, event.tfinger.y), PointerKind::Touch);
            return;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId != finger) return;
            PointerMove(fingerPixel(event.tfinger.x, event.tfinger.y), PointerKind::Touch);
            return;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId != finger) return;
            finger = -1;
            PointerUp(fingerPixel(event.tfinger.x, event.tfinger.y), PointerKind::Touch);
            return;
        case SDL_KEYDOWN:
            if (!event.key.repeat) KeyDown(event.key.keysym.sym);
            return;
        case SDL_KEYUP: KeyUp(event.key.keysym.sym); return;
        default: return;
    }
}

void Input::PointerDown(glm::vec2 pixel, PointerKind pointerKind) {
    // Tested against the queue rather than `held`, which changes only at the next frame. A press
    // and release that both arrive between two frames are therefore both kept, and queued Downs
    // and Ups strictly alternate.
    if (pendingHeld) return;
    pendingHeld = true;
    pending.push_back({PointerInput::Type::Down, pixel, {0, 0}, pointerKind});
}

void Input::PointerMove(glm::vec2 pixel, PointerKind pointerKind) {
    // A finger that is not down is nowhere.
    if (pointerKind == PointerKind::Touch && !pendingHeld) return;
    pending.push_back({PointerInput::Type::Move, pixel, {0, 0}, pointerKind});
}

void Input::PointerUp(glm::vec2 pixel, PointerKind pointerKind) {
    if (!pendingHeld) return;
    pendingHeld = false;
    pending.push_back({PointerInput::Type::Up, pixel, {0, 0}, pointerKind});
}

void Input::PointerLeave() {
    // A leave during a press is dropped, so a drag that crosses the window's edge keeps its hover
    // state.
    if (!pendingHeld) pending.push_back({PointerInput::Type::Leave, {0, 0}, {0, 0}, PointerKind::Mouse});
}

// The position is left at zero here; BeginFrame fills it in.
void Input::Wheel(glm::vec2 notches) { pending.push_back({PointerInput::Type::Wheel, {0, 0}, notches, kind}); }

void Input::KeyDown(int32_t key) { pendingKeys.push_back({key, true}); }
void Input::KeyUp(int32_t key) { pendingKeys.push_back({key, false}); }

bool Input::BackPressed() const { return KeyWentDown(SDLK_ESCAPE) || KeyWentDown(SDLK_AC_BACK); }
bool Input::BackReleased() const { return KeyWentUp(SDLK_ESCAPE) || KeyWentUp(SDLK_AC_BACK); }

void Input::BeginFrame() {
    wentDown = wentUp = false;
    wheel = {0, 0};
    keysDown.clear();
    keysUp.clear();
    // The queue is emptied before anything is delivered, so input queued by a handler waits for
    // the next frame. A moved-from vector has no guaranteed content, hence the explicit clear.
    auto inputs = std::move(pending);
    pending.clear();
    for (PointerInput& input : inputs) {
        switch (input.type) {
            case PointerInput::Type::Down:
                // A tap that fits in one frame ends with `wentDown` and `wentUp` both true and
                // `held` false.
                wentDown = held = present = true;
                kind = input.kind;
                position = input.position;
                break;
            case PointerInput::Type::Move:
                present = true;
                kind = input.kind;
                position = input.position;
                break;
            case PointerInput::Type::Up:
                wentUp = true;
                held = false;
                position = input.position;
                // A lifted finger is nowhere, while a mouse goes on hovering after its button is
                // released.
                present = input.kind == PointerKind::Mouse;
                break;
            case PointerInput::Type::Leave: present = false; break;
            case PointerInput::Type::Wheel:
                wheel += input.scroll;
                // Uses the position reached so far in the queue: Move to (10, 20), Wheel, Move to
                // (30, 40) scrolls at (10, 20).
                input.position = position;
                break;
        }
    }
    auto keys = std::move(pendingKeys);
    pendingKeys.clear();
    for (const KeyInput& key : keys) {
        if (key.down) {
            // Only a change of state counts: a second down for a held key adds nothing, and an up
            // for a key that was not held is ignored. A key tapped within one frame lands in both
            // `keysDown` and `keysUp`.
            if (keysHeld.insert(key.key).second) keysDown.insert(key.key);
        } else if (keysHeld.erase(key.key)) {
            keysUp.insert(key.key);
        }
    }
    // Runs last, so handlers that query this object see the state at the end of the frame's input,
    // even while an earlier input is being delivered.
    router.Process(inputs, present, position);
}

}  // namespace engine
