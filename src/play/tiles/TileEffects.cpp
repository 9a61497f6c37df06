/*
 * Builds the short-lived effects of a tile and runs them until they hand themselves back through
 * AppPool::Abandon. The static Build functions assemble each object tree in code, and Awake then
 * looks the parts up again and keeps them as handles. A BirdEffect needs Init for its place and
 * size and then Play, whose routine times sparks, hop, callback and return. A TileMatch has no
 * routine: its Update watches the particle systems and returns the object when none is alive.
 */
#include "play/tiles/TileEffects.h"

#include "core/pool/AppPool.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace {

// Where the bird stands and how big it is, by the penguin's face (larger penguins cover more cells).
struct BirdPlace {
    int face;
    glm::vec2 offset;
    float scale;
};
const BirdPlace BIRD_PLACES[] = {
    {95, {1.2f, 2.35f}, 3},
    {96, {1.0f, 1.75f}, 2.5f},
    {97, {0.7f, 1.05f}, 2},
};
constexpr float BIRD_HOP = 0.9f;

// Sizes the sprite from its frame at the camera's pixels per unit; if the name yields no frame,
// the former size stays.
void SetNative(engine::SpriteRenderer& sprite, const std::string& name) {
    sprite.SetSprite(name);
    if (const engine::SpriteFrame* frame = sprite.Frame())
        sprite.SetSize(frame->size / engine::Camera::PIXELS_PER_UNIT);
}

// Describes one shower that fires `count` particles at time 0 and never loops. A size of 0.4 gives
// start sizes from 0.24 to 0.4, each shrinking to a fifth. The colour runs from `inner` to `outer`
// at half life, then fades out on the same hue so that no other tint shows.
engine::ParticleSettings BurstSettings(const std::string& sprite, engine::Color inner, engine::Color outer, int count,
                                       float size) {
    engine::ParticleSettings settings;
    settings.duration = 0.6f;
    settings.looping = false;
    settings.playOnEnable = false;
    settings.rate = 0;
    settings.bursts = {{0, count}};
    settings.shape = engine::EmitShape::Circle;
    settings.radius = 0.3f;
    settings.lifetime = {0.35f, 0.6f};
    settings.speed = {2.5f, 5.5f};
    settings.direction = 90;
    settings.spread = 360;
    settings.gravity = {0, -6};
    settings.startSize = {size * 0.6f, size};
    settings.endSizeScale = 0.2f;
    settings.rotation = {0, 360};
    settings.spin = {-180, 180};
    settings.colorOverLife = {{0, inner}, {0.5f, outer}, {1, engine::Color(outer.r, outer.g, outer.b, 0)}};
    settings.sprite = sprite;
    return settings;
}

// One burst of a match: a ring that opens and a shower of sparks.
engine::Object& BuildBurst(engine::Object* parent, const char* name, engine::Color ringColor,
                           engine::ParticleSettings sparks) {
    engine::World& world = engine::World::Current();
    engine::Object& root = world.CreateObject(name, parent);
    auto& shower = root.Add<engine::ParticleSystem>();
    shower.SetSettings(std::move(sparks));
    engine::Object& ringObject = world.CreateObject("Ring", &root);
    auto& ring = ringObject.Add<engine::ParticleSystem>();
    engine::ParticleSettings ringSettings;
    ringSettings.duration = 0.4f;
    ringSettings.looping = false;
    // Neither system starts on being enabled, and nothing in this build starts them: that is left
    // to whoever takes the burst.
    ringSettings.playOnEnable = false;
    ringSettings.rate = 0;
    ringSettings.bursts = {{0, 1}};
    ringSettings.lifetime = {0.4f, 0.4f};
    ringSettings.speed = {0, 0};
    ringSettings.startSize = {1.2f, 1.2f};
    // The single still particle grows from 1.2 to 3.84 in 0.4 s while it fades, which makes the
    // opening ring.
    ringSettings.endSizeScale = 3.2f;
    ringSettings.colorOverLife = {{0, ringColor}, {1, engine::Color(ringColor.r, ringColor.g, ringColor.b, 0)}};
    ringSettings.sprite = "Fx/BurstRing";
    ring.SetSettings(ringSettings);
    root.Add<TileMatch>();
    return root;
}

}  // namespace

// BirdEffect.

