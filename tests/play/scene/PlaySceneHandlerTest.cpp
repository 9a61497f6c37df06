#include "core/platform/Profile.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/Settings.h"
#include "ui/messages/Indicator.h"
#include "board/testing/BoardFixture.h"
#include "play/scene/PlaySceneFixture.h"

#include <chrono>
#include <filesystem>

using namespace std::chrono_literals;
using play_test::Describe;
using play_test::GameState;
using play_test::PlaySceneTest;

namespace {

::SaveState& Save() { return DataConfig::Instance()->Save(); }

std::string Title(PlaySceneHandler& handler) { return handler.TxtTop.Get()->Text(); }

// The error lines logged while it lives.
struct ErrorLines {
    ErrorLines() {
        engine::Log::SetWatcher([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) lines.emplace_back(line);
        });
    }
    ~ErrorLines() { engine::Log::SetWatcher(nullptr); }
    std::vector<std::string> lines;
};

TEST_F(PlaySceneTest, EachFormOfTheParameterStartsItsLevel) {
    Open(Level(3, 0));
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->CurrentLevel().PackNumber(), 3);
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 0);
    EXPECT_FALSE(Handler().IsDailyGame());
    EXPECT_EQ(Title(Handler()), "Sunny Beach - 1");
    EXPECT_EQ(DataGameSave::data()->CurPackage, 3);

    Open(Daily(1, 4));
    EXPECT_TRUE(Handler().IsDailyGame());
    EXPECT_TRUE(GameStatics::Get().IsDaily);
    EXPECT_TRUE(Game()->IsDailyGame);
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 4);
    EXPECT_EQ(Title(Handler()), "NOV - 5");
    EXPECT_EQ(Save().isDaily, 1);

    // Back to the screen with no parameter: the game that is loaded goes on.
    board::Mahjong* loaded = Game();
    Korvane::Scene::ChangeTo(PlaySceneHandler::SCENE_NAME);
    test.Frames(5);
    EXPECT_EQ(Game(), loaded);

    // Parameters of another shape change nothing.
    for (const engine::Any& odd : {engine::Any{engine::Params{2}}, engine::Any{std::string("2 3")},
                                   engine::Any{engine::Params{std::string("a"), 1}}}) {
        Handler().OnEnterScene(odd);
        test.Frames(5);
        EXPECT_EQ(Game(), loaded);
    }
}

TEST_F(PlaySceneTest, NoParameterAndNoGameStartsTheFirstLevel) {
    Open();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->CurrentLevel().PackNumber(), 0);
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 0);
    EXPECT_EQ(Title(Handler()), "Amazing Forest - 1");
}

TEST_F(PlaySceneTest, TheSavedBoardGoesOnOnlyForItsOwnLevel) {
    Open(Level(0, 2));
    ASSERT_TRUE(TapFreePair());
    test.Advance(1.5s);
    const ::SaveState saved = Save();
    ASSERT_FALSE(saved.undo_steps.empty());
    ASSERT_EQ(saved.lastLevel, 2);

    // Another level asked for, as the main menu asks for level 0: that level starts fresh. Each write of
    // the save on the way names the level whose tiles it holds, whichever of them a kill leaves on disk.
    Save().timeAmount = 37;
    DataConfig::Instance()->SaveState();
    std::vector<::SaveState> written;
    auto& files = test.World().Service<engine::Files>();
    files.SetWatch([&written](const std::filesystem::path& target, std::string_view bytes) {
        if (target.filename() != DataConfig::SAVE_FILE) return;
        if (auto read = ::SaveState::FromJson(engine::ParseJson<nlohmann::ordered_json>(std::string(bytes))))
            written.push_back(*read);
    });
    Open(Level(0, 0));
    files.SetWatch(nullptr);
    ASSERT_FALSE(written.empty());
    for (const ::SaveState& write : written) {
        EXPECT_TRUE(write.tiles.empty() || write.lastLevel == 0) << "level 2 written with level 0's tiles";
        EXPECT_TRUE(write.undo_steps.empty()) << "level 2's tray written with level 0's tiles";
    }
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 0);
    EXPECT_FALSE(Game()->CurrentLevel().Continued());
    EXPECT_EQ(Save().lastLevel, 0);
    EXPECT_TRUE(Save().undo_steps.empty());
    // From the first frame on, the save holds this game's own clock.
    EXPECT_EQ(Save().timeAmount, 0);
    EXPECT_EQ(static_cast<int>(Save().tiles.size()), Game()->RemainTileCount());
}

