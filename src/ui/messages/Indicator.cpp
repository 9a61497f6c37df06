/*
 * Builds and drives two busy displays whose state belongs to the running world. Show and Hide of
 * Indicator record the latest wish in IndicatorState; Loaded, scheduled through TaskManager by a
 * Show that finds no instance, builds the objects and applies that wish. IndicatorWithMessage is
 * found or built at once by Initialize, and its Awake makes the panel, label and wheel. Both turn
 * their wheel through Spin, from real time.
 */
#include "ui/messages/Indicator.h"

#include "ui/messages/OverlayLayer.h"
#include "ui/skin/Skin.h"

#include "core/screens/Popups.h"
#include "core/tasks/TaskManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace {

struct IndicatorState {
    engine::Handle<Indicator> instance;
    bool loading = false;
    bool wanted = false;  // what the last Show or Hide asked for
};

IndicatorState& State() { return engine::World::Current().Service<IndicatorState>(); }

constexpr float SPINNER_SIZE = 160;
constexpr float BACKING_SIZE = 240;
constexpr float SHADE_ALPHA = 0.3f;  // the screen below reads as busy, not gone

// The spinner turns in steps of one spoke, as an activity wheel does.
void Spin(engine::Object& spinner, double seconds) {
    // At 0.37 s, with one second and 10 spokes to a turn, floor(3.7) = 3 steps give -108 degrees.
    // The angle comes from absolute time, so uneven frames add no drift.
    const double steps = std::floor(seconds / Indicator::TURN_SECONDS * Indicator::SPOKES);
    spinner.SetLocalRotation({0, 0, static_cast<float>(-360.0 * steps / Indicator::SPOKES)});
}

}  // namespace

Indicator* Indicator::Instance() { return State().instance.Get(); }

bool Indicator::IsShown() {
    const Indicator* indicator = Instance();
    return indicator && indicator->GetObject().ActiveInHierarchy();
}

void Indicator::Show(const std::string& /*content*/) {
    engine::Log::Info("Indicator >>> Show");
    IndicatorState& state = State();
    state.wanted = true;
    if (Indicator* indicator = state.instance.Get()) {
        indicator->GetObject().SetActive(true);
        // Moves it last among its siblings again, as others may have been added since the previous
        // Show.
        indicator->GetObject().SetSiblingIndex(indicator->GetObject().Parent()->Children().size() - 1);
        return;
    }
    // A load under way reads wanted when it finishes, so a second Show needs nothing more.
    if (state.loading) return;
    state.loading = true;
    // The template arrives on a later frame.
    TaskManager::DoNextFrame(&Indicator::Loaded, 1);
}

void Indicator::Hide() {
    IndicatorState& state = State();
    // Kept even with no instance yet, so that a pending Loaded builds the indicator inactive.
    state.wanted = false;
    if (Indicator* indicator = state.instance.Get()) indicator->GetObject().SetActive(false);
}

