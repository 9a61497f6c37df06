/*
 * Chooses faces for a layout by clearing it in play: it removes random pairs of free slots until
 * the board is empty, then gives each removed pair the next pair of faces. The removal order is
 * therefore one way to solve the board. Attempt makes one such run and steps back from dead ends,
 * and Run repeats it up to a limit. The longest run seen is kept in best, and FallBack completes
 * it without regard to free slots when no full run is found.
 */
#include "board/deal/Deal.h"

#include "board/tiles/Faces.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <random>

namespace board {

namespace {

// Works for a single deal. It refers to the caller's held faces and pairs, which have to outlive
// it, and expects one held entry per slot.
class Dealer {
public:
    // Draws one number from the shared source as the seed of its own generator. However many
    // retries follow, the shared sequence moves on by the same amount.
    Dealer(std::vector<Slot> slots, const std::vector<int>& held, const std::vector<Deal::FacePair>& pairs,
           RandomSource& shared)
        : index(std::move(slots)),
          held(held),
          pairs(pairs),
          matched(index.Size(), 0),
          free(index.Size(), 0),
          pick(static_cast<uint32_t>(shared.Range(INT_MAX))) {}

    Deal::Result Run();

private:
    struct Placed {
        int p;
        int q;
    };

    // Recomputes every free state; a free gold or penguin slot leaves at once, which may free others.
    void Update();
    void ResetAll();
    void TakeBack(const Placed& placed);
    int FreeCount() const;
    bool AllMatched() const;
    bool PickTwo(int& p, int& q);
    // One start from an empty board; true when every slot is out.
    bool Attempt(int stallSteps);
    void FallBack();

