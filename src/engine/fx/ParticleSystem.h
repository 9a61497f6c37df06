// Simple sprite particles: emitted from a point, a circle or a box at a rate and in bursts, each flying
// with its own speed and direction under gravity, growing or shrinking and changing colour over its life.
// All random draws come from the world's generator, so a seeded world repeats its particles exactly.
// Drawn as one batch of quads from one atlas sprite (or untextured squares).
//
// The system plays when its object is enabled (unless told not to) and clears when it is disabled; a
// one-shot system stops emitting after one cycle and IsAlive() turns false when its last particle dies.
#pragma once

#include "engine/render/Drawable.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SpriteFrame;

enum class EmitShape { Point, Circle, Box };
enum class SimulationSpace { Local, World };

// A value drawn evenly between min and max for each particle.
struct FloatRange {
    float min = 0;
    float max = 0;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

struct ColorKey {
    float time = 0;  // 0..1 of a particle's life
    Color color{1};
};

struct ParticleSettings {
    float duration = 1;  // one cycle, in seconds
    bool looping = true;
    bool playOnEnable = true;
    int maxParticles = 200;
    float rate = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    EmitShape shape = EmitShape::Point;
    float radius = 0;      // circle
    glm::vec2 boxSize{0};  // box, centred on the object

    FloatRange lifetime{1, 1};   // seconds
    FloatRange speed{1, 1};      // local units per second
    float direction = 90;        // degrees from +x, counter-clockwise (90 is up)
    float spread = 0;            // degrees: the full width of the cone around the direction
    glm::vec2 gravity{0};        // local units per second squared
    FloatRange startSize{1, 1};  // local units (the height; the width follows the sprite's shape)
    float endSizeScale = 1;      // size at the end of life, as a share of the start size
    FloatRange rotation{0, 0};   // degrees at birth
    FloatRange spin{0, 0};       // degrees per second
    std::vector<ColorKey> colorOverLife{{0, Color(1)}, {1, Color(1)}};

    SimulationSpace space = SimulationSpace::Local;
    bool unscaledTime = false;
    std::string sprite;  // atlas sprite ("Fx/Spark"); empty for plain squares
};

struct Particle {
    glm::vec2 position{0};  // in the simulation space
    glm::vec2 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
};

class ParticleSystem : public Drawable {
public:
    // Changes take effect for particles born afterwards.
    ParticleSettings& Settings() { return settings; }
    const ParticleSettings& Settings() const { return settings; }
    void SetSettings(ParticleSettings value) { settings = std::move(value); }

    // Starts a cycle from its beginning (bursts at time 0 come on the next step).
    void Play();
    // Stops emitting; the particles in the air live out their lives.
    void Stop();
    // Removes every particle now.
    void Clear();
    bool IsPlaying() const { return playing; }
    // Playing, or with particles left.
    bool IsAlive() const { return playing || !particles.empty(); }
    // Emits `count` particles at once, playing or not.
    void EmitCount(int count);
    // Advances the particles by `seconds` (Update does this with the frame's time).
    void Simulate(float seconds);

    const std::vector<Particle>& Particles() const { return particles; }
    // Colour of a particle for its age, before the drawable's own colour.
    Color ColorAt(float lifeShare) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Rect LocalRect() const override;
    void Emit(DrawSink& sink) const override;

    // Particles beyond this are never made, whatever maxParticles says (one batch of 16-bit indices).
    static constexpr int PARTICLE_LIMIT = 16000;

private:
    float Draw(FloatRange range);
    void Spawn();
    glm::vec2 ToLocal(glm::vec2 position) const;
    const SpriteFrame* Frame() const;
    float Aspect() const;

    ParticleSettings settings;
    std::vector<Particle> particles;
    bool playing = false;
    float cycleTime = 0;
    float rateCarry = 0;
    size_t nextBurst = 0;
    mutable std::shared_ptr<const SpriteFrame> frame;
    mutable std::string frameName;
};

}  // namespace engine
