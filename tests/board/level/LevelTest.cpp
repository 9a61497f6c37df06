/*
 * Builds Level objects from in-memory records, pictures and saved boards, then inspects the tiles,
 * deal order, clock and star scores that come out. The fixture wires fake sources and a seeded
 * random into the links, a test fills those sources, and Build constructs the level from them. The
 * later tests concern continued games: a saved board is either taken over whole, tray included, or
 * refused with a log line, after which the level starts as new.
 */
#include "board/import/Picture.h"
#include "board/level/Level.h"
#include "board/testing/BoardFixture.h"
#include "testing/TestWorld.h"

#include "core/GameStatics.h"

#include <gtest/gtest.h>

#include <random>

using namespace board;
using namespace board_testing;

namespace {

// The links hold raw pointers to the members beside them, so a level must not be used after its
// fixture is gone. The constructor of Level does the loading, so packs, rows and the saved board
// have to be in place before Build.
struct LevelFixture : ::testing::Test {
    FakeLevels levels;
    FakeSave save;
    SeededRandom random{1};
    BoardLinks links;

    LevelFixture() {
        links.levels = &levels;
        links.save = &save;
        links.random = &random;
    }
    std::unique_ptr<Level> Build(int pack = 0, int level = 0, bool daily = false, bool isContinue = false) {
        return std::make_unique<Level>(pack, level, nullptr, daily, isContinue, links);
    }
};

}  // namespace

TEST_F(LevelFixture, DecodesPackageAndDailyStrings) {
    // A package string is five pairs: face 01, face-down flag 01, x 04, y 06, layer 02. The daily
    // string below has no flag pair, so its tile comes out face up.
    levels.packs[{0, false}].push_back({{"0101040602"}, std::nullopt});
    levels.packs[{0, true}].push_back({{"01040602"}, std::nullopt});
    for (bool daily : {false, true}) {
        const auto level = Build(0, 0, daily);
        ASSERT_EQ(level->TileData().size(), 1u);
        const Tile& tile = *level->TileData()[0];
        EXPECT_EQ(tile.ImageIndex(), 1);
        EXPECT_EQ(tile.Ground(), Point(4, 6));
        EXPECT_EQ(tile.LayerIndex(), 2);
        EXPECT_EQ(tile.IsMemorialTile(), !daily);
        EXPECT_EQ(level->TopLayerIndex(), 2);
    }
}

TEST_F(LevelFixture, SeasonFlowerPenguinAndGoldFacesAreDealt) {
    levels.Put(0, 0, {{36, 0, 0, 0}, {99, 4, 0, 0}, {96, 8, 0, 0}, {42, 12, 0, 0}, {7, 16, 0, 0}, {7, 20, 0, 0}});
    const auto level = Build();
    for (const auto& tile : level->TileData()) {
        EXPECT_NE(tile->ImageIndex(), 0);
        EXPECT_NE(tile->Type(), TileType::GOLD);
        EXPECT_NE(tile->Type(), TileType::PENGUIN);
    }
    // Two pairs are four dealt tiles: 36, 99, 96 and 42 all get new faces, while the two 7s stay
    // out of the deal.
    EXPECT_EQ(level->DealOrder().size(), 2u);
}

TEST_F(LevelFixture, AnOddRandomCountLosesItsFirstRandomTile) {
    std::vector<Spot> spots = {{5, 0, 0, 0}};
    // Seven random tiles stand at x = 4, 8, ... 28. Dropping the one at x = 4 leaves six, hence
    // three pairs, and with the fixed face 5 seven tiles in all. The fixed tile does not count
    // towards the parity, and the tile at x = 8 moves up to index 1.
    for (int x = 1; x <= 7; ++x) spots.push_back({0, 4 * x, 0, 0});
    levels.Put(0, 0, spots);
    const auto level = Build();
    ASSERT_EQ(level->TileData().size(), 7u);
    EXPECT_EQ(level->TileData()[1]->Ground(), Point(8, 0));
    EXPECT_EQ(level->DealOrder().size(), 3u);
    EXPECT_EQ(level->TotalTileCount(), 7);
}

TEST_F(LevelFixture, FixedFacesRunNoDeal) {
    levels.Put(0, 0, {{5, 0, 0, 0}, {5, 4, 0, 0}});
    const auto level = Build();
    EXPECT_TRUE(level->DealOrder().empty());
    EXPECT_EQ(level->TileData()[1]->ImageIndex(), 5);
}

TEST_F(LevelFixture, BrokenStringsAreLoggedAndSkipped) {
    LogCapture log;
    // The first string has eight characters where a package record needs ten, and the last has -1
    // in its x pair. Bad strings do not stop the load: two tiles still come out of the five.
    levels.packs[{0, false}].push_back({{"00000000", "0x00040000", "0000080000", "00000c0000", "0000-10000"}, {}});
    const auto level = Build();
    EXPECT_EQ(level->TileData().size(), 2u);
    EXPECT_TRUE(log.Contains("too short or not numeric"));
    EXPECT_TRUE(log.Contains("x or y or layerIndex is -1"));
}

