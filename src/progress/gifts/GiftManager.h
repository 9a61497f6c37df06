// Level gifts: which levels carry a gift, and what it is. The active gift table lists, per package, the
// level index and the item and amount given there.
#pragma once

#include <string>
#include <vector>

class GiftManager {
public:
    static constexpr int LAST_LEVEL_GIFT_INDEX = 59;
    static constexpr int LAST_LEVEL_GIFT_COINS = 100;

    struct Gift {
        int package = 0;
        int level = 0;
        std::string item;
        int amount = 0;
    };

    // Appends, for every package in order, 100 coins at level index 59; each call appends them again.
    static void Initialize();
    static const std::vector<Gift>& ActiveGifts();
};
