/*
 * Creates or finds named objects in the world, and changes single axes of a transform while
 * leaving the others as they were.
 */
#include "core/helpers/ObjectExt.h"

namespace Korvane {

engine::Object& SceneObjectExt::CreateSceneObjectWithName(engine::Object* parent, const std::string& name) {
    engine::Object& object = engine::World::Current().CreateObject(name, parent);
    object.SetLocalPosition(glm::vec3(0));
    return object;
}

engine::Object& SceneObjectExt::GetOrCreateSceneObjectWithName(engine::Object* parent, const std::string& name) {
    // The lookup needs a parent; with a null one a new object is created on every call, even if
    // the name is already in use.
    if (parent)
        if (engine::Object* found = parent->FindPath(name)) return *found;
    return CreateSceneObjectWithName(parent, name);
}

namespace {

// The setter takes a whole vector, so the current position is read, changed on one axis and
// written back. `axis` is 0, 1 or 2 for x, y or z; `add` chooses between an offset and an absolute
// value.
void Move(engine::Object& transform, int axis, float value, bool add) {
    glm::vec3 position = transform.LocalPosition();
    position[axis] = add ? position[axis] + value : value;
    transform.SetLocalPosition(position);
}

}  // namespace

void TransformExt::SetLocalPositionXY(engine::Object& transform, float x, float y) {
    const glm::vec3 position = transform.LocalPosition();
    transform.SetLocalPosition({x, y, position.z});
}

// Only x and y are replaced; the z scale is read first and passed through.
void TransformExt::SetLocalScaleXY(engine::Object& transform, float x, float y) {
    const glm::vec3 scale = transform.LocalScale();
    transform.SetLocalScale({x, y, scale.z});
}

void TransformExt::SetLocalPositionX(engine::Object& transform, float x) { Move(transform, 0, x, false); }
void TransformExt::SetLocalPositionY(engine::Object& transform, float y) { Move(transform, 1, y, false); }
void TransformExt::SetLocalPositionZ(engine::Object& transform, float z) { Move(transform, 2, z, false); }
void TransformExt::AddLocalPositionX(engine::Object& transform, float x) { Move(transform, 0, x, true); }
void TransformExt::AddLocalPositionY(engine::Object& transform, float y) { Move(transform, 1, y, true); }
void TransformExt::AddLocalPositionZ(engine::Object& transform, float z) { Move(transform, 2, z, true); }

}  // namespace Korvane
