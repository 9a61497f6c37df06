/*
 * Builds the bottom bar as a tree of canvas objects and hands the parts that change later to the
 * BotButtonManager it puts on the bar's object. Build makes the plate, the row and the buttons,
 * stores label and touch handles in the manager, and calls Arrange last, since the buttons are all
 * made at x 0. Taps pass one wrapper that checks for popups, then run the caller's actions or, for
 * home and daily, the manager's. Arrange keeps no state and can run again after a button is shown
 * or hidden.
 */
#include "play/bar/BotButtonView.h"

#include "core/screens/Scene.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/render/Text.h"
#include "play/bar/BotButtonManager.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/PressLook.h"
#include "ui/skin/Skin.h"
#include "ui/sound/SoundHelper.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr float PLATE_RIM = 40;  // the wooden edge along the plate's top
constexpr float BUTTON_RAISE = 12;
constexpr float BADGE_SIZE = 72;
constexpr float PRICE_WIDTH = 138;
constexpr float PRICE_HEIGHT = 48;
constexpr float PRICE_RAISE = 6;  // the pill overlaps the button's lower edge
constexpr float PRICE_COIN = 40;
constexpr float FRONT = -0.01f;  // a child drawn over its parent
// The tray's dish stands above its own centre; this sets the dish on the bar's cream like the buttons.
constexpr float TRAY_DROP = -22;

// The shift is relative to the parent, so it adds up with depth: a count on a badge on a button
// lies 0.02 in front of the button.
void Front(engine::Object& object) { object.SetLocalPosition(object.LocalPosition() + glm::vec3(0, 0, FRONT)); }

// Screen buttons wait while a popup flies in, as the popups' own do.
bool MayTap() { return !Korvane::Scene::IsPopupShowing(); }

TouchItem& MakeBarButton(engine::Object& row, const std::string& name, const std::string& icon, float x,
                         std::function<void()> action) {
    const std::string rest = skin::ButtonSprite(skin::ButtonColour::Blue);
    auto button = engine::MakeImage(row, name, rest, engine::SpriteKind::Sliced);
    button.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0},
                    {BotButtonView::BUTTON_WIDTH, BotButtonView::BUTTON_HEIGHT});
    auto& touch = button.object.Add<TouchItem>();
    button.object.Add<PressLook>(rest, skin::ButtonSprite(skin::ButtonColour::Blue, true));
    // The popup test runs at each tap, not when the bar is built. A tap during a popup makes no
    // sound; an empty action still clicks.
    touch.onClick.ConnectForever([action] {
        if (!MayTap()) return;
        SoundHelper::Play("click");
        if (action) action();
    });
    auto image = engine::MakeImage(button.object, "Icon", "Icons/" + icon);
    image.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6},
                   {BotButtonView::ICON_SIZE, BotButtonView::ICON_SIZE});
    image.rect.SetPointerTarget(false);
    Front(image.object);
    return touch;
}

// The free count in a green badge on the button's corner.
engine::TextRenderer& CountBadge(engine::Object& button) {
    auto badge = engine::MakeImage(button, "Badge", "Skin/BadgeGreen", engine::SpriteKind::Sliced);
    // Anchored to the button's top right corner: with its centre 14 in and 10 down, the 72 wide
    // badge sticks out 22 to the right and 26 above.
    badge.rect.Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-14, -10}, {BADGE_SIZE, BADGE_SIZE});
    badge.rect.SetPointerTarget(false);
    Front(badge.object);
    auto count = engine::MakeLabel(badge.object, "Count", "0", skin::TEXT_SMALL);
    count.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {0, 0});
    skin::StyleText(count.text, skin::TEXT_SMALL, skin::WHITE, skin::ButtonOutline(skin::ButtonColour::Green));
    Front(count.object);
    return count.text;
}

// The price under the button: a coin and the number on a dark pill; the floating loss rises from here.
engine::TextRenderer& PricePill(engine::Object& button) {
    auto pill = engine::MakeImage(button, "Price", "Skin/Counter", engine::SpriteKind::Sliced);
    pill.rect.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, PRICE_RAISE}, {PRICE_WIDTH, PRICE_HEIGHT});
    pill.rect.SetPointerTarget(false);
    Front(pill.object);
    auto coin = engine::MakeImage(pill.object, "Coin", "Icons/Coin");
    coin.rect.Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {PRICE_COIN / 2 + 4, 0}, {PRICE_COIN, PRICE_COIN});
    coin.rect.SetPointerTarget(false);
    Front(coin.object);
    auto price = engine::MakeLabel(pill.object, "PriceText", "0", skin::TEXT_SMALL);
    // The label stretches with the pill less 52, so 138 leaves 86. Centred 20 right of the middle
    // it runs from -23 to 63, clear of the coin, which ends at -25.
    price.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {PRICE_COIN / 2, 1}, {-PRICE_COIN - 12, 0});
    skin::StyleText(price.text, skin::TEXT_SMALL, skin::WHITE, skin::BROWN);
    Front(price.object);
    return price.text;
}

}  // namespace

