// The play scene's developer tools: a test bomb, a restart loop and a screenshot tour. No control reaches
// them; a developer calls them with the cheat switch of the install profile on, and without it they do
// nothing.
#include "play/scene/PlaySceneHandler.h"

#include "core/platform/Profile.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "play/board_view/UIController.h"

#include <cctype>
#include <system_error>

namespace {

bool ToolsAllowed() {
    if (Korvane::Profile::IsEnableCheat()) return true;
    engine::Log::Warning("PlayScene: developer tools need the cheat switch");
    return false;
}

// The scale belongs to the world's clock, not to the scene, so a tool that raises it has to put it
// back to 1 when it ends.
void SetSpeed(double scale) { engine::World::Current().GetTime().SetTimeScale(scale); }

}  // namespace

void PlaySceneHandler::OnBombTest() {
    if (!ToolsAllowed()) return;
    if (UIController* board = controller.Get()) board->Bomb(false);
    isOnProcessItem = false;
}

void PlaySceneHandler::StartRestartLoop() {
    if (!ToolsAllowed()) return;
    StartRoutine(CoRestartLoop(engine::Handle<PlaySceneHandler>(this)));
}

engine::Routine PlaySceneHandler::CoRestartLoop(engine::Handle<PlaySceneHandler> self) {
    SetSpeed(RESTART_LOOP_SPEED);
    for (int round = 0; round < RESTART_LOOP_COUNT; ++round) {
        co_await engine::Seconds(RESTART_LOOP_SECONDS);
        // The handle is resolved again after each wait because the scene can go while the routine
        // sleeps. Leaving by break, not by return, still reaches the line that puts the speed
        // back.
        PlaySceneHandler* handler = self.Get();
        if (!handler) break;
        handler->RestartGame();
    }
    SetSpeed(1);
}

std::filesystem::path PlaySceneHandler::ScreenShotFolder(const std::filesystem::path& dataFolder) {
    // Steps that climb are dropped, so the folder stays below the data folder.
    std::filesystem::path below;
    // relative_path takes off a root, since joining an absolute path would replace the data folder
    // altogether. Normalising folds inner climbs, so "a/../b" becomes "b", and the loop drops the
    // leading ones that remain: "../shots" ends as "shots".
    for (const auto& part : std::filesystem::path(SCREENSHOT_FOLDER).relative_path().lexically_normal())
        if (part != ".." && part != "." && !part.empty()) below /= part;
    return dataFolder / below;
}

// Makes a file name of a package's display name: "Sea/Sky" with level index 4 gives
// "Sea_Sky_4.png". The index counts from 0.
std::string PlaySceneHandler::ScreenShotName(const std::string& display, int shotLevel) {
    std::string name;
    for (const char c : display) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes above
        // 127.
        const auto u = static_cast<unsigned char>(c);
        name += std::isalnum(u) || c == ' ' || c == '-' || c == '_' ? c : '_';
    }
    return name + "_" + std::to_string(shotLevel) + ".png";
}

void PlaySceneHandler::StartScreenShotTour() {
    if (!ToolsAllowed()) return;
    StartRoutine(CoScreenShotTour(engine::Handle<PlaySceneHandler>(this)));
}

engine::Routine PlaySceneHandler::CoScreenShotTour(engine::Handle<PlaySceneHandler> self) {
    engine::World& world = engine::World::Current();
    self->onPackScreenShot = true;
    SetSpeed(SCREENSHOT_SPEED);
    const std::filesystem::path folder = ScreenShotFolder(world.Config().writableFolder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) engine::Log::Errorf("ScreenShot: cannot make {}: {}", folder.string(), error.message());
    Data::DataRoot* root = DataContainer::Root();
    const size_t packs = root ? root->packages.size() : 0;
    // A folder that could not be made skips the whole loop, so no level is opened and only the
    // speed is put back.
    for (size_t shotPack = SCREENSHOT_FIRST_PACKAGE; shotPack < packs && !error; ++shotPack) {
        const size_t levels = root->packages[shotPack].levels.size();
        for (size_t shotLevel = 0; shotLevel < levels; ++shotLevel) {
            PlaySceneHandler* handler = self.Get();
            if (!handler) co_return;
            if (DataConfig* config = DataConfig::Instance()) config->ClearData();
            // StartGame takes no daily argument; its steps read this member, so it is set first or
            // the package index would be used as a month.
            handler->isDaily = false;
            handler->StartGame(static_cast<int>(shotPack), static_cast<int>(shotLevel), true, false);
            co_await engine::Seconds(SCREENSHOT_SETTLE_SECONDS);
            // The scene may have gone during the wait, and a capture now would show some other
            // screen.
            if (!self.Get()) co_return;
            const auto file = folder / ScreenShotName(root->packages[shotPack].display, static_cast<int>(shotLevel));
            engine::Renderer* renderer = world.FindService<engine::Renderer>();
            if (renderer && renderer->CaptureScreen(file))
                engine::Log::Info("ScreenShot Success!! " + file.string());
            else
                engine::Log::Errorf("ScreenShot: could not capture {}", file.string());
            co_await engine::Seconds(SCREENSHOT_SETTLE_SECONDS);
        }
    }
    SetSpeed(1);
}
