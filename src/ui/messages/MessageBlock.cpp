/*
 * Builds a camera-bound message block and keeps the tables behind Widget. Make creates the plane,
 * circle and text and hands their references to the block; Show attaches it to a camera, starts
 * the fade and the spin and scales the pieces to the view, while Hide fades the plane and then
 * deactivates the block. Receive maps names to these same calls. The Widget part stores templates
 * per world and derives the name under which Create looks them up.
 */
#include "ui/messages/MessageBlock.h"

#include "engine/core/Scenes.h"

#include "ui/skin/Skin.h"
#include "ui/tools/SceneObjectExt2.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace {

// The pieces at scale 1; the fit scales them by the view's width.
constexpr float CIRCLE_SIZE = 0.12f;
constexpr float TEXT_SIZE = 2.0f;

}  // namespace

MessageBlock& MessageBlock::Make(engine::World& world, engine::Object* parent) {
    engine::Object& root = world.CreateObject("blurReplacement", parent);
    engine::Object& planeObject = world.CreateObject("plane", &root);
    auto& dim = planeObject.Add<engine::SpriteRenderer>();
    dim.SetSprite(skin::DIM_SPRITE);
    // One unit square, so that UpdateScale can use the view's size directly as the scale.
    dim.SetSize({1, 1});
    dim.SetColor({0, 0, 0, 0});
    engine::Object& circleObject = world.CreateObject("circle", &root);
    circleObject.SetLocalPosition({0, 0, -0.01f});
    auto& spinner = circleObject.Add<engine::SpriteRenderer>();
    spinner.SetSprite(skin::SPINNER);
    spinner.SetSize({CIRCLE_SIZE, CIRCLE_SIZE});
    engine::Object& textObject = world.CreateObject("message", &root);
    auto& text = textObject.Add<engine::TextRenderer>();
    text.SetFontSize(TEXT_SIZE);
    text.SetColor(skin::WHITE);
    auto& block = root.Add<MessageBlock>();
    block.plane = &planeObject;
    block.circle = &circleObject;
    block.message = &textObject;
    return block;
}

std::string MessageBlock::Text() const {
    engine::Object* text = message.Get();
    auto* renderer = text ? text->Get<engine::TextRenderer>() : nullptr;
    return renderer ? renderer->Text() : std::string();
}

void MessageBlock::SetText(const std::string& text) {
    if (engine::Object* object = message.Get())
        if (auto* renderer = object->Get<engine::TextRenderer>()) renderer->SetText(text);
}

glm::vec3 MessageBlock::GetCameraScale(const engine::Camera& cam) {
    const glm::vec2 visible = cam.VisibleSize();
    return {visible.x, visible.y, 1};
}

void MessageBlock::UpdateScale(glm::vec3 view) {
    // Circle and text follow the width alone. For a view 10 wide the circle measures 0.12 * 10 =
    // 1.2, the text scale is 0.225 and the text sits 1.5 below the centre.
    const float width = view.x;
    if (engine::Object* spinner = circle.Get()) spinner->SetLocalScale(glm::vec3(width));
    if (engine::Object* text = message.Get()) {
        text->SetLocalScale(glm::vec3(width * TEXT_SCALE));
        text->SetLocalPosition({0, width * TEXT_DROP, 1});
    }
    if (engine::Object* dim = plane.Get()) dim->SetLocalScale(view);
}

void MessageBlock::Show(engine::Camera& cam) {
    GetObject().SetActive(true);
    GetObject().SetParent(&cam.GetObject(), true);
    if (engine::Object* dim = plane.Get()) Kwo::SceneObjectExt2::FadeIn(*dim, FADE_SECONDS, fadeTarget);
    if (engine::Object* spinner = circle.Get()) Kwo::SceneObjectExt2::Round(*spinner, TURNS, TURN_SECONDS, false);
    // Set after SetParent because a local position is measured from the parent, here the camera.
    GetObject().SetLocalPosition({0, 0, 1});
    UpdateScale(GetCameraScale(cam));
}

void MessageBlock::Hide() {
    // The block may be destroyed before the fade ends, so the callback holds a reference to the
    // object instead of this.
    engine::ObjectRef self(&GetObject());
    auto deactivate = [self] {
        if (engine::Object* block = self.Get()) block->SetActive(false);
    };
    engine::Object* dim = plane.Get();
    // With no plane, or when FadeOut returns false, the block is deactivated at once.
    if (!dim || !Kwo::SceneObjectExt2::FadeOut(*dim, FADE_SECONDS, false, deactivate)) deactivate();
}

bool MessageBlock::Receive(std::string_view name, const engine::Any& arg) {
    if (name == "SetFadeTarget") {
        // Takes effect at the next Show, which passes it to FadeIn; an argument of another type
        // keeps the old value.
        fadeTarget = engine::AnyAs<float>(arg).value_or(fadeTarget);
    } else if (name == "Show") {
        if (auto cam = engine::AnyAs<engine::Camera*>(arg); cam && *cam) Show(**cam);
    } else if (name == "Hide") {
        Hide();
    } else if (name == "SetPlaneColor") {
        if (auto color = engine::AnyAs<engine::Color>(arg)) SetPlaneColor(*color);
    } else {
        return false;
    }
    // True means the name is known, even when its argument had the wrong type and nothing was
    // done.
    return true;
}

void MessageBlock::RegisterTemplate(engine::World& world) {
    world.Service<engine::Templates>().Register(
        TEMPLATE,
        [](engine::World& into, engine::Object* parent) -> engine::Object& { return Make(into, parent).GetObject(); });
}

void MessageBlock::SetPlaneColor(engine::Color color) {
    if (engine::Object* dim = plane.Get())
        if (auto* renderer = dim->Get<engine::SpriteRenderer>()) renderer->SetColor(color);
}

// ---- widgets ----

namespace {
// Services are looked up by type, so the two maps need a struct each. Create copies an entry into
// the cache on first use; registering the path again afterwards does not change what it makes.
struct WidgetTemplates {
    std::unordered_map<std::string, Widget::Template> templates;
};
struct WidgetCache {
    std::unordered_map<std::string, Widget::Template> templates;
};
}  // namespace

std::unordered_map<std::string, Widget::Template>& Widget::Registered() {
    return engine::World::Current().Service<WidgetTemplates>().templates;
}

std::unordered_map<std::string, Widget::Template>& Widget::ResourceCache() {
    return engine::World::Current().Service<WidgetCache>().templates;
}

void Widget::RegisterTemplate(const std::string& path, Template make) { Registered()[path] = std::move(make); }

std::string Widget::TemplateName(std::string typeName) {
    // With the loop below, "game::ShopHandler" becomes "Shop", which Create looks up as
    // "widgets/Shop".
    if (const size_t colon = typeName.rfind("::"); colon != std::string::npos) typeName = typeName.substr(colon + 2);
    for (size_t at; (at = typeName.find("Handler")) != std::string::npos;) typeName.erase(at, 7);
    return typeName;
}
