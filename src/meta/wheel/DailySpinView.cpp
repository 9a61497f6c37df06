#include "meta/wheel/DailySpinView.h"

#include "meta/shop/CardKit.h"
#include "meta/wheel/DailySpinPopupHandler.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/skin/PopupFrame.h"
#include "ui/skin/Skin.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>

namespace {

using cardkit::Box;
using cardkit::Label;
using cardkit::Picture;
using engine::Object;
using Type = DailySpinPopupHandler::RewardType;

constexpr float PANEL_W = 940;
constexpr float WHEEL = 760;         // the painted wheel, rim and bulbs included
constexpr float SLOT_RADIUS = 232;   // from the hub to a slot's prize
constexpr float LIGHT_RADIUS = 353;  // the ring of bulbs painted on the rim
constexpr int LIGHTS = 16;
constexpr float LIGHT = 58;
constexpr float PRIZE = 104;
// A slot's amount, under its prize picture and nearer the hub.
constexpr float AMOUNT_AT = 168;
constexpr float AMOUNT_W = 170, AMOUNT_H = 60;
constexpr float AMOUNT_TEXT = 48;
constexpr float SPACE_H = WHEEL + 90;
constexpr float BUTTON_W = 460, BUTTON_H = 136;
constexpr float NEARER = -0.05f;

const char* PrizePicture(Type type) {
    switch (type) {
        case Type::COIN: return "Icons/Coin";
        case Type::HINT: return "Icons/Hint";
        case Type::SHUFFLE: return "Icons/Shuffle";
        case Type::BOMB: return "Icons/Bomb";
        case Type::TIMER: return "Icons/Timer";
        default: return "Icons/Gift";
    }
}

// Coins count themselves; an item shows how many of it.
std::string AmountText(const DailySpinPopupHandler::Prize& prize) {
    const std::string count = std::to_string(prize.amount);
    return prize.type == Type::COIN ? count : "x" + count;
}

void Nearer(Object& object, float by) { object.SetLocalPosition(object.LocalPosition() + glm::vec3(0, 0, by)); }

// The place `radius` from the wheel's centre at `degrees` counter-clockwise from the top, measured as the
// kit measures (from the top centre, y down) inside a square of side WHEEL.
glm::vec2 OnWheel(float degrees, float radius) {
    const float a = glm::radians(degrees);
    return {-radius * std::sin(a), WHEEL / 2 - radius * std::cos(a)};
}

void Slots(Object& wheel, const DailySpinPopupHandler& handler) {
    for (int slot = 0; slot < DailySpinPopupHandler::REWARD_COUNT; ++slot) {
        const auto& prize = handler.rewardList[static_cast<size_t>(slot)];
        const float degrees = static_cast<float>(slot) * 360.f / DailySpinPopupHandler::REWARD_COUNT;
        auto& cell = Box(wheel, "Slot" + std::to_string(slot), OnWheel(degrees, SLOT_RADIUS), {180, 220});
        cell.GetObject().SetLocalRotation({0, 0, degrees});
        Nearer(cell.GetObject(), NEARER);
        Object& holder = cell.GetObject();
        Picture(holder, "Prize", PrizePicture(prize.type), {0, 80}, {PRIZE, PRIZE});
        Label(holder, "Amount", AmountText(prize), {0, AMOUNT_AT}, {AMOUNT_W, AMOUNT_H}, AMOUNT_TEXT, true);
    }
}

}  // namespace

