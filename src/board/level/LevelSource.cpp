/*
 * Reaches the board's links and the time-game flag through the running world; the flag functions
 * first check that a world exists.
 */
#include "board/level/LevelSource.h"

#include "core/GameStatics.h"
#include "engine/core/World.h"

namespace board {

BoardLinks& BoardLinks::Get() { return engine::World::Current().Service<BoardLinks>(); }

bool IsTimeGame() { return engine::World::CurrentOrNull() && GameStatics::Get().IsTimeGame; }

void SetTimeGame() {
    if (engine::World::CurrentOrNull()) GameStatics::Get().IsTimeGame = true;
}

}  // namespace board
