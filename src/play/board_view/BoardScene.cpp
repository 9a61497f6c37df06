// The board's part of the play scene, and the pooled views of the board.
#include "core/pool/AppPool.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "play/board_view/EndlessMode.h"
#include "play/board_view/UIController.h"
#include "play/tiles/TileEffects.h"
#include "play/tiles/TileUI.h"

#include <string>

namespace {

// The board's layout in the screen, in world units of the play camera (the design screen is 11.25 x 20).
// The tray sits at the lower left, above the bottom bar, clear of the board's area.
const glm::vec3 TRAY_POSITION = {-4.35f, -7.05f, -40};
// Nearer than anything on the board, so that it takes every tap while active.
constexpr float BLOCKER_Z = -80;
// Far larger than the 11.25 by 20 design screen, so wider or taller views are covered as well.
const glm::vec3 BLOCKER_SIZE = {200, 200, 0};
// Smaller z is nearer, so effects show in front of the tray at -40 and behind the blocker at -80.
constexpr float EFFECT_Z = -45;
constexpr float MARKER_PIXELS_PER_UNIT = engine::Camera::PIXELS_PER_UNIT;

// `placedScale` is the scale the board gives the marker: the picture keeps its design size under it.
engine::Object& BuildMarker(engine::Object* parent, const char* name, const char* sprite, float placedScale = 1) {
    engine::World& world = engine::World::Current();
    engine::Object& root = world.CreateObject(name, parent);
    auto& drawn = root.Add<engine::SpriteRenderer>();
    drawn.SetSprite(sprite);
    // Dividing by placedScale cancels the later scaling: at 0.5 the sprite is made twice as large,
    // and the board's 0.5 brings it back. Without a frame the size is left as it is.
    if (const engine::SpriteFrame* frame = drawn.Frame())
        drawn.SetSize(frame->size / MARKER_PIXELS_PER_UNIT / placedScale);
    root.Add<PooledMarker>();
    return root;
}

// Ties a pool's name to the builder of its objects, so that one loop can register them all.
struct TemplateEntry {
    const char* pool;
    engine::Templates::Builder build;
};

// The bomb and timer effects share this one-shot burst and differ only in sprite, colour, rate and
// size.
engine::ParticleSettings EffectSettings(const std::string& sprite, engine::Color color, float rate, float size) {
    engine::ParticleSettings settings;
    settings.duration = 0.8f;
    settings.looping = false;
    // Turning the object active emits nothing; the effect has to be started by a call.
    settings.playOnEnable = false;
    settings.rate = rate;
    // 24 particles come at once and the rate adds more over the 0.8 seconds: about 24 at a rate of
    // 30, about 16 at 20.
    settings.bursts = {{0, 24}};
    settings.shape = engine::EmitShape::Circle;
    settings.radius = 1.2f;
    settings.lifetime = {0.5f, 0.9f};
    settings.speed = {2, 6};
    settings.spread = 360;
    settings.startSize = {size * 0.5f, size};
    // A size of 1.1 starts particles between 0.55 and 1.1 and ends them between 0.165 and 0.33.
    settings.endSizeScale = 0.3f;
    settings.spin = {-120, 120};
    // Only the alpha changes, so particles fade out in their own colour.
    settings.colorOverLife = {{0, color}, {1, engine::Color(color.r, color.g, color.b, 0)}};
    settings.sprite = sprite;
    return settings;
}

}  // namespace

