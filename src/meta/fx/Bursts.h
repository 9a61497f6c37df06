// The small particle effects of the meta screens: a burst of sparkles for a claim, and a slow shine of
// glints around a banner or a reward. Both wait stopped until they are played.
#pragma once

#include "engine/core/ColorHolder.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace metafx {

// One burst of `count` sparkles from a ring of `radius` canvas units.
engine::ParticleSystem& Burst(engine::Object& parent, const std::string& name, int count, float radius,
                              engine::Color tint);
// Glints born over a box of `area` for as long as it plays.
engine::ParticleSystem& Glints(engine::Object& parent, const std::string& name, glm::vec2 area, engine::Color tint);

}  // namespace metafx
