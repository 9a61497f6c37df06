/*
 * Turns a frame's pointer inputs into events on components. Each input is hit-tested through the
 * cameras to find the topmost target, and the search for a handler then climbs from that object
 * through its parents. Hover, press and drag state lives between inputs and frames; handlers and
 * the press camera are kept as ids and resolved again before use, because any handler call may
 * remove or disable them. A press runs Down, then Move, which may turn it into a drag, then Up,
 * which ends in either EndDrag or Click.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// Depths no further apart than this count as equal, leaving the choice to sorting order and then
// tree order.
constexpr float SAME_DEPTH = 1e-4f;

// Where the line through a world point along z meets the object's local z = 0 plane, in local units;
// none when the plane is seen edge-on.
std::optional<glm::vec2> LocalPointOnPlane(const Object& object, glm::vec2 world) {
    const glm::mat4& m = object.WorldMatrix();
    // glm matrices are indexed column first. With local z = 0, world x is a*x + b*y + m[3][0] and
    // world y is c*x + d*y + m[3][1]; the return below inverts that pair. For an object scaled by
    // 2 at (10, 0), world (14, 6) gives det 4 and offsets (4, 6), so the local point is (2, 3).
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // A zero scale on x or y ends here too, so such an object cannot be hit.
    if (std::abs(det) < 1e-9f) return std::nullopt;
    const float x = world.x - m[3][0], y = world.y - m[3][1];
    return glm::vec2((d * x - b * y) / det, (a * y - c * x) / det);
}

// Depth is taken at the hit point and not at the origin, since a tilted object is nearer at one
// edge than at the other. Local z is 0, so the matrix's z column plays no part.
float WorldZ(const Object& object, glm::vec2 local) {
    const glm::mat4& m = object.WorldMatrix();
    return m[0][2] * local.x + m[1][2] * local.y + m[3][2];
}

int SortingOrderOf(const Object& object) {
    // An object can be a target without a drawable; it then sorts as order 0.
    const Drawable* drawable = object.Get<Drawable>();
    return drawable ? drawable->SortingOrder() : 0;
}

// Sibling indices from the root down: comparing two paths compares tree (draw) order.
std::vector<size_t> TreePath(const Object& object) {
    std::vector<size_t> path;
    for (const Object* at = &object; at; at = at->Parent()) path.push_back(at->SiblingIndex());
    // The walk collects indices from the leaf up, but the comparison must start at the root. A
    // parent's path is a prefix of its child's and compares smaller, so [0, 2] < [0, 2, 1] puts
    // the child on top.
    std::reverse(path.begin(), path.end());
    return path;
}

struct Candidate {
    Object* object;
    float z;
    bool interactable;
};

// True when `a` is drawn over `b`.
bool OnTop(const Candidate& a, const Candidate& b) {
    // Smaller z is nearer to the viewer.
    if (std::abs(a.z - b.z) > SAME_DEPTH) return a.z < b.z;
    const int orderA = SortingOrderOf(*a.object), orderB = SortingOrderOf(*b.object);
    if (orderA != orderB) return orderA > orderB;
    // The operands are swapped on purpose: `a` is on top when its path is the later one, as [0, 3]
    // is over [0, 1, 5].
    return TreePath(*b.object) < TreePath(*a.object);
}

// Whether the point passes every clip above the object, and what the canvas groups above it say.
struct Admission {
    bool admitted = true;
    bool interactable = true;
};

// Climbs from the object itself to the root. A refused object is skipped by HitTest, so the
// pointer reaches what lies behind it; one that is merely not interactable can still be the hit
// and covers what is behind. Disabled groups and clips have no say.
Admission Admit(const Object& object, glm::vec2 world) {
    Admission result;
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const auto* group = at->Get<AlphaGroup>(); group && group->IsActiveAndEnabled()) {
            if (!group->BlocksPointer()) return {false, false};
            // The walk goes on, because a group or clip higher up may still refuse the point.
            if (!group->Interactable()) result.interactable = false;
        }
        if (const auto* clip = at->Get<RectClip>(); clip && clip->IsActiveAndEnabled()) {
            // The point is tested in the clip's own local space, so a rotated or scaled clip cuts
            // along its real edges. A clip seen edge-on admits nothing.
            const auto local = LocalPointOnPlane(*at, world);
            if (!local || !clip->Area().Contains(*local)) return {false, false};
        }
    }
    return result;
}

bool InSubtree(const Object* object, const Object* root) {
    return object && root && (object == root || object->IsDescendantOf(*root));
}

// PointerHandler is not derived from Component, so this casts across to the other base of the same
// object. The result is null for a component that does not implement it.
PointerHandler* AsHandler(Component* component) { return dynamic_cast<PointerHandler*>(component); }

// Calls the handler's step for the event; what it throws is logged and ends that call only.
void Deliver(Component& component, PointerEvent& event) {
    // The cast is not checked: callers must pass a component that came from FindHandler, directly
    // or through a stored id.
    PointerHandler& handler = *AsHandler(&component);
    try {
        switch (event.kind) {
            case PointerEventKind::Enter: handler.OnPointerEnter(event); break;
            case PointerEventKind::Exit: handler.OnPointerExit(event); break;
            case PointerEventKind::Down: handler.OnPointerDown(event); break;
            case PointerEventKind::Up: handler.OnPointerUp(event); break;
            case PointerEventKind::Click: handler.OnPointerClick(event); break;
            case PointerEventKind::BeginDrag: handler.OnBeginDrag(event); break;
            case PointerEventKind::Drag: handler.OnDrag(event); break;
            case PointerEventKind::EndDrag: handler.OnEndDrag(event); break;
            case PointerEventKind::Scroll: handler.OnScroll(event); break;
        }
    } catch (const std::exception& error) {
        Log::Errorf("A pointer handler on {} threw: {}", component.GetObject().Name(), error.what());
    } catch (...) {
        Log::Errorf("A pointer handler on {} threw an unknown exception", component.GetObject().Name());
    }
}

}  // namespace

void PointerRouter::AddTarget(PointerTarget* target) {
    // Keeping each target once means a repeated add costs nothing and a single removal is enough.
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
}

void PointerRouter::RemoveTarget(PointerTarget* target) { std::erase(targets, target); }

PointerRouter::Hit PointerRouter::HitTest(const Camera& camera, glm::vec2 pixel, uint32_t layerMask) const {
    // One world point serves all targets, since the hit line runs along z and only x and y matter.
    const glm::vec3 world3 = camera.ScreenToWorld(pixel);
    const glm::vec2 world(world3.x, world3.y);
    std::optional<Candidate> best;
    for (PointerTarget* target : targets) {
        Object& object = target->GetObject();
        // The mask has one bit per layer: an object on layer 3 needs bit 3, value 8.
        if (!camera.Sees(object) || !((layerMask >> object.Layer()) & 1u)) continue;
        const auto area = target->PointerArea();
        if (!area) continue;
        const auto local = LocalPointOnPlane(object, world);
        if (!local || !area->Contains(*local)) continue;
        const Admission admission = Admit(object, world);
        if (!admission.admitted) continue;
        const Candidate candidate{&object, WorldZ(object, *local), admission.interactable};
        if (!best || OnTop(candidate, *best)) best = candidate;
    }
    Hit hit;
    if (best) {
        hit.object = best->object;
        hit.camera = const_cast<Camera*>(&camera);
        // x and y are the pointer's; z is that of the winning object under it.
        hit.point = {world.x, world.y, best->z};
        hit.interactable = best->interactable;
    }
    return hit;
}

PointerRouter::Hit PointerRouter::HitTest(glm::vec2 pixel) const {
    // Cameras are asked from the last in sorted order to the first, and the first hit ends the
    // search. Depth is compared only within one camera, so a hit through a later camera wins
    // whatever its z.
    const std::vector<Camera*> cameras = world.Service<CameraList>().Sorted();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        // A camera that draws into a texture is not on the screen.
        if ((*camera)->Target()) continue;
        if (Hit hit = HitTest(**camera, pixel)) return hit;
    }
    return {};
}

std::string PointerRouter::Describe(glm::vec2 pixel) const {
    const Hit hit = HitTest(pixel);
    if (!hit) return fmt::format("nothing is at ({}, {})", pixel.x, pixel.y);
    std::string path = hit.object->Name();
    // Prepending each parent's name gives a path from the root, such as "Menu/Panel/Button".
    for (const Object* at = hit.object->Parent(); at; at = at->Parent()) path = at->Name() + "/" + path;
    return fmt::format("{} is at ({}, {}) through camera {}{}", path, pixel.x, pixel.y, hit.camera->GetObject().Name(),
                       hit.interactable ? "" : " (not interactable)");
}

// Looks at the starting object first, then at each ancestor; on one object the component listed
// first wins. Disabled components and those that decline the kind are passed over. A null start
// gives null, so callers can pass the target of a miss directly.
Component* PointerRouter::FindHandler(Object* from, PointerEventKind kind) {
    for (Object* at = from; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (PointerHandler* handler = AsHandler(component.get()); handler && handler->Handles(kind))
                return component.get();
        }
    }
    return nullptr;
}

Object* PointerRouter::Pressed() const { return pressed ? pressObject.Get() : nullptr; }
Object* PointerRouter::Hovered() const { return hoverObject.Get(); }

// Scales with the screen's density so that the finger travels about the same physical distance: at
// twice REFERENCE_DPI the threshold is twice as many pixels.
float PointerRouter::Threshold() const { return DRAG_THRESHOLD * world.Service<Screen>().Dpi() / REFERENCE_DPI; }

PointerEvent PointerRouter::MakeEvent(PointerEventKind kind, glm::vec2 position, Object* target, Camera* camera) const {
    PointerEvent event;
    event.kind = kind;
    event.position = position;
    event.pressPosition = pressed ? pressPosition : position;
    event.target = target;
    event.camera = camera;
    // During a press the camera it began through replaces the one passed in, as long as it still
    // exists. Move and BeginDrag rely on this and pass null.
    if (pressed)
        if (auto* pressedThrough = dynamic_cast<Camera*>(world.ResolveComponent(pressCamera)))
            event.camera = pressedThrough;
    return event;
}

void PointerRouter::Process(const std::vector<PointerInput>& inputs, bool present, glm::vec2 position) {
    for (const PointerInput& input : inputs) {
        switch (input.type) {
            case PointerInput::Type::Down: Down(input); break;
            case PointerInput::Type::Move: {
                // Hover is updated before Move, because drag events take their target from
                // `hoverObject`.
                SetHover(HitTest(input.position), input.position);
                Move(input.position);
                break;
            }
            case PointerInput::Type::Up: Up(input); break;
            case PointerInput::Type::Leave: SetHover({}, input.position); break;
            case PointerInput::Type::Wheel: Scroll(input); break;
        }
    }
    // What lies under a still pointer changes as things move.
    SetHover(present ? HitTest(position) : Hit{}, position);
}

void PointerRouter::SetHover(const Hit& hit, glm::vec2 position) {
    // A hit that is not interactable counts as hovering over nothing.
    Object* target = hit && hit.interactable ? hit.object : nullptr;
    hoverObject = target;
    Component* now = FindHandler(target, PointerEventKind::Enter);
    // Falls back to a component that takes only Exit, so it is remembered and gets its event
    // later.
    if (!now) now = FindHandler(target, PointerEventKind::Exit);
    const Serial nowId = now ? now->Id() : 0;
    // Compares handlers, not objects: moving between two children of one button changes
    // `hoverObject` but sends the button no Exit or Enter.
    if (nowId == hoverHandler) return;
    Component* before = world.ResolveComponent(hoverHandler);
    hoverHandler = nowId;
    if (before && before->IsActiveAndEnabled()) {
        if (AsHandler(before)->Handles(PointerEventKind::Exit)) {
            PointerEvent event = MakeEvent(PointerEventKind::Exit, position, target, hit.camera);
            Deliver(*before, event);
        }
    }
    // Checked again because the Exit handler that just ran may have disabled this component.
    if (now && now->IsActiveAndEnabled()) {
        if (AsHandler(now)->Handles(PointerEventKind::Enter)) {
            PointerEvent event = MakeEvent(PointerEventKind::Enter, position, target, hit.camera);
            Deliver(*now, event);
        }
    }
}

void PointerRouter::Down(const PointerInput& input) {
    const Hit hit = HitTest(input.position);
    // A finger has no moves before its press, so this is where its Enter comes from, ahead of
    // Down.
    SetHover(hit, input.position);
    Object* target = hit && hit.interactable ? hit.object : nullptr;
    // The press state must be complete before MakeEvent, which reads it for the press position and
    // camera.
    pressed = true;
    dragging = false;
    dragHandler = 0;
    pressPosition = lastPosition = input.position;
    // Remembered even when nothing takes Down, since the Up, Click and BeginDrag searches start
    // from this object.
    pressObject = target;
    pressCamera = hit.camera ? hit.camera->Id() : 0;
    if (Component* component = FindHandler(target, PointerEventKind::Down)) {
        PointerEvent event = MakeEvent(PointerEventKind::Down, input.position, target, hit.camera);
        Deliver(*component, event);
    }
}

void PointerRouter::Move(glm::vec2 position) {
    if (!pressed) return;
    const glm::vec2 delta = position - lastPosition;
    // Updated before the drag starts as well, so deltas add up without a gap. If a press at (0, 0)
    // becomes a drag at (12, 0), BeginDrag carries (12, 0), and a Drag at (15, 0) carries (3, 0).
    lastPosition = position;
    if (!dragging) {
        // Measured from the press point, so many small moves add up. The move that crosses the
        // threshold sends BeginDrag only; Drag starts with the next one.
        if (glm::length(position - pressPosition) > Threshold()) BeginDrag(position);
        return;
    }
    Component* component = world.ResolveComponent(dragHandler);
    // If the drag's handler is gone or disabled, the drag goes on silently and its release still
    // makes no Click.
    if (!component || !component->IsActiveAndEnabled()) return;
    PointerEvent event = MakeEvent(PointerEventKind::Drag, position, hoverObject.Get(), nullptr);
    event.delta = delta;
    Deliver(*component, event);
}

void PointerRouter::BeginDrag(glm::vec2 position) {
    Object* from = pressObject.Get();
    Component* component = FindHandler(from, PointerEventKind::BeginDrag);
    while (component) {
        // Set only once a handler is found. Without one the press stays a plain press, the search
        // repeats on later moves beyond the threshold, and the release can still be a Click.
        dragging = true;
        PointerEvent event = MakeEvent(PointerEventKind::BeginDrag, position, hoverObject.Get(), nullptr);
        event.delta = position - pressPosition;
        Deliver(*component, event);
        if (!event.handOff) break;
        // The search resumes at the parent, so other components on the same object are not offered
        // the drag. If every handler hands off, `dragHandler` becomes 0 while `dragging` stays
        // true: no Drag events follow, and no Click.
        component = FindHandler(component->GetObject().Parent(), PointerEventKind::BeginDrag);
    }
    dragHandler = component ? component->Id() : 0;
}

void PointerRouter::Up(const PointerInput& input) {
    if (!pressed) return;
    // Covers a release at a new position with no move before it: a drag receives its last stretch,
    // and a fast swipe can still become a drag instead of a Click.
    if (input.position != lastPosition) Move(input.position);
    const Hit hit = HitTest(input.position);
    Object* over = hit && hit.interactable ? hit.object : nullptr;
    Object* from = pressObject.Get();
    // Up goes to the handler above the pressed object, wherever the pointer is now; the event's
    // target says what it is over. It comes before EndDrag or Click.
    if (Component* component = FindHandler(from, PointerEventKind::Up)) {
        PointerEvent event = MakeEvent(PointerEventKind::Up, input.position, over, hit.camera);
        Deliver(*component, event);
    }
    if (dragging) {
        Component* component = world.ResolveComponent(dragHandler);
        if (component && component->IsActiveAndEnabled()) {
            PointerEvent event = MakeEvent(PointerEventKind::EndDrag, input.position, over, hit.camera);
            Deliver(*component, event);
        }
    } else if (Component* component = FindHandler(from, PointerEventKind::Click);
               component && InSubtree(over, &component->GetObject())) {
        // Reached only if no drag began and the release is on the handler's object or a
        // descendant. Pressing a button's label and releasing on its icon is a Click; releasing
        // outside the button is not.
        PointerEvent event = MakeEvent(PointerEventKind::Click, input.position, over, hit.camera);
        Deliver(*component, event);
    }
    // Cleared only after the deliveries above, whose events need the press position and camera.
    pressed = false;
    dragging = false;
    dragHandler = 0;
    pressObject = nullptr;
    // A lifted finger hovers over nothing, so its handler gets Exit here; the mouse hovers over
    // what it was released on.
    SetHover(input.kind == PointerKind::Touch ? Hit{} : hit, input.position);
}

void PointerRouter::Scroll(const PointerInput& input) {
    const Hit hit = HitTest(input.position);
    Object* target = hit && hit.interactable ? hit.object : nullptr;
    // The climb lets a wheel turned over a button inside a list reach the list, provided nothing
    // nearer takes Scroll.
    if (Component* component = FindHandler(target, PointerEventKind::Scroll)) {
        PointerEvent event = MakeEvent(PointerEventKind::Scroll, input.position, target, hit.camera);
        event.scroll = input.scroll;
        Deliver(*component, event);
    }
}

}  // namespace engine
