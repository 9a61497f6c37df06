/*
 * Paints the parts of a target object on a button's press and release, and advances a loading
 * gauge frame by frame. Awake finds the parts and subscribes to the button, Start then records the
 * colour to return to, and both handlers paint through ChangeColor. The gauge shares no state with
 * the button.
 */
#include "ui/kit/mesh/ColorButton.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <string>

const std::array<engine::Color, 6> ColorButton::colors = {
    engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1),
    engine::Color(0, 1, 1, 1), engine::Color(1, 0, 1, 1), engine::Color(1, 1, 0, 1),
};

engine::Color ColorButton::RandomColor() {
    return colors[static_cast<size_t>(GetWorld().RandomRange(static_cast<int>(colors.size())))];
}

void ColorButton::Awake() {
    if (auto* source = button.Get()) {
        pressed = source->onPress.Connect([this] { OnPress(); });
        released = source->onRelease.Connect([this] { OnRelease(); });
    }
    if (engine::Object* target = targetObject.Get()) {
        for (auto* found : target->GetAll<engine::SpriteRenderer>()) {
            // The first sprite of each sort is kept and later ones are never recoloured: with
            // sliced A, plain B and sliced C, A and B are taken and C is left alone.
            if (found->Kind() == engine::SpriteKind::Sliced && !slicedSprite.Get())
                slicedSprite = engine::Handle<engine::SpriteRenderer>(found);
            else if (found->Kind() != engine::SpriteKind::Sliced && !sprite.Get())
                sprite = engine::Handle<engine::SpriteRenderer>(found);
        }
        textMesh = engine::Handle<engine::TextRenderer>(target->Get<engine::TextRenderer>());
        planeRound = engine::Handle<PlaneRoundSpotObject>(target->Get<PlaneRoundSpotObject>());
        planeMesh = engine::Handle<PlaneMeshObject>(target->Get<PlaneMeshObject>());
    }
    if (randomColor) downColor = RandomColor();
}

// The last part present wins, in this order.
void ColorButton::SetOriginalColor() {
    // One colour is kept for all the parts. Calling this while the button is held would record the
    // held colour as the original.
    if (auto* part = sprite.Get()) originalColor = part->GetColor();
    if (auto* part = slicedSprite.Get()) originalColor = part->GetColor();
    if (auto* part = textMesh.Get()) originalColor = part->GetColor();
    if (auto* part = planeRound.Get()) originalColor = part->innerColor;
    if (auto* part = planeMesh.Get()) originalColor = part->GetColor();
}

void ColorButton::ChangeColor(const engine::Color& value) {
    if (auto* part = sprite.Get()) part->SetColor(value);
    if (auto* part = slicedSprite.Get()) part->SetColor(value);
    if (auto* part = textMesh.Get()) part->SetColor(value);
    if (auto* part = planeRound.Get()) part->SetColor(value);
    if (auto* part = planeMesh.Get()) part->SetColor(value);
}

void ColorButton::OnPress() {
    // Drawn again at each press, replacing the colour drawn in Awake.
    if (randomColor) downColor = RandomColor();
    ChangeColor(downColor);
}

void ColorButton::OnRelease() { ChangeColor(upColorOriginal ? originalColor : upColor); }

void RadialProgress::Update() {
    engine::Object* loading = LoadingText.Get();
    if (currentValue < FULL) {
        // The last step may pass FULL: 99.9 plus 0.4 shows "100%" for that frame, and the next
        // frame shows "Done". Setting currentValue below FULL starts the count again.
        currentValue += speed * static_cast<float>(GetWorld().GetTime().DeltaTime());
        // The cast drops the fraction, so 37.9 shows as "37%".
        if (auto* text = ProgressIndicator.Get()) text->SetText(std::to_string(static_cast<int>(currentValue)) + "%");
        if (loading) loading->SetActive(true);
    } else {
        if (loading) loading->SetActive(false);
        if (auto* text = ProgressIndicator.Get()) text->SetText("Done");
    }
    if (auto* bar = LoadingBar.Get()) bar->SetFillAmount(currentValue / FULL);
}
