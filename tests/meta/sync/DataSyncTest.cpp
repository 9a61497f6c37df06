// The data sync screens from the main menu's button, and a cloud snapshot restored through them.
#include "meta/testing/ExtrasFixture.h"

#include "meta/menu/MainSceneHandler.h"
#include "meta/menu/MainSceneView.h"
#include "meta/sync/DataSync.h"

#include "data/storage/DataHelper.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Log.h"

using namespace std::chrono_literals;
using Korvane::Quest::MahjongQuest;
using Korvane::Quest::STATE;

namespace {

// Runs the shop's world with the main menu added as an extra screen, and records each line logged
// as an error from SetUp on; a test fails at its end if there was one.
class DataSyncScreens : public meta_testing::ExtrasFixture {
protected:
    DataSyncScreens() : ExtrasFixture(BuildMainMenuScene) {}

    void SetUp() override {
        engine::Log::SetHandler([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The handler captured this, so it has to go before the fixture is destroyed.
        // errors.front() is evaluated only when the check fails, so an empty list is never read.
        engine::Log::SetHandler(nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    void ToMainMenu() {
        Korvane::Scene::ChangeTo(MainSceneHandler::SCENE);
        test.Advance(1.5s);
    }
    void Press(const std::string& control) {
        ASSERT_TRUE(driver.Press(control)) << control;
        test.Advance(1s);
    }
    std::vector<std::string> errors;

    DataSyncPopupHandler& Sync() { return *HandlerOf<DataSyncPopupHandler>(DataSyncPopupHandler::NAME); }
    // Overwrites each level of the package: levels past the end of the list get 0 stars, so an
    // empty list wipes them all. Cleared and opened follow from the stars: {3, 2} leaves two
    // levels opened with a clear count of 1 and closes the rest. The package's own isCleared is
    // not touched; tests set it themselves.
    void Stars(int package, std::vector<int> stars) {
        auto& levels = Model().packages[static_cast<size_t>(package)].levels;
        for (size_t i = 0; i < levels.size(); ++i) {
            auto& record = levels[i].record();
            record.earnedStar = i < stars.size() ? stars[i] : 0;
            record.clearCount = record.earnedStar > 0 ? 1 : 0;
            record.isOpened = record.earnedStar > 0;
        }
    }
};

TEST_F(DataSyncScreens, TheButtonOpensConnectUntilAnAccountIsKeptAndDisconnectForgetsIt) {
    ToMainMenu();
    Press("DataSyncButton");
    ASSERT_TRUE(IsOpen(DataSyncConnectPopupHandler::NAME));
    EXPECT_NE(TextOf("Message").find("no account to connect yet"), std::string::npos);
    Press("Connect");  // a click, nothing more
    EXPECT_TRUE(IsOpen(DataSyncConnectPopupHandler::NAME));
    EXPECT_FALSE(DataSync::IsConnected());
    Press("OK");
    EXPECT_FALSE(IsOpen(DataSyncConnectPopupHandler::NAME));

    // The button picks its popup by this stored key: with a value it opens save and load, without
    // one it opens connect.
    DataHelper::SetString(DataSync::USER_KEY, "player-1");
    Press("DataSyncButton");
    ASSERT_TRUE(IsOpen(DataSyncSaveLoadPopupHandler::NAME));
    Press("Disconnect");
    EXPECT_FALSE(IsOpen(DataSyncSaveLoadPopupHandler::NAME));
    EXPECT_FALSE(Stored().HasKey(DataSync::USER_KEY));
    Press("DataSyncButton");
    EXPECT_TRUE(IsOpen(DataSyncConnectPopupHandler::NAME));
}

TEST_F(DataSyncScreens, ALoadedSnapshotRestoresProgressWalletWardrobeAndQuests) {
    Stars(0, std::vector<int>(60, 3));
    Model().packages[0].record().isCleared = true;
    Stars(1, {3, 2, 1, 3, 2});
    Model().gameData.record().achievedQuestIndices = {103};
    Model().GetCharacterItemWithName("acorn")->record().isCollected = true;
    Korvane::Wallet::Gain("coin", 700, "");
    const int coins = Count("coin");
    // Written out as text at once, so the later changes to the model can't reach the snapshot.
    const std::string text = UserData::Capture().ToJson().dump();

    // Progress lost on this phone.
    Stars(0, {});
    Stars(1, {});
    Model().packages[0].record().isCleared = false;
    Model().gameData.record().achievedQuestIndices.clear();
    Model().GetCharacterItemWithName("acorn")->record().isCollected = false;
    // If the wallet held 0 before, it had 700 at the snapshot and has 1000 now. The load must
    // bring back 700, replacing the balance and not adding to it.
    Korvane::Wallet::Gain("coin", 300, "");
    auto quest = std::make_shared<MahjongQuest>();
    quest->GroupIndex = 1;
    quest->Index = 3;
    quest->stage = 40;
    Korvane::Quest::QuestManager::Instance()->_Register(quest);

    DataHelper::SetString(DataSync::USER_KEY, "player-1");
    Open(DataSyncSaveLoadPopupHandler::NAME);
    Press("Load");
    ASSERT_TRUE(IsOpen(DataSyncPopupHandler::NAME));
    EXPECT_EQ(Sync().title->Text(), "Load");
    EXPECT_EQ(Sync().cloudStage, DataSyncPopupHandler::NO_DATA);
    std::string error;
    auto snapshot = UserData::FromText(text, error);
    ASSERT_TRUE(snapshot) << error;
    // Hands the snapshot straight to the popup, whose cloud side had no data until now. Package 1
    // has stars on its first five levels, hence the 05.
    Sync().Hold(*snapshot);
    EXPECT_EQ(Sync().cloudStage, Model().packages[1].display + "\n05");

    // "later" keeps the phone's progress.
    Press("Load");
    ASSERT_TRUE(IsOpen(ConfirmPopupHandler::NAME));
    Press("ConfirmLater");
    EXPECT_FALSE(IsOpen(DataSyncPopupHandler::NAME));
    EXPECT_EQ(Model().packages[1].levels[0].record().earnedStar, 0);

    Open(DataSyncSaveLoadPopupHandler::NAME);
    // The two presses of Load hit different popups: this one opens the sync popup, and the next,
    // after Hold, asks for confirmation.
    Press("Load");
    Sync().Hold(*snapshot);
    Press("Load");
    Press("Confirm");
    EXPECT_FALSE(IsOpen(DataSyncPopupHandler::NAME));
    EXPECT_EQ(Model().packages[1].levels[1].record().earnedStar, 2);
    EXPECT_TRUE(Model().packages[0].record().isCleared);
    EXPECT_TRUE(Model().GetCharacterItemWithName("acorn")->record().isCollected);
    EXPECT_EQ(Count("coin"), coins);
    EXPECT_EQ(quest->State(), STATE::ACHIEVED);

    // What was restored was saved: it is there after a restart.
    RestartAll();
    // The restart built a new world, so these reads go through Model() again and see what was
    // loaded from storage.
    EXPECT_EQ(Model().packages[1].levels[4].record().earnedStar, 2);
    EXPECT_TRUE(Model().GetCharacterItemWithName("acorn")->record().isCollected);
    EXPECT_EQ(Count("coin"), coins);
}

TEST_F(DataSyncScreens, TheStageOfASnapshotIsWhereItsFirstStarlessLevelIs) {
    struct Case {
        std::vector<int> first, second;
        bool firstCleared;
        std::string stage;  // with the package's name in place of its number
    };
    const std::string name0 = Model().packages[0].display, name1 = Model().packages[1].display;
    // The number shown is that of the last level in the unbroken run of stars, two digits wide:
    // {3, 3, 1} gives 03. In the third case package 0 is cleared but package 1 has no stars yet,
    // so the stage stays at the first package's 60. Without any stars the text is No Data.
    const Case cases[] = {
        {{}, {}, false, "No Data"},
        {std::vector<int>(60, 3), {3, 3, 3, 3, 3}, true, name1 + "\n05"},
        {std::vector<int>(60, 3), {}, true, name0 + "\n60"},
        {{3, 3, 1}, {}, false, name0 + "\n03"},
    };
    for (const Case& each : cases) {
        Stars(0, each.first);
        Stars(1, each.second);
        Model().packages[0].record().isCleared = each.firstCleared;
        Open(DataSyncPopupHandler::NAME);
        Sync().Hold(UserData::Capture());
        EXPECT_EQ(Sync().cloudStage, each.stage);
        Press("Close");
        EXPECT_FALSE(IsOpen(DataSyncPopupHandler::NAME));
    }
}

}  // namespace
