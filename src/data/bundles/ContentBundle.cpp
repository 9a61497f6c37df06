/*
 * Unpacks a zip held in memory into named assets, and keeps raw bundle bytes on disk under a name
 * and version. Opening copies the entries out and then drops the archive, so lookups use only the
 * in-memory map and hand out shared pointers to its bytes. The cache methods hold no state: each
 * gets its path from FileOf, finds or does nothing when that refuses the name, and goes to the
 * file service of the current world. They do not look at the content; that is left to Open.
 */
#include "data/bundles/ContentBundle.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"

#include <zip.h>

#include <cctype>
#include <fmt/format.h>

namespace {

// The cast is needed because isalnum is undefined for negative values, which bytes above 127 are
// where char is signed.
bool KeptAsIs(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }

// '%' is itself encoded, as %25, so two different names cannot give the same text. "ui.main"
// becomes "ui%2Emain".
std::string Encoded(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (KeptAsIs(c))
            out += c;
        else
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return out;
}

engine::Files& Disk() { return engine::World::Current().Service<engine::Files>(); }

}  // namespace

std::shared_ptr<ContentBundle> ContentBundle::Open(const std::string& bytes, std::string& error,
                                                   size_t maxUnpackedBytes) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 leaves ownership with the caller: libzip reads from `bytes` in place, so the string
    // must stay unchanged until the archive is discarded below.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    if (!source) {
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive) {
        error = std::string("not a zip: ") + zip_error_strerror(&zipError);
        // A failed open does not take over the source, so it is freed here; after a successful one
        // the archive owns it.
        zip_source_free(source);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);

    auto bundle = std::make_shared<ContentBundle>();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    size_t unpacked = 0;
    // The sign is tested first, because a negative count cast to size_t would become huge. From
    // here on `whole` turning false ends the loop, and the partly filled bundle is dropped at the
    // end.
    bool whole = count >= 0 && static_cast<size_t>(count) <= MAX_ENTRIES;
    if (!whole) error = fmt::format("{} entries, more than {}", count, MAX_ENTRIES);
    for (zip_int64_t index = 0; whole && index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            error = fmt::format("entry {} cannot be read", index);
            whole = false;
            break;
        }
        const std::string name = stat.name;
        if (!name.empty() && name.back() == '/') continue;  // a folder
        // The declared size is checked first, and the bytes actually read are counted against it too.
        if (stat.size > maxUnpackedBytes - unpacked) {
            error = fmt::format("unpacks to more than {} bytes", maxUnpackedBytes);
            whole = false;
            break;
        }
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        if (!file) {
            error = fmt::format("entry {} cannot be opened: {}", name, zip_strerror(archive));
            whole = false;
            break;
        }
        // The buffer takes the declared size, which by now is known to fit what is left of the
        // limit.
        auto content = std::make_shared<std::string>(static_cast<size_t>(stat.size), '\0');
        const zip_int64_t read = content->empty() ? 0 : zip_fread(file, content->data(), content->size());
        char extra;
        // One more read must give 0. A 1 means the entry is longer than declared; a negative
        // result is an error, such as the checksum mismatch libzip reports at the end of the data.
        const zip_int64_t beyond = zip_fread(file, &extra, 1);
        if (read != static_cast<zip_int64_t>(content->size()) || beyond != 0) {
            error = fmt::format("entry {} is damaged: {}", name, zip_file_strerror(file));
            whole = false;
        }
        zip_fclose(file);
        if (!whole) break;
        // The total stays at or below the limit, so the subtraction above cannot wrap. With a
        // limit of 100 and 70 unpacked, an entry of 30 passes and one of 31 is refused.
        unpacked += content->size();
        bundle->assets[name] = std::move(content);
    }
    zip_discard(archive);  // also frees the source
    return whole ? bundle : nullptr;
}

std::vector<std::string> ContentBundle::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : assets) names.push_back(name);
    return names;
}

std::optional<BundleAsset> ContentBundle::Find(std::string_view name) const {
    auto found = assets.find(name);
    if (found == assets.end()) return std::nullopt;
    // The bytes are shared, not copied, so the asset stays usable after the bundle itself is
    // released.
    return BundleAsset{found->first, found->second};
}

std::vector<BundleAsset> ContentBundle::All(std::string_view extension) const {
    std::vector<BundleAsset> out;
    for (const auto& [name, bytes] : assets)
        if (extension.empty() || std::string_view(name).ends_with(extension)) out.push_back({name, bytes});
    return out;
}

std::string BundleCache::CacheName(std::string_view bundleName) {
    std::string name(bundleName);
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    return name;
}

// "ui.main" at version 3 gives "bundles/ui%2Emain.v3.bundle".
std::optional<std::string> BundleCache::FileOf(std::string_view cacheName, int32_t version) {
    if (cacheName.empty()) return std::nullopt;
    const std::filesystem::path file =
        std::filesystem::path(FOLDER) / (Encoded(cacheName) + ".v" + std::to_string(version) + EXTENSION);
    // Encoding leaves no separator or dot of the name's own; this holds it to that.
    if (file.lexically_normal().parent_path() != std::filesystem::path(FOLDER)) return std::nullopt;
    // Forward slashes on every platform let Store compare this path with one it joins using "/".
    return file.generic_string();
}

bool BundleCache::IsCached(std::string_view cacheName, int32_t version) const {
    const auto file = FileOf(cacheName, version);
    return file && Disk().Exists(*file);
}

std::optional<std::string> BundleCache::Read(std::string_view cacheName, int32_t version) const {
    const auto file = FileOf(cacheName, version);
    if (!file) return std::nullopt;
    return Disk().Read(*file);
}

void BundleCache::Store(std::string_view cacheName, int32_t version, std::string bytes) {
    const auto file = FileOf(cacheName, version);
    if (!file) return;
    engine::Files& disk = Disk();
    // Other versions of the name go.
    const std::string prefix = Encoded(cacheName) + ".v";
    std::error_code error;
    // With the error code, a cache folder that does not exist yet gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(disk.PathOf(FOLDER), error)) {
        const std::string other = entry.path().filename().string();
        // An encoded name holds no dot, so the prefix "ui.v" cannot match files of a longer name
        // such as "ui2". The file about to be written is spared here and replaced below.
        if (other.starts_with(prefix) && other.ends_with(EXTENSION) && std::string(FOLDER) + "/" + other != *file)
            disk.Delete(std::string(FOLDER) + "/" + other);
    }
    disk.Write(*file, std::move(bytes));
}

void BundleCache::Remove(std::string_view cacheName, int32_t version) {
    if (const auto file = FileOf(cacheName, version)) Disk().Delete(*file);
}
