/*
 * Finds or builds a persistent root holding a camera and a Canvas child fitted by CanvasFit, and
 * returns the canvas object, under which callers place their pieces.
 */
#include "ui/messages/OverlayLayer.h"

#include "ui/layout/CanvasFit.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace overlay {

engine::Object& Layer(const std::string& name, float depth) {
    engine::World& world = engine::World::Current();
    // A live root with this name and a Canvas is reused as it is; depth matters just when the
    // layer is built.
    for (engine::Object* root : world.Roots())
        if (root->Name() == name && !root->Destroying())
            if (engine::Object* canvas = root->Child("Canvas")) return *canvas;
    engine::Object& root = world.CreateObject(name);
    root.SetPersistent(true);
    auto& camera = world.CreateObject("cam", &root).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetDepth(depth);
    camera.SetRoot(&root);
    engine::Object& canvasObject = world.CreateObject("Canvas", &root);
    auto& canvas = canvasObject.Add<engine::Canvas>();
    canvas.SetCamera(&camera);
    canvasObject.Add<CanvasFit>();
    return canvasObject;
}

}  // namespace overlay