// The home menu can start a new game while a saved level is still being set up: the set-up then finds the
// save cleared, and starts that level fresh as a level with no save does.
TEST_F(PlaySceneTest, ASaveClearedWhileItsLevelIsSetUpStartsTheLevelFresh) {
    Open(Level(0, 2));
    ASSERT_TRUE(TapFreePair());
    test.Advance(1.5s);
    ErrorLines errors;
    Korvane::Scene::ChangeTo(PlaySceneHandler::SCENE_NAME, Level(0, 2));
    test.Frames(2);
    ASSERT_TRUE(Handler().IsStarting());
    DataConfig::Instance()->ClearData();
    WaitForBoard();
    EXPECT_EQ(errors.lines, std::vector<std::string>{});
    EXPECT_FALSE(Game()->CurrentLevel().Continued());
    EXPECT_EQ(static_cast<int>(Save().tiles.size()), Game()->RemainTileCount());
}

// A replay asked for late (a video watched on the fail popup of a daily level) while the player already
// starts another level restarts nothing: no level of the daily month's number as a package.
TEST_F(PlaySceneTest, AReplayAskedForWhileAnotherLevelIsSetUpChangesNothing) {
    Open(Daily(2, 9));
    ErrorLines errors;
    Korvane::Scene::ChangeTo(PlaySceneHandler::SCENE_NAME, Level(0, 1));
    test.Frames(2);
    ASSERT_TRUE(Handler().IsStarting());
    Handler().RestartGame();
    WaitForBoard();
    test.Advance(2s);
    EXPECT_EQ(errors.lines, std::vector<std::string>{});
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 1);
    EXPECT_FALSE(Game()->CurrentLevel().IsDailyLevel());
    Handler().RestartGame();
    WaitForBoard();
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 1);
}

// A start asked for while another is on its way replaces it: the daily level first asked for is never set
// up, and its month's number does not end up as the package of the level asked for after it.
TEST_F(PlaySceneTest, TheLatestStartAskedForIsTheOneSetUp) {
    Open(Level(0, 0));
    ErrorLines errors;
    Handler().isDaily = true;
    Handler().StartGame(14, 13, true, false);
    test.Frames(1);
    Handler().isDaily = false;
    Handler().StartGame(0, 1, true, false);
    WaitForBoard();
    test.Advance(1s);
    EXPECT_EQ(errors.lines, std::vector<std::string>{});
    EXPECT_EQ(Handler().Package(), 0);
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 1);
    EXPECT_FALSE(Game()->CurrentLevel().IsDailyLevel());
    EXPECT_FALSE(Handler().IsStarting());
}

TEST_F(PlaySceneTest, TheLevelSavedForGoesOnAfterARestart) {
    Open(Level(0, 2));
    ASSERT_TRUE(TapFreePair());
    test.Advance(1.5s);
    const ::SaveState before = Save();
    DataConfig::Instance()->SaveState();
    test.Restart();
    StartServices();
    Build();
    Open(Level(0, 2));
    EXPECT_TRUE(Game()->CurrentLevel().Continued());
    EXPECT_EQ(Save().tiles.size(), before.tiles.size());
    EXPECT_EQ(Save().undo_steps, before.undo_steps);
    EXPECT_EQ(Board().State().steps.size(), before.undo_steps.size() / 2);
}

