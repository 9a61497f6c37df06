// Press feedback that controls carry beside their touchable item (TouchItem.h):
//   UButton, UButtonScale  the control grows while the finger is down on it and shrinks back when the
//                          finger leaves or lifts
//   Alpha::KitUIItemColor  while the control is held, a list of sprites and texts takes their "down"
//                          colours; on release they return to their "up" colours
//   KitUIColorUpDown       tints the control's own parts to one down colour (parts below it keep their
//                          hue, multiplied); themes write its colours and send it "OnChangeTheme"
// A colour target is a drawable (sprite or text) on the target object; entries with none are skipped.
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tweens.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace engine {
class Drawable;
}
class TouchItem;

class UButton : public engine::Component {
public:
    bool IsIn() const { return isIn; }
    bool IsDown() const { return isDown; }

    void Awake() override;
    virtual void Initialize() {}
    virtual void OnHoverOver() = 0;
    virtual void OnHoverOut() = 0;

protected:
    bool isIn = false;
    bool isDown = false;

private:
    engine::Subscription enter, down, up, exit;
};

class UButtonScale : public UButton {
public:
    glm::vec3 hoverScale{1.1f, 1.1f, 1.1f};
    float tweenDuration = 0.1f;
    glm::vec3 OrgScale() const { return orgScale; }
    bool Tweening() const { return tweener.IsActive(); }

    void Initialize() override;
    void OnHoverOver() override { ScaleTo(hoverScale); }
    void OnHoverOut() override { ScaleTo(orgScale); }
    void OnDisable() override;

private:
    void ScaleTo(glm::vec3 target);

    engine::Tween tweener;
    glm::vec3 orgScale{1};
};

namespace Alpha {

class KitUIItemColor : public engine::Component {
public:
    struct TweenItem {
        engine::ObjectRef target;
        engine::Color upColor{1, 1, 1, 1};
        engine::Color downColor{1, 1, 1, 1};
    };
    struct ColorItem {
        engine::Handle<engine::Drawable> Target;
        engine::Color UpColor;
        engine::Color DownColor;
    };

    float downDuration = 0;
    float upDuration = 0.2f;
    std::vector<TweenItem> tweenItems;

    size_t ColorItemCount() const { return items.size(); }
    void ChangeItemColor(size_t index, engine::Color upColor, engine::Color downColor);
    // The configured colour of a target; callers pass configured targets only.
    engine::Color GetTargetColor(const engine::Object& target, bool isUp) const;
    void ResetColor();

    void Awake() override;
    // Targets set after creation are taken up before the first frame.
    void Start() override { Build(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    void Tint(bool pressed);

    engine::Tween seq;
    std::vector<ColorItem> items;
    engine::Subscription down, up;
};

}  // namespace Alpha

class KitUIColorUpDown : public engine::Component {
public:
    struct Part {
        engine::Handle<engine::Drawable> drawable;
        engine::Color upColor;
        bool onTarget = false;
    };

    engine::ObjectRef target;
    engine::ObjectRef buttonSprite;  // when set, its object becomes the target
    bool isChildTween = false;
    float tweenDuration = 0.2f;
    engine::Color downColor{1, 1, 1, 1};

    engine::Color UpColor() const { return upColor; }
    void SetUpColor(engine::Color value) { upColor = value; }
    const std::vector<Part>& Parts() const { return parts; }

    // Collects the target's parts; a theme change (`fromTheme`) also gives the target's own parts the
    // up colour at once. Each collection appends, as a repeated collection tints a part twice.
    void SetColor(bool fromTheme);
    void OnChangeTheme() { SetColor(true); }
    void OnDown();
    void OnUp();

    bool Receive(std::string_view name, const engine::Any& arg) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Color upColor{1, 1, 1, 1};
    std::vector<Part> parts;
    engine::Subscription down, up;
};
