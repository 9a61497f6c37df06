/*
 * Keeps a goal's count and state, and signals its listeners after a count or an extension, but not
 * after a load or a reset.
 */
#include "board/goals/Mission.h"

#include "board/level/LevelSource.h"

namespace board {

void Mission::UpdateMission(int amount) {
    if (state == MState::ONGOING) {
        currentAmount += amount;
        if (currentAmount >= targetAmount) state = type == MType::TIME ? MState::FAILED : MState::SUCCESS;
    }
    onUpdateMission(state);
}

void Mission::AddExtraTime(int amount) {
    targetAmount += amount;
    // A clock that failed at 300 of 300 runs again after 60 more, towards 360.
    state = MState::ONGOING;
    onUpdateMission(state);
}

void Mission::LoadBySave(int amount, bool isTimeGame) {
    if (isTimeGame) {
        targetAmount = amount;
        currentAmount = 0;
    } else {
        currentAmount = amount;
    }
}

void Mission::LoadBySave(int amount) { LoadBySave(amount, IsTimeGame()); }

void Mission::Reset() {
    currentAmount = 0;
    state = MState::ONGOING;
}

}  // namespace board
