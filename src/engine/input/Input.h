// Input: one pointer for mouse and touch (the first finger; other fingers are ignored), the keys, the
// back key and the mouse wheel. The app loop hands it SDL events between frames; tests make the same
// calls it makes after decoding (PointerDown, PointerMove, ...). What arrived is read at the start of the
// next frame (Phase::BeginFrame): the pointer router delivers it, and the "this frame" questions below
// answer for that frame.
//
// Pointer positions are screen pixels of the portrait screen (Screen.h): origin at its top left, y down,
// the window's side bands taken off.
#pragma once

#include "engine/input/Pointer.h"
#include "engine/input/PointerRouter.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <unordered_set>
#include <vector>

union SDL_Event;

namespace engine {

class World;

class Input {
public:
    // Attaches to the world being run (World::Current) and reads input at the start of each of its frames.
    Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();

    // Mouse, finger, wheel and key events; others are ignored.
    void HandleEvent(const SDL_Event& event);
    // Window pixels per window coordinate of mouse events (2 on a high-DPI display).
    void SetPixelsPerPoint(float value) { pixelsPerPoint = value; }

    // Decoded input, in screen pixels. A second press while one is held is ignored.
    void PointerDown(glm::vec2 pixel, PointerKind kind = PointerKind::Touch);
    void PointerMove(glm::vec2 pixel, PointerKind kind = PointerKind::Touch);
    void PointerUp(glm::vec2 pixel, PointerKind kind = PointerKind::Touch);
    // The mouse left the window.
    void PointerLeave();
    void Wheel(glm::vec2 notches);
    // SDL key codes (SDLK_ESCAPE, ...).
    void KeyDown(int32_t key);
    void KeyUp(int32_t key);

    // This frame.
    bool PointerPresent() const { return present; }
    glm::vec2 PointerPosition() const { return position; }
    bool PointerHeld() const { return held; }
    bool PointerWentDown() const { return wentDown; }
    bool PointerWentUp() const { return wentUp; }
    glm::vec2 WheelDelta() const { return wheel; }
    bool KeyHeld(int32_t key) const { return keysHeld.count(key) > 0; }
    bool KeyWentDown(int32_t key) const { return keysDown.count(key) > 0; }
    bool KeyWentUp(int32_t key) const { return keysUp.count(key) > 0; }
    // Escape, or the system back key.
    bool BackPressed() const;
    bool BackReleased() const;

    PointerRouter& Router() { return router; }

private:
    void BeginFrame();
    glm::vec2 FromWindow(glm::vec2 windowPixel) const;

    struct KeyInput {
        int32_t key;
        bool down;
    };

    World& world;
    PointerRouter router;
    uint64_t hook = 0;
    float pixelsPerPoint = 1;
    int64_t finger = -1;  // the finger that is the pointer, or -1
    bool pendingHeld = false;
    std::vector<PointerInput> pending;
    std::vector<KeyInput> pendingKeys;

    bool present = false;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    PointerKind kind = PointerKind::Touch;
    glm::vec2 position{0};
    glm::vec2 wheel{0};
    std::unordered_set<int32_t> keysHeld;
    std::unordered_set<int32_t> keysDown;
    std::unordered_set<int32_t> keysUp;
};

}  // namespace engine
