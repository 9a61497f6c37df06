/*
 * Turns a TouchItem's down and up signals into a sprite swap and a short scale tween. Awake
 * connects both to Show, and OnDisable puts the button back at rest. An empty sprite name leaves
 * the sprite alone.
 */
#include "ui/skin/PressLook.h"

#include "ui/buttons/TouchItem.h"
#include "ui/skin/Skin.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

PressLook::PressLook(std::string restSprite, std::string pressedSprite)
    : restSprite(std::move(restSprite)), pressedSprite(std::move(pressedSprite)) {}

void PressLook::Awake() {
    auto* item = GetObject().Get<TouchItem>();
    if (!item) item = &GetObject().Add<TouchItem>();
    down = item->onDown.Connect([this] { Show(true); });
    up = item->onUp.Connect([this] { Show(false); });
}

// A button disabled in mid-press may get no release, so the tween is killed and the resting look
// restored at once.
void PressLook::OnDisable() {
    GetWorld().Service<engine::Tweens>().Kill(engine::TweenKey(this));
    if (pressed) {
        pressed = false;
        if (auto* sprite = GetObject().Get<engine::SpriteRenderer>(); sprite && !restSprite.empty())
            sprite->SetSprite(restSprite);
    }
    GetObject().SetLocalScale({1, 1, 1});
}

void PressLook::Show(bool press) {
    pressed = press;
    if (auto* sprite = GetObject().Get<engine::SpriteRenderer>()) {
        const std::string& name = press ? pressedSprite : restSprite;
        if (!name.empty()) sprite->SetSprite(name);
    }
    auto& tweens = GetWorld().Service<engine::Tweens>();
    // A quick release would otherwise leave the shrinking and growing tweens competing over the
    // scale.
    tweens.Kill(engine::TweenKey(this));
    tweens.Scale(GetObject(), press ? skin::PRESS_SCALE : 1.f, skin::PRESS_SECONDS)
        .SetEase(engine::Ease::OutQuad)
        .SetId(engine::TweenKey(this))
        .SetUnscaled();
}
