/*
 * Builds a popup's object tree and decides when its controls may act. Make creates the cameras,
 * canvas, dark layer and panel, attaches the frame to the root, then hands the root to the scene
 * manager. The closing flag ties the rest together: Close and the hide animation set it, the show
 * animation clears it, and AllowsTap reads it for the guard given to the view.
 */
#include "ui/skin/PopupFrame.h"

#include "ui/buttons/TouchItem.h"
#include "ui/layout/CanvasFit.h"
#include "ui/sound/SoundHelper.h"

#include "core/screens/Scene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Large enough to cover the widest window around the canvas.
constexpr float DIM_SIZE = 6000;
// The dark layer has a camera of its own that fills the window, just below the popup's camera, so that a
// wide window's side bands are dimmed too.
constexpr int DIM_LAYER = 29;
constexpr float DIM_BELOW = 0.5f;

// Searches depth first and matches part of the name, so the first object whose name contains the
// popup root's name wins.
engine::Object* FindPopupRoot(engine::Object& at) {
    if (at.Name().find(Korvane::Scene::kPopupWndName) != std::string::npos) return &at;
    for (engine::Object* child : at.Children())
        if (engine::Object* found = FindPopupRoot(*child)) return found;
    return nullptr;
}

// One filled cache is enough to count as built; Make uses this to choose between registering the
// popup and only hiding it.
bool CachesBuilt() {
    const auto& state = Korvane::SceneState::Get();
    return !state.sceneCache.empty() || !state.popupCache.empty() || !state.overlayCache.empty();
}

}  // namespace

PopupFrame::PopupFrame(Settings settings) : PopupAnimation(settings) {}

PopupFrame::Parts PopupFrame::Make(const std::string& popupName, const std::string& title, float width) {
    engine::World& world = engine::World::Current();
    for (engine::Object* root : world.Roots())
        if (engine::Object* popups = FindPopupRoot(*root)) return Make(*popups, popupName, title, width);
    // Without a popup root there is nothing to attach to, so this throws and creates no objects.
    throw std::runtime_error("PopupFrame: no popup root to put " + popupName + " under");
}

PopupFrame::Parts PopupFrame::Make(engine::Object& popupRoot, const std::string& popupName, const std::string& title,
                                   float width) {
    engine::World& world = popupRoot.GetWorld();
    engine::Object& root = world.CreateObject(popupName, &popupRoot);
    root.SetLayer(popupRoot.Layer());
    engine::Object& eye = world.CreateObject("cam", &root);
    auto& camera = eye.Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetRoot(&root);
    // The two masks are complements: bit 29 belongs to dimCam alone and the other bits to cam, so
    // the dark layer is not drawn twice.
    camera.SetCullingMask(~(1u << DIM_LAYER));
    auto& dimCamera = world.CreateObject("dimCam", &root).Add<engine::Camera>();
    dimCamera.SetMode(engine::ScaleMode::FitVisible);
    dimCamera.SetFillsWindow(true);
    dimCamera.SetRoot(&root);
    dimCamera.SetCullingMask(1u << DIM_LAYER);

    engine::Object& canvasObject = world.CreateObject("Canvas", &root);
    canvasObject.SetLayer(root.Layer());
    auto& canvas = canvasObject.Add<engine::Canvas>();
    canvas.SetCamera(&camera);
    canvasObject.Add<CanvasFit>();

    auto dim = engine::MakeImage(canvasObject, "Dim", skin::DIM_SPRITE);
    dim.rect.SetSizeDelta({DIM_SIZE, DIM_SIZE});
    dim.sprite.SetColor({0, 0, 0, DARK_ALPHA});
    // On the canvas's own layer the dim would be seen by cam and missed by dimCam.
    dim.object.SetLayer(DIM_LAYER);

    View view(canvasObject);
    // The panel is opened before the title and close button so that both are attached to it, and
    // so that the animation has its target.
    view.Panel("Panel", width);
    Settings settings;
    settings.cam = &camera;
    settings.target = &view.PanelObject();
    settings.Sub = &dim.sprite;
    settings.showDirection = DIRECTION::UP;
    settings.closeDirection = DIRECTION::DOWN;
    settings.closeEase = engine::Ease::InBack;
    settings.IsPopup = true;
    auto& frame = root.Add<PopupFrame>(settings);
    frame.dimCam = &dimCamera;

    // Everything tapped from here on asks the frame first.
    view.SetGuard(frame.Guard());
    // View::Close copies the guard while building its button, so the guard has to be set before
    // this point.
    if (!title.empty()) view.Title(title);
    engine::Handle<PopupFrame> self(&frame);
    view.Close([self] {
        if (PopupFrame* popup = self.Get()) popup->Close(false);
    });

    if (CachesBuilt())
        Korvane::Scene::RegistPopup(root);
    else
        root.SetActive(false);
    return {root, canvas, frame, view};
}

TapGuard PopupFrame::Guard() {
    engine::Handle<PopupFrame> self(this);
    return [self](const TouchItem& tapped) {
        // Once the popup is gone the guard refuses the tap.
        const PopupFrame* popup = self.Get();
        return popup && popup->AllowsTap(tapped);
    };
}

bool PopupFrame::AllowsTap(const TouchItem& tapped) const {
    if (closing || Korvane::Scene::IsPopupShowing()) return false;
    // With one finger holding a switch, a tap on a button by another finger is refused. The tapped
    // item itself is left out, since it may still count as pressed.
    for (const TouchItem* item : GetObject().GetAllInChildren<TouchItem>())
        if (item != &tapped && item->IsPressed()) return false;
    return true;
}

bool PopupFrame::Close(const engine::Any& result) {
    if (closing || Korvane::Scene::IsPopupShowing()) return false;
    if (Korvane::Scene::CurrentPopup() != &GetObject()) {
        engine::Log::Warningf("{} is not the popup on top; it stays open.", GetObject().Name());
        return false;
    }
    if (!Korvane::Scene::ClosePopup(GetObject().Name(), result)) return false;
    // Set only after the scene manager has accepted, so a refused close can be tried again.
    closing = true;
    return true;
}

engine::Routine PopupFrame::CoShowAnimation() {
    // A popup shown again after a hide would otherwise go on refusing taps.
    closing = false;
    // The popup camera's depth is read at each show and the dim follows it: a depth of 10 puts the
    // dim at 9.5.
    if (engine::Camera* own = cam.Get())
        if (engine::Camera* dimmer = dimCam.Get()) dimmer->SetDepth(own->Depth() - DIM_BELOW);
    SoundHelper::Play("easein");
    return PopupAnimation::CoShowAnimation();
}

engine::Routine PopupFrame::CoHideAnimation() {
    // Covers a hide that did not begin in Close, so taps are refused then too.
    closing = true;
    SoundHelper::Play("easeout");
    return PopupAnimation::CoHideAnimation();
}
