/*
 * Ties a pooled view's release and reuse to its object's own active flag.
 */
#include "core/pool/GameRecycleBin.h"

#include "engine/core/Object.h"

bool GameRecycleBin::IsRecycleable() const { return !GetObject().ActiveSelf(); }
void GameRecycleBin::Release() { GetObject().SetActive(false); }
void GameRecycleBin::Reset() { GetObject().SetActive(true); }
