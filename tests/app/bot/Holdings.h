// What a player holds at one moment of play, as the game shows it: the level, the tiles on the board and
// in the undo tray, the wallet (coins, boosters and what was bought), the stars earned and what the
// store has on its ledger. Tests of kills and broken disks compare it across a restart.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace testing_support {

struct Holdings {
    using Seen = std::tuple<int, int, int, int>;  // x, y, layer, face

    std::string level;
    std::vector<Seen> board;  // sorted
    std::vector<int> tray;    // the faces, sorted
    std::map<std::string, int> wallet;
    int stars = 0;
    std::set<std::string> owned;

    static Holdings Now();
    std::string Describe() const;
    bool operator==(const Holdings&) const = default;
};

}  // namespace testing_support
