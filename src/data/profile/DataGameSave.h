// The one player profile of the game, kept in the file "datagame" in the writable folder: the profile's
// compact JSON, enciphered with the profile cipher (EncryptionHelper) and stored as one line of Base64.
//
// The first CheckInit of a run loads it. A missing file gives a new profile (with a new token) that is
// written at once. A file that does not read as a profile (empty, cut short, another pass phrase, not
// JSON, JSON null, or JSON of the wrong shape or types) logs "Error" and gives a new profile in memory;
// its bytes are kept beside it first, so the next save cannot lose them. The profile is written when
// the app pauses, loses focus or quits (the game manager asks); everything else changes it in memory.
#pragma once

#include "data/profile/DataGameModel.h"

#include <string>
#include <string_view>

class DataGameSave {
public:
    static constexpr const char* DATA_LOCAL_NAME = "datagame";
    static constexpr int TOKEN_LENGTH = 20;
    static constexpr const char* TOKEN_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()_+";
    static constexpr int64_t SECONDS_TO_1970 = 62135596800;  // from 0001-01-01 00:00:00

    // The current profile; none until CheckInit.
    static DataGameModel* data();
    static bool isInitLocal();

    static void CheckInit();
    // Stamps the last login with the local date and writes the file.
    static void SaveToLocal();
    // The enciphered Base64 text of the profile.
    static std::string GetJson();
    // A new token, or the empty text when the current profile has one.
    static std::string GetToken();
    static std::string GetLocalFilePath(std::string_view fileName);
    // A new profile without a token replaces the current one and is written; the board and the avatar
    // picture are deleted.
    static void ClearData();
};
