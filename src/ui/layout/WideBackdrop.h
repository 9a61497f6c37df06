// Dresses the bands that a window wider than the scenery leaves at its sides. A copy of the scenery lies
// behind it, grown to cover all that the camera sees and dimmed, so that the picture reads as the game's
// page in its setting and the bands never show a flat colour. Put it on the object of a background sprite,
// give it the camera that draws it (else the first camera that sees it), and it follows every change of the screen;
// where the picture covers the view by itself the copy is hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/vec2.hpp>

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

class WideBackdrop : public engine::Component {
public:
    // How bright the copy is against the picture, and how far behind it.
    static constexpr float DIM = 0.55f;
    static constexpr float BEHIND = 0.5f;
    static constexpr const char* COPY_NAME = "WideBackdrop";

    void SetCamera(engine::Camera* value);
    void OnEnable() override { Fit(); }
    void Update() override;
    void Fit();
    // The copy, or none while the picture covers the view.
    engine::SpriteRenderer* Copy() const;

private:
    engine::Handle<engine::Camera> camera;
    engine::ObjectRef copy;
    int fittedVersion = -1;
    glm::vec2 fittedSize{0};
};
