/*
 * Builds canvas pieces as children of a given object, placing each by a centre offset and a size.
 * Box, Picture and Label hang from the parent's top centre; Button hangs there too, but centres
 * its own icon and label on its face. A piece takes its small step nearer only after it has been
 * placed. A button's tap must pass the item and the guard before its sound and its action run.
 */
#include "meta/shop/CardKit.h"

#include "ui/buttons/TouchItem.h"
#include "ui/skin/PressLook.h"
#include "ui/sound/SoundHelper.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <algorithm>

namespace cardkit {
namespace {

constexpr glm::vec2 TOP{0.5f, 1};
constexpr glm::vec2 MIDDLE{0.5f, 0.5f};
// Each piece lies a little nearer than its parent, so later pieces draw over earlier ones.
constexpr float NEARER = -0.01f;
// The label sits on the button's face, above its lower lip.
constexpr float LIP = 8;

void Nearer(engine::Object& object) { object.SetLocalPosition(object.LocalPosition() + glm::vec3(0, 0, NEARER)); }

}  // namespace

engine::RectTransform& Box(engine::Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    engine::RectTransform& rect = engine::MakeRect(parent, name);
    // Callers measure y downward and the canvas measures it upward, so the sign flips: an `at` of
    // {0, 40} puts the centre 40 below the parent's top edge.
    rect.Set(TOP, TOP, MIDDLE, {at.x, -at.y}, size);
    Nearer(rect.GetObject());
    return rect;
}

engine::SpriteRenderer& Picture(engine::Object& parent, const std::string& name, const std::string& sprite,
                                glm::vec2 at, glm::vec2 size, bool sliced) {
    auto image =
        engine::MakeImage(parent, name, sprite, sliced ? engine::SpriteKind::Sliced : engine::SpriteKind::Simple);
    image.rect.Set(TOP, TOP, MIDDLE, {at.x, -at.y}, size);
    // A picture often lies over a button or a tab and must not take the pointer from it.
    image.rect.SetPointerTarget(false);
    Nearer(image.object);
    return image.sprite;
}

engine::TextRenderer& Label(engine::Object& parent, const std::string& name, const std::string& text, glm::vec2 at,
                            glm::vec2 size, float fontSize, bool onColour) {
    auto label = engine::MakeLabel(parent, name, text);
    label.rect.Set(TOP, TOP, MIDDLE, {at.x, -at.y}, size);
    if (onColour)
        skin::StyleText(label.text, fontSize, skin::WHITE, engine::Rgba8(120, 50, 10));
    else
        skin::StyleText(label.text, fontSize);
    label.text.SetWrap(true);
    label.text.SetBestFit(true, skin::TEXT_SMALL);
    Nearer(label.object);
    return label.text;
}

engine::Object& Button(engine::Object& parent, const ButtonSetup& setup, glm::vec2 at, glm::vec2 size,
                       const TapGuard& guard) {
    const std::string rest = skin::ButtonSprite(setup.colour);
    auto image = engine::MakeImage(parent, setup.name, rest, engine::SpriteKind::Sliced);
    image.rect.Set(TOP, TOP, MIDDLE, {at.x, -at.y}, size);
    Nearer(image.object);
    auto& item = image.object.Add<TouchItem>();
    image.object.Add<PressLook>(rest, skin::ButtonSprite(setup.colour, true));
    TapGuard check = guard;
    auto onClick = setup.onClick;
    // Guard and action are captured as copies, because the caller's setup and guard may be gone by
    // the time of a tap. A refused tap makes no sound. An empty guard lets the tap through, and an
    // empty action still clicks.
    item.onClick.ConnectForever([check, onClick, &item] {
        if (!item.Interactable() || (check && !check(item))) return;
        SoundHelper::Play("click");
        if (onClick) onClick();
    });
    const float iconWidth = setup.icon.empty() ? 0 : std::min(skin::BUTTON_ICON, size.y - 2 * skin::SPACE_S);
    const float gap = setup.icon.empty() || setup.label.empty() ? 0 : skin::SPACE_S;
    auto label = engine::MakeLabel(image.object, "Label", setup.label);
    skin::StyleText(label.text, std::min(skin::TEXT_BUTTON, size.y * 0.42f), skin::WHITE,
                    skin::ButtonOutline(setup.colour));
    // Wrapping goes off before the width is measured and best fit goes on after it, so the measure
    // is of one line at the styled size.
    label.text.SetWrap(false);
    const float room = size.x - 2 * skin::SPACE_S - iconWidth - gap;
    const float textWidth = setup.label.empty() ? 0 : std::min(room, std::max(label.text.PreferredSize().x, 1.f));
    label.text.SetBestFit(true, skin::TEXT_SMALL);
    // Icon, gap and text are centred as one group. Icon 60, gap 10 and text 200 give a left of
    // -135, so the icon's centre is at -105 and the label's at 35. Without a label, the icon sits
    // in the middle.
    const float left = -(iconWidth + gap + textWidth) / 2;
    label.rect.Set(MIDDLE, MIDDLE, MIDDLE, {left + iconWidth + gap + textWidth / 2, LIP / 2},
                   {std::max(textWidth, 1.f), size.y - 2 * LIP});
    label.rect.SetPointerTarget(false);
    Nearer(label.object);
    if (!setup.icon.empty()) {
        auto icon = engine::MakeImage(image.object, "Icon", setup.icon);
        icon.rect.Set(MIDDLE, MIDDLE, MIDDLE, {left + iconWidth / 2, LIP / 2}, {iconWidth, iconWidth});
        icon.rect.SetPointerTarget(false);
        Nearer(icon.object);
    }
    return image.object;
}

}  // namespace cardkit
