/*
 * Runs a pooled score label through one showing: Init sets text, place and colour while hidden,
 * Play runs a single tween sequence, and its end hands the box back to the pool. The box object
 * moves while its child label fades and scales, so the two do not disturb each other.
 */
#include "play/hud/ScoreBox.h"

#include "ui/skin/Skin.h"

#include "core/pool/AppPool.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace {

// World units per canvas unit of type, so that the label reads like the HUD's numbers.
constexpr float TYPE_UNITS = 1.f / 96;
// 128 / 96 is about 1.33 world units, before Init scales the label by TEXT_SCALE.
constexpr float FONT_SIZE = 128 * TYPE_UNITS;
constexpr float OUTLINE = 8 * TYPE_UNITS;

}  // namespace

void ScoreBox::Init(int score, float x, float y, float z) { Init(std::to_string(score), x, y, z); }

void ScoreBox::Init(const std::string& text, float x, float y, float z) {
    engine::Object& object = GetObject();
    if (auto* label = scoreText.Get()) {
        label->SetText(text);
        // The last showing faded this label to nothing, so a reused box needs its full colour
        // back.
        label->SetColor(TEXT_COLOR);
        label->SetEnabled(false);
    }
    originPos = {x, y, z - 1};
    object.SetLocalPosition(originPos);
    SetFontScale(TEXT_SCALE, TEXT_SCALE, 1);
}

void ScoreBox::SetFontScale(float x, float y, float z) {
    if (auto* label = scoreText.Get()) label->GetObject().SetLocalScale({x, y, z});
}

void ScoreBox::Play() {
    auto& tweens = GetWorld().Service<engine::Tweens>();
    engine::Object& object = GetObject();
    // Drops a run still under way, which could otherwise return the box to the pool in the middle
    // of the new one.
    tweens.KillTarget(&object);
    auto rise = tweens.Sequence();
    // The callbacks fire later, when the box may be gone, so they hold a handle and test it.
    const engine::Handle<ScoreBox> self(this);
    rise.AppendInterval(SHOW_DELAY)
        .AppendCallback([self] {
            if (auto* box = self.Get())
                if (auto* label = box->scoreText.Get()) label->SetEnabled(true);
        })
        .Append(tweens.LocalMove(object, originPos + glm::vec3(0, RISE, 0), RISE_SECONDS));
    // The fade overlaps the rise: the move runs from 0.1 to 0.6 seconds, the fade from 0.4 to 1.0,
    // and the box goes back at 1.0.
    if (auto* label = scoreText.Get()) rise.Insert(FADE_AT, tweens.Fade(*label, label->GetObject(), 0, FADE_SECONDS));
    rise.SetTarget(&object).OnComplete([self] {
        if (auto* box = self.Get())
            if (AppPool::IsOccupied(box->GetObject())) AppPool::Abandon(box->GetObject());
    });
}

void ScoreBox::Reset() {
    GameRecycleBin::Reset();
    if (engine::Object* parent = GetObject().Parent()) GetObject().SetLayer(parent->Layer(), true);
}

engine::Object& BuildScoreBox(engine::Object* parent) {
    engine::Object& object = engine::World::Current().CreateObject(ScoreBox::POOL_NAME, parent);
    if (parent) object.SetLayer(parent->Layer());
    engine::Object& textObject = object.GetWorld().CreateObject("Text", &object);
    textObject.SetLayer(object.Layer());
    auto& text = textObject.Add<engine::TextRenderer>();
    text.SetFontSize(FONT_SIZE);
    text.SetOutline(engine::Rgba8(120, 50, 0), OUTLINE);
    text.SetColor(ScoreBox::TEXT_COLOR);
    text.SetEnabled(false);
    auto& box = object.Add<ScoreBox>();
    box.scoreText = &text;
    return object;
}
