// Places pairs of faces on tiles so that the tiles can be cleared: each pair goes on two tiles that are free
// at that moment and is then taken off, which uncovers the next. The order of placement is an order in
// which a player can clear those tiles.
//
// A placement that leaves a single free tile is a dead end: it is undone with the pair before it, and more
// pairs while a single tile stays free. Taking back pairs one at a time can circle for ever in a trap two
// pairs deep (two stacks, of four and two, left), so a deal that stops making progress (no new most pairs
// placed within StallSteps placements) starts afresh; after MAX_FRESH_STARTS it logs the layout and gives
// the faces left, still in pairs, in any order, on top of the longest run it found.
#pragma once

#include "board/deal/FreeIndex.h"
#include "board/deal/Random.h"

#include <utility>
#include <vector>

namespace board {

class Deal {
public:
    static constexpr int MAX_FRESH_STARTS = 64;

    struct FacePair {
        int first = 0;
        int second = 0;
    };

    struct Result {
        // The face of every slot; slots that held a face keep it.
        std::vector<int> faces;
        // Slot indices of the placed pairs, in the order placed.
        std::vector<std::pair<int, int>> order;
        int freshStarts = 0;
        // The faces left were given in any order: the layout could not be dealt.
        bool fellBack = false;
    };

    // held[i] is 0 for a slot to deal, or the gold or penguin face it holds (such a slot is never paired:
    // it leaves the moment it is free). Pairs are placed in list order.
    static Result Run(std::vector<Slot> slots, const std::vector<int>& held, const std::vector<FacePair>& pairs,
                      RandomSource& shared);

    // Placements without a new most pairs placed, after which the deal starts afresh.
    static int StallSteps(size_t pairCount) { return static_cast<int>(4 * pairCount) + 32; }
};

}  // namespace board
