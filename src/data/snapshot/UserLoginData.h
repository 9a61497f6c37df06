// Who is signed in to the social account of the game: name, e-mail, avatar address, token, the sign-in
// kind and a mark that the data changed, in the stored settings. The token is kept enciphered
// (Korvane::Encryptor); a stored token that does not decipher reads as none. Nothing here flushes.
#pragma once

#include <string>

class UserLoginData {
public:
    static constexpr const char* KEY_USERNAME = "k_user_username";
    static constexpr const char* KEY_EMAIL = "k_user_email";
    static constexpr const char* KEY_AVATAR_URL = "k_user_avatar_url";
    static constexpr const char* KEY_TOKEN = "k_user_unique_token";
    static constexpr const char* KEY_DATA_CHANGE = "k_user_data_change";
    static constexpr const char* KEY_LOGIN_SNS = "k_user_login_sns";

    static std::string GetUsername();
    static void SetUsername(const std::string& value);
    static std::string GetMail();
    static void SetMail(const std::string& value);
    static std::string GetAvatarURL();
    static void SetAvatarURL(const std::string& value);
    // The empty text when none is stored or the stored one does not decipher.
    static std::string GetToken();
    // An empty token deletes the stored one; a token that cannot be enciphered is not stored at all.
    static void SetToken(const std::string& value);
    static bool IsDataChange();
    static void SetDataChange(bool value);
    static std::string GetLoginSNS();
    static void SetLoginSNS(const std::string& value);
};
