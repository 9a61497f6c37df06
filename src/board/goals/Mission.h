// One goal of a level: it counts up towards a target and ends in success or, for the clock, in failure.
// The clock goal (TIME) counts seconds played against the level's seconds.
#pragma once

#include "engine/core/Signal.h"

namespace board {

class Mission {
public:
    enum class MType { CLEAR = 0, TIME = 1, GOLD = 2, BABYBIRD = 3 };
    enum class MState { ONGOING = 0, SUCCESS = 1, FAILED = 2 };

    Mission(MType type, int amount) : type(type), targetAmount(amount) {}
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    // Counts while ongoing; fires onUpdateMission with the state afterwards, ended or not.
    void UpdateMission(int amount);
    int GetRemainAmount() const { return targetAmount - currentAmount; }
    void AddExtraTime(int amount);
    // A saved clock: seconds left in the endless time game, seconds played otherwise.
    void LoadBySave(int amount, bool isTimeGame);
    // The same, with the running game's endless flag.
    void LoadBySave(int amount);
    void Reset();
    void ForceAbort() { state = MState::FAILED; }

    MType Type() const { return type; }
    MState State() const { return state; }
    int TargetAmount() const { return targetAmount; }
    int CurrentAmount() const { return currentAmount; }

    engine::Signal<MState> onUpdateMission;

private:
    MType type;
    MState state = MState::ONGOING;
    int targetAmount;
    int currentAmount = 0;
};

}  // namespace board
