// What the login reward looks like: "DailyRewardPopup" with its seven day slots ("Day1" to "Day7", the
// seventh twice as wide), today's reward large below them, and the buttons "Claim" and "Double" (after a
// video); and "DailyRewardReceivePopup", the reward with a shine.
//
// The slots' prizes are the calendar's data: coins, the ad removal and a tile theme, the things a player
// can use; the other kinds are given by slots made with MakeDailyRewardPopups(other data).
#pragma once

#include "meta/reward/DailyRewardItem.h"

#include <array>

struct DailyRewardSlot {
    DailyRewardItem::RewardType type;
    int amount;
};
using DailyRewardCalendar = std::array<DailyRewardSlot, 7>;

inline constexpr DailyRewardCalendar SHIPPED_LOGIN_REWARDS = {{
    {DailyRewardItem::RewardType::COIN, 50},
    {DailyRewardItem::RewardType::COIN, 100},
    {DailyRewardItem::RewardType::COIN, 150},
    {DailyRewardItem::RewardType::REMOVE_ADS, 1},
    {DailyRewardItem::RewardType::COIN, 200},
    {DailyRewardItem::RewardType::COIN, 300},
    {DailyRewardItem::RewardType::THEME, 1},
}};

// Builds both popups under the popup root once; later calls do nothing.
void MakeDailyRewardPopups(const DailyRewardCalendar& slots = SHIPPED_LOGIN_REWARDS);
