// The small pooled views that belong with the tile view: the freed-penguin animation, a match burst that
// gives itself back when it has faded, a tinted thumbnail tile, and the plain markers (selection, hint,
// bonus clock).
#pragma once

#include "core/pool/GameRecycleBin.h"
#include "engine/core/ColorHolder.h"
#include "engine/core/Handle.h"

#include <functional>

namespace engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
class Animator;
}  // namespace engine

// A pooled view with nothing to do but be shown: the selection and hint markers, the bonus clock.
class PooledMarker : public GameRecycleBin {};

// The penguin that hops off its freed tile.
class BirdEffect : public GameRecycleBin {
public:
    static constexpr float PARTICLE_LEAD = 0.1f;
    static constexpr float BIRD_TIME = 0.9f;
    static constexpr float EFFECT_Z = -30;

    static constexpr const char* HOP_STATE = "hop";

    engine::Handle<engine::ParticleSystem> particle;
    // The bird's animator: its "hop" lifts the penguin off the tile and fades it out.
    engine::Handle<engine::Animator> bbAnimator;
    engine::Handle<engine::SpriteRenderer> bird;

    void Awake() override;
    void OnEnable() override;
    // Placement and size by the penguin's face.
    void Init(int originImageIndex);
    void Play(std::function<void()> callback);
    void OnDiable();

    static engine::Object& Build(engine::Object* parent);

private:
    engine::Routine CoPlay(std::function<void()> callback);
};

// A burst of particles that goes back to the pool once it has faded.
class TileMatch : public GameRecycleBin {
public:
    engine::Handle<engine::ParticleSystem> particle;

    void Awake() override;
    void Update() override;

    // "GoldItem" (a gold pair) and "BlockMatch" (any other pair).
    static engine::Object& BuildGold(engine::Object* parent);
    static engine::Object& BuildBlock(engine::Object* parent);
};

// A small tile picture that can be tinted.
class ThumbTile : public GameRecycleBin {
public:
    engine::Handle<engine::SpriteRenderer> tileImage;
    void Awake() override;
    void SetColor(engine::Color color);
};
