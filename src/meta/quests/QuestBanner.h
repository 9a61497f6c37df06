// The banner that slides down from the top of the screen when a quest is achieved: a ribbon of gold
// with the quest's medal, "Achievement unlocked" and the quest's title, and a shine of glints.
//
// QuestBannerHandler lives on the banner root of the banner layer (above every screen and popup). When it
// starts it hands QuestManager the banner routine: a pooled "Quest2" view slides in over 0.3 s, stays 3 s
// and slides out over 0.3 s, going back to the pool once it is out. The routine ends as the slide-out
// begins, so the next queued banner slides in while this one leaves. Banners appear at the depth
// `currentZ`, which each routine lowers while its banner shows and restores before it ends.
#pragma once

#include "core/pool/GameRecycleBin.h"

#include "engine/core/ColorHolder.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class ParticleSystem;
class RectTransform;
class TextRenderer;
}  // namespace engine
namespace Korvane::Quest {
class Quest;
}

class QuestBanner : public GameRecycleBin {
public:
    static constexpr const char* POOL_NAME = "Quest2";
    static constexpr float HIDDEN_Y = 300;
    static constexpr float SLIDE_SECONDS = 0.3f;
    // The alternative sequence moves the banner this far down (canvas units).
    static constexpr float DOWN_Y = -320;

    engine::Handle<engine::TextRenderer> txtQuestTitle;
    engine::ObjectRef shine;  // holds the glints
    engine::ObjectRef iconBG, unlocked, questTitle;
    engine::Color iconBGColor = engine::Rgba8(119, 77, 18, 38);

    // The title with its line breaks as spaces.
    void Init(const Korvane::Quest::Quest& quest);
    void PlayBannerEffect() { StartShineEffect(); }
    void StartShineEffect();
    void StopBannerEffect() { StopShineEffect(); }
    void StopShineEffect();
    // Completes the colour tweens of an object with a colour and fades it to `alpha`; others are skipped.
    static void FadeOutChild(engine::Object& object, float duration, float alpha);
    void Appear();
    void Dissapear(std::function<void()> onComplete);

    // The banner as its own builder makes it, under `parent`.
    static engine::Object& Build(engine::Object* parent);
};

class QuestBannerHandler : public engine::Component {
public:
    static constexpr float BANNER_HEIGHT = 1.85f;
    static constexpr float SHOW_SECONDS = 3;

    engine::Handle<engine::RectTransform> questBannerRoot;
    float currentZ = 0;

    void Awake() override;
    void OnDestroy() override;

    engine::Routine OnAchievedQuest(std::shared_ptr<Korvane::Quest::Quest> quest);
    // Shine, slide down, hold, fade every part out; nothing calls it.
    engine::Tween CoAnimateBanner(QuestBanner& banner);

private:
    static engine::Routine CoShowBanner(engine::Handle<QuestBannerHandler> self,
                                        std::shared_ptr<Korvane::Quest::Quest> quest);
};

// Registers the "Quest2" template and makes the banner layer with its handler, once.
QuestBannerHandler& MakeQuestBanner();
