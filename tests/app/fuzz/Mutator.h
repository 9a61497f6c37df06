// Breaks file contents the ways a disk, a download or a meddling player break them: bit flips,
// truncation, splices of other files, huge numbers, values of the wrong type, deep nesting, and nothing
// at all. Each mutation is drawn from the generator handed in, so a run repeats exactly from its seed.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class Mutator {
public:
    enum class Kind { BIT_FLIPS, TRUNCATION, SPLICE, HUGE_NUMBER, WRONG_TYPE, DEEP_NESTING, EMPTY, COUNT };

    // `donors` give the splices their pieces.
    explicit Mutator(std::vector<std::string> donors) : donors(std::move(donors)) {}

    std::string Mutate(std::string_view bytes, Kind kind, std::mt19937_64& random) const;
    // One to three mutations of kinds drawn at random.
    std::string Mutate(std::string_view bytes, std::mt19937_64& random) const;
    static const char* Describe(Kind kind);

private:
    std::vector<std::string> donors;
};

}  // namespace testing_support
