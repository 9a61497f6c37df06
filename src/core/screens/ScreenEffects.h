// The full-screen cover effects: the fader (a box over everything, tinted by its colour), the spotlight
// (the screen closes into a shape and opens out of it) and the black fade panel of the play scene.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/core/ColorHolder.h"
#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

// Cameras of the effects draw above every screen.
inline constexpr float EFFECT_CAMERA_DEPTH = 1000;

class GUISceneFader : public Singleton<GUISceneFader> {
public:
    engine::Color fadeColor{0, 0, 0, 0.3f};

    void Awake() override;
    void LateUpdate() override;
    // Tweens the colour to clear / to black with that alpha over the seconds, making the fader first.
    static void FadeIn(float seconds);
    static void FadeOut(float seconds, float alpha);

private:
    static GUISceneFader& Ensure();
    void TweenTo(engine::Color color, float seconds);
    engine::Handle<engine::SpriteRenderer> box;
    engine::Handle<engine::Camera> camera;
};

class GUISceneSpotlight {
public:
    static constexpr const char* kSpotlightTag = "spotlightTransition";

    // The screen closes: the spot shrinks from covering the whole view.
    static void Show(float seconds, const std::string& mode = "");
    // The screen opens: the spot grows to cover the view, then the spotlight hides.
    static void Hide(float seconds, const std::string& mode = "");

    // The spot's shapes, as fans around the origin.
    static engine::Mesh StarMesh();
    static engine::Mesh CircleMesh();
    static engine::Mesh HexagonMesh();
    static engine::Mesh TileMesh();

    struct State {
        engine::ObjectRef spotlight, plane, spot, cam, spotImg;
        float amount = 0;
        uint64_t progress = 0;  // the running scale tween
        std::shared_ptr<const engine::Mesh> shape;
    };
    static State& Get();
    // The dark plane around the spot at its present scale and turn.
    static void Redraw();

private:
    static void SInit();
    static void Mode(const std::string& mode);
    static void StopProgress();
};

// The black panel that covers the play scene while a game starts.
class FxSceneSwitch : public engine::Component {
public:
    enum class SwitchType { None = 0, Fade = 1, Cartoon = 2 };

    static void ShowFadeIn(std::function<void()> done, bool isNewGame = false);
    static void ShowFadeOut();
    static void ShowCartoonIn(std::function<void()> done, bool isNewGame = false);
    static void ShowCartoonOut();
    static FxSceneSwitch& CheckInstance(SwitchType type);

    engine::Handle<engine::SpriteRenderer> img;
    engine::ObjectRef black;
    SwitchType type = SwitchType::None;
};
