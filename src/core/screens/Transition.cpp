/*
 * Carries a scene change through its leave and enter steps and runs the effects that cover and
 * uncover the screen. TranslateOut and TranslateIn both work on the currentScene held in
 * SceneState, so it has to be pointed at the new scene between the two. The effect routines start
 * an effect where the kind has one, then wait.
 */
#include "core/screens/Transition.h"

#include "core/CoreSignals.h"
#include "core/screens/Scene.h"
#include "core/screens/ScreenEffects.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <fmt/format.h>

engine::Routine CoWaitAtLeastAFrame(float seconds) {
    // Zero or a negative time still gives up one frame, so whoever awaits this yields at least
    // once.
    if (seconds > 0) {
        co_await engine::Seconds(seconds);
    } else {
        co_await engine::NextFrame();
    }
}

engine::Routine Transition::TranslateOut(float /*duration*/, engine::Object* /*nextScene*/) {
    auto& state = Korvane::SceneState::Get();
    if (needLock) Korvane::Scene::Lock();
    engine::Object* leaving = state.currentScene.Get();
    if (leaving) leaving->Send("OnWillLeaveScene", {}, engine::Delivery::Optional);
    co_await engine::EndOfFrame();
    // Looked up again because the object may have been destroyed during the frame wait.
    leaving = state.currentScene.Get();
    if (leaving) {
        leaving->Send("OnLeaveScene");
        leaving->SetActive(false);
        if (!state.moveBackward) state.sceneHistory.Add(leaving->Name());
    }
    if (!state.onSceneLeaved.Empty()) state.onSceneLeaved();
    if (needLock) Korvane::Scene::Unlock();
}

engine::Routine Transition::TranslateIn(float /*duration*/, engine::Any param) {
    auto& state = Korvane::SceneState::Get();
    if (needLock) Korvane::Scene::Lock();
    engine::Object* entering = state.currentScene.Get();
    if (entering) {
        entering->SetActive(true);
        entering->Send("DoDataExchange");
        // Without a parameter the scene receives its own object, so the message does not carry an
        // empty value.
        entering->Send("OnEnterScene", param.has_value() ? param : engine::Any(entering));
    }
    Korvane::Scene::FlushStoredSettings();
    if (!state.onSceneEntered.Empty()) state.onSceneEntered();
    co_await engine::EndOfFrame();
    if (engine::Object* entered = state.currentScene.Get())
        entered->Send("OnDidEnterScene", {}, engine::Delivery::Optional);
    // Boot time is reported once: the flag sits in SceneState, so later entries through other
    // transition objects skip this too.
    if (!state.hasEnteredFirstScene) {
        const double seconds = engine::World::Current().GetTime().RealTimeSinceStart();
        CoreSignals::Get().analyticsEvent("BootTime", {fmt::format("{}", seconds), ""});
        Korvane::Scene::StoreBootTime(static_cast<float>(seconds));
        state.hasEnteredFirstScene = true;
    }
    if (needLock) Korvane::Scene::Unlock();
}

engine::Routine FadeTransition::CoTransitionIn(float duration) {
    GUISceneFader::FadeIn(duration);
    co_await CoWaitAtLeastAFrame(duration);
}

engine::Routine FadeTransition::CoTransitionOut(float duration) {
    GUISceneFader::FadeOut(duration, 1);
    co_await CoWaitAtLeastAFrame(duration);
}

engine::Routine DelayTransition::CoTransitionIn(float duration) {
    // Unlike the fade, a zero delay ends without giving up a frame.
    if (duration > 0) co_await engine::Seconds(duration);
}

engine::Routine DelayTransition::CoTransitionOut(float duration) {
    if (duration > 0) co_await engine::Seconds(duration);
}

engine::Routine SpotlightTransition::CoTransitionIn(float duration) {
    // This pause comes on top of duration: with 0.5 the routine takes about 0.7 seconds.
    co_await engine::Seconds(0.2);
    GUISceneSpotlight::Hide(duration, mode);
    co_await CoWaitAtLeastAFrame(duration);
}

engine::Routine SpotlightTransition::CoTransitionOut(float duration) {
    GUISceneSpotlight::Show(duration, mode);
    co_await CoWaitAtLeastAFrame(duration);
}

engine::Routine InterstitialTransition::CoTransitionIn(float /*duration*/) { co_await engine::NextFrame(); }

engine::Routine InterstitialTransition::CoTransitionOut(float /*duration*/) {
    Korvane::Scene::DebugLog("InterstitialTransition.CoTransitionOut");
    co_await engine::NextFrame();
}

void InterstitialTransition::SetCond(std::string scene, bool enter) {
    sceneName = std::move(scene);
    isEnter = enter;
    // Both translate steps then skip Lock and Unlock. Set it before TranslateOut starts, since
    // each step tests it twice and the two answers must agree.
    needLock = false;
}