TEST_F(LevelFixture, ClockAndStarsComeFromTheRowOrTheDefaults) {
    levels.Put(0, 0, Block(2, 1, 1));
    levels.Put(0, 1, Block(2, 1, 1));
    levels.rows[{0, 1}] = {130, {15, 30, 70}};
    const auto plain = Build(0, 0);
    EXPECT_EQ(plain->Missions().front()->TargetAmount(), 240);
    EXPECT_EQ(plain->StarScores(), (std::vector<int>{10, 20, 60}));
    EXPECT_EQ(plain->StarCount(), 3);
    const auto rowed = Build(0, 1);
    EXPECT_EQ(rowed->Missions().size(), 1u);
    EXPECT_EQ(rowed->Missions().front()->Type(), Mission::MType::TIME);
    EXPECT_EQ(rowed->Missions().front()->TargetAmount(), 130);
    EXPECT_EQ(rowed->StarScores(), (std::vector<int>{15, 30, 70}));
    // One past the last level: from images, which there are none of, on a 300 second clock.
    const auto images = Build(0, 2);
    EXPECT_TRUE(images->TileData().empty());
    EXPECT_EQ(images->Missions().front()->TargetAmount(), 300);
    EXPECT_EQ(images->StarScores(), (std::vector<int>{10, 20, 60}));
}

TEST_F(LevelFixture, AnImageLevelMakesATileOfEveryOpaquePixelOnTwoLayersPerImage) {
    testing_support::ScratchFolder folder;
    links.dataFolder = folder.Path();
    std::filesystem::create_directories(folder.Path() / "_Game" / "LevelTexture");
    Picture picture(3, 2);
    // Alpha 204 is the lowest that makes a tile and 203 just misses, so two of these three pixels
    // count. Two images with two such pixels give the four tiles, and the pixel at (2, 1) lands on
    // ground (4, 1).
    picture.At(0, 0)[3] = 204;
    picture.At(1, 0)[3] = 203;
    picture.At(2, 1)[3] = 255;
    ASSERT_TRUE(SavePicture(picture, folder.Path() / "_Game" / "LevelTexture" / "0_0_0.png"));
    ASSERT_TRUE(SavePicture(picture, folder.Path() / "_Game" / "LevelTexture" / "0_0_1.png"));
    // Indexing the map creates pack 0 with no levels. Its count is then 0 rather than -1, so level
    // 0 is one past the last and is read from images.
    levels.packs[{0, false}];
    const auto level = Build(0, 0);
    ASSERT_EQ(level->TileData().size(), 4u);
    EXPECT_EQ(level->TileData()[0]->Ground(), Point(0, 0));
    EXPECT_EQ(level->TileData()[1]->Ground(), Point(4, 1));
    EXPECT_EQ(level->TileData()[1]->LayerIndex(), 1);
    EXPECT_EQ(level->TileData()[3]->LayerIndex(), 3);
    EXPECT_EQ(level->TopLayerIndex(), 3);
    for (const auto& tile : level->TileData()) EXPECT_NE(tile->ImageIndex(), 0);
}

namespace {

// Six tiles that pass the checks: four on the board and two in the tray, which follow the board
// tiles in TileData. Fields run face, x, y, layer, face down. Tiles are two cells wide, so those
// of layer 0, at x = 0, 4, 8, 12 and 16, do not overlap.
SavedBoard GoodSave() {
    SavedBoard saved;
    saved.tiles = {{4, 0, 0, 0, 1}, {4, 4, 0, 0, 0}, {9, 1, 1, 1, 0}, {9, 8, 0, 0, 0}};
    saved.undoSteps = {{12, 12, 0, 0, 0}, {12, 16, 0, 0, 0}};
    saved.timeAmount = 95;
    return saved;
}

}  // namespace

TEST_F(LevelFixture, AContinuedGameTakesTheSavedTilesAndClock) {
    testing_support::TestWorld world;
    levels.Put(0, 3, Block(3, 3, 2));
    save.board = GoodSave();
    const auto level = Build(0, 3, false, true);
    EXPECT_TRUE(level->Continued());
    ASSERT_EQ(level->TileData().size(), 6u);
    EXPECT_TRUE(level->TileData()[0]->IsMemorialTile());
    EXPECT_EQ(level->TileData()[4]->ImageIndex(), 12);
    EXPECT_EQ(level->Missions().front()->CurrentAmount(), 95);
    EXPECT_FALSE(GameStatics::Get().IsTimeGame);

    // The same 95 now means time left. Building the level also sets the global IsTimeGame flag
    // from the save, so this state outlives the level object.
    save.board.isTimeGame = 1;
    const auto endless = Build(0, 3, false, true);
    EXPECT_TRUE(GameStatics::Get().IsTimeGame);
    EXPECT_EQ(endless->Missions().front()->GetRemainAmount(), 95);
}

