// Level gifts: which levels carry a one-time gift, what it is, whether it was received, and granting it
// (twice the amount after a video). The table giftLevelsForB holds the fixed gifts of package 0 from the
// start of the world, then the level-59 coins of every package that Initialize appends; a lookup takes the
// first entry that matches.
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

    // One entry of the table.
    struct GiftLevel {
        int PackNum = 0;
        int LvNum = 0;
        std::string GiftType;  // a wallet item id, or "coin"
        int Amount = 0;

        // Grants it (coins through the coin manager, boosters into the wallet, saved), twice over after a
        // video, toasts it and marks it received; it does not ask whether it was received before.
        void GetGift(bool isAd) const;
    };

    // The fixed gifts of package 0, with which every world's table starts.
    static const std::vector<GiftLevel>& FixedGifts();
    // Appends, for every package in order, 100 coins at level index 59; each call appends them again.
    static void Initialize();
    // The whole table of the running world.
    static const std::vector<GiftLevel>& GiftLevels();

    static bool IsGiftLevel(int package, int level);
    static bool IsGiftReceived(int package, int level);
    // GiftLevel::GetGift of the pair's entry, at its amount or (GetAdGift) twice it.
    static void GetGift(int package, int level);
    static void GetAdGift(int package, int level);
    static std::pair<std::string, int> GetGiftInfo(int package, int level);

    static std::string StoredKey(int package, int level);
    static std::string ReceivedKey(int package, int level);

private:
    static const GiftLevel* Find(int package, int level);
};
