#include "core/screens/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Korvane {

// The fader and spotlight are drawn by the screen-effect components; until their art is in, the
// effects only mark their timing.
void ScreenEffects::FadeIn(float seconds) { Scene::DebugLog(fmt::format("Fade in over {} s", seconds)); }
void ScreenEffects::FadeOut(float seconds, float alpha) {
    Scene::DebugLog(fmt::format("Fade out to {} over {} s", alpha, seconds));
}
void ScreenEffects::SpotlightShow(float seconds, const std::string& mode) {
    Scene::DebugLog(fmt::format("Spotlight {} closes over {} s", mode, seconds));
}
void ScreenEffects::SpotlightHide(float seconds, const std::string& mode) {
    Scene::DebugLog(fmt::format("Spotlight {} opens over {} s", mode, seconds));
}

void Scene::FlushStoredSettings() {}
void Scene::StoreBootTime(float) {}

}  // namespace Korvane