TEST_F(PlaySceneTest, AnEndlessRunResumedKeepsItsScoreTrayAndClock) {
    GameStatics::Get().IsTimeGame = true;
    Open(Level(0, 0));
    ASSERT_TRUE(GameStatics::Get().IsTimeGame);
    ASSERT_TRUE(TapFreePair());
    test.Advance(1.5s);
    Save().tileMatcheds = 12;
    Save().timeAmount = 95;
    DataConfig::Instance()->SaveState();
    const ::SaveState before = Save();
    ASSERT_EQ(before.isTimeGame, 1);
    ASSERT_FALSE(before.undo_steps.empty());

    // A killed run: the start-up asks for the save's own level, and the endless game goes on.
    test.Restart();
    StartServices();
    Build();
    Open(Level(before.lastPackage, before.lastLevel));
    EXPECT_TRUE(GameStatics::Get().IsTimeGame);
    EXPECT_TRUE(Game()->CurrentLevel().Continued());
    EXPECT_EQ(Save().tileMatcheds, 12);
    EXPECT_EQ(Save().timeAmount, 95);
    EXPECT_EQ(Save().undo_steps, before.undo_steps);
    EXPECT_EQ(Board().EndlessScore(), 12);
}

TEST_F(PlaySceneTest, AGameEndsOnceHoweverOftenItsEndIsReported) {
    Open(Level(0, 0));
    Board().onGameOver(GameState::WIN);
    Board().onGameOver(GameState::WIN);
    Board().onGameOver(GameState::FAIL);
    test.Advance(1s);
    EXPECT_TRUE(PopupOpen(PlaySceneHandler::CLEAR_POPUP));
    EXPECT_FALSE(PopupOpen(PlaySceneHandler::FAIL_POPUP));
    EXPECT_EQ(Korvane::SceneState::Get().popupStack.size(), 1u);
}

TEST_F(PlaySceneTest, AStalledBoardIsSetBackToPlay) {
    Open(Level(0, 0));
    Game()->PauseGame();
    Board().onGameOver(GameState::STUCK);
    EXPECT_TRUE(UIController::isTimePuased());
    Open(Level(0, 1));
    // The model itself stalled: the scene lets it play on.
    Game()->ForceGameOver();
    const GameState reached = Game()->State();
    Board().onGameOver(reached);
    if (reached == GameState::STUCK || reached == GameState::LOSE) {
        EXPECT_EQ(Game()->State(), GameState::PLAY);
        EXPECT_FALSE(UIController::isTimePuased());
    }
    EXPECT_FALSE(PopupOpen(PlaySceneHandler::CLEAR_POPUP));
}

