/*
 * Turns the banner anchors off on entry when a network is reachable, and gives other code the
 * overlay's handler and camera positions.
 */
#include "play/bar/PlayOverlayHandler.h"

#include "core/screens/Scene.h"
#include "engine/render/Camera.h"
#include "services/links/OSHelper.h"
#include "ui/layout/BannerAnchor.h"

void PlayOverlayHandler::OnEnterUIOveray(const engine::Any&) {
    if (OSHelper::Reachable()) BannerAnchor::SetBannerActive(false);
}

void PlayOverlayHandler::OnLeaveUIOveray() {}

glm::vec3 PlayOverlayHandler::GetPlayOverlayPosition(glm::vec2 screenPoint) const {
    const engine::Camera* camera = cam.Get();
    // Without a camera the world origin is returned.
    return camera ? camera->ScreenToWorld(screenPoint) : glm::vec3(0);
}

PlayOverlayHandler* PlayOverlayHandler::Find() {
    // A cached entry whose object is gone is skipped.
    for (const auto& [name, ref] : Korvane::SceneState::Get().overlayCache)
        if (name == OVERLAY_NAME)
            if (engine::Object* overlay = ref.Get()) return overlay->Get<PlayOverlayHandler>();
    return nullptr;
}