engine::Object& BirdEffect::Build(engine::Object* parent) {
    engine::World& world = engine::World::Current();
    engine::Object& root = world.CreateObject("BabyBeanEffect", parent);
    auto& shower = root.Add<engine::ParticleSystem>();
    shower.SetSettings(BurstSettings("Fx/Star", engine::Rgba8(255, 255, 255), engine::Rgba8(140, 210, 255), 14, 0.4f));
    engine::Object& birdObject = world.CreateObject("Bird", &root);
    SetNative(birdObject.Add<engine::SpriteRenderer>(), "PlayBoard/Penguin");
    // A rise that overshoots and settles, while the bird fades from halfway.
    engine::AnimationClip hop;
    // With BIRD_TIME at 0.9 the bird peaks at 0.99 after 0.63 s and settles at 0.9; its fade runs
    // from 0.36 s to the end. The tracks find their object by the name "Bird", so the child must
    // keep it.
    hop.Position("Bird", {{0, glm::vec3(0), engine::EaseOut},
                          {BirdEffect::BIRD_TIME * 0.7f, glm::vec3(0, BIRD_HOP * 1.1f, 0), engine::EaseInOut},
                          {BirdEffect::BIRD_TIME, glm::vec3(0, BIRD_HOP, 0)}})
        .Alpha("Bird", {{0, 1.f}, {BirdEffect::BIRD_TIME * 0.4f, 1.f}, {BirdEffect::BIRD_TIME, 0.f}});
    root.Add<engine::Animator>().AddState(BirdEffect::HOP_STATE, hop);
    // Added last, after the particle system, the animator and the child that Awake looks up.
    root.Add<BirdEffect>();
    return root;
}

void BirdEffect::Awake() {
    particle = GetObject().Get<engine::ParticleSystem>();
    bbAnimator = GetObject().Get<engine::Animator>();
    if (engine::Object* birdObject = GetObject().Child("Bird")) bird = birdObject->Get<engine::SpriteRenderer>();
}

// A reused bird starts stopped, hidden and opaque, so only the sparks show during PARTICLE_LEAD.
void BirdEffect::OnEnable() { OnDiable(); }

void BirdEffect::Init(int originImageIndex) {
    glm::vec2 offset(0);
    float scale = 1;
    // A face that is not in the table, such as 98, keeps offset 0 and scale 1. The scale sits on
    // the root, so it enlarges the hop as well: for face 95 the final lift of 0.9 becomes 2.7.
    for (const BirdPlace& place : BIRD_PLACES)
        if (place.face == originImageIndex) offset = place.offset, scale = place.scale;
    GetObject().SetLocalPosition(glm::vec3(offset, EFFECT_Z));
    GetObject().SetLocalScale({scale, scale, 1});
}

// The callback lets the board count the bird out of its animations, also after the screen was left and
// shown again meanwhile.
void BirdEffect::Play(std::function<void()> callback) { StartHoldingRoutine(CoPlay(std::move(callback))); }

// The callback comes 1.0 s after the start (0.1 s lead and 0.9 s hop), just before the effect goes
// back to the pool. Handles are read again after the wait, since the parts may be gone by then;
// the callback and the return do not depend on them.
engine::Routine BirdEffect::CoPlay(std::function<void()> callback) {
    if (auto* shower = particle.Get()) shower->Play();
    co_await engine::Seconds(PARTICLE_LEAD);
    if (auto* sprite = bird.Get()) {
        engine::Object& birdObject = sprite->GetObject();
        birdObject.SetActive(true);
        birdObject.SetLocalPosition({0, 0, 0});
        if (engine::Animator* animator = bbAnimator.Get()) animator->Play(HOP_STATE);
    }
    co_await engine::Seconds(BIRD_TIME);
    if (callback) callback();
    AppPool::Abandon(GetObject());
}

void BirdEffect::OnDiable() {
    if (auto* shower = particle.Get()) shower->Stop();
    if (engine::Animator* animator = bbAnimator.Get()) animator->Stop();
    if (auto* sprite = bird.Get()) {
        sprite->GetObject().SetActive(false);
        // The hop leaves the sprite at alpha 0, so without this the next use would be invisible.
        sprite->SetColor({1, 1, 1, 1});
    }
}

// TileMatch.

engine::Object& TileMatch::BuildGold(engine::Object* parent) {
    return BuildBurst(parent, "GoldItem", engine::Rgba8(255, 214, 90),
                      BurstSettings("Fx/Star", engine::Rgba8(255, 250, 210), engine::Rgba8(255, 190, 40), 22, 0.45f));
}

engine::Object& TileMatch::BuildBlock(engine::Object* parent) {
    return BuildBurst(
        parent, "BlockMatch", engine::Rgba8(255, 246, 214),
        BurstSettings("Fx/Sparkle", engine::Rgba8(255, 255, 255), engine::Rgba8(255, 226, 140), 16, 0.35f));
}

void TileMatch::Awake() { particle = GetObject().Get<engine::ParticleSystem>(); }

void TileMatch::Update() {
    auto* shower = particle.Get();
    // Only a burst in use may give itself back; one that already lies in the pool must not be
    // abandoned again.
    if (!shower || State() != RECYCLE_STATE::OCCUPIED) return;
    if (shower->IsAlive()) return;
    // The root's shower and the ring end at different times, so every system in the tree must have
    // faded before the return.
    for (auto* system : GetObject().GetAllInChildren<engine::ParticleSystem>())
        if (system->IsAlive()) return;
    AppPool::Abandon(GetObject());
}

// ThumbTile.

void ThumbTile::Awake() { tileImage = GetObject().GetInChildren<engine::SpriteRenderer>(true); }

// Does nothing when Awake found no sprite in the tree.
void ThumbTile::SetColor(engine::Color color) {
    if (auto* sprite = tileImage.Get()) sprite->SetColor(color);
}