TEST_F(PlaySceneTest, EachContinueChoiceIsLoggedWithWhatPaidForIt) {
    struct Case {
        const char* choice;
        const char* logged;
    };
    const Case cases[] = {
        {"Use", "UseItem ContinueUse, timer"},
        {"Coin", "UseItem ContinueCoin, timer"},
        {"Free", "UseItem ContinueFree, timer"},
        {"ShowAd", "UseItem ContinueReward, timer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        Open(Level(0, 0));
        Game()->TimeOver();
        board_testing::LogCapture log;
        Handler().OnCloseContinuePopup(std::string(c.choice));
        // A video plays to its end before its reward.
        test.Advance(7s);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(PlaySceneTest, AClearedLevelLeadsToTheNextThroughTheClearPopup) {
    Open(Level(0, 0));
    for (int pair = 0; pair < 40 && !PopupOpen(PlaySceneHandler::CLEAR_POPUP); ++pair) {
        if (!TapFreePair()) test.Advance(0.5s);
        test.Advance(0.9s);
    }
    test.Advance(3s);
    ASSERT_TRUE(PopupOpen(PlaySceneHandler::CLEAR_POPUP));
    EXPECT_EQ(Game()->State(), GameState::WIN);
    // After a win the pause button does nothing.
    Handler().OnClickPause();
    test.Advance(4s);
    EXPECT_FALSE(PopupOpen(PlaySceneHandler::PAUSE_POPUP));
    ASSERT_TRUE(driver.Press("Next"));
    WaitForBoard();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 1);
    EXPECT_EQ(Title(Handler()), "Amazing Forest - 2");
    EXPECT_EQ(DataContainer::Root()->packages[0].levels[0].record().clearCount, 1);
}

// The player leaves for another screen a moment after tapping a pair, and comes back to the same game:
// the pair lands, and the level still ends in its clear popup instead of waiting behind the board's
// blocker for a flight that never ended.
TEST_F(PlaySceneTest, APairInFlightWhenThePlayerLeavesLandsOnReturnAndTheLevelStillEnds) {
    AddRoot<play_test::RecordingScene>(*scenes, "DailyScene");
    Open(Level(0, 0));
    ASSERT_TRUE(TapFreePair());
    ASSERT_GT(Board().State().tileOnAnimation, 0);
    Korvane::Scene::ChangeTo("DailyScene");
    test.Advance(2s);
    ASSERT_FALSE(Handler().GetObject().ActiveInHierarchy());
    Open();
    test.Advance(1s);
    EXPECT_EQ(Board().State().tileOnAnimation, 0);
    EXPECT_EQ(Board().State().steps.size(), 1u);
    for (int pair = 0; pair < 40 && !PopupOpen(PlaySceneHandler::CLEAR_POPUP); ++pair) {
        if (!TapFreePair()) test.Advance(0.5s);
        test.Advance(0.9s);
    }
    test.Advance(3s);
    EXPECT_TRUE(PopupOpen(PlaySceneHandler::CLEAR_POPUP));
}

TEST_F(PlaySceneTest, TheBackKeyPausesWhateverTheStateAndOpensThePauseOnce) {
    Open(Level(0, 0));
    test.Advance(1s);  // the back key answers once a second
    driver.Back();
    test.Advance(1s);
    EXPECT_TRUE(PopupOpen(PlaySceneHandler::PAUSE_POPUP));
    EXPECT_EQ(Game()->State(), GameState::PAUSE);
    test.Advance(1.1s);
    driver.Back();  // the popup's own back, not a second pause
    test.Advance(1s);
    EXPECT_LE(Korvane::SceneState::Get().popupStack.size(), 1u);
    if (PopupOpen(PlaySceneHandler::PAUSE_POPUP)) {
        ASSERT_TRUE(driver.Press("Play"));
        test.Advance(1s);
    }
    EXPECT_FALSE(PopupOpen(PlaySceneHandler::PAUSE_POPUP));
    EXPECT_EQ(Game()->State(), GameState::PLAY);
}

TEST_F(PlaySceneTest, ThePauseButtonWaitsWhileAPopupFliesIn) {
    Open(Level(0, 0));
    ASSERT_TRUE(driver.Press("PauseButton"));
    test.Frames(2);
    ASSERT_TRUE(Korvane::Scene::IsPopupShowing());
    Handler().OnClickPause();
    test.Advance(1s);
    EXPECT_EQ(Korvane::SceneState::Get().popupStack.size(), 1u);
}

// --- Boosters ---

class BoosterTest : public PlaySceneTest {
protected:
    void SetUp() override {
        Open(Level(0, 3));
        test.World().Service<engine::Settings>().Save();
    }
    static DataGameModel& Profile() { return *DataGameSave::data(); }
};

TEST_F(BoosterTest, AHintIsTakenFromStockThenPaidInCoinsThenSentToTheShop) {
    struct Case {
        int stock, coins;
        int stockAfter, coinsAfter;
        bool hinted, shop;
    };
    const int price = HintPrice();
    const Case cases[] = {
        {2, 0, 1, 0, true, false},
        {0, price + 5, 0, 5, true, false},
        {0, price - 1, 0, price - 1, false, true},
    };
    for (const Case& c : cases) {
        SetStock(c.stock, 0);
        SetCoins(c.coins);
        Board().HintOff();
        needCoins->opened.clear();
        ASSERT_TRUE(driver.Press("HintButton"));
        test.Advance(1s);
        EXPECT_EQ(Profile().countHint, c.stockAfter) << c.stock << " " << c.coins;
        EXPECT_EQ(CoinManager::Amount(), c.coinsAfter) << c.stock << " " << c.coins;
        EXPECT_EQ(Game()->IsHintOn, c.hinted) << c.stock << " " << c.coins;
        EXPECT_EQ(needCoins->opened.size(), c.shop ? 1u : 0u) << c.stock << " " << c.coins;
        if (c.shop) Korvane::Scene::ClosePopup(PlaySceneHandler::NEED_COIN_POPUP);
        test.Advance(1s);
    }
}

TEST_F(BoosterTest, ASpentHintIsWrittenAtOnce) {
    SetStock(3, 1);
    DataGameSave::SaveToLocal();
    ASSERT_TRUE(driver.Press("HintButton"));
    test.Frames(2);
    // Killed at once: the next run has the spent stock.
    test.Restart();
    DataGameSave::CheckInit();
    EXPECT_EQ(DataGameSave::data()->countHint, 2);
}

// The player leaves mid-shuffle and starts another level from the calendar: the shuffle ends with its
// game (it touched the freed board of the game before when the play screen came back).
TEST_F(BoosterTest, AShuffleCutShortByAnotherLevelEndsWithItsGame) {
    AddRoot<play_test::RecordingScene>(*scenes, "DailyScene");
    SetStock(0, 1);
    ASSERT_TRUE(driver.Press("ShuffleButton"));
    test.Frames(3);
    ASSERT_TRUE(Game()->IsShuffleOn);
    Korvane::Scene::ChangeTo("DailyScene");
    test.Advance(1s);
    Open(Level(0, 1));
    test.Advance(3s);
    ASSERT_EQ(Game()->CurrentLevel().LevelNumber(), 1);
    EXPECT_FALSE(Game()->IsShuffleOn);
    EXPECT_TRUE(TapFreePair());
}

TEST_F(BoosterTest, ABoosterTheBoardRefusesCostsNothing) {
    SetStock(0, 0);
    SetCoins(1000);
    // Mid-shuffle the board runs neither a hint nor another shuffle.
    ASSERT_TRUE(driver.Press("ShuffleButton"));
    const int afterShuffle = CoinManager::Amount();
    EXPECT_EQ(afterShuffle, 1000 - ShufflePrice());
    test.Frames(3);
    ASSERT_TRUE(Game()->IsShuffleOn);
    ASSERT_TRUE(driver.Press("HintButton"));
    ASSERT_TRUE(driver.Press("ShuffleButton"));
    EXPECT_EQ(CoinManager::Amount(), afterShuffle);
    test.Advance(3s);
    // The stock is used before any coin.
    SetStock(0, 1);
    ASSERT_TRUE(driver.Press("ShuffleButton"));
    EXPECT_EQ(Profile().countShuffle, 0);
    EXPECT_EQ(CoinManager::Amount(), afterShuffle);
}

TEST_F(BoosterTest, UndoIsFreeAndWaitsForPopups) {
    SetCoins(50);
    ASSERT_TRUE(TapFreePair());
    test.Advance(1.5s);
    const int onBoard = Game()->RemainTileCount();
    Korvane::Scene::ShowPopup(PlaySceneHandler::NEED_COIN_POPUP);
    test.Advance(1s);
    Handler().OnClickUndo();
    test.Advance(1s);
    EXPECT_EQ(Game()->RemainTileCount(), onBoard);
    Korvane::Scene::ClosePopup(PlaySceneHandler::NEED_COIN_POPUP);
    test.Advance(1s);
    ASSERT_TRUE(driver.Press("UndoButton"));
    test.Advance(1.5s);
    EXPECT_EQ(Game()->RemainTileCount(), onBoard + 2);
    EXPECT_EQ(CoinManager::Amount(), 50);
}

}  // namespace

namespace {

// --- Where the level popups lead ---

class RoutesTest : public PlaySceneTest {
protected:
    RoutesTest() {
        levels = &AddRoot<play_test::RecordingScene>(*scenes, "LevelScene");
        daily = &AddRoot<play_test::RecordingScene>(*scenes, "DailyScene");
    }
    // Closes a level-end popup of the running game with `result` and lets the road run.
    void Close(void (PlaySceneHandler::*callback)(const engine::Any&), const std::string& result) {
        (Handler().*callback)(engine::Any{result});
        test.Frames(60);
        Indicator::Hide();  // the level list would, once entered
    }
    play_test::RecordingScene* levels = nullptr;
    play_test::RecordingScene* daily = nullptr;
};

TEST_F(RoutesTest, TheClearPopupsResultsLeadOnFromTheLevelPlayed) {
    struct Case {
        int pack, level;
        bool isDaily;
        std::string result;
        std::string screen, entered;  // the screen entered and its parameter
    };
    const Case cases[] = {
        {0, 3, false, "Next", "PlayScene", "0 4"},
        {0, 59, false, "Next", "PlayScene", "0 0"},  // past the package's last level: its first
        {0, 7, false, "Replay", "PlayScene", "0 7"},
        {0, 7, false, "Clear", "PlayScene", "1 0"},
        {0, 7, false, "Exit", "LevelScene", "0 8"},
        {2, 59, false, "Exit", "LevelScene", "3 0"},
        {10, 59, false, "Exit", "LevelScene", "10 59"},  // the last level of all: the list stays there
        {1, 4, true, "Exit", "DailyScene", ""},
    };
    for (const Case& c : cases) {
        Open(c.isDaily ? Daily(c.pack, c.level) : Level(c.pack, c.level));
        levels->entered.clear();
        daily->entered.clear();
        Close(&PlaySceneHandler::OnCloseClearPopup, c.result);
        const std::string where = std::to_string(c.pack) + " " + std::to_string(c.level) + " " + c.result;
        if (c.screen == "PlayScene") {
            WaitForBoard();
            ASSERT_NE(Game(), nullptr) << where;
            EXPECT_EQ(
                Describe(engine::Params{Game()->CurrentLevel().PackNumber(), Game()->CurrentLevel().LevelNumber()}),
                c.entered)
                << where;
        } else if (c.screen == "LevelScene") {
            ASSERT_EQ(levels->entered.size(), 1u) << where;
            EXPECT_EQ(Describe(levels->entered.back()), c.entered) << where;
            EXPECT_EQ(DataGameSave::data()->CurPackage, engine::ParamAt<int>(levels->entered.back(), 0)) << where;
        } else {
            ASSERT_EQ(daily->entered.size(), 1u) << where;
            EXPECT_EQ(engine::ParamAt<int>(daily->entered.back(), 0), PlaySceneHandler::DAILY_FROM_PLAY) << where;
            EXPECT_EQ(engine::ParamAt<int>(daily->entered.back(), 1), c.pack) << where;
            EXPECT_EQ(engine::ParamAt<int>(daily->entered.back(), 2), c.level) << where;
        }
    }
}

TEST_F(RoutesTest, AnEndlessClearStartsANewRun) {
    Open(Level(0, 5));
    Close(&PlaySceneHandler::OnCloseClearPopup, "Unless");
    WaitForBoard();
    EXPECT_TRUE(GameStatics::Get().IsTimeGame);
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 0);
    EXPECT_EQ(Title(Handler()), "Endless : 0");
}

TEST_F(RoutesTest, TheFailPopupsResultsRetryOrLeave) {
    Open(Level(0, 6));
    ASSERT_TRUE(TapFreePair());
    test.Advance(1.5s);
    Close(&PlaySceneHandler::OnCloseFailPopup, "Replay");
    WaitForBoard();
    EXPECT_EQ(Game()->RemainTileCount(), Game()->CurrentLevel().TotalTileCount());
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 6);

    Close(&PlaySceneHandler::OnCloseFailPopup, "Close");
    ASSERT_EQ(levels->entered.size(), 1u);
    EXPECT_EQ(Describe(levels->entered.back()), "0 6");

    Open(Daily(2, 9));
    Close(&PlaySceneHandler::OnCloseFailPopup, "Close");
    ASSERT_EQ(daily->entered.size(), 1u);
    EXPECT_EQ(engine::ParamAt<int>(daily->entered.back(), 2), 9);

    // A video not watched to the end leaves the failed board as it is.
    Open(Daily(2, 9));
    ASSERT_TRUE(TapFreePair());
    test.Advance(1.5s);
    const int left = Game()->RemainTileCount();
    Close(&PlaySceneHandler::OnCloseFailPopup, "DailyAd");
    test.Advance(2s);
    EXPECT_EQ(Game()->RemainTileCount(), left);
}

