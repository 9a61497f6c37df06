// "FailPopup": a lost level. It shows the stars the clock had left and lets the player try again or
// leave; it closes with the text result the play scene acts on:
//
//   "Close"      the level list, or the daily calendar (the round close, and the back key)
//   "Replay"     the same level again
//   "DailyAd"    a past daily day never solved: a video first, then the level again
//   "DailyFree"  the same, free of charge (no button offers it; the play scene still accepts it)
//
// A past daily day that was never solved is offered through a video, as the calendar offers it; any
// other level gets the plain retry. Opened by the play scene with FailPopupHandler::Param(...).
#pragma once

#include "play/popups/PlayedLevel.h"
#include "play/popups/PopupGoals.h"

#include "core/screens/Handlers.h"
#include "engine/core/Any.h"
#include "engine/core/Handle.h"

#include <vector>

namespace board {
class Level;
}
struct FailPopupView;

class FailPopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "FailPopup";
    static constexpr const char* CLOSE = "Close";
    static constexpr const char* REPLAY = "Replay";
    static constexpr const char* DAILY_AD = "DailyAd";
    static constexpr const char* DAILY_FREE = "DailyFree";
    static constexpr float GOAL_SPACING = 1.5f;

    // The popup's parameter: [the level played, isDaily].
    static engine::Params Param(const board::Level& level, bool isDaily);
    static engine::Params Param(PlayedLevel level, bool isDaily);
    // A daily day other than today's day of the month that was never solved.
    static bool IsUnsolvedPastDay(const PlayedLevel& level, bool isDaily);

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;
    void OnEscape() override;

    void OnClickClose();
    void OnClickReplay();
    void OnClickAdBtn();
    void OnClickFreeBtn();
    // Shows the level's goals, in the fail look, in place of the message; no goals bring the message back.
    void SetMissions(const std::vector<int>& types, const std::vector<int>& amounts);

    PlayedLevel currentLevel;
    bool isDaily = false;
    engine::Handle<FailPopupView> view;
    PopupGoals missionItems;

private:
    void Close(const char* result);
    bool MayTap() const;

    int openings = 0;  // stacked openings of one ending, closed together
    bool closing = false;
};