void Indicator::Loaded() {
    IndicatorState& state = State();
    // Cleared before the early return; left set, it would block a new load once the instance is
    // gone.
    state.loading = false;
    if (state.instance) return;
    engine::Object* canvas = Popups::CanvasPopup3();
    if (!canvas) canvas = &overlay::Layer("IndicatorLayer", overlay::INDICATOR_DEPTH);
    engine::RectTransform& rootRect = engine::MakeRect(*canvas, "Indicator");
    rootRect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rootRect.SetPointerTarget(true);  // nothing under it takes a tap while it turns
    engine::Object& root = rootRect.GetObject();
    root.SetLocalPosition(root.LocalPosition() + glm::vec3(0, 0, -2));
    auto shade = engine::MakeImage(root, "Shade", skin::DIM_SPRITE);
    shade.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    shade.sprite.SetColor({0, 0, 0, SHADE_ALPHA});
    // The root already takes the taps for the whole area, so the pieces over it stay out of
    // pointer handling.
    shade.rect.SetPointerTarget(false);
    auto backing = engine::MakeImage(root, "Backing", skin::INSET, engine::SpriteKind::Sliced);
    backing.rect.SetSizeDelta({BACKING_SIZE, BACKING_SIZE});
    backing.sprite.SetColor(engine::Rgba8(74, 36, 12, 240));
    // Lower z is nearer the viewer: the backing is moved by -0.01 and the spinner by -0.02, which
    // stacks them over the shade.
    backing.object.SetLocalPosition(backing.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    backing.rect.SetPointerTarget(false);
    auto spinner = engine::MakeImage(root, "Spinner", skin::SPINNER);
    spinner.rect.SetSizeDelta({SPINNER_SIZE, SPINNER_SIZE});
    spinner.rect.SetPointerTarget(false);
    spinner.object.SetLocalPosition(spinner.object.LocalPosition() + glm::vec3(0, 0, -0.02f));
    state.instance = &root.Add<Indicator>();
    // Show followed by Hide before this point leaves a finished but inactive root, which the next
    // Show just activates.
    root.SetActive(state.wanted);
    if (state.wanted) root.SetSiblingIndex(canvas->Children().size() - 1);
}

void Indicator::Update() {
    // Looked up by the name given in Loaded; the two strings must match.
    if (engine::Object* spinner = GetObject().Child("Spinner"))
        Spin(*spinner, GetWorld().GetTime().RealTimeSinceStart());
}

// ---- the curtain ----

IndicatorWithMessage* IndicatorWithMessage::Instance() {
    engine::World& world = engine::World::Current();
    // Hide leaves the curtain's object inactive, and this search must still find it then, or
    // Initialize would build a second one. Roots being destroyed are passed over.
    for (engine::Object* root : world.Roots())
        if (root->Name() == "IndicatorWithMessage" && !root->Destroying())
            if (engine::Object* canvas = root->Child("Canvas"))
                if (auto* curtain = canvas->GetInChildren<IndicatorWithMessage>(true)) return curtain;
    return nullptr;
}

IndicatorWithMessage& IndicatorWithMessage::Initialize() {
    if (IndicatorWithMessage* existing = Instance()) return *existing;
    engine::Object& canvas = overlay::Layer("IndicatorWithMessage", overlay::CURTAIN_DEPTH);
    engine::RectTransform& rect = engine::MakeRect(canvas, "Curtain");
    rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rect.GetObject().Add<IndicatorWithMessage>();
}

void IndicatorWithMessage::Awake() {
    // A label already present means the pieces are built; running on would double them.
    if (message) return;
    engine::Object& root = GetObject();
    auto panel = engine::MakeImage(root, "Panel", skin::DIM_SPRITE);
    panel.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel.sprite.SetColor({0, 0, 0, PANEL_ALPHA});
    auto text = engine::MakeLabel(panel.object, "Text", "");
    // Stretches across the panel less SPACE_L on each side; the height is 60 * 1.6 = 96.
    text.rect.Set({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-2 * skin::SPACE_L, FONT_SIZE * 1.6f});
    text.text.SetFontSize(FONT_SIZE);
    text.text.SetColor(skin::WHITE);
    text.text.SetBestFit(true, skin::TEXT_SMALL);
    text.object.SetLocalPosition(text.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    message = &text.text;
    auto wheel = engine::MakeImage(panel.object, "Activity", skin::SPINNER);
    // Centre at 100 + SPACE_L, half height 56: the wheel's lower edge lies SPACE_L - 4 above the
    // label's top edge at 48.
    wheel.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, FONT_SIZE + skin::SPACE_L + 40}, {112, 112});
    wheel.rect.SetPointerTarget(false);
    wheel.object.SetLocalPosition(wheel.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    wheel.object.SetActive(false);
    spinner = &wheel.object;
}

std::string IndicatorWithMessage::Text() const { return message ? message->Text() : std::string(); }

void IndicatorWithMessage::SetText(const std::string& text) {
    if (auto* label = message.Get()) label->SetText(text);
}

void IndicatorWithMessage::Show(const std::string& text) {
    IndicatorWithMessage& curtain = Initialize();
    curtain.GetObject().SetActive(true);
    curtain.SetText(text);
    curtain.activity = true;
    if (engine::Object* wheel = curtain.spinner.Get()) wheel->SetActive(true);
}

void IndicatorWithMessage::Hide() {
    // With no curtain yet, this builds one and leaves it hidden.
    IndicatorWithMessage& curtain = Initialize();
    curtain.activity = false;
    if (engine::Object* wheel = curtain.spinner.Get()) wheel->SetActive(false);
    curtain.GetObject().SetActive(false);
}

void IndicatorWithMessage::Update() {
    if (engine::Object* wheel = spinner.Get(); wheel && activity)
        Spin(*wheel, GetWorld().GetTime().RealTimeSinceStart());
}
