/*
 * Builds the gift popup once: a frame with three strips stacked in it for the story, the item and
 * the buttons. Along the way it stores handles to the changing parts in the GiftPopupHandler,
 * whose OnEnterPopup fills them at each opening, so the texts and icon set here are only starting
 * values. Taps go back to that handler through Call.
 */
#include "meta/gifts/GiftPopupView.h"

#include "meta/gifts/GiftPopupHandler.h"
#include "meta/shop/CardKit.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/skin/PopupFrame.h"
#include "ui/skin/Skin.h"

namespace {

using cardkit::Box;
using cardkit::Label;
using cardkit::Picture;
using engine::Object;

constexpr float PANEL_W = 900;
constexpr float STORY_H = 330;
constexpr float DODUR = 320;
constexpr float BUBBLE_H = 250;
constexpr float ITEM_H = 250;
constexpr float ITEM_ICON = 190;
constexpr float BUTTON_GAP = 40;
constexpr float BUTTON_W = 330;

// Binds a button to a handler method through a handle, so a tap after the handler is gone does
// nothing.
std::function<void()> Call(engine::Handle<GiftPopupHandler> self, void (GiftPopupHandler::*action)()) {
    return [self, action] {
        if (GiftPopupHandler* handler = self.Get()) (handler->*action)();
    };
}

}  // namespace

void MakeGiftPopup() {
    engine::World& world = engine::World::Current();
    // An existing object of this name under any root ends the build, so repeated calls do not
    // stack up copies.
    for (Object* root : world.Roots())
        if (root->FindInDescendants(GiftPopupHandler::NAME)) return;
    auto frame = PopupFrame::Make(GiftPopupHandler::NAME, "Dodur's Gift!", PANEL_W);
    auto& handler = frame.root.Add<GiftPopupHandler>();
    engine::Handle<GiftPopupHandler> self(&handler);
    handler.frame = &frame.frame;
    handler.cam = frame.root.FindInDescendants("cam");
    if (Object* title = frame.view.PanelObject().FindInDescendants("Title"))
        handler.txtTitle = title->Get<engine::TextRenderer>();
    // The frame's own close answers false; this one closes with no result, through the handler.
    if (Object* old = frame.view.PanelObject().FindInDescendants("Close")) old->SetActive(false);
    frame.view.Close(Call(self, &GiftPopupHandler::OnClickClose));

    const float width = frame.view.ContentWidth();
    frame.view.Space("Story", STORY_H);
    // Last gives the strip that Space has just added, so it must be read before the next Space
    // call.
    Object& story = frame.view.Last();
    // The extra 30 makes the bubble overlap the picture. With a width of 800 the bubble is 510
    // wide and spans -110 to 400, while Dodur spans -410 to -90, an overlap of 20.
    const float bubbleW = width - DODUR + 30;
    Picture(story, "Dodur", "Gifts/Dodur", {-width / 2 + DODUR / 2 - 10, STORY_H / 2}, {DODUR, DODUR});
    const float bubbleX = width / 2 - bubbleW / 2;
    Picture(story, "Bubble", "Gifts/Speech", {bubbleX, STORY_H / 2}, {bubbleW, BUBBLE_H}, true);
    // Shifted 16 to the right and 90 narrower than the bubble, which keeps the words off its
    // border and away from Dodur.
    auto& words = Label(story, "Text", "Thank you for helping me!\nHere is a little gift.", {bubbleX + 16, STORY_H / 2},
                        {bubbleW - 90, BUBBLE_H - 50}, skin::TEXT_SMALL + 2);
    handler.txtDecs = &words;

    frame.view.Space("Item", ITEM_H);
    Object& space = frame.view.Last();
    Picture(space, "Back", skin::INSET, {0, ITEM_H / 2}, {width, ITEM_H - 16}, true);
    auto& item = Box(space, "ItemRoot", {0, ITEM_H / 2}, {width, ITEM_H});
    // Shares the icon's centre and is 250 wide against 190, so 30 units of glow show on each side.
    Picture(item.GetObject(), "Glow", "Fx/Glow", {-110, ITEM_H / 2}, {ITEM_H, ITEM_H})
        .SetColor(engine::Rgba8(255, 240, 170, 200));
    handler.itemRoot = &item.GetObject();
    handler.itemImage =
        &Picture(item.GetObject(), "ItemImage", "Icons/CoinPile", {-110, ITEM_H / 2}, {ITEM_ICON, ITEM_ICON});
    handler.txtAmount = &Label(item.GetObject(), "Amount", "x0", {130, ITEM_H / 2}, {300, 100}, skin::TEXT_TITLE + 10);

    // The two rows share one place; the popup shows one of them.
    constexpr float ROW_H = skin::BUTTON_HEIGHT + skin::SPACE_M;
    frame.view.Space("Buttons", ROW_H);
    Object& buttons = frame.view.Last();
    const TapGuard guard = frame.frame.Guard();
    const glm::vec2 size{BUTTON_W, skin::BUTTON_HEIGHT};
    auto& reward = Box(buttons, "RewardButtons", {0, ROW_H / 2}, {width, ROW_H});
    // Half the distance between the two button centres: (330 + 40) / 2 = 185. The buttons then
    // span -350 to -20 and 20 to 350, leaving the 40 gap in the middle.
    const float side = (BUTTON_W + BUTTON_GAP) / 2;
    cardkit::Button(reward.GetObject(),
                    {"Reward", "Take", Call(self, &GiftPopupHandler::OnClickReward), skin::ButtonColour::Green},
                    {-side, ROW_H / 2}, size, guard);
    cardkit::Button(
        reward.GetObject(),
        {"AdReward", "x2", Call(self, &GiftPopupHandler::OnClickAdReward), skin::ButtonColour::Orange, "Icons/Video"},
        {side, ROW_H / 2}, size, guard);
    auto& get = Box(buttons, "GetButtons", {0, ROW_H / 2}, {width, ROW_H});
    cardkit::Button(get.GetObject(),
                    {"Get", "OK", Call(self, &GiftPopupHandler::OnClickGet), skin::ButtonColour::Green}, {0, ROW_H / 2},
                    size, guard);
    // The handler switches whole rows, so it keeps the row boxes and not the single buttons.
    handler.rewardBtn = &reward.GetObject();
    handler.getBtn = &get.GetObject();
    // Starts with the reward row showing, in line with the gift wording above; OnEnterPopup sets
    // both rows again for the kind it is given.
    get.GetObject().SetActive(false);
}
