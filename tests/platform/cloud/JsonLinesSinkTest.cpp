/*
 * Checks two parts of the cloud layer: a sink that keeps one JSON record per line in a file of
 * limited size, and the mapping of a relative path into a folder. The sink is read in memory, then
 * on disk after a flush, then again after a restart with a damaged last line.
 */
#include "engine/storage/Files.h"
#include "platform/cloud/Cloud.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

std::string Record(int i) { return nlohmann::json{{"kind", "event"}, {"n", i}}.dump(); }

TEST(JsonLinesSink, KeepsTheNewestLinesUnderTheCapAcrossARestart) {
    testing_support::TestWorld test;
    constexpr size_t CAP = 200;
    {
        platform::JsonLinesSink sink(test.World(), CAP);
        // With their newlines the forty records come to 950 bytes, so the oldest must go; eight
        // lines of 24 bytes, 192 in all, still fit.
        for (int i = 0; i < 40; ++i) sink.Add(Record(i));
        sink.Add(std::string(CAP, 'x'));  // larger than the whole file: never kept
        test.Frames(1);
        EXPECT_EQ(sink.Lines().back(), Record(39));
    }
    test.World().Service<engine::Files>().Flush();
    std::ifstream in(test.Folder() / platform::JsonLinesSink::FILE_NAME);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_LE(text.str().size(), CAP);
    // The extra byte is the newline that ends the last record.
    EXPECT_EQ(text.str().substr(text.str().size() - Record(39).size() - 1), Record(39) + "\n");

    // A spoiled line is passed over; the rest are kept and added to.
    std::ofstream(test.Folder() / platform::JsonLinesSink::FILE_NAME, std::ios::app) << "{\"cut\":";
    test.Restart();
    platform::JsonLinesSink again(test.World(), CAP);
    EXPECT_EQ(again.Lines().back(), Record(39));
    again.Add(Record(40));
    EXPECT_EQ(again.Lines().back(), Record(40));
}

TEST(LocalCloud, PathsNeverLeaveTheFolder) {
    const std::filesystem::path root = "/srv/cloud";
    EXPECT_EQ(platform::LocalCloud::Inside(root, "Tiles/Tiles4.zip"), root / "Tiles/Tiles4.zip");
    EXPECT_EQ(platform::LocalCloud::Inside(root, "a/./b"), root / "a/b");
    // The path "a/.." is refused too, although it only leads back to the folder itself.
    for (const char* bad : {"", "..", "../x", "a/../../x", "a/..", "/etc/passwd"})
        EXPECT_FALSE(platform::LocalCloud::Inside(root, bad).has_value()) << bad;
}

}  // namespace
