// One day of the seven-day login calendar: what it gives, how many, its picture and its claim mark.
// The slots' kinds and amounts are layout data (DailyRewardView); a slot shows its kind's picture once
// it is first shown. The kinds' pictures and grants are one table, shared with the receive popup.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class SpriteRenderer;
}

class DailyRewardItem : public engine::Component {
public:
    // The first five are the wallet's kinds; the last two are what the shipped calendar also gives.
    enum class RewardType { COIN = 0, HINT = 1, SHUFFLE = 2, BOMB = 3, TIMER = 4, REMOVE_ADS = 5, THEME = 6 };
    enum class State { NOT_YET = 0, CLAIMED = 1, NOT_CLAIMED = 2 };

    static constexpr const char* CHECKED = "Daily/Claimed";
    static constexpr const char* FAILED = "Daily/Missed";

    RewardType type = RewardType::COIN;
    int amount = 0;
    engine::Handle<engine::SpriteRenderer> itemImage;
    engine::Handle<engine::SpriteRenderer> claimCheck;
    int index = 0;

    RewardType Type() const { return type; }
    int Amount() const { return amount; }
    int Index() const { return index; }
    // Shows the kind's picture and names it; a kind outside the table keeps the picture shown.
    std::string ImageName();
    void SetClaimState(State state);

    void Start() override;

    // The picture of a kind; empty for one outside the table.
    static std::string SpriteOf(RewardType type);
    // The wallet item of a booster kind; empty for the others.
    static std::string WalletItemOf(RewardType type);
};
