/*
 * Places the followed object at once in Follow, then in every LateUpdate, writing only when x or y
 * differs and doing nothing once it is gone.
 */
#include "play/scene/WorldFollower.h"

#include "engine/core/Object.h"

void WorldFollower::Follow(engine::Object& object) {
    followed = object.Ref();
    LateUpdate();
}

void WorldFollower::LateUpdate() {
    engine::Object* object = followed.Get();
    if (!object) return;
    const glm::vec3 here = GetObject().WorldPosition();
    const glm::vec3 there = object->WorldPosition();
    if (here.x == there.x && here.y == there.y) return;
    object->SetWorldPosition({here.x, here.y, there.z});
}
