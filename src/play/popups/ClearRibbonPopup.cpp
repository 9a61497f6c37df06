/*
 * Builds the cleared-board popup once and lets it run by itself: opening it plays the chime and
 * starts a routine that waits, then closes the popup by name. The builder hides the frame's close
 * button, so the timer is what ends the popup. The confetti is a particle system set up at build
 * time on a thin strip above the panel.
 */
#include "play/popups/ClearRibbonPopup.h"

#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include "core/screens/Scene.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"

void ClearRibbonPopupHandler::OnEnterPopup(const engine::Any&) {
    SoundHelper::Play("done");
    StartRoutine(CoCloseLater());
}

engine::Routine ClearRibbonPopupHandler::CoCloseLater() {
    co_await engine::Seconds(SHOW_SECONDS);
    Korvane::Scene::ClosePopup(POPUP_NAME, engine::Any());
}

void MakeClearRibbonPopup() {
    engine::World& world = engine::World::Current();
    for (engine::Object* root : world.Roots())
        if (root->FindInDescendants(ClearRibbonPopupHandler::POPUP_NAME)) return;
    auto parts = PopupFrame::Make(ClearRibbonPopupHandler::POPUP_NAME, "Board clear!");
    parts.root.Add<ClearRibbonPopupHandler>();
    if (engine::Object* close = parts.root.FindInDescendants("Close")) close->SetActive(false);
    parts.view.Icon("Trophy", "Icons/Trophy", {280, 280}).Text("Message", "Every tile found its pair.");

    // Confetti falls from above the panel while the ribbon shows.
    auto& shower = engine::MakeRect(parts.view.PanelObject(), "Confetti");
    // Anchored to the middle of the panel's top edge and raised by 120.
    shower.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 120}, {800, 10});
    auto& confetti = shower.GetObject().Add<engine::ParticleSystem>();
    engine::ParticleSettings fall;
    fall.shape = engine::EmitShape::Box;
    fall.boxSize = {800, 10};
    // At 40 pieces a second, living 1.6 to 2.4 seconds, about 64 to 96 are in the air at once.
    fall.rate = 40;
    fall.lifetime = {1.6f, 2.4f};
    fall.speed = {120, 260};
    fall.direction = -90;
    fall.spread = 50;
    fall.gravity = {0, -300};
    fall.startSize = {22, 34};
    fall.rotation = {0, 360};
    fall.spin = {-240, 240};
    // The last colour has alpha 0, so a piece fades out instead of vanishing.
    fall.colorOverLife = {
        {0, engine::Rgba8(255, 214, 70)}, {0.5f, engine::Rgba8(255, 120, 150)}, {1, engine::Rgba8(110, 200, 255, 0)}};
    fall.sprite = "Fx/ConfettiRect";
    confetti.SetSettings(fall);
}