TEST_F(RoutesTest, ThePausePopupRestartsResumesOrGivesUp) {
    Open(Level(0, 2));
    ASSERT_TRUE(TapFreePair());
    test.Advance(1.5s);
    Handler().PauseGame();
    Handler().OnClosePausePopup(std::string("Play"));
    EXPECT_EQ(Game()->State(), GameState::PLAY);
    Handler().OnClosePausePopup(std::string("Restart"));
    WaitForBoard();
    EXPECT_EQ(Game()->RemainTileCount(), Game()->CurrentLevel().TotalTileCount());
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 2);
    Handler().OnClosePausePopup(std::string("Exit"));
    test.Advance(1s);
    EXPECT_TRUE(PopupOpen(PlaySceneHandler::FAIL_POPUP));
}

TEST_F(RoutesTest, AnAppPausedMidGameResumesOnlyWithNoPopupOpen) {
    Open(Level(0, 2));
    test.World().NotifyPause(true);
    EXPECT_EQ(Game()->State(), GameState::PAUSE);
    test.World().NotifyPause(false);
    EXPECT_EQ(Game()->State(), GameState::PLAY);
    Korvane::Scene::ShowPopup(PlaySceneHandler::NEED_COIN_POPUP);
    test.Advance(1s);
    test.World().NotifyPause(true);
    test.World().NotifyPause(false);
    EXPECT_EQ(Game()->State(), GameState::PAUSE);
}

}  // namespace

