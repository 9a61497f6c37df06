// The player profile: boosters in stock, ad removal, the free spin, the outfit and the unlocked
// wardrobe, daily-challenge counters, the current package and level, the date of the last save. Its
// JSON lists the fields in this order, every key always written, null texts as null, and then the two
// read-write properties CountShuffle and CountHint with the same values as their fields.
#pragma once

#include "data/storage/JsonFields.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DateLogin {
    int dayLogin = 0;
    int monthLogin = 0;
    int yearLogin = 0;
    int64_t Timeoff = 0;  // whole seconds from 0001-01-01 00:00:00 to the local time of the save

    bool operator==(const DateLogin&) const = default;
};

// The worn outfit.
struct Clothing {
    int hatID = 0;
    int glassID = 0;
    int clothingID = 0;
    int petID = 0;
    int setID = 0;
    json_fields::NullableString hatName;
    json_fields::NullableString glassName;
    json_fields::NullableString clothingName;
    json_fields::NullableString petName;
    json_fields::NullableString setName;

    bool operator==(const Clothing&) const = default;
};

class DataGameModel {
public:
    using NullableString = json_fields::NullableString;

    NullableString username;
    int avatarIndex = 0;
    bool firstPlay = true;
    DateLogin lastLogin;
    NullableString playFabLoginCustomID;
    NullableString playFabToken;  // this profile's identifier
    bool isRemoveAds = false;
    bool isRestoreSuccess = false;
    bool isSubscription = false;
    bool freeSpin = true;
    Clothing cloth{0, 0, 0, 0, 0, "none", "none", "none", "none", "none"};
    std::vector<std::string> listItemHatHasUnlocked;
    std::vector<std::string> listItemGlassHasUnlocked;
    std::vector<std::string> listItemClothingHasUnlocked;
    std::vector<std::string> listItemPetHasUnlocked;
    std::vector<std::string> listItemSetHasUnlocked;
    std::vector<int> ListCountDaily;
    std::vector<int> ListCountDailyDone;
    int countShuffle = -1;  // negative until the general table seeds it
    int countHint = -1;
    int ShowAd = 0;  // levels played since the last interstitial
    int CurLevel = 0;
    int CurPackage = 0;
    int MaxDayDaily = 0;
    int MaxMonthDaily = 0;

    int CountShuffle() const { return countShuffle; }
    // Stores the count and refreshes the bottom bar's shuffle label.
    void SetCountShuffle(int value);
    int CountHint() const { return countHint; }
    void SetCountHint(int value);

    bool operator==(const DataGameModel&) const = default;

    std::string ToJson() const;
    // None for JSON of the wrong shape or types. Keys missing keep their defaults; CountShuffle and
    // CountHint, when present, are applied through their setters after the fields.
    static std::optional<DataGameModel> FromJson(const nlohmann::ordered_json& json);
};
