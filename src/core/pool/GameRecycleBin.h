// The base of every pooled view: given out by AppPool, given back instead of destroyed.
#pragma once

#include "engine/core/Component.h"

enum class RECYCLE_STATE { ABANDONED = 0, PREPARED = 1, OCCUPIED = 2 };

class GameRecycleBin : public engine::Component {
public:
    RECYCLE_STATE State() const { return state; }
    void SetState(RECYCLE_STATE value) { state = value; }

    // Free to hand out: prepared and recycleable.
    bool IsPrepared() const { return state == RECYCLE_STATE::PREPARED && IsRecycleable(); }
    virtual bool IsRecycleable() const;
    // Given back: deactivates the view.
    virtual void Release();
    // Handed out: activates it.
    virtual void Reset();

private:
    RECYCLE_STATE state = RECYCLE_STATE::PREPARED;
};
