// Draws the prizes of a prize box from chance tables that depend on whether the clear was the level's
// first and on whether the box is a daily box. Every draw is one integer r from 0 to 9999 of a generator
// seeded from the local clock's ticks (100 ns) masked to their low 16 bits, so two draws in one tick
// agree. A weighted pick walks its table keeping a running sum of weight x 100 and takes the first entry
// whose sum reaches r.
//
// A prize map is ordered as it was filled: key 99 a number of coins (each a prize of one coin), key 98
// an item index (0 hint, 1 shuffle, 2 bomb, 3 timer), keys 10 to 13 a number of collectables of a kind.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Data {
class Package;
class Level;
}  // namespace Data

using PrizeMap = std::vector<std::pair<int, int>>;

class RandomPrizePicker {
public:
    enum PrizeType {
        COIN = 99,
        ITEM = 98,
        COLLECTABLE_0 = 10,
        COLLECTABLE_1 = 11,
        COLLECTABLE_2 = 12,
        COLLECTABLE_3 = 13
    };
    static constexpr int DRAWS = 10000;
    static constexpr unsigned SEED_MASK = 0xFFFF;

    float coinChance = 100;
    float itemChance = 20;
    float collectionChance = 70;
    std::vector<int> coinChances = {8, 10, 12, 14, 16, 12, 10, 8, 6, 4};
    std::array<int, 4> itemChances = {30, 20, 20, 30};
    float collectionSelectChance = 33.33f;
    std::vector<int> collectableCountChances = {70, 20, 10};

    // The one picker of the world, made on first use.
    static RandomPrizePicker& Get();

    // A new prize map for the level; `package` may be none for a daily box.
    PrizeMap PickPrizes(Data::Package* package, Data::Level& level, bool isDaily);
    // The same for the first level of the first daily month, or of the first package.
    PrizeMap TestPickPrizes(bool isDaily);
    // Replaces the chances for the case: a first clear or a later one, a daily box or a level box.
    void SwitchChances(bool isFirstClear, bool isDaily);

    // One draw, 0 to 9999.
    static int Draw();
    // 1 to 10 coins, 0 when no weight reaches r.
    int PickCoinAmount(int r) const;
    // Item index 0 to 3, 0 when no weight reaches r.
    int PickItem(int r) const;
    // 1 to 3 collectables, 0 when no weight reaches r.
    int PickCollectableCount(int r) const;
    // The first candidate whose share reaches r, else 0.
    int PickCollectable(const std::vector<int>& candidates, int r) const;
    // Whether a chance in percent passes a draw.
    static bool Passes(float chance, int r);

    static std::string GetItemNameByIndex(int index);
};
