// InputManager publishes the first finger (or the mouse) as press events — down, held, moved, up — and
// the back key as an escape event, at most one per ESCAPE_INTERVAL. InputPatternManager listens to the
// presses and recognises figures drawn across a three-by-three grid of a camera's view, numbered like a
// keypad (1 bottom left, 5 centre, 9 top right), calling the action registered for a figure.
//
// The events are static in name only: they live in the world (InputEvents), so a restart starts clean.
// Positions are screen pixels (top left origin, y down) with z 0.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>

struct InputEvents {
    engine::Signal<glm::vec3> onMouseDown;
    engine::Signal<glm::vec3> onMouseUp;
    engine::Signal<glm::vec3> onMousePress;
    engine::Signal<glm::vec3> onMouseDrag;
    engine::Signal<> onEscape;
};

class InputManager : public Singleton<InputManager> {
public:
    static constexpr double timeEscapeInterval = 0.6;

    static InputEvents& Events();

    void Update() override;
    // Restarts the escape interval from now.
    void ResetAndroidEscapeKeyState();

    bool ButtonDown() const { return buttonDown; }

private:
    void PressStep();
    void KeyStep();

    bool buttonDown = false;
    glm::vec3 mousePosition{0};
    double timeEscape = -timeEscapeInterval - 1;
};

class InputPatternManager : public Singleton<InputPatternManager> {
public:
    using Action = std::shared_ptr<std::function<void()>>;

    static constexpr int NO_CELL = -1;

    engine::Handle<engine::Camera> viewCamera;  // none: the camera named "Main Camera"

    // Adds the pair when the figure is not empty, the action is given and the figure is new.
    static void RegisterPattern(const std::string& figure, Action action);
    // Removes the figure when it is registered with this very action.
    static void UnRegisterPattern(const std::string& figure, const Action& action);

    void Start() override;

    // The keypad cell (1..9) of a screen pixel, or NO_CELL between cells or without a camera.
    int CellOf(glm::vec3 pixel) const;
    const std::string& Pattern() const { return pattern; }

private:
    struct Figures {
        std::map<std::string, Action> map;
    };
    static Figures& Registered();
    engine::Camera* ViewCamera() const;
    void OnDown(glm::vec3 pixel);
    void OnMove(glm::vec3 pixel);
    void OnUp(glm::vec3 pixel);

    int patternIndex = NO_CELL;
    std::string pattern;
    engine::Subscription down, move, up;
};
