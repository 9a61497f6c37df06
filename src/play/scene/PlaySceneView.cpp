#include "play/scene/PlaySceneView.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "play/scene/PlaySceneHandler.h"

PlaySceneView BuildPlayScene(engine::Object& gameSceneRoot) {
    engine::Object& root = gameSceneRoot.GetWorld().CreateObject(PlaySceneHandler::SCENE_NAME, &gameSceneRoot);
    PlaySceneView view;
    view.root = root.Ref();
    view.handler = engine::Handle<PlaySceneHandler>(&root.Add<PlaySceneHandler>());
    return view;
}