void RegisterBoardTemplates() {
    engine::World& world = engine::World::Current();
    auto& templates = world.Service<engine::Templates>();
    auto& pool = world.Service<AppPool>();
    const TemplateEntry entries[] = {
        {TileUI::POOL_NAME,
         [](engine::World&, engine::Object* parent) -> engine::Object& { return TileUI::Build(parent); }},
        {TileUI::SELECT_POOL_NAME,
         [](engine::World&, engine::Object* parent) -> engine::Object& {
             return BuildMarker(parent, TileUI::SELECT_POOL_NAME, "Board/select");
         }},
        {TileUI::HINT_POOL_NAME,
         [](engine::World&, engine::Object* parent) -> engine::Object& {
             return BuildMarker(parent, TileUI::HINT_POOL_NAME, "Board/hint");
         }},
        {TileUI::BONUS_POOL_NAME,
         [](engine::World&, engine::Object* parent) -> engine::Object& {
             return BuildMarker(parent, TileUI::BONUS_POOL_NAME, "Board/bonus_time", EndlessMode::BONUS_SCALE);
         }},
        {TileUI::BIRD_POOL_NAME,
         [](engine::World&, engine::Object* parent) -> engine::Object& { return BirdEffect::Build(parent); }},
        {"GoldItem",
         [](engine::World&, engine::Object* parent) -> engine::Object& { return TileMatch::BuildGold(parent); }},
        {"BlockMatch",
         [](engine::World&, engine::Object* parent) -> engine::Object& { return TileMatch::BuildBlock(parent); }},
    };
    for (const TemplateEntry& entry : entries) {
        // The mold carries the prefix, as in PlayBoard/GoldItem, while the pool goes by the bare
        // name, the one MakeView passes to AppPool::GetItem.
        const std::string mold = std::string("PlayBoard/") + entry.pool;
        // BuildTileBoard calls this for each board it builds, so a mold already known is skipped
        // together with its pool entry.
        if (templates.Has(mold)) continue;
        templates.Register(mold, entry.build);
        pool.AddTemplate(entry.pool, mold);
    }
}

// Builds the fixed objects and links them to the controller; no tiles are made here, as
// BoardLayout::CreateGameUI fills the board for each game.
UIController& BuildTileBoard(engine::Object& screenRoot, engine::Camera& playCamera) {
    engine::World& world = engine::World::Current();
    RegisterBoardTemplates();

    // BoardLayout scales and moves boardRoot to fit, while the views sit under board, whose
    // position CreateGameUI resets. The tray, effects and blocker hang on screenRoot instead, so a
    // zoom leaves them alone.
    engine::Object& boardRoot = world.CreateObject("BoardRoot", &screenRoot);
    engine::Object& board = world.CreateObject("Board", &boardRoot);

    engine::Object& tray = world.CreateObject("UndoTray", &screenRoot);
    tray.SetLocalPosition(TRAY_POSITION);
    engine::Object& trayBack = world.CreateObject("TrayBack", &tray);
    auto& trayPicture = trayBack.Add<engine::SpriteRenderer>();
    trayPicture.SetSprite("PlayBoard/Tray");
    if (const engine::SpriteFrame* frame = trayPicture.Frame())
        trayPicture.SetSize(frame->size / engine::Camera::PIXELS_PER_UNIT);
    // Behind the pairs that land on it.
    trayBack.SetLocalPosition({0, 0.21f, 1});

    engine::Object& bomb = world.CreateObject("BombEffect", &screenRoot);
    bomb.SetLocalPosition({0, 0, EFFECT_Z});
    auto& bombParticles = bomb.Add<engine::ParticleSystem>();
    bombParticles.SetSettings(EffectSettings("Fx/Smoke", engine::Rgba8(255, 180, 90), 30, 1.1f));
    engine::Object& timer = world.CreateObject("TimerEffect", &screenRoot);
    timer.SetLocalPosition({0, 0, EFFECT_Z});
    auto& timerParticles = timer.Add<engine::ParticleSystem>();
    timerParticles.SetSettings(EffectSettings("Fx/Sparkle", engine::Rgba8(150, 220, 255), 20, 0.6f));

    engine::Object& blocker = world.CreateObject("BoardBlocker", &screenRoot);
    blocker.SetLocalPosition({0, 0, BLOCKER_Z});
    blocker.Add<engine::BoxCollider>().SetSize(BLOCKER_SIZE);
    // Starts switched off. Once it has been switched on, the end of the entrance in BoardLayout
    // switches it off again.
    blocker.SetActive(false);

    engine::Object& holder = world.CreateObject("BoardController", &screenRoot);
    UIController& controller = holder.Add<UIController>();
    // The links are set after Add returns, so nothing the controller does while being added can
    // rely on them. Others that BoardLayout uses, such as timeMissionRoot and tutorialBlocker, are
    // not set here.
    controller.scene.boardRoot = &boardRoot;
    controller.scene.board = &board;
    controller.scene.blocker = &blocker;
    controller.scene.undoTrans = &tray;
    controller.scene.playCamera = &playCamera;
    controller.scene.bombEffect = &bombParticles;
    controller.scene.timerEffect = &timerParticles;
    return controller;
}
