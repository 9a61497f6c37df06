/*
 * Builds the parts the menu screens have in common and answers their small lookups. MakeScreen
 * sets up root, camera, backdrop and canvas; PlaceButton then puts buttons on such a canvas and
 * leads a click through a sound to the caller's callback. The chapter lookups turn a package
 * number into a title or a picture path and accept numbers outside the table. Popups pass through
 * Present first, so a name the scene manager does not know ends in a log line. MenuHooks holds
 * callbacks that other code may replace, reached through the current world.
 */
#include "meta/menu/MenuKit.h"

#include "core/screens/Scene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "progress/gifts/GiftManager.h"
#include "engine/canvas/Widgets.h"
#include "ui/buttons/TouchItem.h"
#include "ui/layout/CanvasFit.h"
#include "ui/layout/WideBackdrop.h"
#include "ui/messages/Toast.h"
#include "ui/skin/PressLook.h"
#include "ui/sound/SoundHelper.h"

#include <algorithm>
#include <array>

namespace menu {
namespace {

// Sprite sizes are in world units, so a picture measured in pixels is multiplied by this.
constexpr float UNITS_PER_PIXEL = 1.f / engine::Camera::PIXELS_PER_UNIT;
// The background covers every window shape from 9:21 to 3:4 at the design height.
constexpr glm::vec2 BACKGROUND_PIXELS{1620, 2340};
constexpr float BACKGROUND_Z = 5;

constexpr const char* PACKAGE_PICTURE = "Chapters/packImage_";  // followed by the package number

// The index is the package number. CHAPTER_COUNT fixes the size, so a missing entry would be a
// null pointer from which ChapterTitle would build a string.
const std::array<const char*, CHAPTER_COUNT> TITLES = {
    "Amazing Forest", "Little Garden",   "Hot Desert",   "Sunny Beach",     "Firefly Night", "Snowy Mountain",
    "Autumn Forest",  "Merry Christmas", "Sakura Bloom", "Happy Halloween", "Fairy Land"};

}  // namespace

ScreenParts MakeScreen(engine::Object& gameSceneRoot, const std::string& name, const std::string& background) {
    engine::World& world = engine::World::Current();
    engine::Object& root = world.CreateObject(name, &gameSceneRoot);
    auto& camera = world.CreateObject("cam", &root).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetFillsWindow(true);
    camera.SetClear(true, engine::Rgba8(30, 60, 40));
    camera.SetRoot(&root);
    engine::Object& picture = world.CreateObject("Background", &root);
    auto& sprite = picture.Add<engine::SpriteRenderer>();
    sprite.SetSprite(background);
    sprite.SetSize(BACKGROUND_PIXELS * UNITS_PER_PIXEL);
    picture.SetLocalPosition({0, 0, BACKGROUND_Z});
    picture.Add<WideBackdrop>().SetCamera(&camera);
    engine::Object& canvasObject = world.CreateObject("Canvas", &root);
    canvasObject.Add<engine::Canvas>().SetCamera(&camera);
    canvasObject.Add<CanvasFit>();
    return {root, canvasObject};
}

engine::Object& PlaceButton(engine::Object& parent, const ButtonSetup& setup, glm::vec2 size, glm::vec2 anchor,
                            glm::vec2 at, float labelSize) {
    auto image = engine::MakeImage(parent, setup.name, skin::ButtonSprite(setup.colour), engine::SpriteKind::Sliced);
    image.rect.Set(anchor, anchor, {0.5f, 0.5f}, at, size);
    // A small step toward the camera keeps the button in front of what it lies on; label and icon
    // step a further 0.01 from there.
    image.object.SetLocalPosition(image.object.LocalPosition() + glm::vec3(0, 0, -0.05f));
    auto& item = image.object.Add<TouchItem>();
    image.object.Add<PressLook>(skin::ButtonSprite(setup.colour), skin::ButtonSprite(setup.colour, true));
    // A copy, because setup is a reference that may end with this call while the connection lives
    // on.
    auto onClick = setup.onClick;
    item.onClick.ConnectForever([onClick] {
        SoundHelper::Play("click");
        if (onClick) onClick();
    });
    // The face sits above the lip; an icon goes before the label, the pair centred.
    constexpr float LIP = 8;
    const bool hasLabel = !setup.label.empty();
    // The icon must fit between the paddings above the lip. Without a label it is also held to 70%
    // of the height: at most 98 on a button 140 high.
    const float iconSize = std::min(size.y - 2 * skin::SPACE_S - LIP, hasLabel ? skin::BUTTON_ICON : size.y * 0.7f);
    const float iconWidth = setup.icon.empty() ? 0 : iconSize + (hasLabel ? skin::SPACE_S : 0);
    float textWidth = 0;
    if (hasLabel) {
        auto label = engine::MakeLabel(image.object, "Label", setup.label);
        skin::StyleText(label.text, labelSize, skin::WHITE, skin::ButtonOutline(setup.colour));
        label.text.SetWrap(false);
        // Measured after the style and the wrap are set, since both affect the width. A long label
        // is cut to the room beside the icon, and best fit then shrinks the text into it.
        textWidth = std::min(size.x - 2 * skin::SPACE_M - iconWidth, std::max(label.text.PreferredSize().x, 1.f));
        label.text.SetBestFit(true, skin::TEXT_SMALL);
        // Left edge of the centred pair. With iconWidth 60 and textWidth 140 it is -100, so the
        // label's centre falls at -100 + 60 + 70 = 30.
        const float left = -(iconWidth + textWidth) / 2;
        label.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {left + iconWidth + textWidth / 2, LIP / 2},
                       {textWidth, size.y - 2 * LIP});
        label.object.SetLocalPosition(label.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    }
    if (!setup.icon.empty()) {
        // The same left edge as for the label. Without a label textWidth is 0 and iconWidth equals
        // iconSize, so the icon's centre comes out at 0.
        const float left = -(iconWidth + textWidth) / 2;
        auto icon = engine::MakeImage(image.object, "Icon", setup.icon);
        icon.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {left + iconSize / 2, LIP / 2}, {iconSize, iconSize});
        icon.rect.SetPointerTarget(false);
        icon.object.SetLocalPosition(icon.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    }
    return image.object;
}

std::string ChapterTitle(int package) {
    if (package < 0 || package >= CHAPTER_COUNT) return {};
    return TITLES[static_cast<size_t>(package)];
}

// Rewrites the star tag to its by-name form and leaves the rest to Toast::WithIcons. The search
// resumes where the replacement starts, which ends because the new tag does not contain the old
// one.
std::string WithIcons(const std::string& text) {
    static const std::string STAR_TAG = "<sprite=\"star\" index=0>";
    std::string out = text;
    for (size_t at = out.find(STAR_TAG); at != std::string::npos; at = out.find(STAR_TAG, at))
        out.replace(at, STAR_TAG.size(), "<sprite name=\"Icons/star_on\">");
    return Toast::WithIcons(out);
}

std::string ChapterPicture(int package) {
    // Numbers outside the table fall back to picture 0, so -1 and 11 both give
    // "Chapters/packImage_0".
    return PACKAGE_PICTURE + std::to_string(package < 0 || package >= CHAPTER_COUNT ? 0 : package);
}

namespace {
bool Present(const std::string& name) {
    if (Korvane::Scene::HasPopup(name)) return true;
    engine::Log::Infof("{} is not part of this build; nothing opens.", name);
    return false;
}
}  // namespace

bool ShowPopup(const std::string& name, const engine::Any& param, std::function<void(const engine::Any&)> onClose) {
    return Present(name) && Korvane::Scene::ShowPopup(name, param, std::move(onClose));
}

void QueuePopup(const std::string& name, const engine::Any& param, std::function<void(const engine::Any&)> onClose) {
    if (Present(name)) Korvane::Scene::QueuePopup(name, param, std::move(onClose));
}

MenuHooks::MenuHooks() {
    // suppressReadyAd gets no default here, so it stays empty until connected and must be tested
    // before it is called.
    giftWaiting = [](int package, int level) {
        return GiftManager::IsGiftLevel(package, level) && !GiftManager::IsGiftReceived(package, level);
    };
}

MenuHooks& MenuHooks::Get() { return engine::World::Current().Service<MenuHooks>(); }

}  // namespace menu
