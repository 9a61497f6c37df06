/*
 * Looks up the cloud service and the storage place once, keeps the key that marks a connected
 * account, and reads a social network's reply into MyInfo. The accessors, the sign-in and the
 * sign-out go through Handles, so whichever runs first fills the shared record.
 */
#include "meta/sync/DataSync.h"

#include "core/platform/Platform.h"
#include "data/snapshot/UserLoginData.h"
#include "data/storage/DataHelper.h"
#include "data/storage/ServiceSettings.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "platform/cloud/Cloud.h"

namespace {

struct SyncHandles {
    platform::ICloud* auth = nullptr;
    platform::ICloud* storage = nullptr;
    std::string storageRef;
    bool ready = false;
};

SyncHandles& Handles() {
    SyncHandles& handles = engine::World::Current().Service<SyncHandles>();
    // A flag of its own, not a null test on auth, marks the lookup as done: having no cloud
    // service is a valid outcome that leaves both pointers null and is not tried again.
    if (!handles.ready) {
        platform::Cloud& cloud = platform::Cloud::Get();
        if (cloud.HasService()) handles.auth = handles.storage = &cloud.Service();
        handles.storageRef = ServiceSettings::Get().GetString(DataSync::BUCKET_SETTING, DataSync::DEFAULT_BUCKET);
        handles.ready = true;
    }
    return handles;
}

// False means only that the value has the wrong type. A missing key counts as success and leaves
// out as it was, so the caller's default stays.
bool Text(const nlohmann::json& json, const char* key, std::string& out) {
    const auto found = json.find(key);
    if (found == json.end()) return true;
    if (!found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

}  // namespace

platform::ICloud* DataSync::auth() { return Handles().auth; }
platform::ICloud* DataSync::storage() { return Handles().storage; }
std::string DataSync::storage_ref() { return Handles().storageRef; }

bool DataSync::IsConnected() { return DataHelper::HasKey(USER_KEY); }

void DataSync::FBLogOut(std::function<void()> callback) {
    Handles();
    DataHelper::Store().DeleteKey(USER_KEY);
    DataHelper::Flush();
    // Runs before FBLogOut returns, with the key already deleted and the settings flushed.
    if (callback) callback();
}

void DataSync::FBLogIn(std::function<void(bool)>) {
    Handles();
    Korvane::Platform::SetRecoverPoint(RECOVER_POINT);
    const std::vector<std::string>& asked = Permissions();
    (void)asked;
}

const std::vector<std::string>& DataSync::Permissions() {
    static const std::vector<std::string> PERMISSIONS = {"user_friends"};
    return PERMISSIONS;
}

LoginSNS LoginProfile::SNS() {
    return UserLoginData::GetLoginSNS() == "GOOGLE" ? LoginSNS::GOOGLE : LoginSNS::FACEBOOK;
}

void LoginProfile::SetSNS(LoginSNS value) {
    UserLoginData::SetLoginSNS(value == LoginSNS::GOOGLE ? "GOOGLE" : "FACEBOOK");
}

std::string LoginProfile::Username() { return UserLoginData::GetUsername(); }
void LoginProfile::SetUsername(const std::string& value) { UserLoginData::SetUsername(value); }

// Strict about types, lenient about absence: {"id": "7"} gives a record with empty names, while
// {"id": 7} gives none. One wrong type anywhere among the fields read rejects the whole reply.
std::optional<MyInfo> MyInfo::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    MyInfo info;
    if (!Text(json, "id", info.id) || !Text(json, "first_name", info.first_name) ||
        !Text(json, "last_name", info.last_name))
        return std::nullopt;
    const auto picture = json.find("picture");
    if (picture == json.end()) return info;
    if (!picture->is_object()) return std::nullopt;
    const auto data = picture->find("data");
    if (data == picture->end()) return info;
    if (!data->is_object() || !Text(*data, "url", info.picture.data.url)) return std::nullopt;
    if (const auto silhouette = data->find("is_silhouette"); silhouette != data->end()) {
        if (!silhouette->is_boolean()) return std::nullopt;
        info.picture.data.is_silhouette = silhouette->get<bool>();
    }
    return info;
}
