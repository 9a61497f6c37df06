/*
 * Builds both reward popups in code and hands their handlers the objects they will drive.
 * MakeDailyRewardPopups builds the pair once per world; MakeRewardPopup calls Slot for each
 * calendar day and then adds the border, today's area and the buttons, while MakeReceivePopup
 * makes the reward display. Positions passed to Box, Picture and Label are centres, with y
 * measured downwards from the parent's top edge, unlike the border's rectangle, whose y grows
 * upwards.
 */
#include "meta/reward/DailyRewardView.h"

#include "meta/reward/DailyRewardPopupHandler.h"
#include "meta/reward/DailyRewardReceivePopupHandler.h"
#include "meta/shop/CardKit.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/skin/PopupFrame.h"
#include "ui/skin/Skin.h"

#include <string>

namespace {

using cardkit::Box;
using cardkit::Label;
using cardkit::Picture;
using engine::Object;
using RewardType = DailyRewardItem::RewardType;

constexpr float SLOT_W = DailyRewardPopupHandler::FRAME_W, SLOT_H = DailyRewardPopupHandler::FRAME_H;
constexpr float WIDE_W = DailyRewardPopupHandler::FRAME_WIDE_W;
constexpr float GAP = 26;
constexpr float CAPTION = 46;
// The gap is part of the row, so the second row starts at exactly ROW and two rows take 2 * ROW.
constexpr float ROW = CAPTION + SLOT_H + GAP;
constexpr float PANEL_W = 920;
constexpr float TODAY_H = 250;
constexpr float PRIZE = 96;
constexpr glm::vec2 MIDDLE{0.5f, 0.5f};
constexpr glm::vec2 TOP{0.5f, 1};

// These two kinds are not counted, so their amount of 1 in the calendar never appears as a number.
std::string AmountText(const DailyRewardSlot& slot) {
    if (slot.type == RewardType::REMOVE_ADS) return "No ads";
    if (slot.type == RewardType::THEME) return "Theme";
    return std::to_string(slot.amount);
}

// Builds one day, caption above cell, and registers it with the handler. `index` counts from 0, so
// index 6 is "Day7", which gets the highlighted back and a prize of 126 instead of 96.
void Slot(Object& parent, DailyRewardPopupHandler& handler, int index, const DailyRewardSlot& data, glm::vec2 at,
          float width) {
    auto& box = Box(parent, "Day" + std::to_string(index + 1), at, {width, CAPTION + SLOT_H});
    Object& holder = box.GetObject();
    auto& caption = Label(holder, "Caption", "Day " + std::to_string(index + 1), {0, CAPTION / 2}, {width, CAPTION},
                          skin::TEXT_SMALL);
    // Appended, while days and framePlaces are written by index: Slot has to be called once per
    // day in rising order, or the captions no longer match their days.
    handler.dayTexts.emplace_back(&caption);
    auto& cell = Box(holder, "Slot", {0, CAPTION + SLOT_H / 2}, {width, SLOT_H});
    Object& slot = cell.GetObject();
    Picture(slot, "Back", index == 6 ? "Skin/CellHighlight" : skin::CELL, {0, SLOT_H / 2}, {width, SLOT_H}, true);
    auto& item = slot.Add<DailyRewardItem>();
    item.type = data.type;
    item.amount = data.amount;
    item.index = index;
    const float prize = index == 6 ? PRIZE + 30 : PRIZE;
    item.itemImage = &Picture(slot, "Prize", DailyRewardItem::SpriteOf(data.type), {0, 12 + prize / 2}, {prize, prize});
    Label(slot, "SlotAmount", AmountText(data), {0, SLOT_H - 30}, {width - 16, 46}, skin::TEXT_SMALL);
    auto& check = Picture(slot, "ClaimMark", DailyRewardItem::CHECKED, {width / 2 - 30, 32}, {68, 68});
    // The mark is shifted by -0.05 in z and today's frame by -0.04, so the two keep different
    // depths where they overlap.
    check.GetObject().SetLocalPosition(check.GetObject().LocalPosition() + glm::vec3(0, 0, -0.05f));
    check.GetObject().SetActive(false);
    item.claimCheck = &check;
    handler.days[static_cast<size_t>(index)] = &item;
    // Where the border goes for this day: the centre of the cell, not of the whole box. The box
    // top is at.y minus half its height; adding the caption and half a cell gives at.y + CAPTION /
    // 2, so 23 below the box centre. The sign flips because the border is anchored to the top edge
    // with y upwards.
    handler.framePlaces[static_cast<size_t>(index)] = {at.x, -(at.y - (CAPTION + SLOT_H) / 2 + CAPTION + SLOT_H / 2)};
}

void MakeRewardPopup(const DailyRewardCalendar& slots) {
    auto frame = PopupFrame::Make(DailyRewardPopupHandler::NAME, "Daily Reward", PANEL_W);
    auto& handler = frame.root.Add<DailyRewardPopupHandler>();
    handler.frame = &frame.frame;
    handler.cam = frame.root.FindInDescendants("cam");
    // Only a claim closes it.
    if (Object* close = frame.view.PanelObject().FindInDescendants("Close")) close->SetActive(false);
    // The button callbacks keep this handle and not a reference, so a tap after the handler is
    // gone does nothing.
    engine::Handle<DailyRewardPopupHandler> self(&handler);

    frame.view.Space("Days", 2 * ROW);
    Object& days = frame.view.Last();
    // Centre of the first slot when four slots and three gaps are centred on x = 0.
    const float left = -(4 * SLOT_W + 3 * GAP) / 2 + SLOT_W / 2;
    for (int i = 0; i < 4; ++i)
        Slot(days, handler, i, slots[static_cast<size_t>(i)], {left + i * (SLOT_W + GAP), (CAPTION + SLOT_H) / 2},
             SLOT_W);
    // Left edge of the second row, not a slot centre as `left` is, because the widths differ. Each
    // slot adds half its own width: for i = 6 that is two slots and two gaps plus WIDE_W / 2,
    // which ends the row at -second and keeps it centred.
    const float second = -(2 * SLOT_W + WIDE_W + 2 * GAP) / 2;
    for (int i = 4; i < 7; ++i) {
        const float width = i == 6 ? WIDE_W : SLOT_W;
        const float x = second + (i - 4) * (SLOT_W + GAP) + width / 2;
        Slot(days, handler, i, slots[static_cast<size_t>(i)], {x, ROW + (CAPTION + SLOT_H) / 2}, width);
    }

    // The frame around today's slot, moved into that slot when the popup opens.
    auto border = engine::MakeImage(days, "TodayFrame", "Daily/TodayFrame", engine::SpriteKind::Sliced);
    border.rect.Set(TOP, TOP, MIDDLE, {0, 0}, {SLOT_W, SLOT_H});
    // The border lies over a slot, so it must not take the pointer from what is beneath it.
    border.rect.SetPointerTarget(false);
    border.object.SetLocalPosition(border.object.LocalPosition() + glm::vec3(0, 0, -0.04f));
    border.object.SetActive(false);
    handler.imgTodayRewardBorder = &border.rect;

    frame.view.Space("Today", TODAY_H);
    Object& today = frame.view.Last();
    Picture(today, "Back", skin::INSET, {0, TODAY_H / 2}, {frame.view.ContentWidth(), TODAY_H - 20}, true);
    Picture(today, "Shine", "Fx/Shine", {-120, TODAY_H / 2}, {260, 260}).SetColor(engine::Rgba8(255, 240, 170, 200));
    handler.todayReward = &Picture(today, "TodayReward", "Icons/CoinPile", {-120, TODAY_H / 2}, {170, 170});
    handler.txtTodayAmount = &Label(today, "TodayAmount", "x0", {150, TODAY_H / 2}, {300, 90}, skin::TEXT_TITLE + 10);

    frame.view.Buttons({
        {"Claim", "Claim",
         [self] {
             if (auto* h = self.Get()) h->OnClickClaim();
         },
         skin::ButtonColour::Green},
        {"Double", "x2",
         [self] {
             if (auto* h = self.Get()) h->OnClickDouble();
         },
         skin::ButtonColour::Orange, "Icons/Video"},
    });
}

// The shine is a sibling of RewardRoot, not a child, so scaling and fading the root leave it alone
// and the handler switches it separately.
void MakeReceivePopup() {
    auto frame = PopupFrame::Make(DailyRewardReceivePopupHandler::NAME, "You got", 720);
    if (Object* close = frame.view.PanelObject().FindInDescendants("Close")) close->SetActive(false);
    constexpr float H = 380;
    frame.view.Space("Reward", H);
    Object& space = frame.view.Last();
    auto& shine = Picture(space, "Shine", "Fx/Shine", {0, H / 2 - 20}, {420, 420});
    shine.SetColor(engine::Rgba8(255, 236, 150, 230));
    auto& root = Box(space, "RewardRoot", {0, H / 2}, {500, H});
    auto& image = Picture(root.GetObject(), "Image", "Icons/CoinPile", {0, H / 2 - 40}, {220, 220});
    auto& amount = Label(root.GetObject(), "Amount", "x0", {0, H - 50}, {440, 90}, skin::TEXT_TITLE + 10);
    auto& handler = frame.root.Add<DailyRewardReceivePopupHandler>();
    handler.frame = &frame.frame;
    handler.cam = frame.root.FindInDescendants("cam");
    handler.rewardRoot = &root.GetObject();
    handler.shine = &shine.GetObject();
    handler.image = &image;
    handler.txtAmount = &amount;
    // Sets the hidden start state directly, so it holds even if Awake ran before the handles above
    // were assigned.
    root.GetObject().SetLocalScale(glm::vec3(0));
    shine.GetObject().SetActive(false);
}

}  // namespace

void MakeDailyRewardPopups(const DailyRewardCalendar& slots) {
    engine::World& world = engine::World::Current();
    // One name stands for both popups, since they are built together. A later call with another
    // calendar is ignored too.
    for (Object* root : world.Roots())
        if (root->FindInDescendants(DailyRewardPopupHandler::NAME)) return;
    MakeRewardPopup(slots);
    MakeReceivePopup();
}
