/*
 * Keeps an enabled target registered with the pointer router and turns a collider's centre and
 * size into a rectangle with a lower-left corner.
 */
#include "engine/input/PointerTarget.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

void PointerTarget::OnEnable() { GetWorld().Service<Input>().Router().AddTarget(this); }
void PointerTarget::OnDisable() { GetWorld().Service<Input>().Router().RemoveTarget(this); }

std::optional<Rect> BoxCollider::PointerArea() const {
    return Rect{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

}  // namespace engine
