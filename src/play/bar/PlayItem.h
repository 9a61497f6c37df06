// A booster button of the play scene ("hint", "shuffle", "bomb" or "timer"): its icon while the booster
// is unlocked, a lock while not, and a badge with the wallet's count of it, or a plus when it has none.
// The hint button also watches for an idle player and, after 9 s without a key or touch, shows its lure.
// It redraws whenever the wallet reports a change of its item.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <string>

namespace engine {
class TextRenderer;
class ParticleSystem;
}  // namespace engine

class PlayItem : public engine::Component {
public:
    static constexpr float LURE_AFTER_SECONDS = 9;

    std::string id;
    // The item id (the component's own Id() is its serial).
    const std::string& ItemId() const { return id; }

    engine::ObjectRef itemImage;
    engine::ObjectRef lockedRoot;
    engine::ObjectRef badgeRoot;
    engine::ObjectRef plusRoot;
    engine::ObjectRef amountRoot;
    engine::Handle<engine::TextRenderer> amountText;
    engine::ObjectRef lureEffect;  // optional
    engine::Handle<engine::ParticleSystem> selectParticle;

    bool isItemUnlocked = false;
    bool onWaitTimer = false;
    bool onLureEffect = false;

    void Init();
    void UpdateItem(bool forceUnlock);
    void StopTimer();
    void Release();
    void PlaySelectParticle();
    void OnItemChange(const std::string& item, int delta);

    void OnDestroy() override { Release(); }

private:
    static engine::Routine CoWaitTimer(engine::Handle<PlayItem> self);
    void Draw();
    void RunIdleWatch();

    engine::RoutineId idleWatch = 0;
    engine::Subscription itemChanged;
};
