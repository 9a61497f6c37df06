/*
 * Gives touchable objects their visible answer to a press, driven by TouchItem signals. UButton
 * reduces the signals to a hover-over and hover-out pair for its subclasses, and UButtonScale
 * supplies the scale tween with its reset. KitUIItemColor tints a configured list of targets
 * between two colours each, while KitUIColorUpDown tints one target and, if asked, its children
 * relative to their own colours. The colour components first build a list of drawables, which the
 * press handlers then walk, skipping those that have gone.
 */
#include "ui/buttons/PressFeedback.h"

#include "ui/buttons/TouchItem.h"

#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"

namespace {

// Adds the TouchItem when the object has none, so callers can connect without a check.
TouchItem& ItemOf(engine::Object& object) {
    if (auto* item = object.Get<TouchItem>()) return *item;
    return object.Add<TouchItem>();
}

}  // namespace

// ---- UButton ----

void UButton::Awake() {
    TouchItem& item = ItemOf(GetObject());
    // Pressing, dragging out, dragging back in and releasing gives over, out, over, out. A release
    // outside adds no second out, because the exit has already cleared isIn.
    enter = item.onEnter.Connect([this] {
        isIn = true;
        if (isDown) OnHoverOver();
    });
    down = item.onDown.Connect([this] {
        isDown = true;
        OnHoverOver();
    });
    up = item.onRelease.Connect([this] {
        isDown = false;
        if (isIn) OnHoverOut();
    });
    exit = item.onExit.Connect([this] {
        isIn = false;
        if (isDown) OnHoverOut();
    });
    Initialize();
}

// Taken once from Awake, before any press can change the scale; OnDisable returns to it.
void UButtonScale::Initialize() { orgScale = GetObject().LocalScale(); }

void UButtonScale::ScaleTo(glm::vec3 target) {
    // Killed before the comparison, so an older tween cannot carry the scale away from a target it
    // has already reached.
    tweener.Kill();
    if (GetObject().LocalScale() == target) return;
    tweener =
        GetWorld().Service<engine::Tweens>().Scale(GetObject(), target, tweenDuration).SetEase(engine::Ease::OutQuad);
}

void UButtonScale::OnDisable() {
    tweener.Kill();
    GetObject().SetLocalScale(orgScale);
}

// ---- KitUIItemColor ----

namespace Alpha {

void KitUIItemColor::Awake() {
    // Called only to make sure that the TouchItem exists.
    ItemOf(GetObject());
    Build();
}

// Entries without a living target or a Drawable are left out, so positions in items need not match
// those in tweenItems: with the second of three targets gone, the third entry lands at index 1.
void KitUIItemColor::Build() {
    items.clear();
    for (const TweenItem& entry : tweenItems) {
        engine::Object* object = entry.target.Get();
        if (!object) continue;
        if (auto* drawable = object->Get<engine::Drawable>())
            items.push_back({drawable, entry.upColor, entry.downColor});
    }
}

void KitUIItemColor::OnEnable() {
    TouchItem& item = ItemOf(GetObject());
    down = item.onDown.Connect([this] {
        // Enabled() is asked at each press and release, not once when connecting.
        if (Enabled()) Tint(true);
    });
    up = item.onUp.Connect([this] {
        if (Enabled()) Tint(false);
    });
}

void KitUIItemColor::OnDisable() {
    down.Reset();
    up.Reset();
    // Stopped before the reset, so the running tint cannot colour over it.
    seq.Kill();
    ResetColor();
}

void KitUIItemColor::Tint(bool pressed) {
    seq.Kill();
    const float seconds = pressed ? downDuration : upDuration;
    // A duration of zero or less sets the colours at once, without a sequence.
    if (seconds <= 0) {
        for (const ColorItem& item : items)
            if (auto* drawable = item.Target.Get()) drawable->SetColor(pressed ? item.DownColor : item.UpColor);
        return;
    }
    auto& tweens = GetWorld().Service<engine::Tweens>();
    seq = tweens.Sequence().SetTarget(&GetObject());
    // Every tween is inserted at time 0, so all the parts change together.
    for (const ColorItem& item : items)
        if (auto* drawable = item.Target.Get())
            seq.Insert(
                0, tweens.ColorTo(*drawable, drawable->GetObject(), pressed ? item.DownColor : item.UpColor, seconds)
                       .SetEase(engine::Ease::Linear));
}

// The index counts entries of tweenItems, and one out of range is ignored. The colours are copied
// into items, hence the rebuild.
void KitUIItemColor::ChangeItemColor(size_t index, engine::Color upColor, engine::Color downColor) {
    if (index >= tweenItems.size()) return;
    tweenItems[index].upColor = upColor;
    tweenItems[index].downColor = downColor;
    Build();
    ResetColor();
}

// Searches tweenItems, so targets without a Drawable are found too. The first match wins, and an
// unknown target gives white.
engine::Color KitUIItemColor::GetTargetColor(const engine::Object& target, bool isUp) const {
    for (const TweenItem& entry : tweenItems)
        if (entry.target.Get() == &target) return isUp ? entry.upColor : entry.downColor;
    return {1, 1, 1, 1};
}

void KitUIItemColor::ResetColor() {
    for (const ColorItem& item : items)
        if (auto* drawable = item.Target.Get()) drawable->SetColor(item.UpColor);
}

}  // namespace Alpha

