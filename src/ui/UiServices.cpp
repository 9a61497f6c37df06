/*
 * Hands out the one UiServices kept by the current world.
 */
#include "ui/UiServices.h"

#include "engine/core/World.h"

UiServices& UiServices::Get() { return engine::World::Current().Service<UiServices>(); }
