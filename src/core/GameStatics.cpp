/*
 * Get looks the flags up in the current world on each call, so its reference belongs to that
 * world.
 */
#include "core/GameStatics.h"

#include "engine/core/World.h"

GameStatics& GameStatics::Get() { return engine::World::Current().Service<GameStatics>(); }
