// A play scene reduced to its board: the scene manager's roots with "PlayScene" entered, the data layer
// (tables, the saved board, the shipped data model and themes), the board part of the scene with its
// controller, and a real board model on a shipped or hand-made level. Tiles are tapped through real
// input over real frames, as a player would.
#pragma once

#include "board/game/Mahjong.h"
#include "board/level/TileString.h"
#include "core/CoreSignals.h"
#include "core/GameStatics.h"
#include "core/screens/Handlers.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/remote/DataSprites.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "play/board_view/UIController.h"
#include "play/hud/MissionItem.h"
#include "play/tiles/TileUI.h"
#include "testing/Driver.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace board_view_test {

using namespace std::chrono_literals;
using GameState = board::GameState;
using TState = board::Tile::TileState;

// One tile of a hand-made level: face, ground x, ground y, layer, face down.
struct Spot {
    int face = 0;
    int x = 0;
    int y = 0;
    int layer = 0;
    bool faceDown = false;
};

// What the board reads from the data layer: the shipped levels (or hand-made ones put over them), the
// level table, and the saved board of the data configuration.
class TestLinks : public board::ILevelSource, public board::IBoardSave {
public:
    std::map<std::pair<int, int>, board::LevelRecord> made;

    int LevelCount(int pack, bool daily) const override {
        if (!daily)
            for (const auto& [key, record] : made)
                if (key.first == pack) return std::max(key.second + 1, Shipped(pack));
        Data::DataRoot* root = DataContainer::Root();
        if (!root || daily) return -1;
        return Shipped(pack);
    }
    const board::LevelRecord& Record(int pack, int level, bool) const override {
        if (auto found = made.find({pack, level}); found != made.end()) return found->second;
        board::LevelRecord& record = cache[{pack, level}];
        record.tiles = DataContainer::Root()->packages[pack].levels[level].tiles;
        const auto& set = DataContainer::Root()->packages[pack].levels[level].tileSet;
        if (!set.empty()) record.tileSet = set;
        return record;
    }
    std::optional<board::LevelRow> Row(int pack, int level) const override {
        const LevelConfig* row = DataConfig::Instance()->GetLevelConfig(pack, level);
        if (!row) return std::nullopt;
        board::LevelRow result;
        result.time = row->Time;
        for (size_t i = 0; i < 3 && i < row->StarConditions.size(); ++i)
            result.starConditions[i] = row->StarConditions[i];
        return result;
    }
    board::SavedBoard Load() override {
        const ::SaveState& save = DataConfig::Instance()->Save();
        board::SavedBoard saved;
        for (const auto& t : save.tiles) saved.tiles.push_back({t.imgIndex, t.x, t.y, t.layer, t.is_memory});
        for (const auto& t : save.undo_steps) saved.undoSteps.push_back({t.imgIndex, t.x, t.y, t.layer, t.is_memory});
        saved.lastLevel = save.lastLevel;
        saved.lastPackage = save.lastPackage;
        saved.isDaily = save.isDaily > 0;
        saved.timeAmount = save.timeAmount;
        saved.isTimeGame = save.isTimeGame;
        return saved;
    }
    void WriteTiles(const std::vector<board::TileState>& tiles) override {
        ::SaveState& save = DataConfig::Instance()->Save();
        save.tiles.clear();
        for (const auto& t : tiles) save.tiles.push_back({t.imgIndex, t.x, t.y, t.layer, t.is_memory});
        DataConfig::Instance()->SaveState();
    }

private:
    static int Shipped(int pack) {
        Data::DataRoot* root = DataContainer::Root();
        if (!root || pack < 0 || pack >= static_cast<int>(root->packages.size())) return -1;
        return static_cast<int>(root->packages[pack].levels.size());
    }
    mutable std::map<std::pair<int, int>, board::LevelRecord> cache;
};

class QuietScene : public SceneHandler {
public:
    void OnEnterScene(const engine::Any&) override {}
};

class QuietPopup : public PopupHandler {
public:
    void OnEnterPopup(const engine::Any&) override {}
};

class BoardViewTest : public ::testing::Test {
protected:
    // A hand-made level beyond the shipped ones.
    static constexpr int MADE_PACK = 0;
    static constexpr int MADE_LEVEL = 200;

    BoardViewTest() { Build(); }

