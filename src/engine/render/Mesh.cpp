/*
 * Builds meshes from JSON content and emits them as tinted triangles. Load reads the text through
 * the content cache and hands it to ParseMesh, which either expands rectangles into triangle fans
 * or reads plain vertex lists and checks them. Emit relies on those checks, since it indexes the
 * optional lists by vertex without testing their length.
 */
#include "engine/render/Mesh.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Rectangles with cut corners, each a fan; later ones lie nearer.
void AddRects(Mesh& mesh, const nlohmann::json& rects, const nlohmann::json& palette) {
    // Smaller z is nearer, so the third rectangle, at z = -0.002, lies over the first two.
    constexpr float Z_STEP = 0.001f;
    int shape = 0;
    for (const auto& rect : rects) {
        const float left = rect.at(0).get<float>(), bottom = rect.at(1).get<float>();
        const float width = rect.at(2).get<float>(), height = rect.at(3).get<float>();
        // The cut is held to a third of the shorter side so that opposite corners never meet: a
        // cut of 5 on a 30 x 9 rectangle becomes 3. A cut of zero or less gives four plain
        // corners.
        const float cut = std::min({rect.at(4).get<float>(), width / 3, height / 3});
        const auto& colour = palette.at(rect.at(5).get<size_t>());
        const Color tint = Rgba8(colour.at(0).get<int>(), colour.at(1).get<int>(), colour.at(2).get<int>(),
                                 colour.size() > 3 ? colour.at(3).get<int>() : 255);
        const float z = -Z_STEP * static_cast<float>(shape++);
        std::vector<glm::vec2> outline;
        if (cut > 0) {
            outline = {{left + cut, bottom},
                       {left + width - cut, bottom},
                       {left + width, bottom + cut},
                       {left + width, bottom + height - cut},
                       {left + width - cut, bottom + height},
                       {left + cut, bottom + height},
                       {left, bottom + height - cut},
                       {left, bottom + cut}};
        } else {
            outline = {
                {left, bottom}, {left + width, bottom}, {left + width, bottom + height}, {left, bottom + height}};
        }
        // Indices count through the whole mesh, so each fan is offset by the vertices already
        // there. The limit on rectangles in ParseMesh keeps this within 16 bits.
        const auto first = static_cast<uint16_t>(mesh.vertices.size());
        for (const glm::vec2& corner : outline) {
            mesh.vertices.emplace_back(corner, z);
            mesh.colors.push_back(tint);
        }
        // The outline is convex, so a fan from its first corner fills it: eight corners give six
        // triangles, four give two.
        for (size_t k = 1; k + 1 < outline.size(); ++k) {
            mesh.triangles.push_back(first);
            mesh.triangles.push_back(static_cast<uint16_t>(first + k));
            mesh.triangles.push_back(static_cast<uint16_t>(first + k + 1));
        }
    }
}

std::shared_ptr<Mesh> ParseMesh(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    auto mesh = std::make_shared<Mesh>();
    // Rectangles take precedence: any vertex lists beside them are ignored. The checks further
    // down are skipped too, as AddRects adds one colour per vertex and makes its own indices.
    if (json.contains("rects")) {
        // A rectangle takes up to eight vertices, so 8191 of them need at most 65528, which 16-bit
        // indices can still reach. This must be tested before AddRects narrows the indices.
        if (json.at("rects").size() > 65535 / 8) throw std::invalid_argument("too many rectangles for one mesh");
        AddRects(*mesh, json.at("rects"), json.at("palette"));
        return mesh;
    }
    for (const auto& point : json.at("vertices"))
        mesh->vertices.emplace_back(point.at(0).get<float>(), point.at(1).get<float>(),
                                    point.size() > 2 ? point.at(2).get<float>() : 0.f);
    if (json.contains("uvs"))
        for (const auto& uv : json["uvs"]) mesh->uvs.emplace_back(uv.at(0).get<float>(), uv.at(1).get<float>());
    if (json.contains("colors"))
        for (const auto& color : json["colors"])
            mesh->colors.push_back(Rgba8(color.at(0).get<int>(), color.at(1).get<int>(), color.at(2).get<int>(),
                                         color.size() > 3 ? color.at(3).get<int>() : 255));
    for (const auto& index : json.at("triangles")) mesh->triangles.push_back(index.get<uint16_t>());
    if (json.contains("texture")) mesh->texture = json["texture"].get<std::string>();

    // An empty list is allowed and means defaults in Emit; a partial one is refused because Emit
    // would read past its end.
    if (!mesh->uvs.empty() && mesh->uvs.size() != mesh->vertices.size())
        throw std::invalid_argument("uvs do not match the vertices");
    if (!mesh->colors.empty() && mesh->colors.size() != mesh->vertices.size())
        throw std::invalid_argument("colors do not match the vertices");
    if (mesh->triangles.size() % 3 != 0) throw std::invalid_argument("triangles are not in threes");
    for (uint16_t index : mesh->triangles)
        if (index >= mesh->vertices.size()) throw std::invalid_argument("a triangle names a vertex that is not there");
    return mesh;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Load(const std::string& contentPath) {
    Content& content = World::Current().Service<Content>();
    return content.Cached<Mesh>(contentPath, [&]() -> std::shared_ptr<Mesh> {
        auto text = content.ReadText(contentPath);
        if (!text) return nullptr;
        // JSON errors and the exceptions ParseMesh throws itself both end here, so a malformed
        // file yields no mesh instead of stopping the caller.
        try {
            return ParseMesh(*text);
        } catch (const std::exception& error) {
            Log::Errorf("Mesh {} cannot be read: {}", contentPath, error.what());
            return nullptr;
        }
    });
}

Rect Mesh::BoundsRect() const {
    // Without this return, an empty mesh would give a rectangle made of the extreme starting
    // values below.
    if (vertices.empty()) return {};
    // Starting from the opposite extremes lets the first vertex set both corners, also when all
    // coordinates are negative. Depth is left out.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& vertex : vertices) {
        lo = glm::min(lo, glm::vec2(vertex));
        hi = glm::max(hi, glm::vec2(vertex));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect MeshRenderer::LocalRect() const { return mesh ? mesh->BoundsRect() : Rect{}; }

void MeshRenderer::Emit(DrawSink& sink) const {
    if (!mesh || mesh->triangles.empty()) return;
    const Color tint = EffectiveColor(sink);
    // The mesh may be shared by several renderers, so the tint goes into a copy of its vertices
    // and the mesh stays unchanged.
    std::vector<Vertex> vertices(mesh->vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh->vertices[i];
        vertices[i].uv = mesh->uvs.empty() ? glm::vec2(0) : mesh->uvs[i];
        // A mesh without colours counts as white and shows the plain tint; otherwise each vertex
        // colour is multiplied by it, alpha included.
        vertices[i].color = (mesh->colors.empty() ? Color(1) : mesh->colors[i]) * tint;
    }
    sink.Triangles(mesh->texture, vertices.data(), vertices.size(), mesh->triangles.data(), mesh->triangles.size());
}

}  // namespace engine
