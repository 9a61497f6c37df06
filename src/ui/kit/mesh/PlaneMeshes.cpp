/*
 * Builds the vertices, colours and triangles of a quad, and of a disc or ring, and gives them to
 * the object's renderer. Each colour setter stores its colours and calls BuildMesh, which makes a
 * new mesh rather than editing the one handed over. Changing a size or radius field shows nothing
 * until BuildMesh runs again.
 */
#include "ui/kit/mesh/PlaneMeshes.h"

#include "engine/core/Object.h"

#include <cmath>

namespace {

void HandOver(engine::Component& owner, std::shared_ptr<const engine::Mesh> mesh) {
    // An existing renderer is reused, so rebuilding does not add a second one.
    auto* renderer = owner.GetObject().Get<engine::MeshRenderer>();
    if (!renderer) renderer = &owner.GetObject().Add<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
}

}  // namespace

engine::Color PlaneMeshObject::GetColor() const {
    return colors && !colors->empty() ? colors->front() : engine::Color(1, 1, 1, 1);
}

void PlaneMeshObject::SetColor(const engine::Color& value) {
    if (!colors || colors->empty() || colors->front() == value) return;
    for (auto& entry : *colors) entry = value;
    BuildMesh();
}

void PlaneMeshObject::BuildMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    const float x0 = region.x * scale.x, x1 = region.XMax() * scale.x;
    const float y0 = region.y * scale.y, y1 = region.YMax() * scale.y;
    // Corner order is low x low y, low x high y, high x low y, high x high y. The uvs and colours
    // must follow it, and both triangles wind the same way.
    mesh->vertices = {{x0, y0, 0}, {x0, y1, 0}, {x1, y0, 0}, {x1, y1, 0}};
    mesh->uvs = {{uv.x, uv.y}, {uv.x, uv.YMax()}, {uv.XMax(), uv.y}, {uv.XMax(), uv.YMax()}};
    mesh->triangles = {0, 1, 3, 0, 3, 2};
    if (colors && colors->size() == VERTEX_COUNT) mesh->colors = *colors;
    built = mesh;
    HandOver(*this, built);
}

void PlaneRoundSpotObject::SetColor(const engine::Color& value) {
    if (value == innerColor) return;
    innerColor = outerColor = value;
    BuildMesh();
}

void PlaneRoundSpotObject::SetColorOuterBlur(const engine::Color& value) {
    if (value == innerColor) return;
    innerColor = value;
    // Keeping red, green and blue lets only the alpha fall towards the rim, without a shift in
    // hue.
    outerColor = engine::Color(value.r, value.g, value.b, 0);
    BuildMesh();
}

void PlaneRoundSpotObject::BuildMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    // At least one segment, so the angle below never divides by zero; fewer than three enclose no
    // area.
    const int n = divideCount > 0 ? divideCount : 1;
    auto at = [n](int i, float radius) {
        // Angles run from +y towards +x, offset by half a segment: with n = 4 the first point is
        // at 45 degrees, giving a square with level sides.
        const float angle = (static_cast<float>(i) + 0.5f) * TWO_PI / static_cast<float>(n);
        return glm::vec3(radius * std::sin(angle), radius * std::cos(angle), 0);
    };
    // Ring vertices go in pairs, inner at 2i and outer at 2i + 1. Indices are 16-bit, so a ring
    // can have at most 32768 segments.
    if (innerRadius > 0) {
        for (int i = 0; i < n; ++i) {
            mesh->vertices.push_back(at(i, innerRadius));
            mesh->vertices.push_back(at(i, outerRadius));
            mesh->colors.push_back(innerColor);
            mesh->colors.push_back(outerColor);
        }
        for (int i = 0; i < n; ++i) {
            const auto inner = static_cast<uint16_t>(2 * i);
            // The last segment joins back to the first pair: with n = 36, i = 35 takes 0 and 1 as
            // its next vertices.
            const auto nextInner = static_cast<uint16_t>(i + 1 < n ? 2 * i + 2 : 0);
            const auto nextOuter = static_cast<uint16_t>(nextInner + 1);
            mesh->triangles.insert(mesh->triangles.end(),
                                   {inner, static_cast<uint16_t>(inner + 1), nextOuter, inner, nextOuter, nextInner});
        }
    } else {
        for (int i = 0; i < n; ++i) {
            mesh->vertices.push_back(at(i, outerRadius));
            mesh->colors.push_back(outerColor);
        }
        // The centre goes in last, so rim point i keeps index i. With n = 36 the centre is 36 and
        // the last triangle is 36, 35, 0.
        mesh->vertices.push_back(glm::vec3(0));
        mesh->colors.push_back(innerColor);
        const auto centre = static_cast<uint16_t>(n);
        for (int i = 0; i < n; ++i)
            mesh->triangles.insert(mesh->triangles.end(),
                                   {centre, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1 < n ? i + 1 : 0)});
    }
    mesh->uvs.assign(mesh->vertices.size(), glm::vec2(0));
    built = mesh;
    HandOver(*this, built);
}
