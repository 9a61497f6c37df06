// "LevelPopup": the play scene's home popup. It closes with an integer the bottom bar acts on:
//   1 restart this level    2 the endless game    3 the level list    4 the next level
// and with no result from its "Exit" button, when the game simply goes on. Restart and next level
// ask for an interstitial once the popup has closed; the level list shows the bottom bar again.
// The back key does nothing here.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/routine/Routine.h"

#include <functional>

class LevelPopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "LevelPopup";
    static constexpr int RESTART = 1;
    static constexpr int ENDLESS = 2;
    static constexpr int LEVELS = 3;
    static constexpr int NEXT = 4;

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;

    void OnClickRestart();
    void OnClickNew();
    void OnClickUnless();
    void OnClickLevel();
    void OnClickExit();

private:
    void Close(engine::Any result, std::function<void()> afterClosed);
    static engine::Routine CoAfterClosed(std::function<void()> afterClosed);
    static bool Closed();

    bool closing = false;
};
