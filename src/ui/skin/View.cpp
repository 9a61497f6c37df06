/*
 * Builds a screen's controls from the skin, one chained call at a time. With a panel open, Place
 * stacks items downwards from a cursor measured from the panel's top edge, and Grow stretches the
 * panel to hold them; without one, items are centred on the parent. Buttons and switches copy the
 * tap guard as they are made, so it has to be set before them. The field named last follows the
 * object most recently built.
 */
#include "ui/skin/View.h"

#include "ui/buttons/IOSSwitch.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/PressLook.h"
#include "ui/sound/SoundHelper.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// Anchored at the top middle, items keep their distance from the panel's top edge as it grows;
// offsets below that edge are negative.
constexpr glm::vec2 TOP{0.5f, 1};
constexpr glm::vec2 MIDDLE{0.5f, 0.5f};
// The ribbon's middle sits this far above the panel's top edge, and content starts this far below it.
constexpr float RIBBON_RAISE = 10;
// Half the ribbon is 85; raised by 10 it reaches 75 below the panel's edge, and the 56 margin
// makes 131.
constexpr float BELOW_RIBBON = skin::RIBBON_HEIGHT / 2 - RIBBON_RAISE + skin::SPACE_L;
// The button's middle lies this far inside the corner; being 128 wide, it sticks out 30 beyond
// both edges.
constexpr float CLOSE_INSET = 34;
// The title keeps off the ribbon's folded tails and its upper and lower edges.
constexpr float RIBBON_TAIL = 110;
// Together these leave the title 460 by 130 of the 680 by 170 ribbon.
constexpr float RIBBON_EDGES = 40;

void Centre(engine::RectTransform& rect, glm::vec2 size, glm::vec2 at = {0, 0}) {
    rect.Set(MIDDLE, MIDDLE, MIDDLE, at, size);
}

// Lines a paragraph takes at its size; the measure of the font when there is one.
float TextHeight(const engine::TextRenderer& text, float size) {
    // With no measured height, one line is assumed: a size of 44 gives 57.2.
    const glm::vec2 preferred = text.PreferredSize();
    return preferred.y > 0 ? std::ceil(preferred.y) : size * 1.3f;
}

}  // namespace

engine::TextRenderer& skin::StyleText(engine::TextRenderer& text, float size, engine::Color colour,
                                      engine::Color outline) {
    // A size below the minimum is raised: 20 becomes 36.
    text.SetFontSize(std::max(size, TEXT_SMALL));
    text.SetColor(colour);
    if (outline.a > 0) text.SetOutline(outline, OUTLINE_WIDTH);
    return text;
}

View::View(engine::Object& parent, TapGuard guard) : parent(&parent), guard(std::move(guard)) {}

// Once Panel has been called, later items go inside it; before that, they go straight on the
// parent.
engine::Object& View::Container() const {
    if (engine::Object* open = panel.Get()) return *open;
    return *parent.Get();
}

// The default panel of 900 loses 88 on each side, which leaves 724.
float View::ContentWidth() const { return width - 2 * (skin::PANEL_RIM + skin::SPACE_S); }

View& View::Panel(const std::string& name, float panelWidth, float panelMinHeight) {
    width = panelWidth;
    minHeight = panelMinHeight;
    auto image = engine::MakeImage(*parent.Get(), name, skin::PANEL, engine::SpriteKind::Sliced);
    Centre(image.rect, {width, std::max(minHeight, 2 * skin::PANEL_RIM)});
    panel = &image.object;
    last = &image.object;
    // Content starts below the rim, and clearing hasContent spares the first item the margin above
    // it.
    cursor = skin::PANEL_RIM;
    hasContent = false;
    return *this;
}

