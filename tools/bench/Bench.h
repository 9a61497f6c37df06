// The bench's registry: each measure is a function that runs a piece of the game and reports figures.
// lumora-bench prints one "name value" line per figure, in the order reported.
//
// Register from any source file of the bench:
//   static const bench::Register boardDeal("board_deal", MeasureDeal);
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

class Report {
public:
    void Add(const std::string& name, double value);
};

using Measure = std::function<void(Report&)>;

struct Entry {
    std::string name;
    Measure measure;
};

std::vector<Entry>& Measures();

struct Register {
    Register(std::string name, Measure measure);
};

// The median of a set of timings.
double Median(std::vector<double> values);

}  // namespace bench
