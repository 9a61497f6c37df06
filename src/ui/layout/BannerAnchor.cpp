/*
 * Places anchors above the banner from one state shared through the current World. Anchors enter
 * its list when enabled and leave it when disabled; the first one also installs a LateUpdate hook
 * that watches the screen's version for all of them. A change of the flag places the listed
 * anchors directly, while enabling and screen changes go through a routine that waits a frame.
 * Both ways end in UpdatePositionInternal, which checks BannerActive again.
 */
#include "ui/layout/BannerAnchor.h"

#include "ui/UiServices.h"
#include "ui/tools/FontTool.h"

#include "core/screens/Scene.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// An orientationHook of zero means that no hook is installed yet.
struct BannerState {
    bool bannerActive = false;
    std::vector<engine::Handle<BannerAnchor>> bannerAnchors;  // enabled ones, in the order they were enabled
    int lastScreenVersion = -1;
    uint64_t orientationHook = 0;
};

BannerState& State() { return engine::World::Current().Service<BannerState>(); }

// The correction k by screen height; every bound is exclusive, and a height on a bound gets none.
struct Bracket {
    int above, below;
    float mainScene, otherScene;
};
constexpr std::array<Bracket, 9> BRACKETS{{
    {0, 475, -0.35f, -0.4f},
    {475, 1000, -0.5f, -0.55f},
    {1000, 1300, -0.2f, -0.25f},
    {1300, 1500, -0.1f, -0.15f},
    {1500, 1900, -0.15f, -0.2f},
    {1900, 2250, -0.15f, -0.2f},
    {2250, 2500, -0.45f, -0.5f},
    {2500, 3500, -0.1f, -0.15f},
    {3500, 1 << 30, 0.f, -0.05f},
}};
constexpr const char* MAIN_SCENE = "MainScene";

}  // namespace

// A service callback that isn't set counts as false, so no anchor moves until both are provided.
bool BannerAnchor::BannerActive() {
    const UiServices& services = UiServices::Get();
    return State().bannerActive && services.internetReachable && services.internetReachable() &&
           services.firstTutorialCleared && services.firstTutorialCleared();
}

// Setting the same value again places nothing. The flag is stored before the loop because each
// placement reads it back, and the loop runs over a copy so that a change to the list can't
// disturb it.
void BannerAnchor::SetBannerActive(bool on) {
    BannerState& state = State();
    if (state.bannerActive == on) return;
    state.bannerActive = on;
    const auto anchors = state.bannerAnchors;
    for (const auto& anchor : anchors)
        if (BannerAnchor* placed = anchor.Get()) placed->UpdatePositionInternal();
}

float BannerAnchor::PlacedY(float bannerWorld, int screenWidth, int screenHeight, const std::string& activeScene) {
    const int f = (screenWidth > 0 ? screenHeight / screenWidth : 0) + 1;
    float k = 0;
    const bool main = activeScene == MAIN_SCENE;
    for (const Bracket& bracket : BRACKETS)
        if (screenHeight > bracket.above && screenHeight < bracket.below)
            k = main ? bracket.mainScene : bracket.otherScene;
    if (main) return bannerWorld - 0.5f + static_cast<float>(f) * k;
    return bannerWorld + static_cast<float>(f) * 0.2f + static_cast<float>(f) * k;
}

void BannerAnchor::UpdatePositionInternal() {
    if (!BannerActive()) return;
    engine::Camera* camera = Korvane::Scene::FindCameraForObject(&GetObject());
    if (!camera) return;  // under no screen with a camera: it stays where it is
    const UiServices& services = UiServices::Get();
    const float pixels = services.bannerHeightPixels ? services.bannerHeightPixels() : UiServices::BANNER_HEIGHT_PIXELS;
    const float banner = Kwo::FontTool::ConvertPixelToWorldLength(camera, pixels);
    const auto& screen = GetWorld().Service<engine::Screen>();
    const std::string& scene = GetWorld().Service<engine::Scenes>().ActiveName();
    const glm::vec3 at = GetObject().LocalPosition();
    // y is replaced, not added to, so placing an anchor repeatedly doesn't make it drift.
    GetObject().SetLocalPosition({at.x, PlacedY(banner, screen.Width(), screen.Height(), scene), at.z});
}

void BannerAnchor::UpdatePosition() { StartRoutine(CoPlace(engine::Handle<BannerAnchor>(this))); }

// The handle is taken by value so that it lives in the routine across the wait; the anchor may be
// gone by the next frame, and the handle then yields null.
engine::Routine BannerAnchor::CoPlace(engine::Handle<BannerAnchor> anchor) {
    co_await engine::NextFrame();
    if (BannerAnchor* placed = anchor.Get()) placed->UpdatePositionInternal();
}

void BannerAnchor::OnEnable() {
    BannerState& state = State();
    UpdatePosition();
    state.bannerAnchors.emplace_back(this);
    // A change of the screen's shape is this game's turn of orientation: every anchor is placed again.
    if (!state.orientationHook) {
        // Recorded before the hook first runs, so the present screen doesn't count as a change.
        state.lastScreenVersion = GetWorld().Service<engine::Screen>().Version();
        // The hook captures nothing and looks the state up on each run, so it outlives the anchor
        // that installed it. OnDisable leaves it in place.
        state.orientationHook = GetWorld().AddHook(engine::Phase::LateUpdate, [] {
            BannerState& shared = State();
            const int version = engine::World::Current().Service<engine::Screen>().Version();
            if (version == shared.lastScreenVersion) return;
            shared.lastScreenVersion = version;
            const auto anchors = shared.bannerAnchors;
            for (const auto& anchor : anchors)
                if (BannerAnchor* placed = anchor.Get()) placed->OnOrientationChanged();
        });
    }
}

// Handles whose anchor no longer exists are dropped along with this one.
void BannerAnchor::OnDisable() {
    auto& anchors = State().bannerAnchors;
    std::erase_if(anchors,
                  [this](const engine::Handle<BannerAnchor>& anchor) { return anchor.Get() == this || !anchor; });
}
