// Press feedback by colour, and a self-running loading gauge.
//
// ColorButton recolours the parts of one target object (a sprite, a sliced sprite, a text, a disc or a
// quad) while its button is held, optionally with a random colour of six, and gives them back their
// released colour when it ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/kit/controls/KitPressButton.h"
#include "ui/kit/mesh/PlaneMeshes.h"

#include <array>

class ColorButton : public engine::Component {
public:
    static const std::array<engine::Color, 6> colors;  // red, green, blue, cyan, magenta, yellow

    engine::Handle<KitPressButton> button;
    engine::ObjectRef targetObject;
    bool upColorOriginal = false;
    bool randomColor = false;
    engine::Color downColor{1, 1, 1, 1};
    engine::Color upColor{1, 1, 1, 1};
    engine::Color originalColor{1, 1, 1, 1};

    void Awake() override;
    void Start() override { SetOriginalColor(); }

    void SetOriginalColor();
    void ChangeColor(const engine::Color& value);
    void OnPress();
    void OnRelease();

private:
    engine::Color RandomColor();

    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<engine::SpriteRenderer> slicedSprite;
    engine::Handle<engine::TextRenderer> textMesh;
    engine::Handle<PlaneRoundSpotObject> planeRound;
    engine::Handle<PlaneMeshObject> planeMesh;
    engine::Subscription pressed;
    engine::Subscription released;
};

// Counts a fill from 0 to 100 at `speed` a second, showing the whole percent while it counts and "Done"
// once full.
class RadialProgress : public engine::Component {
public:
    static constexpr float FULL = 100;

    engine::ObjectRef LoadingText;
    engine::Handle<engine::TextRenderer> ProgressIndicator;
    engine::Handle<engine::SpriteRenderer> LoadingBar;
    float currentValue = 0;
    float speed = 25;

    void Update() override;
};
