// The play scene as the player meets it, drawn by the real game over its main scene: the first level
// (PlayScene.png), a 144-tile level (PlayScene-144.png), the endless mode (PlayScene-endless.png) and
// some levels down (PlayScene-endless-grown.png), two
// pairs in the undo tray (PlayScene-matched.png), the bar lowered for the banner (PlayScene-banner.png)
// and a level in each tile theme (PlayScene-theme<n>.png).
#include "Gallery.h"

#include "app/Assembly.h"
#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/remote/DataSprites.h"
#include "engine/core/Any.h"
#include "engine/core/Scenes.h"
#include "play/bar/BotButtonManager.h"
#include "play/board_view/UIController.h"
#include "play/tiles/TileUI.h"
#include "engine/core/World.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

constexpr int THEMES = 6;
// The main scene stands at the end of the first frame and its director opens the first level on the
// next; the pictures take over after it.
constexpr int AFTER_START_FRAMES = 6;
constexpr double SETTLE_SECONDS = 4.0;
constexpr int BIG_PACKAGE = 6;
constexpr int BIG_LEVEL = 48;  // 144 tiles
// Once the tiles have dropped in.
constexpr int MATCH_AFTER_FRAMES = 200;
constexpr int MATCHED_PAIRS = 2;

// A returning player: the first-run tutorial is behind them.
void BuildReturning(engine::World& world) {
    app::Assemble(world);
    world.Service<engine::Scenes>().Load("MainScene");
    if (Data::DataRoot* root = DataContainer::Root()) root->gameData.record().IsSecondGame = true;
}

// A theme that is downloaded in the game is taken as downloaded already, from the bundle the cloud serves.
void Downloaded(engine::World& world, int theme) {
    const std::string name = DataSprites::LocalFile(theme);
    const auto served = world.Config().contentFolder / "Cloud" / DataSprites::StoragePath(theme);
    std::error_code error;
    if (std::filesystem::exists(served, error))
        std::filesystem::copy_file(served, world.Config().writableFolder / name,
                                   std::filesystem::copy_options::overwrite_existing, error);
}

void Level(engine::World& world, int pack, int level, int theme, bool endless) {
    if (theme >= DataSprites::SHIPPED_THEMES) Downloaded(world, theme);
    BuildReturning(world);
    TaskManager::DoNextFrame(
        [pack, level, theme, endless] {
            if (Data::DataRoot* root = DataContainer::Root()) root->gameData.record().themeId = theme;
            GameStatics::Get().IsTimeGame = endless;
            DataConfig::Instance()->ClearData();
            Korvane::Scene::ChangeTo("PlayScene", engine::Params{pack, level});
        },
        AFTER_START_FRAMES);
}

const gallery::Register first(
    "PlayScene", [](engine::World& world) { Level(world, 0, 0, 0, false); }, SETTLE_SECONDS);
const gallery::Register big(
    "PlayScene-144", [](engine::World& world) { Level(world, BIG_PACKAGE, BIG_LEVEL, 0, false); }, SETTLE_SECONDS);
const gallery::Register endless(
    "PlayScene-endless", [](engine::World& world) { Level(world, 0, 0, 0, true); }, SETTLE_SECONDS);

// An endless run some levels down: pair after pair matched, with the clock topped up, until levels have
// been added under the board a few times, then the board is left to settle.
constexpr int GROWN_PAIRS = 90;
constexpr int FRAMES_A_PAIR = 40;
constexpr int LOW_SECONDS = 30;

void MatchOnePairThenAgain(int left) {
    UIController* board = UIController::Instance();
    if (!board || !board->Model() || left == 0) return;
    if (board->GetRemainTime() < LOW_SECONDS) board->AddBonusTimer();
    const board::TilePair free = board->Model()->GetMatchablePair();
    if (free[0] && free[1] && !board->IsBoardAnimating())
        for (const auto& tile : free) board->OnClickTile(board->GetTileByPos(board->Model()->GetTilePos(*tile)));
    TaskManager::DoNextFrame([left] { MatchOnePairThenAgain(left - 1); }, FRAMES_A_PAIR);
}

void EndlessGrown(engine::World& world) {
    Level(world, 0, 0, 0, true);
    TaskManager::DoNextFrame([] { MatchOnePairThenAgain(GROWN_PAIRS); }, MATCH_AFTER_FRAMES);
}

const gallery::Register endlessGrown("PlayScene-endless-grown", EndlessGrown,
                                     SETTLE_SECONDS + GROWN_PAIRS * FRAMES_A_PAIR / 60.0 + 2);

// Two pairs matched: they sit in the undo tray, and the combo dial runs.
void Matched(engine::World& world) {
    Level(world, 0, 2, 0, false);
    TaskManager::DoNextFrame(
        [] {
            UIController* board = UIController::Instance();
            for (int pair = 0; board && board->Model() && pair < MATCHED_PAIRS; ++pair) {
                const board::TilePair free = board->Model()->GetMatchablePair();
                if (!free[0] || !free[1]) break;
                for (const auto& tile : free)
                    board->OnClickTile(board->GetTileByPos(board->Model()->GetTilePos(*tile)));
            }
        },
        MATCH_AFTER_FRAMES);
}

const gallery::Register matched("PlayScene-matched", Matched, SETTLE_SECONDS + 2);

// The bar lowered out of sight and the advertising banner in its place, as after ten quiet seconds.
void Banner(engine::World& world) {
    Level(world, 0, 1, 0, false);
    TaskManager::DoNextFrame(
        [] {
            if (BotButtonManager* bar = BotButtonManager::Instance()) bar->Show();
        },
        MATCH_AFTER_FRAMES);
}

const gallery::Register banner("PlayScene-banner", Banner, SETTLE_SECONDS + 1);

struct RegisterThemes {
    RegisterThemes() {
        for (int theme = 0; theme < THEMES; ++theme)
            gallery::Register(
                fmt::format("PlayScene-theme{}", theme),
                [theme](engine::World& world) { Level(world, 0, 3, theme, false); }, SETTLE_SECONDS);
    }
};
const RegisterThemes themes;

}  // namespace
