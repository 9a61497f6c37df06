/*
 * Builds the two sparkle effects as particle systems on new child objects of the caller's parent.
 * Each function fills its own settings and hands them to Make, which creates the object and
 * switches off automatic play, so the caller has to start the returned system.
 */
#include "meta/fx/Bursts.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"

namespace metafx {
namespace {

constexpr float NEARER = -0.05f;

engine::ParticleSystem& Make(engine::Object& parent, const std::string& name, engine::ParticleSettings settings) {
    engine::Object& object = engine::World::Current().CreateObject(name, &parent);
    object.SetLocalPosition({0, 0, NEARER});
    auto& particles = object.Add<engine::ParticleSystem>();
    // Set here for both effects, so showing the parent does not set them off.
    settings.playOnEnable = false;
    particles.SetSettings(std::move(settings));
    return particles;
}

// Holds the tint for 70% of a particle's life, then lowers only its alpha, so the hue stays the
// same as it vanishes.
std::vector<engine::ColorKey> FadingOut(engine::Color tint) {
    return {{0, tint}, {0.7f, tint}, {1, engine::Color(tint.r, tint.g, tint.b, 0)}};
}

}  // namespace

engine::ParticleSystem& Burst(engine::Object& parent, const std::string& name, int count, float radius,
                              engine::Color tint) {
    engine::ParticleSettings settings;
    settings.looping = false;
    settings.duration = 0.6f;
    // No steady emission: the single entry at time 0 supplies all `count` sparkles.
    settings.rate = 0;
    settings.bursts = {{0, count}};
    settings.shape = engine::EmitShape::Circle;
    settings.radius = radius;
    settings.lifetime = {0.45f, 0.8f};
    settings.speed = {180, 420};
    settings.spread = 360;
    settings.startSize = {26, 54};
    settings.endSizeScale = 0.2f;
    settings.spin = {-180, 180};
    settings.colorOverLife = FadingOut(tint);
    settings.sprite = "Fx/Sparkle";
    return Make(parent, name, std::move(settings));
}

engine::ParticleSystem& Glints(engine::Object& parent, const std::string& name, glm::vec2 area, engine::Color tint) {
    engine::ParticleSettings settings;
    settings.looping = true;
    settings.duration = 1;
    settings.rate = 7;
    settings.shape = engine::EmitShape::Box;
    settings.boxSize = area;
    settings.lifetime = {0.6f, 1.1f};
    settings.speed = {0, 12};
    settings.spread = 360;
    settings.startSize = {22, 44};
    settings.endSizeScale = 0.1f;
    settings.spin = {-90, 90};
    // Glints keep being born while the effect plays, so they fade in as well as out; otherwise
    // each would pop up at full tint.
    settings.colorOverLife = {
        {0, engine::Color(tint.r, tint.g, tint.b, 0)}, {0.3f, tint}, {1, engine::Color(tint.r, tint.g, tint.b, 0)}};
    settings.sprite = "Fx/Sparkle";
    return Make(parent, name, std::move(settings));
}

}  // namespace metafx
