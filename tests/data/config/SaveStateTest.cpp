/*
 * Exercises the saved board through DataConfig: the first Save() reads the file "save" and hands
 * back a reference to the state in memory, tests change that state, and SaveState(), a lost focus
 * or a quit writes it out. Restart() starts a new world on the same folder, so what comes back
 * afterwards was read from disk. Several checks compare the text on disk byte for byte, so
 * renaming or reordering a field breaks them.
 */
#include "../DataFixture.h"
#include "core/GameStatics.h"
#include "data/config/DataConfig.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

using data_test::DataTest;

namespace {

constexpr const char* EMPTY_BOARD =
    R"({"tiles":[],"undo_steps":[],"lastLevel":0,"lastPackage":0,"isDaily":0,"timeAmount":0,"isTimeGame":0,)"
    R"("tileMatcheds":0})";

class SaveStateTest : public DataTest {
protected:
    DataConfig& Config() {
        if (!DataConfig::Instance()) test.World().CreateObject("DataConfig").Add<DataConfig>();
        return *DataConfig::Instance();
    }
};

}  // namespace

TEST_F(SaveStateTest, FirstStartWritesAnEmptyBoardAtOnce) {
    EXPECT_EQ(Config().Save(), SaveState{});
    EXPECT_EQ(OnDisk("save"), EMPTY_BOARD);
    EXPECT_EQ(DataConfig::GetLocalPath(), (test.Folder() / "save").string());
}

TEST_F(SaveStateTest, TheBoardSurvivesARestartExactly) {
    SaveState& save = Config().Save();
    // Values go in the order imgIndex, x, y, layer, is_memory, so {4, 0, 2, 0, 0} is written with
    // x 0 and y 2.
    save.tiles = {{4, 0, 2, 0, 0}, {-1, 6, 2, 1, 1}};
    save.undo_steps = {{7, 2, 2, 0, 0}};
    save.lastLevel = 7;
    save.lastPackage = 1;
    save.timeAmount = 42;
    Config().SaveState();
    // A copy, because the reference points into the component that Restart() does away with. It is
    // taken after the write, which can itself change isTimeGame and isDaily.
    const SaveState before = save;
    EXPECT_EQ(OnDisk("save"),
              R"({"tiles":[{"imgIndex":4,"x":0,"y":2,"layer":0,"is_memory":0},)"
              R"({"imgIndex":-1,"x":6,"y":2,"layer":1,"is_memory":1}],)"
              R"("undo_steps":[{"imgIndex":7,"x":2,"y":2,"layer":0,"is_memory":0}],"lastLevel":7,"lastPackage":1,)"
              R"("isDaily":0,"timeAmount":42,"isTimeGame":0,"tileMatcheds":0})");
    Restart();
    EXPECT_EQ(Config().Save(), before);
    EXPECT_TRUE(Config().Save().HasBoard());
}

TEST_F(SaveStateTest, EmptyAndNullFilesAreReplacedAtOnceAndMissingKeysKeepDefaults) {
    for (const std::string text : {"", "null", "\xEF\xBB\xBFnull"}) {
        PutFile("save", text);
        Restart();
        EXPECT_EQ(Config().Save(), SaveState{}) << text;
        EXPECT_EQ(OnDisk("save"), EMPTY_BOARD) << text;
    }
    PutFile("save", R"({"lastLevel":3,"unknown":[1,2]})");
    Restart();
    EXPECT_EQ(Config().Save().lastLevel, 3);
    EXPECT_TRUE(Config().Save().tiles.empty());
}

// An unreadable board is kept beside the file before the next write can replace it.
TEST_F(SaveStateTest, AnUnreadableFileReadsAsAnEmptyBoardAndIsKeptBesideIt) {
    // One bad field refuses the whole file: the second text has a good lastLevel of 2, yet the
    // state reads as new. 99999999999 is past the largest 32-bit int, 2147483647.
    const std::string damaged[] = {
        R"({"tiles":[{"imgIndex":4,"x":0,"y")",           // truncated
        R"({"tiles":[{"imgIndex":"4"}],"lastLevel":2})",  // a tile field of the wrong type
        R"({"tiles":{},"lastLevel":2})",                  // a list that is not a list
        R"({"lastLevel":2.5})",                           // not an int
        R"({"lastLevel":99999999999})",                   // beyond 32 bits
        R"([1,2,3])",                                     // not an object
        "\x01\x02garbage",
    };
    for (const std::string& text : damaged) {
        // Copies left by the previous text are removed so that the count of one below belongs to
        // this text.
        for (const auto& name : FilesStartingWith("save.unreadable")) std::filesystem::remove(test.Folder() / name);
        PutFile("save", text);
        Restart();
        EXPECT_EQ(Config().Save(), SaveState{}) << text;
        EXPECT_EQ(OnDisk("save"), text) << "untouched until the next write: " << text;
        const auto copies = FilesStartingWith("save.unreadable");
        ASSERT_EQ(copies.size(), 1u) << text;
        EXPECT_EQ(OnDisk(copies[0]), text);
        Config().SaveState();
        EXPECT_EQ(OnDisk("save"), EMPTY_BOARD);
        EXPECT_EQ(OnDisk(copies[0]), text);
    }
}

TEST_F(SaveStateTest, TheEndlessModeMarksEveryWriteAndClearingKeepsLevelAndPackage) {
    SaveState& save = Config().Save();
    save.tiles = {{1, 0, 0, 0, 0}};
    save.isDaily = 1;
    save.lastLevel = 4;
    save.lastPackage = 2;
    save.timeAmount = 30;
    save.tileMatcheds = 9;
    // The flag lives outside the state; SaveState() carries it into isTimeGame and turns isDaily
    // from 1 to 0, in memory too, as the reference shows.
    GameStatics::Get().IsTimeGame = true;
    Config().SaveState();
    EXPECT_EQ(save.isTimeGame, 1);
    EXPECT_EQ(save.isDaily, 0);

    const std::string written = OnDisk("save");
    // Changes the state in memory alone, so the old board would return after a restart unless a
    // write follows.
    Config().ClearData();
    EXPECT_EQ(OnDisk("save"), written);  // clearing does not write
    EXPECT_TRUE(save.tiles.empty());
    EXPECT_EQ(save.isTimeGame, 0);
    EXPECT_EQ(save.tileMatcheds, 0);
    EXPECT_EQ(save.lastLevel, 4);
    EXPECT_EQ(save.lastPackage, 2);
    EXPECT_EQ(save.timeAmount, 30);
}

TEST_F(SaveStateTest, FocusLossAndQuitWriteOnlyABoardThatWasRead) {
    PutFile("save", R"({"lastLevel":5})");
    Restart();
    // The component lives but Save() has not been called, so no board has been read. A write now
    // would put an empty board over lastLevel 5.
    Config();
    test.World().NotifyFocus(false);
    test.World().NotifyQuit();
    EXPECT_EQ(OnDisk("save"), R"({"lastLevel":5})");

    Config().Save().lastPackage = 3;
    test.World().NotifyFocus(false);
    EXPECT_EQ(OnDisk("save").find(R"("lastPackage":3)") != std::string::npos, true);
    Config().Save().lastPackage = 4;
    test.World().NotifyQuit();
    EXPECT_NE(OnDisk("save").find(R"("lastPackage":4)"), std::string::npos);
}