// ---- KitUIColorUpDown ----

bool KitUIColorUpDown::Receive(std::string_view name, const engine::Any& arg) {
    static const engine::MessageTable<KitUIColorUpDown> table{{"OnChangeTheme", &KitUIColorUpDown::OnChangeTheme}};
    return table.Deliver(*this, name, arg);
}

void KitUIColorUpDown::Start() { SetColor(false); }

void KitUIColorUpDown::SetColor(bool fromTheme) {
    // buttonSprite takes precedence, then a target set earlier, then this object itself.
    if (engine::Object* sprite = buttonSprite.Get())
        target = sprite;
    else if (!target)
        target = &GetObject();
    engine::Object* root = target.Get();
    if (!root) return;
    std::vector<engine::Drawable*> found =
        isChildTween ? root->GetAllInChildren<engine::Drawable>(true) : root->GetAll<engine::Drawable>();
    for (engine::Drawable* drawable : found) {
        // The target's own drawables always count as upColor when at rest, but are painted only on
        // a theme change; children keep the colour they have now as their rest colour.
        const bool own = &drawable->GetObject() == root;
        if (own && fromTheme) drawable->SetColor(upColor);
        parts.push_back({drawable, own ? upColor : drawable->GetColor(), own});
    }
}

void KitUIColorUpDown::OnEnable() {
    // No TouchItem is added here; an object without one gives no colour feedback.
    if (auto* item = GetObject().Get<TouchItem>()) {
        down = item->onDown.Connect([this] { OnDown(); });
        up = item->onRelease.Connect([this] { OnUp(); });
    }
}

void KitUIColorUpDown::OnDisable() {
    down.Reset();
    up.Reset();
}

void KitUIColorUpDown::OnDown() {
    auto& tweens = GetWorld().Service<engine::Tweens>();
    for (const Part& part : parts) {
        engine::Drawable* drawable = part.drawable.Get();
        if (!drawable) continue;
        // Stops the tween of the previous release, which would pull towards the rest colour.
        tweens.KillTarget(&drawable->GetObject());
        // Children are darkened in proportion to their own colour: a red of 0.5 under a downColor
        // red of 0.8 goes to 0.4.
        const engine::Color to = part.onTarget ? downColor : downColor * part.upColor;
        tweens.ColorTo(*drawable, drawable->GetObject(), to, tweenDuration);
    }
}

void KitUIColorUpDown::OnUp() {
    auto& tweens = GetWorld().Service<engine::Tweens>();
    for (const Part& part : parts) {
        engine::Drawable* drawable = part.drawable.Get();
        if (!drawable) continue;
        tweens.KillTarget(&drawable->GetObject());
        // Returns to the colour recorded by SetColor, not to the one shown when the press began,
        // so quick repeated presses do not drift.
        tweens.ColorTo(*drawable, drawable->GetObject(), part.upColor, tweenDuration);
    }
}
