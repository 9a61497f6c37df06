// The small scenes before "MainScene": an empty boot scene that loads "Loading", the loading scene that
// loads "MainScene" in the background with a progress readout, and a splash that waits and loads it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scenes.h"

#include <memory>

namespace engine {
class RectTransform;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

class EmptyScene : public engine::Component {
public:
    void Start() override;
};

class LoadingHandler : public engine::Component {
public:
    // The platform's progress runs to 0.9 while loading; the readout adds this so it ends on 100.
    static constexpr float PROGRESS_LEAD = 0.11f;

    LoadingHandler(engine::RectTransform* progressFG, engine::TextRenderer* progressText);
    void Start() override;
    void Update() override;
    void SetProgress(float value);

    engine::Handle<engine::RectTransform> progressFG;
    engine::Handle<engine::TextRenderer> progressText;
    std::shared_ptr<engine::SceneLoad> asyncOp;
};

class Splash : public engine::Component {
public:
    static constexpr float WAIT_SECONDS = 3;
    static constexpr float BAR_WIDTH = 848;

    void Start() override;
    int LoadingPercent() const { return loadingPercent; }
    void SetLoadingPercent(int value);
    void UpdateProgressBar();
    void OnLoadingFinished();

    engine::ObjectRef progress;
    engine::Handle<engine::RectTransform> handGo;
    engine::Handle<engine::SpriteRenderer> imgProgress;
    engine::Handle<engine::TextRenderer> txtProgress;
    int minLoadingTime = 5;
    bool _loadingDone = false;
    float _timeLoading = 0;
    int loadingPercent = 0;

private:
    void SetFill(float fill);
};
