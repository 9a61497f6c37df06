// Files in the app's writable folder, whole: read, written and deleted through the engine's file writer
// (engine::Files), so a write replaces the file whole or not at all, readable by the owner only, and
// never makes a frame late; a read sees the newest write even before it reaches the disk.
//
// A relative path is taken inside the writable folder; with isAbsolutePath it is taken as it is. An
// empty password means plain UTF-8; any other selects the password-based cipher (EncryptionHelper).
#pragma once

#include <optional>
#include <string>
#include <string_view>

class FileHelper {
public:
    // The writable folder, the directory separator, then the relative path.
    static std::string GetWritablePath(std::string_view relativeFilePath);

    // None when it cannot be read; with a password, none too when it does not decipher.
    static std::optional<std::string> LoadFileWithPassword(std::string_view filePath, std::string_view password,
                                                           bool isAbsolutePath);
    // None for an empty path and for a missing or unreadable file; else all its bytes.
    static std::optional<std::string> LoadFile(std::string_view filePath, bool isAbsolutePath);
    // Answers the full path written, or none for an empty path.
    static std::optional<std::string> SaveFileWithPassword(std::string_view content, std::string_view filePath,
                                                           std::string_view password, bool isAbsolutePath);
    static std::optional<std::string> SaveFile(std::string bytes, std::string_view filePath, bool isAbsolutePath);
    // Nothing for an empty path or a missing file.
    static void DeleteFile(std::string_view filePath, bool isAbsolutePath);
    static bool Exists(std::string_view filePath, bool isAbsolutePath);
    static void CheckAndCreateDirectory(std::string_view path);

    // Keeps the bytes of a file that could not be read beside it, as "<name>.unreadable-<date>-<time>"
    // (a further number when that is taken), so that the next write of the file cannot lose them.
    // Answers the copy's full path.
    static std::string KeepUnreadableCopy(std::string_view filePath, std::string bytes);

private:
    static std::string Resolve(std::string_view filePath, bool isAbsolutePath);
};
