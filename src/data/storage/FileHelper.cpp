/*
 * Turns a caller's path into a full one and passes whole files to the engine's file service,
 * putting the cipher on or taking it off on the way. The password forms are thin layers: saving
 * encrypts and then goes through SaveFile, loading goes through LoadFile and then decrypts.
 * Nothing is held between calls; the service is looked up in the current world each time. Only
 * CheckAndCreateDirectory works on the disk through std::filesystem itself.
 */
#include "data/storage/FileHelper.h"

#include "data/storage/EncryptionHelper.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace {

engine::Files& Writer() { return engine::World::Current().Service<engine::Files>(); }

// Local time to the second, so two calls within one second give the same text; KeepUnreadableCopy
// therefore looks for a free name.
std::string Stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::World::Current().GetClock().Now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::string FileHelper::GetWritablePath(std::string_view relativeFilePath) {
    std::string path = engine::World::Current().Config().writableFolder.string();
    path += static_cast<char>(std::filesystem::path::preferred_separator);
    path += relativeFilePath;
    return path;
}

std::string FileHelper::Resolve(std::string_view filePath, bool isAbsolutePath) {
    return isAbsolutePath ? std::string(filePath) : GetWritablePath(filePath);
}

std::optional<std::string> FileHelper::LoadFileWithPassword(std::string_view filePath, std::string_view password,
                                                            bool isAbsolutePath) {
    auto bytes = LoadFile(filePath, isAbsolutePath);
    // A file that was not read leaves here as none, and an empty password hands the bytes back as
    // they were read.
    if (!bytes || password.empty()) return bytes;
    std::string text = EncryptionHelper::Decrypt(*bytes, password, EncryptionHelper::FileSalt());
    // Decrypt reports failure as the empty text, so an empty result counts as a failure here.
    if (text.empty()) return std::nullopt;
    return text;
}

std::optional<std::string> FileHelper::LoadFile(std::string_view filePath, bool isAbsolutePath) {
    if (filePath.empty()) return std::nullopt;
    const std::string path = Resolve(filePath, isAbsolutePath);
    engine::Files& files = Writer();
    if (!files.Exists(path)) return std::nullopt;
    return files.Read(path);
}

std::optional<std::string> FileHelper::SaveFileWithPassword(std::string_view content, std::string_view filePath,
                                                            std::string_view password, bool isAbsolutePath) {
    std::string bytes = password.empty() ? std::string(content)
                                         : EncryptionHelper::Encrypt(content, password, EncryptionHelper::FileSalt());
    return SaveFile(std::move(bytes), filePath, isAbsolutePath);
}

std::optional<std::string> FileHelper::SaveFile(std::string bytes, std::string_view filePath, bool isAbsolutePath) {
    if (filePath.empty()) return std::nullopt;
    std::string path = Resolve(filePath, isAbsolutePath);
    Writer().Write(path, std::move(bytes));
    return path;
}

void FileHelper::DeleteFile(std::string_view filePath, bool isAbsolutePath) {
    if (filePath.empty()) return;
    const std::string path = Resolve(filePath, isAbsolutePath);
    engine::Files& files = Writer();
    if (files.Exists(path)) files.Delete(path);
}

bool FileHelper::Exists(std::string_view filePath, bool isAbsolutePath) {
    return !filePath.empty() && Writer().Exists(Resolve(filePath, isAbsolutePath));
}

// Takes the path as it stands, without Resolve, and makes missing parent folders too. The
// error_code overloads report instead of throwing, and create_directories overwrites the code left
// by exists.
void FileHelper::CheckAndCreateDirectory(std::string_view path) {
    std::error_code code;
    if (!std::filesystem::exists(path, code)) std::filesystem::create_directories(path, code);
    if (code) engine::Log::Warningf("Could not create the folder {} ({})", path, code.message());
}

// The path is not resolved against the writable folder, so callers pass the full one.
std::string FileHelper::KeepUnreadableCopy(std::string_view filePath, std::string bytes) {
    const std::string base = std::string(filePath) + ".unreadable-" + Stamp();
    std::string copy = base;
    // The first copy has no number; the second within the same second ends in "-2", the next in
    // "-3".
    for (int number = 2; Writer().Exists(copy); ++number) copy = base + "-" + std::to_string(number);
    Writer().Write(copy, std::move(bytes));
    engine::Log::Warningf("{} cannot be read; its bytes are kept as {}", filePath,
                          std::filesystem::path(copy).filename().string());
    return copy;
}
