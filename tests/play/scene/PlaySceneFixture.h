// The whole play scene on the services of the main scene: the real screen with its board, head and bar,
// the real level popups, and stand-ins for the screens and popups the game does not have yet. Levels are
// the shipped ones; a test opens "PlayScene" through the scene manager and plays it through real input.
#pragma once

#include "board/game/Mahjong.h"
#include "core/GameStatics.h"
#include "play/bar/BotButtonManager.h"
#include "play/board_view/UIController.h"
#include "play/popups/ClearPopupView.h"
#include "play/popups/PausePopup.h"
#include "play/scene/PlayFixture.h"
#include "play/scene/PlaySceneHandler.h"
#include "play/scene/PlaySceneView.h"
#include "play/tiles/TileUI.h"
#include "play/board_view/BoardViewFixture.h"

#include <chrono>
#include <string>

namespace play_test {

using namespace std::chrono_literals;
using GameState = board::GameState;

// The shipped levels as the game reads them, daily months included.
class PlayLinks : public board_view_test::TestLinks {
public:
    int LevelCount(int pack, bool daily) const override {
        if (!daily) return TestLinks::LevelCount(pack, false);
        Data::DataRoot* root = DataContainer::Root();
        if (!root || pack < 0 || pack >= static_cast<int>(root->dailyPacks.size())) return -1;
        return static_cast<int>(root->dailyPacks[pack].levels.size());
    }
    const board::LevelRecord& Record(int pack, int level, bool daily) const override {
        if (!daily) return TestLinks::Record(pack, level, false);
        board::LevelRecord& record = dailies[{pack, level}];
        record.tiles = DataContainer::Root()->dailyPacks[pack].levels[level].tiles;
        return record;
    }

private:
    mutable std::map<std::pair<int, int>, board::LevelRecord> dailies;
};

class PlaySceneTest : public PlayFixture {
protected:
    PlaySceneTest() { Build(); }

    void Build() {
        engine::World& world = test.World();
        auto& links = world.Service<PlayLinks>();
        board::BoardLinks& boardLinks = board::BoardLinks::Get();
        boardLinks.levels = &links;
        boardLinks.save = &links;
        boardLinks.dataFolder = world.Config().writableFolder;
        view = BuildPlayScene(*scenes);
        MakeLevelEndPopups();
        MakePausePopup();
        needCoins = &AddRoot<RecordingPopup>(*popups, PlaySceneHandler::NEED_COIN_POPUP);
        // The game's director lets the back key through.
        Korvane::Scene::SetEnableAndroidEscapeEvent(true);
        test.Frames(1);
    }

    PlaySceneHandler& Handler() { return *view.handler.Get(); }
    UIController& Board() { return *Handler().controller.Get(); }
    board::Mahjong* Game() { return Handler().Game(); }

    // Opens "PlayScene" with `param` and waits until the entrance is over and the board takes taps.
    void Open(const engine::Any& param = {}) {
        Korvane::Scene::ChangeTo(PlaySceneHandler::SCENE_NAME, param);
        WaitForBoard();
    }
    void WaitForBoard() {
        test.Frames(2);
        for (int frame = 0; frame < 900; ++frame) {
            test.Frame();
            if (!Handler().IsStarting() && Game() && Game()->State() == GameState::PLAY &&
                !Board().State().isEnterAnimationOn && !Game()->IsShuffleOn)
                break;
        }
        test.Advance(0.3s);
    }
    static engine::Any Level(int pack, int level) { return engine::Params{pack, level}; }
    static engine::Any Daily(int month, int day) { return engine::Params{month, day, true}; }

    // A free pair of the running game, tapped through real input; false when there is none.
    bool TapFreePair() {
        const board::TilePair pair = Game()->GetMatchablePair();
        if (!pair[0] || !pair[1]) return false;
        for (const auto& tile : pair) {
            TileUI* tileView = Board().GetTileByPos(Game()->GetTilePos(*tile));
            if (!tileView) return false;
            const auto pixel = driver.CentreOnScreen(tileView->GetObject());
            if (!pixel) return false;
            driver.TapAt(*pixel);
            test.Frames(2);
        }
        return true;
    }

    bool PopupOpen(const std::string& name) { return Korvane::Scene::IsPopupOpen(name); }

    PlaySceneView view;
    RecordingPopup* needCoins = nullptr;
};

}  // namespace play_test
