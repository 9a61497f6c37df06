/*
 * Checks the settings store against its JSON file through restarts, mismatched types, deletions,
 * damaged files and failing saves. A value that is set can be read back at once, but it reaches
 * the disk through Save, which passes the text to the file service. Tests that look at the file
 * while the world runs therefore call Flush after Save. Restart ends the world, with pending
 * writes landing, and the new world's store reads the same folder again.
 */
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string OnDisk(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Finds set-aside files by their prefix and leaves open what follows it.
std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("settings.json.unreadable-")) found.push_back(entry.path());
    return found;
}

struct SettingsTest : ::testing::Test {
    // Looked up on each call, so a test gets the store of the current world after a Restart.
    Settings& settings() { return test.World().Service<Settings>(); }
    void Flush() { test.World().Service<Files>().Flush(); }
    fs::path File() const { return test.Folder() / Settings::FILE_NAME; }
    testing_support::TestWorld test;
};

}  // namespace

TEST_F(SettingsTest, SavedValuesComeBackAfterARestartWithTheirTypes) {
    settings().SetInt("Sound.enableSFX", 0);
    settings().SetFloat("Sound.volumeMaster", 0.35f);
    settings().SetString("TOS_Agreed", "yes");
    settings().SetInt("Profile.userLv", 1024);
    settings().Save();
    // Set after Save, so it must be gone after the restart: ending the world does not save by
    // itself.
    settings().SetString("unsaved", "lost when the game is killed");
    test.Restart();

    EXPECT_EQ(settings().GetInt("Sound.enableSFX", 1), 0);
    EXPECT_FLOAT_EQ(settings().GetFloat("Sound.volumeMaster", 1), 0.35f);
    EXPECT_EQ(settings().GetString("TOS_Agreed"), "yes");
    EXPECT_EQ(settings().GetInt("Profile.userLv"), 1024);
    EXPECT_FALSE(settings().HasKey("unsaved"));
    // Keys stand in the order they were first set, not sorted. The float is written in its short
    // form, 0.35, and not as the 0.3499999940395355 it becomes when widened to a double.
    EXPECT_EQ(OnDisk(File()),
              "{\n  \"Sound.enableSFX\": 0,\n  \"Sound.volumeMaster\": 0.35,\n  \"TOS_Agreed\": \"yes\",\n"
              "  \"Profile.userLv\": 1024\n}\n");
}

TEST_F(SettingsTest, AGetterOfAnotherTypeOrOfNoValueAnswersItsFallback) {
    settings().SetInt("int", 7);
    settings().SetFloat("float", 1);
    settings().SetString("string", "12");
    EXPECT_EQ(settings().GetInt("int", -1), 7);
    // Numbers are not converted: the int 7 is no answer for GetFloat, nor is the string "12" for
    // GetInt below.
    EXPECT_EQ(settings().GetFloat("int", -1), -1);
    EXPECT_EQ(settings().GetString("int", "none"), "none");
    EXPECT_EQ(settings().GetInt("float", -1), -1) << "1.0 is a float, not an int";
    EXPECT_EQ(settings().GetFloat("float", -1), 1);
    EXPECT_EQ(settings().GetInt("string", -1), -1);
    EXPECT_EQ(settings().GetInt("missing", -1), -1);
    EXPECT_EQ(settings().GetString("missing"), "");

    // A value that JSON cannot hold is ignored, and the 1 set earlier stays.
    settings().SetFloat("float", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(settings().GetFloat("float"), 1) << "JSON cannot hold NaN";
    // Setting a key again replaces its type along with its value.
    settings().SetString("int", "now a string");
    EXPECT_EQ(settings().GetInt("int", -1), -1);
}

TEST_F(SettingsTest, KeysAreDeletedOneOrAllAndTheDeletionIsSaved) {
    settings().SetInt("a", 1);
    settings().SetInt("b", 2);
    settings().Save();
    settings().DeleteKey("a");
    EXPECT_FALSE(settings().HasKey("a"));
    EXPECT_TRUE(settings().HasKey("b"));
    settings().Save();
    test.Restart();
    EXPECT_FALSE(settings().HasKey("a"));
    EXPECT_EQ(settings().GetInt("b"), 2);
    settings().DeleteAll();
    EXPECT_FALSE(settings().HasKey("b"));
    settings().Save();
    test.Restart();
    EXPECT_FALSE(settings().HasKey("b"));
}

TEST_F(SettingsTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    const char* unreadable[] = {
        "{\"Sound.enableSFX\": 1,",          // cut short
        "[1, 2, 3]",                         // not an object
        "{\"flag\": true}",                  // a bool is no setting
        "{\"list\": [1]}",                   //
        "{\"nothing\": null}",               //
        "{\"big\": 5000000000}",             // no int holds it
        "{\"ok\": 1, \"ok2\": {\"a\": 1}}",  // one bad value spoils the file
    };
    for (const char* text : unreadable) {
        // Cleared each round, so that the one file expected below belongs to this text.
        for (const fs::path& old : SetAsideFiles(test.Folder())) fs::remove(old);
        std::ofstream(File()) << text;
        // The last round ended with a Flush, so no pending save can land on top of the text during
        // the restart.
        test.Restart();
        // The message is expected within this capture, so the file has to be read at the first use
        // of the store and not already during Restart.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(settings().HasKey("Sound.enableSFX")) << text;
        // Matters for the last text, where "ok" is valid in itself but stands beside a bad value.
        EXPECT_FALSE(settings().HasKey("ok")) << "nothing is taken from a file that fails: " << text;
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find("cannot be read"), std::string::npos) << logged;

        const auto aside = SetAsideFiles(test.Folder());
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(settings().SetAside(), aside[0]);
        settings().SetInt("fresh", 1);
        settings().Save();
        Flush();
        // Compared after a new save, which must have gone to the usual file name and left the
        // set-aside text byte for byte.
        EXPECT_EQ(OnDisk(aside[0]), text);
        EXPECT_EQ(settings().GetInt("fresh"), 1);
        EXPECT_NE(OnDisk(File()).find("fresh"), std::string::npos);
    }
}

TEST_F(SettingsTest, ASaveThatFailsKeepsTheOldFileAndTheNextSaveTriesAgain) {
    settings().SetInt("coins", 100);
    settings().Save();
    Flush();
    const std::string before = OnDisk(File());
    Files& files = test.World().Service<Files>();
    // Fails at the last stage before the target is replaced, when the new content has already been
    // written elsewhere.
    files.SetFault([](const fs::path&, Files::Stage stage) { return stage == Files::Stage::RENAME ? EROFS : 0; });
    settings().SetInt("coins", 200);
    testing::internal::CaptureStderr();
    settings().Save();
    Flush();
    // Ends the capture and drops the text; the error is expected here and only clutters the
    // output.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(OnDisk(File()), before);
    EXPECT_EQ(settings().GetInt("coins"), 200) << "play goes on with the value";

    files.SetFault({});
    // Nothing was set since the failed save, so this one writes only if the store did not take
    // that save as done.
    settings().Save();
    Flush();
    test.Restart();
    EXPECT_EQ(settings().GetInt("coins"), 200);
}
