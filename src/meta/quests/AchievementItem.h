// One row of the achievement list: the quest's title, description and progress, and its coin reward,
// which can be claimed once the quest is achieved. An achieved quest whose "ACHIEVED_" + combined index
// holds 0 shows the green claim button; a claimed one shows the stamped badge; any other quest (still
// tracking, or REWARDED) shows the claim button dimmed and locked. A claim marks the key, notes the
// index in the game data's receivedQuestReward, grants the coins with no coin event and leaves the
// quest's own state as it is.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace engine {
class ParticleSystem;
class TextRenderer;
}  // namespace engine
namespace Korvane::Quest {
class MahjongQuest;
}

class AchievementItem : public engine::Component {
public:
    static constexpr const char* PREFIX = "ACHIEVED_";
    static constexpr float BADGE_PULSE = 1.05f;
    static constexpr float PULSE_AT = 0.1f;
    static constexpr float PULSE_SECONDS = 0.25f;

    std::shared_ptr<Korvane::Quest::MahjongQuest> mq;
    engine::ObjectRef normalRoot, root;
    engine::Handle<engine::TextRenderer> txtTitle, txtMissionDesc, txtProgress;
    engine::ObjectRef readyBtnRoot, claimedRoot, notYetBtnRoot, claimButton;
    engine::Handle<engine::TextRenderer> txtRewardAmount;
    engine::ObjectRef claimedBadge;
    engine::Handle<engine::ParticleSystem> claimEffect;

    // mq.Index + mq.GroupIndex * 100, and the stored key of its claim.
    int Index() const;
    std::string Key() const;

    void Init(std::shared_ptr<Korvane::Quest::MahjongQuest> quest);
    void Reset();
    void SetState();
    void SetProgress();
    void SetRewardState(bool claimable);
    void DeactiveReward();
    void OnClickClaim();
    void PlayClaimEffect();
    // The list keeps no "new" marks and no claim resets: these do nothing.
    void ResetClaimed() {}
    void SwitchNewBadge() {}
};