TEST_F(LevelFixture, ASavedBoardThatCannotBeABoardStartsTheLevelFresh) {
    levels.Put(0, 3, Block(3, 3, 2));
    struct Case {
        const char* name;
        int pack, level;
        std::function<void(SavedBoard&)> spoil;
    };
    // Each entry breaks a good save in one way. Moving tile 1 to x = 1 makes it cover columns 1
    // and 2, which meets tile 0 on columns 0 and 1; moving the first tray tile to x = 8 puts it on
    // top of board tile 3.
    const std::vector<Case> cases = {
        {"no such pack", 5, 0, [](SavedBoard&) {}},
        {"no such level", 0, 9, [](SavedBoard&) {}},
        {"empty", 0, 3, [](SavedBoard& s) { s.tiles.clear(), s.undoSteps.clear(); }},
        {"face 0", 0, 3, [](SavedBoard& s) { s.tiles[0].imgIndex = 0; }},
        {"face 100", 0, 3, [](SavedBoard& s) { s.tiles[1].imgIndex = 100; }},
        {"negative cell", 0, 3, [](SavedBoard& s) { s.tiles[1].x = -2; }},
        {"far cell", 0, 3, [](SavedBoard& s) { s.undoSteps[1].y = 5000; }},
        {"absurd layer", 0, 3, [](SavedBoard& s) { s.tiles[2].layer = 1 << 30; }},
        {"negative layer", 0, 3, [](SavedBoard& s) { s.tiles[2].layer = -1; }},
        {"two in one cell", 0, 3, [](SavedBoard& s) { s.tiles[1].x = 1; }},
        {"tray over board", 0, 3, [](SavedBoard& s) { s.undoSteps[0].x = 8; }},
        {"odd tray", 0, 3, [](SavedBoard& s) { s.undoSteps.pop_back(); }},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a refusal logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        save.board = GoodSave();
        c.spoil(save.board);
        const auto level = Build(c.pack, c.level, false, true);
        EXPECT_FALSE(level->Continued()) << c.name;
        EXPECT_TRUE(log.Contains("starts fresh")) << c.name;
        // The first two cases ask for a pack or level that does not exist, so the 3 x 3 x 2 = 18
        // tiles of level 3 are expected just in the others.
        if (c.pack == 0 && c.level == 3) {
            EXPECT_EQ(level->TileData().size(), 18u) << c.name;
            EXPECT_EQ(level->Missions().front()->CurrentAmount(), 0) << c.name;
        }
    }
    // The unspoiled save must show no fault, which proves that the refusals above come from the
    // spoiling.
    save.board = GoodSave();
    EXPECT_FALSE(Level::SavedBoardFault(save.board, 0, 3, false, &levels));
}

// Saved boards spoiled at random: each either continues whole or starts fresh, and a continued board is the
// saved one, tile for tile.
TEST_F(LevelFixture, SpoiledSavedBoardsContinueWholeOrStartFresh) {
    levels.Put(0, 3, Block(3, 3, 2));
    std::mt19937 random(5);
    int continued = 0;
    LogCapture log;
    for (int round = 0; round < 500; ++round) {
        save.board = GoodSave();
        // Zero to two changes a round, so some boards stay intact. Values run from -20 to 119 and
        // fall on both sides of the limits for faces, cells and layers.
        for (int spoil = random() % 3; spoil > 0; --spoil) {
            auto& list = random() % 2 ? save.board.tiles : save.board.undoSteps;
            if (list.empty()) continue;
            TileState& record = list[random() % list.size()];
            const int value = static_cast<int>(random() % 140) - 20;
            switch (random() % 5) {
                case 0: record.imgIndex = value; break;
                case 1: record.x = value; break;
                case 2: record.y = value; break;
                case 3: record.layer = value; break;
                default: list.pop_back();
            }
        }
        const auto level = Build(0, 3, false, true);
        if (!level->Continued()) continue;
        ++continued;
        std::vector<TileState> rebuilt;
        for (const auto& tile : level->TileData())
            rebuilt.push_back({tile->ImageIndex(), tile->Ground().x, tile->Ground().y, tile->LayerIndex(),
                               tile->IsMemorialTile() ? 1 : 0});
        // Order matters in the comparison: board tiles first, then the tray.
        std::vector<TileState> expected = save.board.tiles;
        expected.insert(expected.end(), save.board.undoSteps.begin(), save.board.undoSteps.end());
        ASSERT_EQ(rebuilt, expected) << "round " << round;
        ASSERT_FALSE(Level::SavedBoardFault(save.board, 0, 3, false, &levels));
    }
    // Guards the test itself: if nearly all rounds were refused, or nearly all continued, one of
    // the two outcomes would hardly be exercised.
    EXPECT_GT(continued, 50);
    EXPECT_LT(continued, 450);
}