void MakeDailySpinPopup() {
    engine::World& world = engine::World::Current();
    for (Object* root : world.Roots())
        if (root->FindInDescendants(DailySpinPopupHandler::NAME)) return;
    auto frame = PopupFrame::Make(DailySpinPopupHandler::NAME, "Daily Spin", PANEL_W);
    auto& handler = frame.root.Add<DailySpinPopupHandler>();
    handler.frame = &frame.frame;
    handler.cam = frame.root.FindInDescendants("cam");
    engine::Handle<DailySpinPopupHandler> self(&handler);
    auto call = [self](void (DailySpinPopupHandler::*action)()) {
        return [self, action] {
            if (DailySpinPopupHandler* h = self.Get()) (h->*action)();
        };
    };

    // The frame's own close answers false at once; this one waits for the wheel.
    if (Object* old = frame.view.PanelObject().FindInDescendants("Close")) {
        old->SetActive(false);
        old->SetName("FrameClose");
    }
    frame.view.Close(call(&DailySpinPopupHandler::OnClickClose));
    handler.closeBtn = frame.view.PanelObject().FindInDescendants("Close");

    frame.view.Space("WheelSpace", SPACE_H);
    Object& space = frame.view.Last();
    Picture(space, "Glow", "Fx/Shine", {0, SPACE_H / 2 + 10}, {WHEEL + 120, WHEEL + 120})
        .SetColor(engine::Rgba8(255, 236, 160, 150));
    auto& stand = Box(space, "Stand", {0, SPACE_H / 2 + 10}, {WHEEL, WHEEL});
    auto& wheel = Box(stand.GetObject(), "Wheel", {0, WHEEL / 2}, {WHEEL, WHEEL});
    Picture(wheel.GetObject(), "Face", "Prizes/Wheel", {0, WHEEL / 2}, {WHEEL, WHEEL});
    Slots(wheel.GetObject(), handler);
    handler.wheelRoot = &wheel.GetObject();

    auto& ring = Box(stand.GetObject(), "Lights", {0, WHEEL / 2}, {WHEEL, WHEEL});
    Nearer(ring.GetObject(), 2 * NEARER);
    for (int i = 0; i < LIGHTS; ++i) {
        auto& light = Picture(ring.GetObject(), "Light" + std::to_string(i), "Prizes/WheelLight",
                              OnWheel(static_cast<float>(i) * 360.f / LIGHTS, LIGHT_RADIUS), {LIGHT, LIGHT});
        light.GetObject().SetActive(false);
        handler.lights.emplace_back(&light.GetObject());
    }
    auto& hub = Picture(stand.GetObject(), "Hub", "Prizes/WheelHub", {0, WHEEL / 2}, {170, 170});
    Nearer(hub.GetObject(), 3 * NEARER);
    auto& pointer = Picture(stand.GetObject(), "Pointer", "Prizes/WheelPointer", {0, 36}, {120, 150});
    Nearer(pointer.GetObject(), 3 * NEARER);

    frame.view.Space("SpinButtons", BUTTON_H + 20);
    Object& buttons = frame.view.Last();
    const TapGuard guard = frame.frame.Guard();
    const glm::vec2 at{0, (BUTTON_H + 20) / 2}, size{BUTTON_W, BUTTON_H};
    handler.spinBtn = &cardkit::Button(
        buttons, {"Spin", "Spin", call(&DailySpinPopupHandler::OnClickSpinBtn), skin::ButtonColour::Green}, at, size,
        guard);
    handler.adSpinBtn = &cardkit::Button(buttons,
                                         {"AdSpin", "Spin again", call(&DailySpinPopupHandler::OnClickAdSpinBtn),
                                          skin::ButtonColour::Orange, "Icons/Video"},
                                         at, size, guard);
    handler.spinCloseBtn = &cardkit::Button(
        buttons, {"SpinClose", "Close", call(&DailySpinPopupHandler::OnClickClose), skin::ButtonColour::Blue}, at, size,
        guard);
    handler.adSpinBtn.Get()->SetActive(false);
    handler.spinCloseBtn.Get()->SetActive(false);

    // Over the whole panel while the wheel turns: no button below it takes a tap.
    auto block = engine::MakeImage(frame.view.PanelObject(), "Blocker", skin::DIM_SPRITE);
    block.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    block.rect.SetPointerTarget(true);
    block.sprite.SetColor(engine::Color(1, 1, 1, 0));
    Nearer(block.object, 10 * NEARER);
    block.object.SetActive(false);
    handler.blocker = &block.object;
}
