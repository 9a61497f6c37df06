// Stand-ins for the pieces of the renderer that text, particles and animators use (the atlas lookup, a
// plain sprite and the drawn colour), until the renderer itself provides them. This file goes when it does.
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

namespace engine {

// The lambda holds the whole load, keyed by the full sprite name. The name splits at its last
// slash, so "ui/icons/coin" reads ui/icons.json, looks up "coin" there and draws from
// ui/icons.png.
std::shared_ptr<const SpriteFrame> SpriteAtlases::Find(const std::string& name) {
    Content& content = World::Current().Service<Content>();
    return content.Cached<SpriteFrame>("sprite:" + name, [&]() -> std::shared_ptr<SpriteFrame> {
        const size_t slash = name.rfind('/');
        if (slash == std::string::npos) {
            Log::Errorf("Sprite {} names no atlas", name);
            return nullptr;
        }
        const std::string atlas = name.substr(0, slash);
        auto text = content.ReadText(atlas + ".json");
        if (!text) return nullptr;
        // With exceptions turned off, malformed JSON comes back as a discarded value, which has to
        // be tested before the value is indexed.
        auto index = nlohmann::json::parse(*text, nullptr, false);
        const std::string picture = name.substr(slash + 1);
        if (index.is_discarded() || !index.contains("sprites") || !index["sprites"].contains(picture)) {
            Log::Errorf("Sprite {} is not in {}.json", name, atlas);
            return nullptr;
        }
        // get<float> throws on a value that is not a number; the catch turns that into a null
        // frame, so one bad entry does not unwind into the caller.
        try {
            const auto& entry = index["sprites"][picture];
            auto frame = std::make_shared<SpriteFrame>();
            frame->texture = atlas + ".png";
            frame->atlasSize = {index["size"][0].get<float>(), index["size"][1].get<float>()};
            const auto& rect = entry["rect"];
            frame->rect = Rect{rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
            // The drawn size is optional and falls back to the atlas rectangle: a 64 by 32 rect
            // without a size is drawn 64 by 32.
            frame->size = entry.contains("size")
                              ? glm::vec2(entry["size"][0].get<float>(), entry["size"][1].get<float>())
                              : glm::vec2(frame->rect.width, frame->rect.height);
            return frame;
        } catch (const nlohmann::json::exception&) {
            Log::Errorf("Sprite {} in {}.json cannot be read", name, atlas);
            return nullptr;
        }
    });
}

// The name is kept even when the lookup yields null; Emit then draws nothing.
void SpriteRenderer::SetSprite(const std::string& name) {
    spriteName = name;
    frame = name.empty() ? nullptr : GetWorld().Service<SpriteAtlases>().Find(name);
}

// A size set explicitly wins over the frame's own. The pivot is a fraction of that size: 100 by 40
// with pivot (0.5, 0.5) spans -50 to 50 and -20 to 20.
Rect SpriteRenderer::LocalRect() const {
    const glm::vec2 shown = sizeSet || !frame ? size : frame->size;
    return Rect{-pivot.x * shown.x, -pivot.y * shown.y, shown.x, shown.y};
}

void SpriteRenderer::Emit(DrawSink& sink) const {
    if (!frame || frame->atlasSize.x <= 0 || frame->atlasSize.y <= 0) return;
    const Rect area = LocalRect();
    // Texture coordinates are fractions of the atlas: x 64 and width 32 in a 256 wide atlas give u
    // from 0.25 to 0.375. v0 goes to the corners with the larger local y, so the rect's first row
    // ends up on top.
    const float u0 = frame->rect.x / frame->atlasSize.x, v0 = frame->rect.y / frame->atlasSize.y;
    const float u1 = frame->rect.XMax() / frame->atlasSize.x, v1 = frame->rect.YMax() / frame->atlasSize.y;
    const Color shown = EffectiveColor();
    const Vertex vertices[4] = {{{area.x, area.YMax(), 0}, {u0, v0}, shown},
                                {{area.XMax(), area.YMax(), 0}, {u1, v0}, shown},
                                {{area.XMax(), area.y, 0}, {u1, v1}, shown},
                                {{area.x, area.y, 0}, {u0, v1}, shown}};
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    sink.Triangles(frame->texture, vertices, 4, indices, 6);
}

// Alpha multiplies through this object and its ancestors, so two nested groups at 0.5 leave a
// quarter of the colour's own alpha.
Color Drawable::EffectiveColor() const {
    Color shown = color;
    for (const Object* at = &GetObject(); at; at = at->Parent())
        if (const auto* group = at->Get<AlphaGroup>()) shown.a *= group->Alpha();
    return shown;
}

}  // namespace engine
