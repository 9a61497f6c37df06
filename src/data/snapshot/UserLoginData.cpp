/*
 * Keeps the sign-in data as single stored settings behind DataHelper. Most values pass through
 * unchanged, but the token goes through Encryptor on its way in and out.
 */
#include "data/snapshot/UserLoginData.h"

#include "data/snapshot/Encryptor.h"
#include "data/storage/DataHelper.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

std::string UserLoginData::GetUsername() { return DataHelper::GetString(KEY_USERNAME); }
void UserLoginData::SetUsername(const std::string& value) { DataHelper::SetString(KEY_USERNAME, value); }
std::string UserLoginData::GetMail() { return DataHelper::GetString(KEY_EMAIL); }
void UserLoginData::SetMail(const std::string& value) { DataHelper::SetString(KEY_EMAIL, value); }
std::string UserLoginData::GetAvatarURL() { return DataHelper::GetString(KEY_AVATAR_URL); }
void UserLoginData::SetAvatarURL(const std::string& value) { DataHelper::SetString(KEY_AVATAR_URL, value); }

std::string UserLoginData::GetToken() {
    const std::string stored = DataHelper::GetString(KEY_TOKEN);
    // No stored token is the normal signed-out state, so it returns before the deciphering and
    // logs no warning.
    if (stored.empty()) return {};
    auto token = Korvane::Encryptor::Decrypt(stored);
    if (!token) {
        engine::Log::Warning("The stored login token does not decipher; it is ignored");
        return {};
    }
    return *token;
}

void UserLoginData::SetToken(const std::string& value) {
    if (value.empty()) {
        // The key is removed instead of storing an enciphered empty text, so GetToken finds
        // nothing and takes its early exit.
        DataHelper::Store().DeleteKey(KEY_TOKEN);
        return;
    }
    auto sealed = Korvane::Encryptor::Encrypt(value);
    // The token stored earlier goes too, so after a failed change GetToken does not return the
    // previous one.
    if (!sealed) {
        // Better no token than one in the clear.
        DataHelper::Store().DeleteKey(KEY_TOKEN);
        return;
    }
    DataHelper::SetString(KEY_TOKEN, *sealed);
}

bool UserLoginData::IsDataChange() { return DataHelper::GetBool(KEY_DATA_CHANGE); }
void UserLoginData::SetDataChange(bool value) { DataHelper::SetBool(KEY_DATA_CHANGE, value); }
std::string UserLoginData::GetLoginSNS() { return DataHelper::GetString(KEY_LOGIN_SNS); }
void UserLoginData::SetLoginSNS(const std::string& value) { DataHelper::SetString(KEY_LOGIN_SNS, value); }
