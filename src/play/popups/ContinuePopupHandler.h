// "ContinuePopup": an offer to go on with a stuck or timed-out game, by a shuffle or extra time paid
// with an item, coins or a video. Nothing opens it yet; it is complete for the day something does.
// Parameter: [game state (int: 4 stuck, 5 time over, 6 lost), n (int), unused, isTutorial]; the price
// is 60 + 10 n coins. Results: "GiveUp" (also the back key), "Free", "Use", "Coin", "Cancel" (the
// round close) and "ShowAd" after a video watched to the end.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Any.h"
#include "engine/core/Handle.h"

#include <string>

struct ContinuePopupView;

class ContinuePopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "ContinuePopup";
    static constexpr int STATE_STUCK = 4;
    static constexpr int STATE_TIMEOVER = 5;
    static constexpr int STATE_LOSE = 6;
    static constexpr int BASE_PRICE = 60;
    static constexpr int PRICE_STEP = 10;

    static int Price(int n) { return BASE_PRICE + PRICE_STEP * n; }

    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override;

    void OnClickGiveUp();
    void OnClickFree();
    void OnClickUse();
    void OnClickCoin();
    void OnClickClose();
    void OnClickShowAd();

    int type = STATE_STUCK;
    int needCoin = BASE_PRICE;
    bool isTutorial = false;
    bool hasItem = false;
    bool isDone = false;
    std::string Item() const { return type == STATE_TIMEOVER ? "timer" : "shuffle"; }

    engine::Handle<ContinuePopupView> view;

private:
    bool Once();
    void Close(const char* result);
};
