/*
 * Checks the board's links against the real data layer: level counts and rows come from the
 * shipped configuration, and tiles written through the save link are read back after a restart.
 */
#include "app/links/BoardDataLinks.h"
#include "board/level/Level.h"
#include "data/config/DataConfig.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(BoardDataLinksTest, TheBoardReadsShippedLevelsRowsAndTheSaveThroughTheDataLayer) {
    testing_support::TestWorld test;
    test.World().CreateObject("Config").Add<DataConfig>();
    test.Frame();
    app::BoardDataLinks::Connect(test.World());
    const board::BoardLinks& links = board::BoardLinks::Get();
    // Asserted, since the checks below mean little if the shipped levels did not load.
    ASSERT_EQ(links.levels->LevelCount(0, false), 60);
    EXPECT_EQ(links.levels->LevelCount(4, true), 28);  // February 2027 on the test clock
    EXPECT_EQ(links.levels->LevelCount(99, false), -1);
    const auto row = links.levels->Row(0, 0);
    ASSERT_TRUE(row);
    EXPECT_GT(row->time, 0);

    board::Level first(0, 0, nullptr, false, false);
    EXPECT_EQ(first.TotalTileCount(), 20);
    EXPECT_FALSE(first.DealFellBack());

    // What the board writes comes back after a restart.
    links.save->WriteTiles({{3, 0, 0, 0, 0}, {3, 4, 0, 0, 1}});
    // The restart calls for a new config object and a new Connect; the links are then fetched
    // afresh.
    test.Restart();
    test.World().CreateObject("Config").Add<DataConfig>();
    app::BoardDataLinks::Connect(test.World());
    const board::SavedBoard saved = board::BoardLinks::Get().save->Load();
    // Asserted so that the index below stays in range.
    ASSERT_EQ(saved.tiles.size(), 2u);
    // The only 1 written, so both order and field survived.
    EXPECT_EQ(saved.tiles[1].is_memory, 1);
}
