/*
 * Hands out the signals kept as a service of the running world.
 */
#include "core/CoreSignals.h"

#include "engine/core/World.h"

CoreSignals& CoreSignals::Get() { return engine::World::Current().Service<CoreSignals>(); }