BotButtonManager& BotButtonView::Build(engine::Object& canvas, const BotButtonActions& actions) {
    auto& barRect = engine::MakeRect(canvas, "Bar");
    // The pivot is on the bottom edge, so y 0 rests the bar on the canvas's foot and y -300 puts
    // its top 124 below it.
    barRect.Set({0, 0}, {1, 0}, {0.5f, 0}, {0, BotButtonManager::BAR_SHOWN_Y}, {0, HEIGHT});
    engine::Object& barObject = barRect.GetObject();
    auto& bar = barObject.Add<BotButtonManager>();
    bar._rect = &barRect;

    // The plate reaches past the screen's foot, so that the bar's overshoot never shows a gap.
    auto plate = engine::MakeImage(barObject, "Plate", "Skin/Bar", engine::SpriteKind::Sliced);
    // Stretched anchors make the size an addition: 176 + 120 = 296 high. The top pivot holds the
    // upper edges together, so the whole 120 hangs below the foot.
    plate.rect.Set({0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120});
    plate.rect.SetPivot({0.5f, 1});
    plate.rect.SetAnchoredPosition({0, 0});

    auto& row = engine::MakeRect(barObject, "Buttons");
    // The centre lies (176 - 40) / 2 + 12 = 80 above the foot, so buttons span 20 to 140. Without
    // the raise the price pills, which reach 18 below their button, would end 10 under the foot.
    row.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, (HEIGHT - PLATE_RIM) / 2 + BUTTON_RAISE}, {1080, BUTTON_HEIGHT});

    struct Entry {
        const char* name;
        const char* icon;
        std::function<void()> action;
    };
    // The home and daily callbacks hold a handle, so a tap after the manager is gone does nothing.
    engine::Handle<BotButtonManager> self(&bar);
    // The undo tray's place: the board's tray rides here, before the undo button.
    auto& traySlot = engine::MakeRect(row.GetObject(), "TraySlot");
    traySlot.SetSizeDelta({BUTTON_WIDTH, BUTTON_HEIGHT});
    std::vector<Entry> entries = {
        {"UndoButton", "Undo", actions.undo},
        {"HintButton", "Hint", actions.hint},
        {"ShuffleButton", "Shuffle", actions.shuffle},
        {"HomeButton", "Home",
         [self] {
             if (BotButtonManager* manager = self.Get()) manager->OnHome();
         }},
    };
    entries.push_back({"DailyButton", "Calendar", [self] {
                           if (BotButtonManager* manager = self.Get()) manager->OnChallenge();
                       }});
    for (size_t i = 0; i < entries.size(); ++i) {
        TouchItem& touch = MakeBarButton(row.GetObject(), entries[i].name, entries[i].icon, 0, entries[i].action);
        bar._buttonResetAutoHide.push_back(engine::Handle<TouchItem>(&touch));
        engine::Object& button = touch.GetObject();
        if (std::string(entries[i].name) == "HintButton") {
            bar.TxtHint = &CountBadge(button);
            bar.TxtPriceHint = &PricePill(button);
        } else if (std::string(entries[i].name) == "ShuffleButton") {
            bar.TxtShuffle = &CountBadge(button);
            bar.TxtPriceShuffle = &PricePill(button);
        }
    }
    // It has no TouchItem, so Arrange gives it no place in the row.
    auto lost = engine::MakeLabel(row.GetObject(), "LostCoin", "-0", skin::TEXT_BODY);
    lost.rect.SetSizeDelta({200, 60});
    skin::StyleText(lost.text, skin::TEXT_BODY, skin::WHITE, engine::Rgba8(170, 30, 20));
    lost.object.SetActive(false);
    bar.TxtLost = &lost.text;
    Arrange(barObject);
    return bar;
}

void BotButtonView::Arrange(engine::Object& bar) {
    engine::Object* row = bar.Child("Buttons");
    if (!row) return;
    std::vector<engine::RectTransform*> shown;
    // Each child's own active flag counts, so the row can be spaced while the bar itself is
    // inactive.
    for (engine::Object* child : row->Children())
        if (child->ActiveSelf() && (child->Get<TouchItem>() || child->Name() == "TraySlot"))
            if (auto* rect = child->Get<engine::RectTransform>()) shown.push_back(rect);
    const float count = static_cast<float>(shown.size());
    // Six places give 1020 / 6 = 170 each, centres from -425 to 425; with the daily button hidden,
    // five get 204, from -408 to 408. The max only guards the division for an empty row.
    const float spacing = ROW_WIDTH / std::max(count, 1.f);
    for (size_t i = 0; i < shown.size(); ++i) {
        const bool tray = shown[i]->GetObject().Name() == "TraySlot";
        shown[i]->SetAnchoredPosition({(static_cast<float>(i) - (count - 1) / 2) * spacing, tray ? TRAY_DROP : 0});
    }
}
