// One ending reported twice opens a level-end popup twice, one opening over the other. The popup counts
// the first one only, and when the player answers, every opening of it on the stack closes with that
// one answer, from the top down, so that each opener hears the same result once.
#pragma once

#include "engine/core/Any.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

engine::Routine CoCloseStacked(engine::ObjectRef popup, engine::Any result);
