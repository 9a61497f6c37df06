// Level gifts: which levels carry a one-time gift, what it is, whether it was received, and granting it
// (twice the amount after a video). The table holds the fixed gifts of package 0 first, then the
// level-59 coins of every package that Initialize appends; a lookup takes the first entry that matches.
//
// A gift is received when the stored setting "CONFIG_GIFT_<package>_<level>" exists (whatever its
// value) or the game data's receivedGift holds the key "<package><level>" (the two numbers written
// together, so package 1 level 15 and package 11 level 5 share the key 115). Asked about a level that
// has no gift: not a gift level, not received, nothing granted, and the info ("", 0).
#pragma once

#include <string>
#include <utility>
#include <vector>

class GiftManager {
public:
    static constexpr int LAST_LEVEL_GIFT_INDEX = 59;
    static constexpr int LAST_LEVEL_GIFT_COINS = 100;
    static constexpr const char* PREFIX = "CONFIG_GIFT_";

    struct Gift {
        int package = 0;
        int level = 0;
        std::string item;
        int amount = 0;
    };

    // The fixed gifts of package 0.
    static const std::vector<Gift>& FixedGifts();
    // Appends, for every package in order, 100 coins at level index 59; each call appends them again.
    static void Initialize();
    // What Initialize appended.
    static const std::vector<Gift>& ActiveGifts();

    static bool IsGiftLevel(int package, int level);
    static bool IsGiftReceived(int package, int level);
    // Grants the gift (coins through the coin manager, boosters into the wallet, saved), toasts it and
    // marks it received; it does not ask whether it was received before.
    static void GetGift(int package, int level);
    static void GetAdGift(int package, int level);
    static std::pair<std::string, int> GetGiftInfo(int package, int level);

    static std::string StoredKey(int package, int level);
    static std::string ReceivedKey(int package, int level);

private:
    static const Gift* Find(int package, int level);
    static void Grant(const Gift& gift, bool isAd);
};