    // Stays the first member: matched and free take their size from it, and members are built in
    // the order of declaration.
    FreeIndex index;
    const std::vector<int>& held;
    const std::vector<Deal::FacePair>& pairs;
    // A slot marked here counts as gone from the board. The entry in free has meaning only for
    // slots that are not marked.
    std::vector<char> matched;
    std::vector<char> free;
    // Pairs in the order they were removed, and the only record from which steps can be undone.
    std::vector<Placed> history;
    // Kept across attempts, so a poor later attempt does not lose a better start.
    std::vector<Placed> best;
    std::mt19937 pick;
    std::vector<uint32_t> keys;
    std::vector<int> candidates;
};

void Dealer::Update() {
    bool changed = true;
    // Passes repeat until nothing leaves. A slot that leaves late in a pass can free one with a
    // lower index, which was already checked in that pass.
    while (changed) {
        changed = false;
        for (size_t i = 0; i < index.Size(); ++i) {
            if (matched[i]) continue;
            free[i] = index.IsFree(i, matched);
            // Slots with a fixed face are not dealt, so they leave without a partner and do not
            // enter the history.
            if (free[i] && held[i] != faces::RANDOM) {
                matched[i] = 1;
                changed = true;
            }
        }
    }
}

void Dealer::ResetAll() {
    std::fill(matched.begin(), matched.end(), 0);
    history.clear();
    Update();
}

// Leaves the free states out of date, so Update has to follow before they are read. Clearing every
// fixed slot is harmless, as Update takes out again those that are still free.
void Dealer::TakeBack(const Placed& placed) {
    matched[placed.p] = matched[placed.q] = 0;
    // Gold and penguins that left because of this pair come back with it.
    for (size_t i = 0; i < index.Size(); ++i)
        if (held[i] != faces::RANDOM) matched[i] = 0;
}

int Dealer::FreeCount() const {
    int count = 0;
    for (size_t i = 0; i < index.Size(); ++i) count += !matched[i] && free[i];
    return count;
}

bool Dealer::AllMatched() const {
    return std::all_of(matched.begin(), matched.end(), [](char m) { return m; });
}

// Two free slots, as the first two of the free list ordered by random keys.
bool Dealer::PickTwo(int& p, int& q) {
    candidates.clear();
    for (size_t i = 0; i < index.Size(); ++i)
        if (!matched[i] && free[i]) candidates.push_back(static_cast<int>(i));
    // Fewer than two free slots make a pair impossible; p and q are left as they were.
    if (candidates.size() < 2) return false;
    uint32_t first = UINT32_MAX, second = UINT32_MAX;
    p = q = -1;
    for (int candidate : candidates) {
        const uint32_t key = pick();
        // Keeps the two smallest keys in one pass. Slots 4, 7 and 9 with keys 50, 20 and 30: 4
        // leads, 7 takes its place and moves 4 to second, then 9 replaces 4, so the result is 7
        // and 9.
        if (p < 0 || key < first) {
            second = first, q = p;
            first = key, p = candidate;
        } else if (q < 0 || key < second) {
            second = key, q = candidate;
        }
    }
    return true;
}

// Drops the history but keeps best. False means that no pair could be picked or that too many
// steps passed without a new longest history.
bool Dealer::Attempt(int stallSteps) {
    ResetAll();
    size_t mostPlaced = 0;
    int sinceProgress = 0;
    while (!AllMatched()) {
        int p = 0, q = 0;
        if (!PickTwo(p, q)) {
            engine::Log::Info("Exception Detected : Reset Generator");
            return false;
        }
        matched[p] = matched[q] = 1;
        Update();
        if (AllMatched()) {
            history.push_back({p, q});
            break;
        }
        // One free slot can never be paired. The pair just placed is not in the history yet, so it
        // is taken back by itself before the loop removes older ones.
        if (FreeCount() == 1) {
            // A dead end: this pair and at least the one before it go back.
            TakeBack({p, q});
            do {
                if (history.empty()) {
                    engine::Log::Info("Exception Detected : Reset Generator");
                    // With nothing left to undo the board is reset, and this same attempt goes on
                    // from the start.
                    ResetAll();
                    break;
                }
                TakeBack(history.back());
                history.pop_back();
                Update();
            } while (FreeCount() == 1);
        } else {
            history.push_back({p, q});
        }
        // Progress means more pairs than at any earlier moment of this attempt. Winning back pairs
        // lost in a step back does not count, so wandering around one dead end stops in time: with
        // a limit of 10, the eleventh such step in a row ends it.
        if (history.size() > mostPlaced) {
            mostPlaced = history.size();
            sinceProgress = 0;
            if (history.size() > best.size()) best = history;
        } else if (++sinceProgress > stallSteps) {
            return false;
        }
    }
    if (history.size() > best.size()) best = history;
    return true;
}

// Replays the longest run, then pairs the remaining slots in index order, free or not. If slots 2,
// 5, 8 and 11 remain, the pairs are 2 with 5 and 8 with 11.
void Dealer::FallBack() {
    ResetAll();
    history = best;
    for (const Placed& placed : history) matched[placed.p] = matched[placed.q] = 1;
    int waiting = -1;
    // Stops at the number of face pairs, because Run uses each history position as an index into
    // them.
    for (size_t i = 0; i < index.Size() && history.size() < pairs.size(); ++i) {
        if (matched[i] || held[i] != faces::RANDOM) continue;
        if (waiting < 0) {
            waiting = static_cast<int>(i);
            continue;
        }
        history.push_back({waiting, static_cast<int>(i)});
        waiting = -1;
    }
}

Deal::Result Dealer::Run() {
    Deal::Result result;
    const int stallSteps = Deal::StallSteps(pairs.size());
    const auto toDeal = std::count(held.begin(), held.end(), faces::RANDOM);
    // With no pairs and no slot to deal, the held faces are already the full result and no attempt
    // is made.
    bool dealt = pairs.empty() && toDeal == 0;
    // Each pair of faces fills two slots, so 144 slots need 72 pairs. With any other count no
    // attempt could end well, and the fallback is used directly.
    if (toDeal != static_cast<long>(2 * pairs.size())) {
        engine::Log::Errorf("Deal: {} tiles to deal but {} pairs of faces", toDeal, pairs.size());
        best.clear();
    } else {
        while (!dealt) {
            dealt = Attempt(stallSteps);
            if (dealt) break;
            // A layout that offers fewer than two free tiles from the start has no deal at all.
            if (best.empty() || ++result.freshStarts >= Deal::MAX_FRESH_STARTS) break;
        }
    }
    if (!dealt) {
        engine::Log::Errorf("Deal: no deal found for {} tiles after {} fresh starts; the last {} pairs go anywhere",
                            index.Size(), result.freshStarts, pairs.size() - best.size());
        FallBack();
        result.fellBack = true;
    }
    // Starting from the held faces keeps the fixed slots, and any slot that gets no pair stays
    // RANDOM.
    result.faces = held;
    for (size_t n = 0; n < history.size(); ++n) {
        result.faces[history[n].p] = pairs[n].first;
        result.faces[history[n].q] = pairs[n].second;
        // The order follows the removals, so it solves the board when fellBack is false. After a
        // fallback, the pairs added at the end were not checked for being free.
        result.order.emplace_back(history[n].p, history[n].q);
    }
    return result;
}

}  // namespace

Deal::Result Deal::Run(std::vector<Slot> slots, const std::vector<int>& held, const std::vector<FacePair>& pairs,
                       RandomSource& shared) {
    Dealer dealer(std::move(slots), held, pairs, shared);
    return dealer.Run();
}

}  // namespace board
