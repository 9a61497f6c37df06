// The rows of the configuration tables, as the readers make them. Numbers are 32-bit; a field that its
// table does not give stays 0.
#pragma once

#include <array>
#include <string>

struct DataPowerUp {
    int id = 0;
    std::string name;
    int price = 0;
    int qtyGift = 0;  // boosters a coin purchase grants
    float ratio = 0;
};

struct DataShopCoin {
    int id = 0;
    std::string name;
    int amount = 0;
    int discount = 0;
};

struct DataSpin {
    int id = 0;
    std::string name;
    int amount = 0;
    int ratio = 0;
};

struct DataPackage {
    int id = 0;
    std::string name;
    int price = 0;
};

struct DataBundle {
    int hint = 0;
    int bomb = 0;
    int shuffle = 0;
    int timer = 0;
    int coin = 0;
    int discount = 0;
};

struct DataClothing {
    int id = 0;
    int type = 0;
    int category = 0;
    std::string name;
    int price = 0;

    bool IsBuyable() const { return type == 0; }
    bool IsCollection() const { return type == 1; }
    bool IsDailyReward() const { return type == 2; }
};

struct DataAchievement {
    std::string title;
    std::string description;
    std::string progress;
};

struct LevelConfig {
    std::string level;                    // never filled
    int Time = 0;                         // the level's clock in seconds
    std::array<int, 3> StarConditions{};  // thresholds, in percent of the clock left
    std::array<int, 3> Coins{};           // entry n-1: coins for n stars
    bool Gift = false;                    // the level carries a level gift

    bool operator==(const LevelConfig&) const = default;
};
