// The play HUD and the small popups of a level: "PlayHud" (the time goal, the star bar with a star
// fallen and the combo dial at x5, over a board), "PausePopup", "TutorialPopup" with each of
// its pages as "TutorialPopup-<n>", and the small level popups by their own names.
#include "Gallery.h"
#include "GalleryScreens.h"

#include "play/hud/ComboTimer.h"
#include "play/hud/MissionItem.h"
#include "play/hud/PlayHud.h"
#include "play/hud/ScoreBox.h"
#include "play/hud/ScoreProgress.h"
#include "play/popups/ClearRibbonPopup.h"
#include "play/popups/FreeItemPopup.h"
#include "play/popups/NeedCoinPopup.h"
#include "play/popups/NewBoardPopup.h"
#include "play/popups/PausePopup.h"
#include "play/popups/PurchaseItemPopup.h"
#include "play/popups/ShufflingPopup.h"
#include "play/popups/TutorialPopup.h"

#include "ui/layout/CanvasFit.h"
#include "ui/skin/Skin.h"

#include "board/goals/Mission.h"
#include "core/GameStatics.h"
#include "core/pool/AppPool.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "data/config/DataConfig.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace {

using engine::Object;
using engine::World;

constexpr int OPEN_AFTER_FRAMES = 3;
constexpr int TURN_AFTER_FRAMES = 36;
constexpr int SCORE_BOX_AFTER_FRAMES = 62;
constexpr int WARNING_AFTER_FRAMES = 72;
constexpr int TURN_EVERY_FRAMES = 20;
constexpr float FACE_W = 1.34f;
constexpr float FACE_H = 2.08f;
constexpr float PAUSE_ROOM = 170;

// The play scene behind: its background and a few rows of tiles, and its camera.
Object& PlayBehind(World& world) {
    Object& play = gallery::PlaySceneBehind(world, 4);
    Korvane::Scene::ChangeTo("PlayScene");
    return play;
}

// Holds what a picture's widgets follow for as long as the picture's world.
template <class T>
struct Keep : engine::Component {
    std::shared_ptr<T> held;
};

void OpenLater(std::function<void()> open) { TaskManager::DoNextFrame(std::move(open), OPEN_AFTER_FRAMES); }

// The HUD as the play screen lays it out: a plate across the top with the combo dial at the left, the
// star bar in the middle over the clock, and a count goal at the right.
enum class HudState { Playing, Warning, Endless };

void BuildPlayHudPicture(World& world, HudState state) {
    GameStatics::Get().IsTimeGame = state == HudState::Endless;
    Object& play = PlayBehind(world);
    auto& camera = world.CreateObject("hudCam", &play).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetDepth(1);
    Object& canvasObject = world.CreateObject("Hud", &play);
    camera.SetRoot(&canvasObject);
    auto& canvas = canvasObject.Add<engine::Canvas>();
    canvas.SetCamera(&camera);
    canvasObject.Add<CanvasFit>();

    auto& strip = engine::MakeRect(canvasObject, "Strip");
    strip.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, PLAY_HUD_HEIGHT});
    // The play screen keeps the strip's right end for its pause button.
    const PlayHudParts hud = ::BuildPlayHud(strip.GetObject(), PAUSE_ROOM);
    auto pause = engine::MakeImage(strip.GetObject(), "PauseButton", skin::ButtonSprite(skin::ButtonColour::Blue),
                                   engine::SpriteKind::Sliced);
    pause.rect.Set({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-PAUSE_ROOM / 2, 0}, {140, 140});
    auto icon = engine::MakeImage(pause.object, "Icon", "Icons/Pause");
    icon.rect.SetSizeDelta({90, 90});
    ComboTimer& combo = *hud.comboTimer;
    ScoreProgress& stars = *hud.scoreProgress;
    MissionItem& clock = *hud.timeMissionItem;

    // A game two minutes in: 126 s of 240 left, the third star fallen; or its last seconds, the clock
    // blinking; or an endless run with 75 s on its clock and no stars.
    struct Goals {
        board::Mission time{board::Mission::MType::TIME, 240};
    };
    auto goals = std::make_shared<Goals>();
    const int played = state == HudState::Warning ? 232 : 114;
    if (state == HudState::Endless)
        goals->time.LoadBySave(75, true);
    else
        goals->time.LoadBySave(played, false);
    clock.Init(goals->time, MissionItem::ItemType::OVERLAY);
    stars.Init({10, 20, 60});
    stars.InitStar(static_cast<float>(goals->time.GetRemainAmount()) / goals->time.TargetAmount());
    if (state == HudState::Warning) {
        // The next second of play starts the warning; the picture is taken within its blink.
        TaskManager::DoNextFrame([goals] { goals->time.UpdateMission(1); }, WARNING_AFTER_FRAMES);
    }
    // Quick matches, a few frames apart, take the combo up.
    combo.StartTimer();
    const engine::Handle<ComboTimer> dial(&combo);
    for (int match = 0; match < 6; ++match)
        TaskManager::DoNextFrame(
            [dial] {
                if (auto* timer = dial.Get()) timer->IncreaseComboTime();
            },
            2 + match * 8);
    strip.GetObject().Add<Keep<Goals>>().held = goals;

    // A pair's points rising between two tiles of the second row, caught halfway.
    const engine::ObjectRef board(&play);
    TaskManager::DoNextFrame(
        [board] {
            if (Object* at = board.Get())
                if (auto* box = AppPool::GetItem<ScoreBox>(ScoreBox::POOL_NAME, at)) {
                    box->Init(50, 0.5f * FACE_W, 3 - FACE_H + 0.2f, -0.5f);
                    box->Play();
                }
        },
        SCORE_BOX_AFTER_FRAMES);
}

