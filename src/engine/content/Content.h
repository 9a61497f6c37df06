// Built content by path, relative to the content folder ("Config/Data.json", "Skin.png"). Loading is
// lazy and cached per kind; a missing or broken file gives an error naming its path, never a crash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Content {
public:
    Content();

    const std::filesystem::path& Root() const { return root; }
    void SetRoot(std::filesystem::path folder);

    // The file's place, or none for a path that would leave the content folder.
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;
    bool Exists(std::string_view relative) const;
    // Whole files; none (and an error naming the path) when missing or unreadable.
    std::optional<std::string> ReadText(std::string_view relative) const;
    std::optional<std::vector<uint8_t>> ReadBytes(std::string_view relative) const;
    // The same, without the error, for content that may rightly be absent.
    std::optional<std::string> TryReadText(std::string_view relative) const;

    // The cached T under `key`, made by `make` on first request. A failed make (none) is remembered
    // too, so a missing file is reported once.
    template <class T>
    std::shared_ptr<T> Cached(const std::string& key, const std::function<std::shared_ptr<T>()>& make);
    // Forgets everything loaded of kind T (after a download replaces it).
    template <class T>
    void Forget();

private:
    std::filesystem::path root;
    struct Kind {
        std::unordered_map<std::string, std::shared_ptr<void>> items;
    };
    std::unordered_map<std::type_index, Kind> cache;
};

template <class T>
std::shared_ptr<T> Content::Cached(const std::string& key, const std::function<std::shared_ptr<T>()>& make) {
    auto& items = cache[typeid(T)].items;
    if (auto found = items.find(key); found != items.end()) return std::static_pointer_cast<T>(found->second);
    std::shared_ptr<T> made = make();
    items.emplace(key, made);
    return made;
}

template <class T>
void Content::Forget() {
    cache.erase(typeid(T));
}

}  // namespace engine
