/*
 * Turns the scene map asset into a SceneGraph and, independently, tints mesh vertices by height.
 * Get reads the asset and passes its text to Parse, which logs a JSON error and returns nothing
 * instead of letting it escape. The result is not cached, so each Get reads again.
 */
#include "ui/tools/SceneGraph.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Kwo {

std::optional<SceneGraph> SceneGraph::Parse(const std::string& json) {
    try {
        const auto data = nlohmann::json::parse(json);
        SceneGraph graph;
        // A missing uScenes makes at() throw, which the second handler catches; the value() calls
        // below accept a missing key but throw on a wrong type.
        for (const auto& entry : data.at("uScenes")) {
            SceneEntry scene;
            scene.name = entry.value("name", "");
            scene.scenes = entry.value("scenes", std::vector<std::string>{});
            scene.popups = entry.value("popups", std::vector<std::string>{});
            graph.uScenes.push_back(std::move(scene));
        }
        return graph;
    } catch (const nlohmann::json::parse_error& error) {
        // The reader gives a byte offset; the line and column are counted from it.
        const size_t at = std::min(error.byte > 0 ? error.byte - 1 : 0, json.size());
        const auto line = 1 + std::count(json.begin(), json.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        const size_t lineStart = json.rfind('\n', at == 0 ? 0 : at - 1);
        // With a line break at offset 1 and the error at offset 3, the column is 2.
        const size_t column = lineStart == std::string::npos ? at + 1 : at - lineStart;
        engine::Log::Errorf("Scenemaps parse_error {} on Line:{}  Col:{}", error.what(), line, column);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Errorf("Scenemaps {} on Line:0  Col:0", error.what());
    }
    return std::nullopt;
}

std::optional<SceneGraph> SceneGraph::Get() {
    const auto text = engine::World::Current().Service<engine::Content>().TryReadText("Config/Scenemaps.json");
    if (!text) {
        engine::Log::Error("Scenemaps.txt does not exist");
        return std::nullopt;
    }
    return Parse(*text);
}

void Gradient::ModifyMesh(std::vector<engine::Vertex>& vertices) const {
    if (!Enabled() || vertices.empty()) return;
    float lowest = vertices.front().position.y, highest = lowest;
    for (const auto& vertex : vertices) {
        lowest = std::min(lowest, vertex.position.y);
        highest = std::max(highest, vertex.position.y);
    }
    const float span = highest - lowest;
    for (auto& vertex : vertices) {
        // Heights from 2 to 6 put a vertex at 3 a quarter of the way up; a flat mesh gets
        // bottomColor throughout.
        const float t = span > 0 ? (vertex.position.y - lowest) / span : 0.f;
        vertex.color = bottomColor + (topColor - bottomColor) * t;
    }
}

}  // namespace Kwo
