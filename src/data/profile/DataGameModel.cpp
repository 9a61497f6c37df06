/*
 * Turns the player profile into JSON text and back, and signals when a booster count is set.
 * FromJson reads into a fresh model through the Field readers, which reach the two Take overloads
 * here for the login date and the outfit. The first value that fails ends the read with none, so a
 * caller does not get a half-read profile. ToJson writes the same keys in a fixed order. FromJson
 * also goes through the two count setters, so reading a profile can raise their signals.
 */
#include "data/profile/DataGameModel.h"

#include "data/DataSignals.h"

namespace {

using Json = nlohmann::ordered_json;
using json_fields::Field;
using json_fields::Put;

// An empty list becomes an empty JSON array, not null.
Json Texts(const std::vector<std::string>& texts) { return Json(texts); }

}  // namespace

// Found by argument lookup from the readers of json_fields.
static bool Take(const Json& value, DateLogin& out) {
    // False here travels up through Field and makes FromJson refuse the whole profile.
    if (!value.is_object()) return false;
    DateLogin read;
    // The values go into a local first, so a failure halfway, say at yearLogin, leaves out as it
    // was.
    if (!(Field(value, "dayLogin", read.dayLogin) && Field(value, "monthLogin", read.monthLogin) &&
          Field(value, "yearLogin", read.yearLogin) && Field(value, "Timeoff", read.Timeoff)))
        return false;
    out = read;
    return true;
}

static bool Take(const Json& value, Clothing& out) {
    if (!value.is_object()) return false;
    Clothing read;
    if (!(Field(value, "hatID", read.hatID) && Field(value, "glassID", read.glassID) &&
          Field(value, "clothingID", read.clothingID) && Field(value, "petID", read.petID) &&
          Field(value, "setID", read.setID) && Field(value, "hatName", read.hatName) &&
          Field(value, "glassName", read.glassName) && Field(value, "clothingName", read.clothingName) &&
          Field(value, "petName", read.petName) && Field(value, "setName", read.setName)))
        return false;
    out = std::move(read);
    return true;
}

// The count is stored before the signal, so a listener that reads it back sees the new value. The
// signal is raised even when the value is unchanged.
void DataGameModel::SetCountShuffle(int value) {
    countShuffle = value;
    DataSignals::Get().shuffleLabelStale();
}

void DataGameModel::SetCountHint(int value) {
    countHint = value;
    DataSignals::Get().hintLabelStale();
}

// The ordered JSON type keeps the keys as listed, so moving a line here changes the written text.
std::string DataGameModel::ToJson() const {
    // A braced list whose entries are all pairs starting with a text becomes a JSON object, which
    // is how lastLogin and cloth nest. Keys differ by case, so countShuffle and CountShuffle are
    // two separate entries.
    const Json json{{"username", Put(username)},
                    {"avatarIndex", avatarIndex},
                    {"firstPlay", firstPlay},
                    {"lastLogin",
                     {{"dayLogin", lastLogin.dayLogin},
                      {"monthLogin", lastLogin.monthLogin},
                      {"yearLogin", lastLogin.yearLogin},
                      {"Timeoff", lastLogin.Timeoff}}},
                    {"playFabLoginCustomID", Put(playFabLoginCustomID)},
                    {"playFabToken", Put(playFabToken)},
                    {"isRemoveAds", isRemoveAds},
                    {"isRestoreSuccess", isRestoreSuccess},
                    {"isSubscription", isSubscription},
                    {"freeSpin", freeSpin},
                    {"cloth",
                     {{"hatID", cloth.hatID},
                      {"glassID", cloth.glassID},
                      {"clothingID", cloth.clothingID},
                      {"petID", cloth.petID},
                      {"setID", cloth.setID},
                      {"hatName", Put(cloth.hatName)},
                      {"glassName", Put(cloth.glassName)},
                      {"clothingName", Put(cloth.clothingName)},
                      {"petName", Put(cloth.petName)},
                      {"setName", Put(cloth.setName)}}},
                    {"listItemHatHasUnlocked", Texts(listItemHatHasUnlocked)},
                    {"listItemGlassHasUnlocked", Texts(listItemGlassHasUnlocked)},
                    {"listItemClothingHasUnlocked", Texts(listItemClothingHasUnlocked)},
                    {"listItemPetHasUnlocked", Texts(listItemPetHasUnlocked)},
                    {"listItemSetHasUnlocked", Texts(listItemSetHasUnlocked)},
                    {"ListCountDaily", ListCountDaily},
                    {"ListCountDailyDone", ListCountDailyDone},
                    {"countShuffle", countShuffle},
                    {"countHint", countHint},
                    {"ShowAd", ShowAd},
                    {"CurLevel", CurLevel},
                    {"CurPackage", CurPackage},
                    {"MaxDayDaily", MaxDayDaily},
                    {"MaxMonthDaily", MaxMonthDaily},
                    {"CountShuffle", CountShuffle()},
                    {"CountHint", CountHint()}};
    // Without an indent argument the text comes out on one line. The texts must be valid UTF-8, as
    // dump throws otherwise.
    return json.dump();
}

