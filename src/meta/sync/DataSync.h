// The cloud data sync's shared pieces: DataSync holds the cloud service handles and whether a social
// account is connected ("DATASYNC_FB_USERID" present); LoginProfile and MyInfo describe a signed-in
// social user. The game connects no account: nothing writes the key, and signing in prepares its request
// and stops there.
#pragma once

#include "data/snapshot/UserData.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ICloud;
}

class DataSync {
public:
    static constexpr const char* USER_KEY = "DATASYNC_FB_USERID";
    static constexpr const char* RECOVER_POINT = "facebooklogin";
    // Where snapshots are kept in cloud storage, unless the service settings name another place.
    static constexpr const char* BUCKET_SETTING = "DataSync.Bucket";
    static constexpr const char* DEFAULT_BUCKET = "userdata/";
    enum class RESULT { SUCCESS = 0, FILE_NOT_FOUND = 1, FAIL = 2 };

    // Set the first time DataSync is used.
    static platform::ICloud* auth();
    static platform::ICloud* storage();
    static std::string storage_ref();

    static bool IsConnected();
    // Forgets the connected account, writes the stored settings, then calls back.
    static void FBLogOut(std::function<void()> callback);
    // Marks where the platform resumes after the sign-in and asks for the friends list; it signs nothing
    // in and never calls back.
    static void FBLogIn(std::function<void(bool)> callback);
    static const std::vector<std::string>& Permissions();
    static void SetFBInfo() {}
    static void FacebookAuth() {}
};

enum class LoginSNS { FACEBOOK = 0, GOOGLE = 1 };

struct LoginProfile {
    bool IsValidToFakeLogin = false;
    std::string UserID;
    std::string FirstName;
    std::string Email;
    std::string Avatar;

    // The stored sign-in kind: "GOOGLE" reads as GOOGLE, anything else as FACEBOOK.
    static LoginSNS SNS();
    static void SetSNS(LoginSNS value);
    static std::string Username();
    static void SetUsername(const std::string& value);
};

// The social network's user record as its reply gives it.
struct MyInfo {
    struct Picture {
        struct Data {
            std::string url;
            bool is_silhouette = false;
        } data;
    };
    std::string id;
    std::string first_name;
    std::string last_name;
    Picture picture;

    // None for a reply that is not such a record; a missing picture stays empty.
    static std::optional<MyInfo> FromJson(const nlohmann::json& json);
};
