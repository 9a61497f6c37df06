// A game world for the data layer: a stepped clock, a scratch writable folder, and a scratch content
// folder holding small shipped tables, service settings and a data model that each test may replace.
// Restart() kills and restarts the game over the same folders, as a player closing the app would.
#pragma once

#include "data/wallet/Wallet.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace data_test {

inline const char* ITEM_TABLE =
    "Key,Id,Kind,Name,Amount\n"
    "powerup_hint,0,Power-Up,hint,30\n"
    "powerup_shuffle,1,Power-Up,shuffle,40\n"
    "coins_small,0,ShopCoin,coin_pack_small,400\n"
    "spin_coin20,0,SpinWheel,coin_20\n"
    "package_unlock,0,Category,package_unlock,1500\n";

inline const char* LEVEL_TABLE =
    "Index,Key,Tiles,Time,Star1,Star2,Star3,Coin1,Coin2,Coin3,Gift\n"
    "0,0_0,20,80,5,10,25,9,14,20,0\n"
    "1,0_1,24,100,5,10,25,9,14,20,1\n"
    "2,3_12,60,240,5,11,28,11,17,24,\n";

inline const char* GENERAL_TABLE =
    "Name,Note,Unit,Value\n"
    "coin_watch_video_to_claim,coins for a video,coins,40\n"
    "pu_hint_default,hints of a new player,count,3\n"
    "pu_shuffle_default,shuffles of a new player,count,2\n"
    "endless_time_item_timer,seconds,seconds,15\n"
    "coin_endless_pairoftiles,coins,coins,1\n"
    "coin_daily_1star,coins,coins,15\n"
    "coin_daily_2star,coins,coins,25\n"
    "coin_daily_3star,coins,coins,40\n";

inline const char* SERVICES = R"({"Profile.PassPhrase":"TestPass","Files.Salt":"0123456789ABCDEF"})";

// Two packages of 2 and 3 levels, a daily pack of 2, two wardrobe items.
inline const char* DATA_MODEL = R"({"gameData":{"key":"GameData"},"packages":[
 {"key":"Package_0","display":"Grove","needStarCount":0,"maxBoardSize":20,"isPublished":true,"isPremiumPack":false,
  "id":"grove","levels":[
   {"key":"Level_0_0","index":0,"time":80,"missionTypes":[1],"missionAmounts":[80],"starScores":[5,10,25],
    "tileSet":[1,2],"spTileSet":[false,false],"tiles":["0000000000","0000020000"]},
   {"key":"Level_0_1","index":1,"time":100,"missionTypes":[1],"missionAmounts":[100],"starScores":[5,10,25],
    "tileSet":[],"spTileSet":[true,true],"tiles":["0000000000"]}],
  "collections":[{"collection":[0,1],"key":"Collection_0_0"}]},
 {"key":"Package_1","display":"Pond","needStarCount":90,"maxBoardSize":30,"isPublished":true,"isPremiumPack":false,
  "id":"pond","levels":[
   {"key":"Level_1_0","index":0,"tiles":["0000000000"]},
   {"key":"Level_1_1","index":1,"tiles":["0000000000"]},
   {"key":"Level_1_2","index":2,"tiles":["0000000000"]}],"collections":[]}],
 "character":{"key":"Character"},
 "characterItems":[{"key":"CharacterItem_hat","name":"hat","category":0,"number":0,"price":300,"type":0},
                   {"key":"CharacterItem_band","name":"band","category":0,"number":1,"price":0,"type":1}],
 "dailyPacks":[{"key":"DailyPack_0","rewardTypes":["coin"],"rewardAmounts":[100],"levels":[
   {"key":"DailyLevel_0_0","index":0,"tiles":["00000000"]},{"key":"DailyLevel_0_1","index":1,"tiles":["00000000"]}]}]
})";

// The content folder the build made, as the test world finds it.
inline std::filesystem::path BuiltContent() {
    const char* set = std::getenv("LUMORA_CONTENT");
    return set ? std::filesystem::path(set) : std::filesystem::path("content");
}

// Lines of the engine log, by level.
class LogLines {
public:
    LogLines() {
        engine::Log::SetHandler([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard guard(lock);
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogLines() { engine::Log::SetHandler({}); }
    int Count(engine::LogLevel level, std::string_view containing = {}) {
        std::lock_guard guard(lock);
        int count = 0;
        for (const auto& [at, text] : lines) count += at == level && text.find(containing) != std::string::npos ? 1 : 0;
        return count;
    }
    void Clear() {
        std::lock_guard guard(lock);
        lines.clear();
    }

private:
    std::mutex lock;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

// The store configuration's catalogue: coins, two boosters and a permanent ad removal.
class TestCatalogue : public Korvane::IStoreCatalogue {
public:
    TestCatalogue() {
        items = {Entry("coin", 0, true), Entry("hint", 0, true), Entry("shuffle", 0, true), Entry("adfree", 0, false)};
    }
    static Korvane::InventoryItem Entry(std::string id, int count, bool consumable) {
        Korvane::InventoryItem item;
        item.id = std::move(id);
        item.name = item.id;
        item.count = count;
        item.consumable = consumable;
        item.hidden = false;
        return item;
    }
    const std::vector<Korvane::InventoryItem>& InventoryItems() const override { return items; }
    const std::vector<Korvane::ShopItem>& ShopItems() const override { return shop; }

    std::vector<Korvane::InventoryItem> items;
    std::vector<Korvane::ShopItem> shop;
};

class DataTest : public ::testing::Test {
protected:
    DataTest() {
        PutContent("Config/itemconfig.csv", ITEM_TABLE);
        PutContent("Config/level.csv", LEVEL_TABLE);
        PutContent("Config/general.csv", GENERAL_TABLE);
        PutContent("Config/Services.json", SERVICES);
        PutContent("Config/Data.json", DATA_MODEL);
        PointContent();
    }

    // A restart of the game: pending writes reach the disk, a new world starts over the same folders.
    void Restart() {
        test.Restart();
        PointContent();
    }

    void PutContent(const std::string& relative, const std::string& text) {
        Put(content.Path() / relative, text);
        if (engine::World::CurrentOrNull()) PointContent();
    }
    // A file in the writable folder, written behind the game's back.
    void PutFile(const std::string& relative, const std::string& bytes) { Put(test.Folder() / relative, bytes); }
    // A file of the writable folder as it is on the disk once every pending write has landed.
    std::string OnDisk(const std::string& relative) {
        engine::World::Current().Service<engine::Files>().Flush();
        std::ifstream in(test.Folder() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool Exists(const std::string& relative) {
        engine::World::Current().Service<engine::Files>().Flush();
        return std::filesystem::exists(test.Folder() / relative);
    }
    // Names in the writable folder beginning with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) {
        engine::World::Current().Service<engine::Files>().Flush();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(test.Folder()))
            if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A loaded wallet over the catalogue, made current, as the store configuration makes it at start.
    Korvane::WalletInstance& OpenWallet() {
        auto wallet = std::make_shared<Korvane::WalletInstance>(&catalogue);
        Korvane::Wallet::SetCurrent(wallet);
        wallet->Load();
        return *wallet;
    }

    LogLines log;
    TestCatalogue catalogue;
    testing_support::ScratchFolder content;
    testing_support::TestWorld test;

private:
    static void Put(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void PointContent() { engine::World::Current().Service<engine::Content>().SetRoot(content.Path()); }
};

}  // namespace data_test