std::optional<DataGameModel> DataGameModel::FromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    DataGameModel m;
    // Empty means the key was absent, which a plain int could not tell from a stored 0.
    std::optional<int> shuffleProperty;
    std::optional<int> hintProperty;
    int property = 0;
    // The chain stops at the first field that fails; what m holds by then is dropped with it.
    const bool ok =
        Field(json, "username", m.username) && Field(json, "avatarIndex", m.avatarIndex) &&
        Field(json, "firstPlay", m.firstPlay) && Field(json, "lastLogin", m.lastLogin) &&
        Field(json, "playFabLoginCustomID", m.playFabLoginCustomID) && Field(json, "playFabToken", m.playFabToken) &&
        Field(json, "isRemoveAds", m.isRemoveAds) && Field(json, "isRestoreSuccess", m.isRestoreSuccess) &&
        Field(json, "isSubscription", m.isSubscription) && Field(json, "freeSpin", m.freeSpin) &&
        Field(json, "cloth", m.cloth) && Field(json, "listItemHatHasUnlocked", m.listItemHatHasUnlocked) &&
        Field(json, "listItemGlassHasUnlocked", m.listItemGlassHasUnlocked) &&
        Field(json, "listItemClothingHasUnlocked", m.listItemClothingHasUnlocked) &&
        Field(json, "listItemPetHasUnlocked", m.listItemPetHasUnlocked) &&
        Field(json, "listItemSetHasUnlocked", m.listItemSetHasUnlocked) &&
        Field(json, "ListCountDaily", m.ListCountDaily) && Field(json, "ListCountDailyDone", m.ListCountDailyDone) &&
        Field(json, "countShuffle", m.countShuffle) && Field(json, "countHint", m.countHint) &&
        Field(json, "ShowAd", m.ShowAd) && Field(json, "CurLevel", m.CurLevel) &&
        Field(json, "CurPackage", m.CurPackage) && Field(json, "MaxDayDaily", m.MaxDayDaily) &&
        Field(json, "MaxMonthDaily", m.MaxMonthDaily);
    if (!ok) return std::nullopt;
    // Absence is accepted, but a value that is present and does not read as an int refuses the
    // profile.
    if (json.contains("CountShuffle")) {
        if (!Field(json, "CountShuffle", property)) return std::nullopt;
        shuffleProperty = property;
    }
    if (json.contains("CountHint")) {
        if (!Field(json, "CountHint", property)) return std::nullopt;
        hintProperty = property;
    }
    // The setters wait until both properties have been read, so a bad CountHint raises no signal
    // at all. The property wins over the field: countShuffle 3 with CountShuffle 5 ends as 5.
    if (shuffleProperty) m.SetCountShuffle(*shuffleProperty);
    if (hintProperty) m.SetCountHint(*hintProperty);
    return m;
}
