// "DailyScene", the daily challenge: one month as a calendar of day cells, paged between the months that
// have begun, with the stars of each cleared day, the month's progress toward its medal, and its chest.
// A complete month's chest gives the next tile theme (downloaded, then put on the board) while themes are
// left to earn, and coins after that. A day is played in "PlayScene" as [month, day, true]; an unsolved
// day of the past is played after a rewarded video.
//
// Parameters: none or [PACKAGE] (back returns to the previous screen), [LEVEL, package, last level]
// (back returns there with [package, last level]), [PLAY, month, day] (shows that day; back goes to
// "PackageScene").
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Camera;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class DayItem;
class AnimIcon;

class DailySceneHandler : public SceneHandler {
public:
    static constexpr const char* SCENE_NAME = "DailyScene";
    static constexpr const char* HELP_POPUP = "DailyGameHelpPopup";
    static constexpr const char* SUCCESS_POPUP = "SuccessPopup";
    static constexpr const char* PLAY_SCENE = "PlayScene";
    static constexpr const char* PACKAGE_SCENE = "PackageScene";
    static constexpr int DAY_CELLS = 31;
    static constexpr int THEMED_CHESTS = 2;  // the chests that give a theme; later ones give coins
    static constexpr int THEME_OFFSET = 4;   // the first theme a chest gives
    static constexpr int CHEST_COINS = 500;
    static constexpr const char* CHEST_COINS_TOAST = "You got +500  <sprite=\"coin\" index=0> ";
    static constexpr const char* DOWNLOAD_FAILED = "Can not download theme. Connecting server fail! Please try again.";
    // The calendar's grid, in cell units: columns CELL_STEP_X apart from CELL_LEFT, rows one apart.
    static constexpr float CELL_STEP_X = 1.32f;
    static constexpr float CELL_LEFT = -3.9f;
    static constexpr float ROW_LIFT = 0.25f;
    static constexpr float TOP_FEW_ROWS = 1.45f;
    static constexpr float TOP_SIX_ROWS = 1.6f;
    static constexpr float CELL_Z = -0.1f;

    enum class PrevScene { PACKAGE = 0, LEVEL = 1, PLAY = 2 };

    // View references, set where the view is built.
    engine::Handle<engine::Camera> cam;
    engine::ObjectRef curtain;
    engine::Handle<engine::TextRenderer> monthName;
    engine::Handle<engine::TextRenderer> TxtDateCur;
    engine::Handle<engine::TextRenderer> TxtSolved;
    engine::ObjectRef PanelSolved;
    engine::ObjectRef PanelCrownSolved;
    std::array<engine::Handle<engine::TextRenderer>, 7> weekName;
    engine::Handle<engine::SpriteRenderer> completeBadge;
    engine::ObjectRef badgeEffect;
    engine::ObjectRef rightBtn;
    engine::ObjectRef leftBtn;
    engine::Handle<engine::SpriteRenderer> prizeProgress;
    engine::Handle<engine::TextRenderer> TxtProgress;
    engine::ObjectRef calendarRoot;
    engine::ObjectRef startBtn;
    engine::Handle<engine::TextRenderer> startBtnText;
    engine::ObjectRef startBtnVideo;  // the video mark on the start button while a video is asked
    engine::ObjectRef Light;
    engine::Handle<AnimIcon> AnimChest;
    // Where a cell's calendar position is laid out on the screen: canvas units per cell unit.
    float cellUnitX = 1, cellUnitY = 1;

    PrevScene prevScene = PrevScene::PACKAGE;
    std::vector<engine::Handle<DayItem>> dayItems;
    engine::Handle<DayItem> selectedDay;
    int levelScenePack = -1;
    int levelSceneLastLevel = -1;
    int currentPage = 0;
    int dayInMonth = 0;

    void DoDataExchange() override {}
    void SetupPager() {}
    void OnClickMonthName() {}
    void Cheat() {}
    void OnEnterScene(const engine::Any& param) override;
    void OnLeaveScene() override;
    void OnEscape() override;
    void OnClickBack();
    void OnClickLeft();
    void OnClickRight();
    void OnClickDay(DayItem* day);
    void OnClickHelp();
    void ClaimSkin();
    void OnClickAdPlay();
    void OnClickPlay();
    // The start button: a video first for an unsolved day of the past, at once otherwise.
    void OnClickStart();

    void UpdateUI(int index);
    void UpdateCalendar(int month);
    void SetSelectDay(int day);
    void SetPageButton(int page);
    void UpdatePrizeProgress(int month);
    void InitChest(int month);
    bool IsChestClaimable(int month) const;
    void Back();

    // The cell of day k (0-based), and its calendar position (cell units) as last laid out.
    DayItem* Cell(int day) const;
    static int Cleared(int month);
    static int LevelCount(int month);
    static int PackCount();

private:
    void ChangePage(int step);
    void UpdatePlayButton();
    void UnselectDay();
    bool SelectedSolved() const;
    bool NeedsVideo() const;
    void StartDay();
    void TakeChest(int month);
    void MakeCells();
};
