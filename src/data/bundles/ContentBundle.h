// A content bundle: a zip of named assets, opened from bytes in memory. Opening reads and checks every
// entry (its checksum included) within limits on the count and the unpacked size, so a bundle that opens
// is whole; a damaged or oversized one is refused with the reason.
//
// BundleCache keeps downloaded bundles in the writable folder by cache name and version, one version
// per name. File names are made from the cache name with every character outside letters, digits, '-'
// and '_' written as %XX, so no name can lead a file out of the cache folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct BundleAsset {
    std::string name;
    std::shared_ptr<const std::string> bytes;
};

class ContentBundle {
public:
    static constexpr size_t MAX_UNPACKED_BYTES = size_t{256} << 20;
    static constexpr size_t MAX_ENTRIES = 4096;

    // None, with the reason, when the bytes are not a whole zip within the limits.
    static std::shared_ptr<ContentBundle> Open(const std::string& bytes, std::string& error,
                                               size_t maxUnpackedBytes = MAX_UNPACKED_BYTES);

    std::vector<std::string> Names() const;
    // None for a name the bundle lacks.
    std::optional<BundleAsset> Find(std::string_view name) const;
    // Assets whose names end with `extension` (".png"), or all of them for an empty one, by name.
    std::vector<BundleAsset> All(std::string_view extension = {}) const;

private:
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> assets;
};

class BundleCache {
public:
    static constexpr const char* FOLDER = "bundles";
    static constexpr const char* EXTENSION = ".bundle";

    // The bundle's name with '/' and '\' made '_'.
    static std::string CacheName(std::string_view bundleName);
    // The cache file of a version, relative to the writable folder; none if it would lie outside the
    // cache folder.
    static std::optional<std::string> FileOf(std::string_view cacheName, int32_t version);

    bool IsCached(std::string_view cacheName, int32_t version) const;
    std::optional<std::string> Read(std::string_view cacheName, int32_t version) const;
    // Replaces the name's cached copy, whatever its version.
    void Store(std::string_view cacheName, int32_t version, std::string bytes);
    void Remove(std::string_view cacheName, int32_t version);
};
