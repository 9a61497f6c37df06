/*
 * Binds a list row to one quest and switches its parts between claimable, claimed and not yet
 * achieved. Init stores the quest and redraws the row from the quest's state and the stored claim
 * key. A successful claim switches the parts directly and then plays the badge effect. The same
 * key also names the row's tween, so redrawing an achieved quest stops an effect that is still
 * running.
 */
#include "meta/quests/AchievementItem.h"

#include "data/storage/DataHelper.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "progress/quests/Quest.h"
#include "ui/common/CommonFunc.h"
#include "ui/sound/SoundHelper.h"

namespace {

using Korvane::Quest::QuestManager;
using Korvane::Quest::STATE;

void Show(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* object = ref.Get()) object->SetActive(on);
}

void Say(const engine::Handle<engine::TextRenderer>& text, const std::string& value) {
    if (auto* shown = text.Get()) shown->SetText(value);
}

engine::Tweens& Tweener() { return engine::World::Current().Service<engine::Tweens>(); }

}  // namespace

// Index 3 in group 2 gives 203 and the key "ACHIEVED_203"; a row with no quest falls back to 0.
int AchievementItem::Index() const { return mq ? mq->CombinedIndex() : 0; }

std::string AchievementItem::Key() const { return PREFIX + std::to_string(Index()); }

void AchievementItem::Init(std::shared_ptr<Korvane::Quest::MahjongQuest> quest) {
    mq = std::move(quest);
    root = normalRoot;
    Show(normalRoot, true);
    SetState();
    SetProgress();
}

void AchievementItem::Reset() {
    // The tween has to be killed while the quest is still held: without it Key() would name
    // "ACHIEVED_0" and miss the running effect.
    Tweener().Kill(Key(), true);
    mq.reset();
}

void AchievementItem::SetState() {
    if (!mq) return;
    Say(txtTitle, mq->Title);
    Say(txtMissionDesc, mq->Description());
    if (mq->State() == STATE::ACHIEVED)
        SetRewardState(DataHelper::GetInt(Key()) == 0);
    else
        DeactiveReward();
}

void AchievementItem::SetProgress() {
    if (mq) Say(txtProgress, "(" + mq->GetProgress() + ")");
}

void AchievementItem::SetRewardState(bool claimable) {
    Show(readyBtnRoot, claimable);
    Show(claimedRoot, !claimable);
    Show(notYetBtnRoot, false);
    Tweener().Kill(Key(), true);
    if (claimable) {
        // A reused row may come with its button hidden by a claimed quest or dimmed by an
        // unfinished one, so both are undone here.
        Show(claimButton, true);
        CommonFunc::ActivateBtn(claimButton.Get(), true);
        if (auto* amount = txtRewardAmount.Get()) amount->GetObject().SetActive(true);
    } else {
        Show(claimButton, false);
    }
    Say(txtRewardAmount, "x" + std::to_string(mq ? mq->RewardCount : 0));
}

void AchievementItem::DeactiveReward() {
    Show(notYetBtnRoot, true);
    Show(readyBtnRoot, false);
    Show(claimedRoot, false);
    CommonFunc::ActivateBtn(claimButton.Get(), false);
    if (auto* amount = txtRewardAmount.Get()) amount->GetObject().SetActive(true);
    Say(txtRewardAmount, "x" + std::to_string(mq ? mq->RewardCount : 0));
}

void AchievementItem::OnClickClaim() {
    // A second tap on a claimed row stops here, before any coins are granted; a claim that fails
    // leaves the row as it was.
    if (!mq || DataHelper::GetInt(Key()) == 1) return;
    if (!QuestManager::Claim(*mq)) return;
    Show(readyBtnRoot, false);
    Show(notYetBtnRoot, false);
    Show(claimButton, false);
    Show(claimedRoot, true);
    // This comes last: running SetState afterwards would kill the effect under the same key.
    PlayClaimEffect();
}

void AchievementItem::PlayClaimEffect() {
    Tweener().Kill(Key(), true);
    engine::Object* badge = claimedBadge.Get();
    if (!badge) return;
    engine::Tweens& tweens = Tweener();
    engine::Tween sequence = tweens.Sequence().SetId(Key());
    sequence.Insert(PULSE_AT,
                    tweens.Scale(*badge, {BADGE_PULSE, BADGE_PULSE, 1}, PULSE_SECONDS).SetEase(engine::Ease::InCubic));
    // The pulse ends 0.1 + 0.25 = 0.35 seconds in, and the burst and sound follow. The handle is
    // copied so that the callback does not depend on the row still existing.
    engine::Handle<engine::ParticleSystem> effect = claimEffect;
    sequence.OnComplete([effect] {
        if (auto* particles = effect.Get()) particles->Play();
        SoundHelper::Play("finish");
    });
}