void BuildPausePopup(World& world) {
    PlayBehind(world);
    OpenLater([] {
        MakePausePopup();
        Korvane::Scene::ShowPopup(PausePopupHandler::POPUP_NAME);
    });
}

void BuildTutorialPage(World& world, int page) {
    PlayBehind(world);
    OpenLater([page] {
        MakeTutorialPopup();
        Korvane::Scene::ShowPopup(TutorialPopupHandler::POPUP_NAME);
        // Turn to the page once the card has flown in, one slide after another.
        for (int turn = 0; turn < page; ++turn)
            TaskManager::DoNextFrame(
                [] {
                    for (Object* root : engine::World::Current().Roots())
                        if (Object* card = root->FindInDescendants(TutorialPopupHandler::POPUP_NAME))
                            if (auto* handler = card->Get<TutorialPopupHandler>()) handler->OnSelectPrevious();
                },
                TURN_AFTER_FRAMES + turn * TURN_EVERY_FRAMES);
    });
}

// A small popup over the board, made and opened as its opener would.
void BuildSmallPopup(World& world, void (*make)(), const char* name, engine::Any param) {
    PlayBehind(world);
    world.CreateObject("Config").Add<DataConfig>();
    OpenLater([make, name, param] {
        make();
        Korvane::Scene::ShowPopup(name, param);
    });
}

const gallery::Register needCoin(
    "NeedCoinPopup",
    [](World& world) { BuildSmallPopup(world, MakeNeedCoinPopup, NeedCoinPopupHandler::POPUP_NAME, {}); }, 1.5);
const gallery::Register freeItem(
    "FreeItemPopup",
    [](World& world) { BuildSmallPopup(world, MakeFreeItemPopup, FreeItemPopupHandler::POPUP_NAME, {}); }, 1.5);
const gallery::Register purchaseItem(
    "PurchaseItemPopup",
    [](World& world) {
        BuildSmallPopup(world, MakePurchaseItemPopup, PurchaseItemPopupHandler::POPUP_NAME,
                        engine::Params{std::string("hint"), 30});
    },
    1.5);
const gallery::Register newBoard(
    "NewBoardPopup",
    [](World& world) {
        BuildSmallPopup(world, MakeNewBoardPopup, NewBoardPopupHandler::POPUP_NAME, std::string("Restart"));
    },
    1.5);
const gallery::Register newBoardExit(
    "NewBoardPopup-Exit",
    [](World& world) {
        BuildSmallPopup(world, MakeNewBoardPopup, NewBoardPopupHandler::POPUP_NAME, std::string("Exit"));
    },
    1.5);
const gallery::Register shuffling(
    "ShufflingPopup",
    [](World& world) { BuildSmallPopup(world, MakeShufflingPopup, ShufflingPopupHandler::POPUP_NAME, {}); }, 1.5);
const gallery::Register ribbon(
    "ClearRibbonPopup",
    [](World& world) { BuildSmallPopup(world, MakeClearRibbonPopup, ClearRibbonPopupHandler::POPUP_NAME, {}); }, 1.5);
const gallery::Register playHud(
    "PlayHud", [](World& world) { BuildPlayHudPicture(world, HudState::Playing); }, 1.5);
const gallery::Register playHudWarning(
    "PlayHud-Warning", [](World& world) { BuildPlayHudPicture(world, HudState::Warning); }, 1.5);
const gallery::Register playHudEndless(
    "PlayHud-Endless", [](World& world) { BuildPlayHudPicture(world, HudState::Endless); }, 1.5);
const gallery::Register pause("PausePopup", BuildPausePopup, 1.5);
const gallery::Register tutorial(
    "TutorialPopup", [](World& world) { BuildTutorialPage(world, 0); }, 1.5);
const gallery::Register tutorial1(
    "TutorialPopup-1", [](World& world) { BuildTutorialPage(world, 0); }, 1.5);
const gallery::Register tutorial2(
    "TutorialPopup-2", [](World& world) { BuildTutorialPage(world, 1); }, 1.5);
const gallery::Register tutorial3(
    "TutorialPopup-3", [](World& world) { BuildTutorialPage(world, 2); }, 1.5);

}  // namespace
