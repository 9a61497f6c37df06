// Flat meshes built in code for world-space visuals: a quad over a rectangle with its own texture
// rectangle, and a disc or ring cut into equal segments, coloured from the centre (or inner edge) to the
// rim, which with a transparent rim is a soft round light or shadow. Each builds into the MeshRenderer on
// its object when it first runs and again whenever its colour changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

class PlaneMeshObject : public engine::Component {
public:
    static constexpr int VERTEX_COUNT = 4;

    engine::Rect region{-1, -1, 2, 2};  // extent in local units before scaling
    engine::Rect uv{0, 0, 1, 1};
    glm::vec3 scale{1};  // x and y scale the region
    // Per-vertex colours, used only with exactly one per vertex.
    std::optional<std::vector<engine::Color>> colors;

    void Start() override { BuildMesh(); }

    // The first colour, or white without colours.
    engine::Color GetColor() const;
    // Every colour, when there are colours and the first differs.
    void SetColor(const engine::Color& value);

    void BuildMesh();
    const std::shared_ptr<const engine::Mesh>& BuiltMesh() const { return built; }

private:
    std::shared_ptr<const engine::Mesh> built;
};

class PlaneRoundSpotObject : public engine::Component {
public:
    static constexpr float TWO_PI = 6.2831855f;

    int divideCount = 36;
    float innerRadius = 0;  // above 0: a ring from this radius; else a filled disc
    float outerRadius = 1;
    engine::Color innerColor{1, 1, 1, 1};
    engine::Color outerColor{0, 0, 0, 1};

    void Start() override { BuildMesh(); }

    engine::Color GetColor() const { return innerColor; }
    // Both colours, when it differs from the inner one.
    void SetColor(const engine::Color& value);
    engine::Color ColorOuterBlur() const { return innerColor; }
    // The inner colour, and the rim the same colour fully transparent, when it differs from the inner one.
    void SetColorOuterBlur(const engine::Color& value);

    void BuildMesh();
    const std::shared_ptr<const engine::Mesh>& BuiltMesh() const { return built; }
    // A box about the origin, outerRadius on every side length.
    glm::vec3 BoundsSize() const { return glm::vec3(outerRadius); }

private:
    std::shared_ptr<const engine::Mesh> built;
};