View& View::Title(const std::string& text) {
    engine::Object& holder = Container();
    auto ribbon = engine::MakeImage(holder, "Ribbon", skin::RIBBON, engine::SpriteKind::Sliced);
    ribbon.rect.Set(TOP, TOP, MIDDLE, {0, RIBBON_RAISE}, {skin::RIBBON_WIDTH, skin::RIBBON_HEIGHT});
    ribbon.rect.SetPointerTarget(false);
    ribbon.object.SetLocalPosition(ribbon.object.LocalPosition() + glm::vec3(0, 0, -0.02f));
    auto label = engine::MakeLabel(ribbon.object, "Title", text);
    label.rect.Set({0, 0}, {1, 1}, MIDDLE, {0, skin::TITLE_LIFT}, {-2 * RIBBON_TAIL, -RIBBON_EDGES});
    skin::StyleText(label.text, skin::TEXT_TITLE, skin::WHITE, engine::Rgba8(140, 30, 20))
        .SetBestFit(true, skin::TEXT_BODY);
    label.text.SetWrap(false);
    label.object.SetLocalPosition(label.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    // Only moves the cursor down, to at least 131, and does not shift items already placed, so the
    // title belongs before the content.
    cursor = std::max(cursor, BELOW_RIBBON);
    last = &label.object;
    Grow();
    return *this;
}

View& View::Close(std::function<void()> onClick, const std::string& name) {
    engine::Object& holder = Container();
    auto image = engine::MakeImage(holder, name, skin::CLOSE);
    image.rect.Set({1, 1}, {1, 1}, MIDDLE, {-CLOSE_INSET, -CLOSE_INSET}, {skin::CLOSE_SIZE, skin::CLOSE_SIZE});
    // The depth offsets set the stacking: content at -0.01, the ribbon at -0.02 and the close
    // button at -0.03.
    image.object.SetLocalPosition(image.object.LocalPosition() + glm::vec3(0, 0, -0.03f));
    auto& item = image.object.Add<TouchItem>();
    // With no sprite names the press shows only as a change of scale.
    image.object.Add<PressLook>("", "");
    TapGuard check = guard;
    // The handler is stored in the item's own signal, so the reference to the item lives no longer
    // than the item. An empty guard lets the tap through.
    item.onClick.ConnectForever([check, onClick, &item] {
        if (check && !check(item)) return;
        SoundHelper::Play("click");
        if (onClick) onClick();
    });
    last = &image.object;
    return *this;
}

engine::RectTransform& View::Place(const std::string& name, glm::vec2 size) {
    engine::RectTransform& rect = engine::MakeRect(Container(), name);
    if (panel) {
        // The margin goes between items, not before the first. Under a title, a button 140 high
        // starts at 131 and ends at 271; the next item starts at 303.
        if (hasContent) cursor += skin::SPACE_M;
        rect.Set(TOP, TOP, TOP, {0, -cursor}, size);
        cursor += size.y;
        hasContent = true;
    } else {
        // Without a panel there is no stacking: a second item would land on the same spot as the
        // first.
        Centre(rect, size);
    }
    rect.GetObject().SetLocalPosition(rect.GetObject().LocalPosition() + glm::vec3(0, 0, -0.01f));
    last = &rect.GetObject();
    Grow();
    return rect;
}

void View::Grow() {
    engine::Object* open = panel.Get();
    if (!open) return;
    auto* rect = open->Get<engine::RectTransform>();
    // The rim and a small margin close the bottom: a cursor at 271 gives 359, unless the minimum
    // height is larger.
    const float height = std::max(minHeight, cursor + skin::PANEL_RIM + skin::SPACE_S);
    rect->SetSizeDelta({width, height});
}

View& View::Text(const std::string& name, const std::string& text, float size) {
    // Reserves a single line, because the real height is known only once the text has been
    // measured.
    engine::RectTransform& rect = Place(name, {ContentWidth(), size});
    auto& shown = rect.GetObject().Add<engine::TextRenderer>();
    shown.SetText(text);
    skin::StyleText(shown, size);
    shown.SetWrap(true);
    // The width has to be fixed before measuring, since wrapping decides the number of lines.
    shown.SetBoxSize({ContentWidth(), 0});
    const float height = TextHeight(shown, size);
    // Place has already counted one line, so only the difference is added: 120 measured at size 44
    // adds 76.
    if (panel) cursor += height - size;
    rect.SetSizeDelta({ContentWidth(), height});
    Grow();
    return *this;
}

View& View::Icon(const std::string& name, const std::string& sprite, glm::vec2 size) {
    engine::RectTransform& rect = Place(name, size);
    auto& image = rect.GetObject().Add<engine::SpriteRenderer>();
    image.SetSprite(sprite);
    // The sprite is added after Place has sized the rect, so the rect is refreshed once more.
    rect.Refresh();
    return *this;
}

engine::Object& View::MakeButton(engine::Object& holder, const ButtonSetup& button, glm::vec2 size, float widest) {
    auto image = engine::MakeImage(holder, button.name, skin::ButtonSprite(button.colour), engine::SpriteKind::Sliced);
    auto& item = image.object.Add<TouchItem>();
    image.object.Add<PressLook>(skin::ButtonSprite(button.colour), skin::ButtonSprite(button.colour, true));
    TapGuard check = guard;
    auto onClick = button.onClick;
    item.onClick.ConnectForever([check, onClick, &item] {
        if (check && !check(item)) return;
        SoundHelper::Play("click");
        if (onClick) onClick();
    });
    // The label sits on the face above the lip; an icon goes before it, the pair centred.
    constexpr float LIP = 8;
    auto label = engine::MakeLabel(image.object, "Label", button.label);
    skin::StyleText(label.text, skin::TEXT_BUTTON, skin::WHITE, skin::ButtonOutline(button.colour));
    label.text.SetWrap(false);
    const float iconWidth = button.icon.empty() ? 0 : skin::BUTTON_ICON + skin::SPACE_S;
    const float wanted = label.text.PreferredSize().x + iconWidth + 2 * skin::SPACE_L;
    // A label of 420 needs 532 with its margins, so a 400 button widens to that; one of 700 needs
    // 812 and stops at a widest of 724. A widest no larger than the size keeps the width fixed, as
    // a row needs.
    if (wanted > size.x && widest > size.x) size.x = std::min(widest, wanted);
    Centre(image.rect, size);
    const float room = size.x - 2 * skin::SPACE_M - iconWidth;
    // The width is measured before best fit is turned on; a label wider than the room gets the
    // room and is shrunk to fit, down to size 36.
    const float textWidth = std::min(room, std::max(label.text.PreferredSize().x, 1.f));
    label.text.SetBestFit(true, skin::TEXT_SMALL);
    // Left edge of the centred pair. With an icon and a text of 200 it is -150, so the icon's
    // middle falls at -108 and the text's at 50.
    const float left = -(iconWidth + textWidth) / 2;
    // Of a button 140 high the label takes 124, raised by 4, which leaves 12 below it and 4 above.
    Centre(label.rect, {textWidth, size.y - 2 * LIP}, {left + iconWidth + textWidth / 2, LIP / 2});
    label.object.SetLocalPosition(label.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    if (!button.icon.empty()) {
        auto icon = engine::MakeImage(image.object, "Icon", button.icon);
        Centre(icon.rect, {skin::BUTTON_ICON, skin::BUTTON_ICON}, {left + skin::BUTTON_ICON / 2, LIP / 2});
        icon.rect.SetPointerTarget(false);
        icon.object.SetLocalPosition(icon.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    }
    return image.object;
}

View& View::Button(const std::string& name, const std::string& label, std::function<void()> onClick,
                   skin::ButtonColour colour, const std::string& icon) {
    const glm::vec2 size{std::min(skin::BUTTON_WIDTH + (icon.empty() ? 0 : skin::BUTTON_ICON), ContentWidth()),
                         skin::BUTTON_HEIGHT};
    engine::RectTransform& slot = Place(name + "Slot", size);
    // The button may become wider than its slot, up to the content width; the height is unchanged,
    // so the stacking still holds.
    last = &MakeButton(slot.GetObject(), {name, label, std::move(onClick), colour, icon}, size, ContentWidth());
    return *this;
}

View& View::Buttons(std::vector<ButtonSetup> row) {
    // Returning before Place keeps an empty row from taking up height.
    if (row.empty()) return *this;
    const float count = static_cast<float>(row.size());
    // Two buttons share 724 less one margin of 32, so each is 346 wide; a single one stays at 400.
    const float each = std::min(skin::BUTTON_WIDTH, (ContentWidth() - (count - 1) * skin::SPACE_M) / count);
    engine::RectTransform& slot = Place("Row", {ContentWidth(), skin::BUTTON_HEIGHT});
    const float span = each * count + skin::SPACE_M * (count - 1);
    engine::Object* made = nullptr;
    for (size_t i = 0; i < row.size(); ++i) {
        made = &MakeButton(slot.GetObject(), row[i], {each, skin::BUTTON_HEIGHT});
        // MakeButton centres each button in the row, so they are spread out afterwards: two of 346
        // have their middles at -189 and 189.
        made->Get<engine::RectTransform>()->SetAnchoredPosition(
            {-span / 2 + each / 2 + static_cast<float>(i) * (each + skin::SPACE_M), 0});
    }
    last = made;
    return *this;
}

View& View::Switch(const std::string& name, const std::string& label, bool on, std::function<void(bool)> onChange) {
    engine::RectTransform& row = Place(name + "Row", {ContentWidth(), skin::ROW_HEIGHT});
    auto text = engine::MakeLabel(row.GetObject(), "Label", label);
    skin::StyleText(text.text, skin::TEXT_BODY);
    text.text.SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    text.text.SetWrap(false);
    // Keeps 248 free at the right for the switch and its margin; moving the label left by half of
    // that holds its left edge on the row's.
    text.rect.Set({0, 0}, {1, 1}, MIDDLE, {-(skin::SWITCH_WIDTH + skin::SPACE_M) / 2, 0},
                  {-(skin::SWITCH_WIDTH + skin::SPACE_M), 0});
    IOSSwitch& toggle = IOSSwitch::Make(row.GetObject(), name);
    auto* rect = toggle.GetObject().Get<engine::RectTransform>();
    rect->Set({1, 0.5f}, {1, 0.5f}, MIDDLE, {-skin::SWITCH_WIDTH / 2, 0}, {skin::SWITCH_WIDTH, skin::SWITCH_HEIGHT});
    // The starting state is set before the handler is connected, so setting it cannot play the
    // click or call onChange.
    toggle.InitWithOnState(on);
    TapGuard check = guard;
    toggle.onChanged.ConnectForever([onChange](bool value) {
        SoundHelper::Play("click");
        if (onChange) onChange(value);
    });
    // The handler receives a value already chosen, so the guard is given to the switch itself.
    if (check) toggle.SetGuard([check](const TouchItem& item) { return check(item); });
    last = &toggle.GetObject();
    return *this;
}

View& View::Progress(const std::string& name, float fraction, bool gold) {
    engine::RectTransform& rect = Place(name, {ContentWidth(), skin::PROGRESS_HEIGHT});
    auto& back = rect.GetObject().Add<engine::SpriteRenderer>();
    back.SetSprite(skin::PROGRESS_BACK);
    back.SetKind(engine::SpriteKind::Sliced);
    rect.Refresh();
    auto fill = engine::MakeImage(rect.GetObject(), "Fill", gold ? skin::PROGRESS_FILL_GOLD : skin::PROGRESS_FILL,
                                  engine::SpriteKind::Sliced);
    fill.rect.Set({0, 0}, {1, 1}, MIDDLE, {0, 0}, {-2 * skin::PROGRESS_INSET, -2 * skin::PROGRESS_INSET});
    fill.rect.SetPointerTarget(false);
    // A fraction outside 0 to 1 is clamped: 1.2 shows a full bar.
    fill.sprite.SetFill(engine::FillMethod::Horizontal, std::clamp(fraction, 0.f, 1.f));
    fill.object.SetLocalPosition(fill.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    last = &rect.GetObject();
    return *this;
}

View& View::Counter(const std::string& name, const std::string& icon, const std::string& text) {
    engine::RectTransform& rect = Place(name, {skin::COUNTER_WIDTH, skin::COUNTER_HEIGHT});
    auto& pill = rect.GetObject().Add<engine::SpriteRenderer>();
    pill.SetSprite(skin::COUNTER);
    pill.SetKind(engine::SpriteKind::Sliced);
    rect.Refresh();
    constexpr float ICON = 96;
    auto picture = engine::MakeImage(rect.GetObject(), "Icon", icon);
    // The icon's middle is 32 from the left end, so it hangs 16 outside the pill, and 4 above and
    // below it.
    picture.rect.Set({0, 0.5f}, {0, 0.5f}, MIDDLE, {ICON / 2 - skin::SPACE_S, 0}, {ICON, ICON});
    picture.rect.SetPointerTarget(false);
    picture.object.SetLocalPosition(picture.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    auto label = engine::MakeLabel(rect.GetObject(), "Value", text);
    // The value gets 192 of the 320, from 112 to 304, clear of the icon, which ends at 80.
    label.rect.Set({0, 0}, {1, 1}, MIDDLE, {ICON / 2, 0}, {-ICON - skin::SPACE_M, 0});
    skin::StyleText(label.text, skin::TEXT_BODY, skin::WHITE, engine::Rgba8(40, 16, 2)).SetWrap(false);
    label.object.SetLocalPosition(label.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    last = &rect.GetObject();
    return *this;
}

View& View::Space(const std::string& name, float height) {
    Place(name, {ContentWidth(), height});
    return *this;
}

View& View::Inset(const std::string& name, float height) {
    // The plate is an ordinary item: later calls stack below it, not inside it.
    engine::RectTransform& rect = Place(name, {ContentWidth(), height});
    auto& plate = rect.GetObject().Add<engine::SpriteRenderer>();
    plate.SetSprite(skin::INSET);
    plate.SetKind(engine::SpriteKind::Sliced);
    rect.Refresh();
    return *this;
}

View& View::Gap(float height) {
    // Adds to the usual margin and does not replace it: a gap of 20 between two items leaves 52.
    cursor += height;
    Grow();
    return *this;
}
