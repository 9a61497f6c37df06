// The bench's registry: each measure is a function that runs a piece of the game and reports figures.
// lumora-bench prints one "name value" line per figure, in the order reported. They are benchmarks, never
// asserted by a test; the reach beside a figure is what the game aims for.
//
// The assembled game (GameBench.cpp), booted as the program boots it, in a world with no window on the stepped
// clock, played by the whole-game tests' bot through real taps:
//   startup_ms                 making the world, up to the end of the first frame of the play scene, in a fresh
//                              folder (a first run); median of a few runs                               (150)
//   largest_level_tiles        tiles of the largest level of the content, the one the next figures play
//   draw_calls                 draw calls of that level's board with its HUD, settled                   (20)
//   idle_presents_per_s        frames presented a second on that board with its clock running and no input,
//                              once the combo dial of the last match has run down (4)
//   frame_median_ms,           one frame's update, saving and draw list (no rasteriser) while the bot
//   frame_p99_ms               matches that level to its end                                     (0.5, 2)
//   endless_rss_mb_50,         resident memory after 50 and after 2,000 pairs of the endless mode, its clock
//   endless_rss_mb_2000        kept from running out as bonus tiles would; it should stay flat
//   endless_growth             median frame time over the 20 pairs up to 2,000 over that up to 50        (1.2)
//   endless_pairs, _wall_s     pairs the endless run reached (2,000 when it completed) and its wall time
//   endless_restart_tiles,     tiles drawn on that board, and 1 when a restart resumes it with the same
//   endless_restart_whole      count drawn on screen (else 0)                                           (1)
// The deal (DealBench.cpp): deal_median_ms, deal_worst_ms (1, 16), deal_levels, deal_fallbacks.
// The rasteriser (DrawBench.cpp), 144 tiles drawn offscreen by the display up to its finishing the frame:
//   raster_frame_median_ms (moved every frame), raster_unchanged_median_ms (list unchanged, nothing drawn).
// The sound (AudioBench.cpp): effect_start_median_ms, effect_start_worst_ms, Play to the card having mixed it.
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
