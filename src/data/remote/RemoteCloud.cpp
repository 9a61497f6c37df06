/*
 * Keeps the registered glue as a plain pointer in a service of the current world, so without a
 * world Glue answers null and registering does nothing.
 */
#include "data/remote/RemoteCloud.h"

#include "engine/core/World.h"

namespace {
RemoteCloudSlot* Slot() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->Service<RemoteCloudSlot>() : nullptr;
}
}  // namespace

IRemoteCloud* RemoteCloud::Glue() {
    RemoteCloudSlot* slot = Slot();
    return slot ? slot->glue : nullptr;
}

void RemoteCloud::Register(IRemoteCloud* glue) {
    if (RemoteCloudSlot* slot = Slot()) slot->glue = glue;
}

void RemoteCloud::Unregister(IRemoteCloud* glue) {
    RemoteCloudSlot* slot = Slot();
    // A glue that was already replaced must not clear its successor.
    if (slot && slot->glue == glue) slot->glue = nullptr;
}
