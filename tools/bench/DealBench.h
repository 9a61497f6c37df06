// The deal's figures: deal_median_ms (a board of 144 tiles, many seeds) and deal_worst_ms (every shipped
// level, 10 seeds each), with deal_levels (how many levels were dealt) and deal_fallbacks (deals that found
// no full deal; 0 for a sound set of levels). The worst figure keeps the fastest of a few runs of each deal.
#pragma once

#include <functional>
#include <string>

namespace bench {

using DealFigure = std::function<void(const std::string& name, double value)>;

// Levels are read from <content>/Config/Data.json: LUMORA_CONTENT, else content/ beside the program.
void MeasureDeal(const DealFigure& report);

}  // namespace bench
