// The game's canvases, found by tag and remembered, and the stack of canvas windows (which no window of
// this game uses; it is kept whole for windows that may).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class AlphaGroup;
class Object;
}  // namespace engine

class Popups : public engine::Component {
public:
    static engine::Object* CanvasPage();
    static engine::Object* CanvasPopup();
    static engine::Object* CanvasPopup2();
    static engine::Object* CanvasPopup3();
    static engine::Object* CanvasToast();
    static engine::Object* CanvasFX();

    virtual void NextStep(const engine::Any& arg) = 0;
    virtual void Appear();
    virtual void Disappear();
    virtual void Disable();
    // When a scene has been loaded.
    static void OnSceneLoaded();
    void OnDestroy() override;

    engine::Handle<engine::AlphaGroup> Root;
    engine::ObjectRef Background;
    engine::ObjectRef Panel;

    struct Shared {
        engine::ObjectRef canvasPage, canvasPopup1, canvasPopup2, canvasPopup3, canvasToast, canvasFX;
        bool IsShowed = false;
        bool IgnoreSoundOneTime = false;
        std::vector<engine::Handle<Popups>> Stacks;
        bool DestroyIgnore = false;
        bool StackIgnore = false;
        bool DisappearIgnore = false;
        bool DisappearIgnoreNextAppear = false;
        bool isSetStacks = false;
    };
    static Shared& State();

private:
    void Hide(bool nextAppears);
};
