// Carries an object of another camera's world along with a place on the canvas: after every frame's
// layout and tweens it puts the object's x and y where this object is, keeping the object's own depth.
// The two cameras share their position and scale mode, so one world point is the same spot on screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class WorldFollower : public engine::Component {
public:
    void Follow(engine::Object& object);
    void LateUpdate() override;

private:
    engine::ObjectRef followed;
};
