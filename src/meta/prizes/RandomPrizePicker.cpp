/*
 * Picks the contents of a prize box by weighted chance. PickPrizes first loads the chance table of
 * the case into the picker's own fields, then makes one draw to decide whether a prize is given
 * and another to decide how many or which. The fields are shared by the whole world, so a pick
 * overwrites the chances left by the one before it. The Pick methods take r as an argument and
 * change nothing, so their result depends on r and the loaded weights alone.
 */
#include "meta/prizes/RandomPrizePicker.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/World.h"
#include "ui/common/CommonFunc.h"

#include <chrono>
#include <random>

namespace {

constexpr std::array<const char*, 4> ITEMS = {"hint", "shuffle", "bomb", "timer"};

// One row of the chance table by case.
struct Chances {
    float coin, item, collection;
    std::vector<int> coins, collectableCounts;
};

const Chances& ChancesFor(bool isFirstClear, bool isDaily) {
    // The tables are static, so the returned reference stays valid after the call.
    static const Chances FIRST_DAILY{100, 10, 0, {10, 20, 40, 20, 10, 0, 0, 0, 0, 0}, {0, 0, 0}};
    static const Chances FIRST_LEVEL{100, 10, 100, {10, 20, 40, 20, 10, 0, 0, 0, 0, 0}, {60, 30, 10}};
    static const Chances LATER_DAILY{100, 5, 0, {60, 30, 10, 0, 0}, {0, 0, 0}};
    static const Chances LATER_LEVEL{30, 5, 100, {60, 30, 10, 0, 0}, {10, 60, 30}};
    if (isFirstClear) return isDaily ? FIRST_DAILY : FIRST_LEVEL;
    return isDaily ? LATER_DAILY : LATER_LEVEL;
}

// The position of the first weight whose running sum x 100 reaches r; -1 when none does.
template <class Weights>
int Walk(const Weights& weights, int r) {
    // With weights 10, 20, 40, 20, 10 the sums are 1000, 3000, 7000, 9000 and 10000, so r = 3000
    // gives position 1 and r = 3001 position 2. Weights that total 100 cover every draw; a smaller
    // total can end in -1.
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += static_cast<int>(weights[i] * 100);
        if (sum >= r) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

RandomPrizePicker& RandomPrizePicker::Get() { return engine::World::Current().Service<RandomPrizePicker>(); }

int RandomPrizePicker::Draw() {
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
    const auto ticks = std::chrono::duration_cast<Ticks>(CommonFunc::Now().time_since_epoch()).count();
    // The generator is made anew for each draw and keeps no state between draws; the mask leaves
    // 65536 possible seeds.
    std::mt19937 generator(static_cast<unsigned>(ticks) & SEED_MASK);
    return std::uniform_int_distribution<int>(0, DRAWS - 1)(generator);
}

// A chance of 100 becomes 10000 and passes every draw, as r ends at 9999; a chance of 30 passes
// for r from 0 to 3000.
bool RandomPrizePicker::Passes(float chance, int r) { return static_cast<int>(chance * 100) >= r; }

int RandomPrizePicker::PickCoinAmount(int r) const {
    const int at = Walk(coinChances, r);
    return at < 0 ? 0 : at + 1;
}

// The position is itself the item index, so nothing is added to it as is done for the counts.
int RandomPrizePicker::PickItem(int r) const { return std::max(Walk(itemChances, r), 0); }

int RandomPrizePicker::PickCollectableCount(int r) const {
    const int at = Walk(collectableCountChances, r);
    return at < 0 ? 0 : at + 1;
}

int RandomPrizePicker::PickCollectable(const std::vector<int>& candidates, int r) const {
    // 33.33 becomes a share of 3333, so three candidates reach 3333, 6666 and 9999 and cover every
    // draw. With one candidate, an r above 3333 gives 0.
    const int share = static_cast<int>(collectionSelectChance * 100);
    int sum = 0;
    for (int candidate : candidates) {
        sum += share;
        if (sum >= r) return candidate;
    }
    return 0;
}

// The item weights and the collection share are the same in all four cases and stay as they are.
void RandomPrizePicker::SwitchChances(bool isFirstClear, bool isDaily) {
    const Chances& chances = ChancesFor(isFirstClear, isDaily);
    coinChance = chances.coin;
    itemChance = chances.item;
    collectionChance = chances.collection;
    coinChances = chances.coins;
    collectableCountChances = chances.collectableCounts;
}

PrizeMap RandomPrizePicker::PickPrizes(Data::Package*, Data::Level& level, bool isDaily) {
    // The first-clear table needs a count of exactly 1, so the clear must be recorded before the
    // pick; a count of 0 takes the later table.
    SwitchChances(level.record().clearCount == 1, isDaily);
    PrizeMap prizes;
    if (Passes(coinChance, Draw())) prizes.emplace_back(COIN, PickCoinAmount(Draw()));
    if (Passes(itemChance, Draw())) prizes.emplace_back(ITEM, PickItem(Draw()));
    // Collectables come from the collections, not from boxes: no key 10 to 13 is added here.
    return prizes;
}

PrizeMap RandomPrizePicker::TestPickPrizes(bool isDaily) {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return {};
    if (isDaily) {
        if (root->dailyPacks.empty() || root->dailyPacks[0].levels.empty()) return {};
        return PickPrizes(nullptr, root->dailyPacks[0].levels[0], true);
    }
    if (root->packages.empty() || root->packages[0].levels.empty()) return {};
    return PickPrizes(&root->packages[0], root->packages[0].levels[0], false);
}

std::string RandomPrizePicker::GetItemNameByIndex(int index) {
    return index >= 0 && index < static_cast<int>(ITEMS.size()) ? ITEMS[static_cast<size_t>(index)] : "";
}
