// How the screen is covered and uncovered around a scene change. Every change runs a transition's two
// steps (TranslateOut, TranslateIn: leave the old scene, enter the new one); the visual effect routines
// run only in a change of scene file. Seven kinds are registered by name.
#pragma once

#include "engine/core/Any.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <string>

namespace engine {
class Object;
}

class Transition {
public:
    virtual ~Transition() = default;
    virtual std::string Name() const = 0;
    virtual engine::Routine CoTransitionIn(float duration) = 0;
    virtual engine::Routine CoTransitionOut(float duration) = 0;

    // The enter and leave steps of a scene change; neither uses its duration.
    engine::Routine TranslateIn(float duration, engine::Any param);
    engine::Routine TranslateOut(float duration, engine::Object* nextScene);

    bool needLock = true;
};

class FadeTransition : public Transition {
public:
    std::string Name() const override { return "Fade"; }
    engine::Routine CoTransitionIn(float duration) override;
    engine::Routine CoTransitionOut(float duration) override;
};

class DelayTransition : public Transition {
public:
    std::string Name() const override { return "Delay"; }
    engine::Routine CoTransitionIn(float duration) override;
    engine::Routine CoTransitionOut(float duration) override;
};

// The spotlight closes and opens the screen through a shape chosen by mode.
class SpotlightTransition : public Transition {
public:
    explicit SpotlightTransition(std::string mode = "Spotlight") : mode(std::move(mode)) {}
    std::string Name() const override { return mode; }
    engine::Routine CoTransitionIn(float duration) override;
    engine::Routine CoTransitionOut(float duration) override;

private:
    std::string mode;
};

class StarSpotlightTransition : public SpotlightTransition {
public:
    StarSpotlightTransition() : SpotlightTransition("StarSpotlight") {}
};

class HexagonSpotlightTransition : public SpotlightTransition {
public:
    HexagonSpotlightTransition() : SpotlightTransition("HexagonSpotlight") {}
};

class CustomTransition : public SpotlightTransition {
public:
    CustomTransition() : SpotlightTransition("Custom") {}
};

class InterstitialTransition : public Transition {
public:
    std::string Name() const override { return "Interstitial"; }
    engine::Routine CoTransitionIn(float duration) override;
    engine::Routine CoTransitionOut(float duration) override;
    void SetCond(std::string scene, bool enter);

    std::string sceneName;
    bool isEnter = false;
};

// A wait of `seconds` that lasts at least one frame.
engine::Routine CoWaitAtLeastAFrame(float seconds);
