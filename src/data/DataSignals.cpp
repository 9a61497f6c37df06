/*
 * Hands out the signals kept as a service of the current world.
 */
#include "data/DataSignals.h"

#include "engine/core/World.h"

DataSignals& DataSignals::Get() { return engine::World::Current().Service<DataSignals>(); }
