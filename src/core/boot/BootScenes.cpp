/*
 * Drives the scene changes of start-up through the scene service of the running world.
 * LoadingHandler starts a background load in Start and polls its progress in Update, while Splash
 * starts a timed routine whose end loads the next scene. Splash also has a progress path of its
 * own: UpdateProgressBar turns _timeLoading into a percent and a bar fill, and loads the scene
 * once the ratio reaches 1.
 */
#include "core/boot/BootScenes.h"

#include "core/tasks/TaskManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <algorithm>
#include <string>

namespace {

engine::Scenes& SceneFiles() { return engine::World::Current().Service<engine::Scenes>(); }

}  // namespace

void EmptyScene::Start() { SceneFiles().Load("Loading"); }

LoadingHandler::LoadingHandler(engine::RectTransform* progressFG, engine::TextRenderer* progressText)
    : progressFG(progressFG), progressText(progressText) {}

void LoadingHandler::Start() { asyncOp = SceneFiles().LoadAsync("MainScene"); }

void LoadingHandler::Update() {
    // Until Start has made the load there is nothing to ask, and the progress counts as 0.
    const float p = asyncOp ? asyncOp->Progress() : 0;
    // 0.9 + 0.11 is 1.01; the cut to 1 keeps the text at 100% and the fill inside the bar.
    const float q = std::min(p + PROGRESS_LEAD, 1.f);
    if (engine::TextRenderer* text = progressText.Get())
        text->SetText("Loading... " + std::to_string(static_cast<int>(q * 100)) + "%");
    SetProgress(q);
}

void LoadingHandler::SetProgress(float value) {
    engine::RectTransform* fill = progressFG.Get();
    if (!fill) return;
    // The fill's right edge follows the value; its top stands 3 units above the bar.
    fill->Set({0, 0}, {value, 1}, {0, 0.5f}, {0, 1.5f}, {0, 3});
}

void Splash::Start() {
    TaskManager::StartRoutine(MonoHelper::DoSomeThing(WAIT_SECONDS, [] { SceneFiles().Load("MainScene"); }));
}

void Splash::SetFill(float fill) {
    if (engine::SpriteRenderer* bar = imgProgress.Get()) bar->SetFillAmount(fill);
    // The hand's width follows the bar: a fill of 0.5 makes it 424 units wide.
    if (engine::RectTransform* hand = handGo.Get()) hand->SetSizeDelta({fill * BAR_WIDTH, 100});
}

void Splash::SetLoadingPercent(int value) {
    loadingPercent = value;
    if (engine::TextRenderer* text = txtProgress.Get()) text->SetText(std::to_string(value) + "%");
    SetFill(minLoadingTime > 0 ? _timeLoading / static_cast<float>(minLoadingTime) : 1.f);
}

void Splash::UpdateProgressBar() {
    // A _timeLoading of 2 with a minLoadingTime of 5 gives 0.4, shown as 40%. A minimum of 0 or
    // less counts as complete, which also avoids dividing by zero.
    const float ratio = minLoadingTime > 0 ? _timeLoading / static_cast<float>(minLoadingTime) : 1.f;
    if (ratio < 1 && !_loadingDone) {
        SetLoadingPercent(static_cast<int>(ratio * 100));
        return;
    }
    // From here on the flag sends later calls down the finishing path, whatever the ratio.
    _loadingDone = true;
    if (engine::TextRenderer* text = txtProgress.Get()) text->SetText("100%");
    if (progress) SetFill(1);
    OnLoadingFinished();
}

void Splash::OnLoadingFinished() { SceneFiles().Load("MainScene"); }
