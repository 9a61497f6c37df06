// What the pointer router delivers, and to whom. A component that wants pointer events implements
// PointerHandler beside Component; the router gives each event to the nearest handler of its kind on
// the object that was hit or on one of its ancestors (see PointerRouter.h).
#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Camera;
class Object;

enum class PointerKind { Mouse, Touch };

enum class PointerEventKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Down;
    glm::vec2 position{0};       // screen pixels, top left origin, y down
    glm::vec2 pressPosition{0};  // where the current press began
    glm::vec2 delta{0};          // movement since the last event of this press
    glm::vec2 scroll{0};         // wheel notches (y > 0: away from the user)
    Object* target = nullptr;    // the object that was hit (none when the pointer is over nothing)
    Camera* camera = nullptr;    // the camera the hit went through, or that of the press
    // Set by a BeginDrag handler that does not take this drag: the router hands it, and the rest of the
    // drag, to the nearest drag handler above that handler's object.
    bool handOff = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The kinds this handler takes; events of other kinds go on to the ancestors.
    virtual bool Handles(PointerEventKind kind) const = 0;

    virtual void OnPointerEnter(PointerEvent& /*event*/) {}
    virtual void OnPointerExit(PointerEvent& /*event*/) {}
    virtual void OnPointerDown(PointerEvent& /*event*/) {}
    virtual void OnPointerUp(PointerEvent& /*event*/) {}
    virtual void OnPointerClick(PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& /*event*/) {}
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
    virtual void OnScroll(PointerEvent& /*event*/) {}
};

}  // namespace engine