namespace {

TEST(PlayDevTools, TheScreenshotFolderAndNamesStayBelowTheDataFolder) {
    const std::filesystem::path root = "/data/lumora";
    EXPECT_EQ(PlaySceneHandler::ScreenShotFolder(root), root / "ScreenShot");
    struct Case {
        const char* display;
        int level;
        const char* file;
    };
    for (const Case& c : {Case{"Amazing Forest", 3, "Amazing Forest_3.png"},
                          Case{"../../etc/passwd", 0, "______etc_passwd_0.png"}, Case{"", 12, "_12.png"}}) {
        SCOPED_TRACE(c.display);
        const std::string name = PlaySceneHandler::ScreenShotName(c.display, c.level);
        EXPECT_EQ(name, c.file);
        EXPECT_EQ((root / "ScreenShot" / name).parent_path(), root / "ScreenShot");
    }
}

TEST_F(PlaySceneTest, DeveloperToolsWorkOnlyWithTheCheatSwitch) {
    Open(Level(0, 5));
    const int before = Board().GetLeftTilesOnBoard();
    Handler().OnBombTest();
    Handler().StartRestartLoop();
    Handler().StartScreenShotTour();
    test.Advance(1s);
    EXPECT_EQ(Board().GetLeftTilesOnBoard(), before);
    EXPECT_EQ(test.World().GetTime().TimeScale(), 1);
    EXPECT_FALSE(Handler().onPackScreenShot);

    Korvane::Profile::SetUserLv(Korvane::Profile::DEFAULT_USER_LV | Korvane::Profile::ENABLE_CHEAT);
    Handler().OnBombTest();
    test.Advance(2s);
    EXPECT_EQ(Board().GetLeftTilesOnBoard(), before - 6) << "three pairs";
    EXPECT_EQ(Game()->BombUsed, 0) << "not purchased";

    int starts = 0;
    auto counted = Handler().onGameCreated.Connect([&] { ++starts; });
    Handler().StartRestartLoop();
    EXPECT_EQ(test.World().GetTime().TimeScale(), 2);
    test.Advance(5s);  // ten seconds of game time at double speed
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 5);
}

TEST_F(PlaySceneTest, TheScreenshotTourPlaysEveryLevelFromPackageEightIntoItsFolder) {
    Korvane::Profile::SetUserLv(Korvane::Profile::DEFAULT_USER_LV | Korvane::Profile::ENABLE_CHEAT);
    Open(Level(0, 0));
    Handler().StartScreenShotTour();
    EXPECT_TRUE(Handler().onPackScreenShot);
    EXPECT_EQ(test.World().GetTime().TimeScale(), 3);
    test.Advance(0.5s);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->CurrentLevel().PackNumber(), PlaySceneHandler::SCREENSHOT_FIRST_PACKAGE);
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 0);
    test.Advance(2s);  // six seconds of game time: the next level
    EXPECT_EQ(Game()->CurrentLevel().LevelNumber(), 1);
    EXPECT_TRUE(
        std::filesystem::is_directory(PlaySceneHandler::ScreenShotFolder(test.World().Config().writableFolder)));
}

}  // namespace
