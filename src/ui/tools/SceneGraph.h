// Which screens and popups belong to which engine scene, from the JSON asset "Config/Scenemaps":
// {"uScenes": [{"name": "…", "scenes": ["…"], "popups": ["…"]}]}. Read afresh on every Get; a missing
// or malformed asset is logged and gives none.
//
// Gradient colours a canvas graphic's vertices with a vertical two-colour gradient.
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

#include <optional>
#include <string>
#include <vector>

namespace Kwo {

struct SceneGraph {
    struct SceneEntry {
        std::string name;
        std::vector<std::string> scenes;
        std::vector<std::string> popups;
    };
    std::vector<SceneEntry> uScenes;

    static std::optional<SceneGraph> Get();
    static std::optional<SceneGraph> Parse(const std::string& json);
};

class Gradient : public engine::Component {
public:
    engine::Color topColor{1, 1, 1, 1};
    engine::Color bottomColor{0, 0, 0, 1};

    // Gives every vertex the colour between bottom (lowest y) and top (highest y). A mesh whose vertices
    // all lie at one height takes the bottom colour.
    void ModifyMesh(std::vector<engine::Vertex>& vertices) const;
};

}  // namespace Kwo
