/*
 * Fits a dimmed, enlarged copy of a background sprite behind the original. Update watches the
 * screen version and the picture's size and calls Fit when either differs from the last fit. Fit
 * finds a camera, measures its view in the picture's own units, then hides the copy or creates,
 * reuses and resizes it as a child of the picture's object.
 */
#include "ui/layout/WideBackdrop.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

void WideBackdrop::SetCamera(engine::Camera* value) {
    camera = value;
    Fit();
}

void WideBackdrop::Update() {
    const auto* picture = GetObject().Get<engine::SpriteRenderer>();
    if (GetWorld().Service<engine::Screen>().Version() != fittedVersion || (picture && picture->Size() != fittedSize))
        Fit();
}

engine::SpriteRenderer* WideBackdrop::Copy() const {
    engine::Object* object = copy.Get();
    return object && object->ActiveSelf() ? object->Get<engine::SpriteRenderer>() : nullptr;
}

void WideBackdrop::Fit() {
    engine::Object& object = GetObject();
    const auto* picture = object.Get<engine::SpriteRenderer>();
    if (!picture) return;
    const engine::Camera* through = camera.Get();
    if (!through)
        for (const engine::Camera* each : GetWorld().Service<engine::CameraList>().Sorted())
            if (each->Sees(object)) {
                through = each;
                break;
            }
    if (!through) return;
    // Recorded once a camera is found, so an attempt without one does not count as a fit.
    fittedVersion = GetWorld().Service<engine::Screen>().Version();
    fittedSize = picture->Size();
    // What the camera sees, in the picture's own units, measured from the picture's centre outwards.
    const glm::vec3 scale = object.WorldScale();
    const glm::vec3 offset = object.WorldPosition() - through->GetObject().WorldPosition();
    const glm::vec2 view = through->VisibleSize();
    // Twice the farther side, as the copy is centred on the picture: a view 10 wide, 1 off centre
    // at scale 2, needs (5 + 1) * 2 / 2 = 6. The 1e-6 floor avoids dividing by zero.
    const glm::vec2 reach{(view.x / 2 + std::abs(offset.x)) * 2 / std::max(std::abs(scale.x), 1e-6f),
                          (view.y / 2 + std::abs(offset.y)) * 2 / std::max(std::abs(scale.y), 1e-6f)};
    const glm::vec2 size = picture->Size();
    engine::Object* existing = copy.Get();
    if (size.x <= 0 || size.y <= 0 || (size.x >= reach.x && size.y >= reach.y)) {
        if (existing) existing->SetActive(false);
        return;
    }
    if (!existing) {
        existing = &GetWorld().CreateObject(COPY_NAME, &object);
        existing->SetLayer(object.Layer());
        existing->Add<engine::SpriteRenderer>();
        copy = existing->Ref();
    }
    existing->SetActive(true);
    existing->SetLocalPosition({0, 0, BEHIND});
    auto& image = *existing->Get<engine::SpriteRenderer>();
    if (image.SpriteName() != picture->SpriteName()) image.SetSprite(picture->SpriteName());
    // The larger ratio covers both axes and keeps the proportions: 4 x 8 against a reach of 10 x 8
    // becomes 10 x 20.
    image.SetSize(size * std::max(reach.x / size.x, reach.y / size.y));
    image.SetColor({DIM, DIM, DIM, 1});
}