    void Build() {
        engine::World& world = test.World();
        world.Service<engine::Audio>().SetOutput(engine::Audio::Output::MANUAL);
        world.CreateObject("Config").Add<DataConfig>();
        world.CreateObject("Sprites").Add<DataSprites>();
        engine::Object& main = world.CreateObject("MainScene");
        engine::Object& scenes = world.CreateObject("GameScene", &main);
        engine::Object& popups = world.CreateObject("PopupWnd", &main);
        world.CreateObject("UIOverlay", &main);
        engine::Object& play = world.CreateObject("PlayScene", &scenes);
        play.Add<QuietScene>();
        auto& camera = world.CreateObject("cam", &play).Add<engine::Camera>();
        camera.SetMode(engine::ScaleMode::FitVisible);
        camera.SetRoot(&play);
        engine::Object& popup = world.CreateObject("SomePopup", &popups);
        popup.Add<QuietPopup>();
        world.CreateObject("cam", &popup).Add<engine::Camera>();
        RegisterHudTemplates();
        controller = &BuildTileBoard(play, camera);
        auto& links = world.Service<TestLinks>();
        board::BoardLinks& boardLinks = board::BoardLinks::Get();
        boardLinks.levels = &links;
        boardLinks.save = &links;
        boardLinks.dataFolder = world.Config().writableFolder;
        endings.clear();
        endingSubscription = controller->onGameOver.Connect([this](GameState state) { endings.push_back(state); });
        startSubscription = controller->onGameStart.Connect([this] { ++starts; });
        // As the app connects them: popups hold the board's clocks.
        popupOpening = CoreSignals::Get().popupOpening.Connect([] {
            if (UIController* board = UIController::Instance()) board->StopTimer();
        });
        popupsClosed = CoreSignals::Get().popupStackEmptied.Connect([] {
            if (UIController* board = UIController::Instance()) board->Resume();
        });
        Korvane::Scene::ChangeTo("PlayScene");
        test.Frames(3);
    }

    // The game is killed and started again over the same folder.
    void KillAndRestart() {
        model.reset();
        endingSubscription.Reset();
        startSubscription.Reset();
        popupOpening.Reset();
        popupsClosed.Reset();
        const auto made = test.World().Service<TestLinks>().made;
        test.Restart();
        Build();
        test.World().Service<TestLinks>().made = made;
    }

    // Puts a hand-made level at MADE_LEVEL of package 0.
    void Make(const std::vector<Spot>& spots) {
        board::LevelRecord record;
        for (const Spot& s : spots)
            record.tiles.push_back(board::TileString{s.face, s.faceDown, s.x, s.y, s.layer}.Format(false));
        test.World().Service<TestLinks>().made[{MADE_PACK, MADE_LEVEL}] = record;
    }

    // Starts a level as the play scene does and waits until the tiles have dropped in.
    void Start(int pack, int level, bool isContinue = false) {
        GameStatics::Get().IsDaily = false;
        if (!isContinue) {
            DataConfig::Instance()->ClearData();
            DataConfig::Instance()->Save().lastPackage = pack;
            DataConfig::Instance()->Save().lastLevel = level;
        }
        controller->Reset();
        model.reset();
        starts = 0;
        model = std::make_unique<board::Mahjong>(pack, level, controller, false, false, isContinue);
        for (int frame = 0; frame < 600 && starts == 0; ++frame) test.Frame();
        ASSERT_EQ(starts, 1) << "the entrance never finished";
        test.Advance(0.2s);
    }
    void StartMade(const std::vector<Spot>& spots) {
        Make(spots);
        Start(MADE_PACK, MADE_LEVEL);
    }

    TileUI* View(int x, int y, int layer) const { return controller->GetTileByPos({float(x), float(y), float(layer)}); }

    // A tap through real input where a finger would touch the view; some of it must be in reach.
    void Tap(TileUI* view) {
        ASSERT_NE(view, nullptr);
        const auto pixel = driver.TouchPoint(view->GetObject());
        ASSERT_TRUE(pixel.has_value());
        driver.TapAt(*pixel);
    }
    void Tap(int x, int y, int layer) { Tap(View(x, y, layer)); }
    // A tap where no tile is.
    void TapBackground() { driver.TapAt({540, 1880}); }

    // The views that stand on the board (not in the tray).
    int ViewsOnBoard() const {
        int count = 0;
        for (const auto& held : controller->State().tiles)
            if (TileUI* view = held.Get(); view && view->GetTile() && !view->GetTile()->IsMatched()) ++count;
        return count;
    }
    int ViewsInTray() const {
        const engine::Object* tray = controller->scene.undoTrans.Get();
        int count = 0;
        for (const auto& held : controller->State().tiles)
            if (TileUI* view = held.Get(); view && view->GetObject().Parent() == tray) ++count;
        return count;
    }
    // A free pair, by positions.
    std::pair<TileUI*, TileUI*> FreePair() const {
        const board::TilePair pair = model->GetMatchablePair();
        if (!pair[0]) return {nullptr, nullptr};
        return {controller->GetTileByPos(model->GetTilePos(*pair[0])),
                controller->GetTileByPos(model->GetTilePos(*pair[1]))};
    }
    void TapFreePair() {
        auto [a, b] = FreePair();
        ASSERT_TRUE(a && b) << "no free pair";
        Tap(a);
        Tap(b);
    }
    ::SaveState& Save() { return DataConfig::Instance()->Save(); }
    int TimeGoalPlayed() const {
        for (const auto& mission : model->CurrentLevel().Missions())
            if (mission->Type() == board::Mission::MType::TIME) return mission->CurrentAmount();
        return -1;
    }

    testing_support::TestWorld test;
    testing_support::Driver driver{test};
    UIController* controller = nullptr;
    std::unique_ptr<board::Mahjong> model;
    std::vector<GameState> endings;
    int starts = 0;
    engine::Subscription endingSubscription;
    engine::Subscription startSubscription;
    engine::Subscription popupOpening;
    engine::Subscription popupsClosed;
};

}  // namespace board_view_test
