// "RevivePopup": an endless game whose clock ran out may go on after a video. A ring and a number count
// ten seconds down; an offer left alone is declined. Closes with true when a video was started (its
// end adds the bonus time), false otherwise. The back key does nothing here.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"

struct RevivePopupView;

class RevivePopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "RevivePopup";
    static constexpr int OFFER_SECONDS = 10;

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;

    void OnClickRevive();
    void OnClickClose();

    engine::Handle<RevivePopupView> view;

private:
    static engine::Routine CoCountDown(engine::Handle<RevivePopupHandler> self);
    void Close(bool result);

    engine::RoutineId countDown = 0;
    engine::Tween fill;
    bool closing = false;
};
