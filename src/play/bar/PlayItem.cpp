/*
 * Draws a booster button from its unlock state and the wallet's count, and runs a per-frame idle
 * watch for the hint. Init reads the state, subscribes to wallet changes, draws, then starts the
 * watch, so id and the object references must be set first. onWaitTimer and idleWatch together
 * track the watch; Release ends both the watch and the subscription.
 */
#include "play/bar/PlayItem.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"

namespace {

void SetShown(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* object = ref.Get()) object->SetActive(on);
}

bool Unlocked(const std::string& id) {
    Data::DataRoot* root = DataContainer::Root();
    return root && root->gameData.IsItemUnlocked(id);
}

}  // namespace

void PlayItem::Init() {
    onWaitTimer = false;
    onLureEffect = false;
    isItemUnlocked = Unlocked(id);
    engine::Handle<PlayItem> self(this);
    itemChanged = Korvane::Wallet::itemChangedCallback().Connect([self](const Korvane::InventoryItem& item, int delta) {
        if (PlayItem* button = self.Get()) button->OnItemChange(item.id, delta);
    });
    Draw();
    if (id == "hint" && isItemUnlocked) RunIdleWatch();
}

void PlayItem::Draw() {
    SetShown(lockedRoot, !isItemUnlocked);
    SetShown(badgeRoot, isItemUnlocked);
    SetShown(itemImage, isItemUnlocked);
    SetShown(lureEffect, false);
    const int count = Korvane::Wallet::GetItemCount(id);
    SetShown(amountRoot, count > 0);
    if (count > 0)
        if (engine::TextRenderer* text = amountText.Get()) text->SetText(std::to_string(count));
    SetShown(plusRoot, count <= 0);
}

// A forced unlock marks only this button, without writing game data, and starts the watch if an
// active hint has none; the unforced path just rereads the data and draws.
void PlayItem::UpdateItem(bool forceUnlock) {
    if (forceUnlock) {
        isItemUnlocked = true;
        if (id == "hint" && !idleWatch && GetObject().ActiveInHierarchy()) RunIdleWatch();
    } else {
        isItemUnlocked = Unlocked(id);
    }
    Draw();
}

void PlayItem::OnItemChange(const std::string& item, int) {
    if (item == id) Draw();
}

void PlayItem::RunIdleWatch() {
    // Ending the old watch first keeps two from running at once.
    StopTimer();
    onWaitTimer = true;
    idleWatch = StartRoutine(CoWaitTimer(engine::Handle<PlayItem>(this)));
}

void PlayItem::StopTimer() {
    onWaitTimer = false;
    if (idleWatch) StopRoutine(idleWatch);
    idleWatch = 0;
}

void PlayItem::Release() {
    StopTimer();
    itemChanged.Reset();
}

void PlayItem::PlaySelectParticle() {
    if (engine::ParticleSystem* particle = selectParticle.Get()) {
        // Stop comes first so that a quick second select starts the effect afresh.
        particle->Stop();
        particle->Play();
    }
}

engine::Routine PlayItem::CoWaitTimer(engine::Handle<PlayItem> self) {
    float idle = 0;
    while (true) {
        // The handle is resolved again each frame, as the button may be destroyed while the
        // routine waits.
        PlayItem* button = self.Get();
        if (!button || !button->onWaitTimer) break;
        engine::World& world = button->GetWorld();
        const engine::Input& input = world.Service<engine::Input>();
        if (input.PointerWentDown() || input.BackPressed()) {
            idle = 0;
            if (button->onLureEffect) {
                button->onLureEffect = false;
                SetShown(button->lureEffect, false);
            }
        } else {
            idle += static_cast<float>(world.GetTime().DeltaTime());
            // The flag turns the lure on once per idle spell, not on every frame past 9 s.
            if (idle > LURE_AFTER_SECONDS && !button->onLureEffect) {
                button->onLureEffect = true;
                if (engine::Object* lure = button->lureEffect.Get()) {
                    lure->SetActive(true);
                    lure->SetLocalScale(glm::vec3(1));
                }
            }
        }
        co_await engine::NextFrame();
    }
    // Clearing the id lets UpdateItem start a new watch after this one ends by itself.
    if (PlayItem* button = self.Get()) button->idleWatch = 0;
}
