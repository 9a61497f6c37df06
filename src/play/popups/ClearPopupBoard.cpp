#include "play/popups/ClearPopupBoard.h"

#include "engine/core/World.h"

ClearPopupBoard& ClearPopupBoard::Get() { return engine::World::Current().Service<ClearPopupBoard>(); }
