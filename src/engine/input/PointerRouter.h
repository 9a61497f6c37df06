// The one pointer router. Each frame, right after input is read, it hit-tests the pointer and delivers
// events to PointerHandlers.
//
// Hit testing goes through the enabled cameras from the highest depth down. In one camera, the candidates
// are the pointer targets whose object that camera draws, whose area contains the point (inside every
// RectClip above them), and that no AlphaGroup with BlocksPointer false hides; the topmost is the nearest
// (smaller world z), then the later in draw order (sorting order of a drawable on its object, then tree
// order). The first camera with a hit ends the search, so a popup or a full-screen blocker really blocks.
// A hit under an AlphaGroup that is not interactable still blocks, but delivers nothing.
//
// Delivery: each event goes to the nearest component, on the hit object or its ancestors, that handles
// its kind. Down goes to the handler under the press; Up to the nearest Up handler of the pressed object,
// wherever the release is; Click when the release is over the nearest Click handler of the pressed object
// and no drag began. A drag begins once the pointer has moved DRAG_THRESHOLD pixels (at 160 dpi, scaled
// by the screen's dpi) from the press and goes to the nearest drag handler, which may hand it to the next
// one above (PointerEvent::handOff). Enter and Exit follow the nearest Enter/Exit handler under the
// pointer: with a mouse also without a press; a finger leaves everything when it lifts.
#pragma once

#include "engine/core/Handle.h"
#include "engine/input/Pointer.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Component;
class Object;
class PointerTarget;
class World;

// One decoded pointer happening, in screen pixels.
struct PointerInput {
    enum class Type { Down, Move, Up, Leave, Wheel };
    Type type = Type::Move;
    glm::vec2 position{0};
    glm::vec2 scroll{0};
    PointerKind kind = PointerKind::Touch;
};

class PointerRouter {
public:
    static constexpr float DRAG_THRESHOLD = 10;  // screen pixels at REFERENCE_DPI
    static constexpr float REFERENCE_DPI = 160;

    explicit PointerRouter(World& world) : world(world) {}

    struct Hit {
        Object* object = nullptr;
        Camera* camera = nullptr;
        glm::vec3 point{0};        // where the pointer meets the target, in world units
        bool interactable = true;  // false under an AlphaGroup that is not interactable
        explicit operator bool() const { return object != nullptr; }
    };
    // The topmost target under a screen pixel, through the cameras from the top one down.
    Hit HitTest(glm::vec2 pixel) const;
    // The topmost target under the pixel among what one camera draws, limited to the layers of a mask.
    Hit HitTest(const Camera& camera, glm::vec2 pixel, uint32_t layerMask = 0xFFFFFFFFu) const;
    // A line naming what is under the pixel ("Popup/Blocker through camera PopupCamera"), for test failures.
    std::string Describe(glm::vec2 pixel) const;

    // The nearest enabled component on `from` or its ancestors that handles `kind`; none when there is none.
    static Component* FindHandler(Object* from, PointerEventKind kind);

    // Called by Input once a frame with what happened since the last frame.
    void Process(const std::vector<PointerInput>& inputs, bool present, glm::vec2 position);

    Object* Pressed() const;
    Object* Hovered() const;
    bool Dragging() const { return dragging; }

    void AddTarget(PointerTarget* target);
    void RemoveTarget(PointerTarget* target);

private:
    void Down(const PointerInput& input);
    void Move(glm::vec2 position);
    void Up(const PointerInput& input);
    void Scroll(const PointerInput& input);
    void SetHover(const Hit& hit, glm::vec2 position);
    void BeginDrag(glm::vec2 position);
    PointerEvent MakeEvent(PointerEventKind kind, glm::vec2 position, Object* target, Camera* camera) const;
    float Threshold() const;

    World& world;
    std::vector<PointerTarget*> targets;

    bool pressed = false;
    bool dragging = false;
    glm::vec2 pressPosition{0};
    glm::vec2 lastPosition{0};
    ObjectRef pressObject;
    Serial pressCamera = 0;
    Serial dragHandler = 0;
    Serial hoverHandler = 0;
    ObjectRef hoverObject;
};

}  // namespace engine
