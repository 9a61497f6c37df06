/*
 * Turns paths relative to a root folder into file reads. Resolve guards the way to the disk:
 * existence checks and reads go through it, and a refused path reads as none. ReadBytes builds on
 * ReadText, which adds the error log to the silent TryReadText.
 */
#include "engine/content/Content.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <fstream>
#include <sstream>

namespace engine {

Content::Content() {
    if (World* world = World::CurrentOrNull()) root = world->Config().contentFolder;
}

void Content::SetRoot(std::filesystem::path folder) {
    root = std::move(folder);
    // Cached items are keyed without the root, so entries from the old folder would otherwise
    // answer for the new one.
    cache.clear();
}

std::optional<std::filesystem::path> Content::Resolve(std::string_view relative) const {
    const std::filesystem::path asked(relative);
    if (asked.is_absolute()) return std::nullopt;
    const std::filesystem::path normal = asked.lexically_normal();
    // Normalising first exposes hidden climbs: "a/../b.json" becomes "b.json" and passes, while
    // "a/../../b.json" becomes "../b.json" and is refused.
    if (normal.empty() || *normal.begin() == "..") return std::nullopt;
    return root / normal;
}

bool Content::Exists(std::string_view relative) const {
    auto path = Resolve(relative);
    std::error_code ignored;
    return path && std::filesystem::is_regular_file(*path, ignored);
}

std::optional<std::string> Content::TryReadText(std::string_view relative) const {
    auto path = Resolve(relative);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::optional<std::string> Content::ReadText(std::string_view relative) const {
    auto text = TryReadText(relative);
    if (!text) Log::Errorf("Content {} is missing or unreadable (in {})", relative, root.string());
    return text;
}

std::optional<std::vector<uint8_t>> Content::ReadBytes(std::string_view relative) const {
    auto text = ReadText(relative);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

}  // namespace engine
