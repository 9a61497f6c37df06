// A mesh built in code or loaded from content ({"vertices": [[x, y, z], …], "uvs": [[u, v], …],
// "colors": [[r, g, b, a], …] (0-255), "triangles": [i, …], "texture": "Skin.png"}), drawn as it is.
// Content may also describe it as rectangles with cut corners, each later one nearer:
// {"palette": [[r, g, b, a], …], "rects": [[left, bottom, width, height, cut, palette index], …]}.
// Texture coordinates run 0..1 across the texture, v downwards from its top edge.
#pragma once

#include "engine/render/Drawable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;  // empty, or one per vertex
    std::vector<Color> colors;   // empty (white), or one per vertex
    std::vector<uint16_t> triangles;
    std::string texture;  // content path, or empty

    // None (with an error naming the path) when missing or malformed.
    static std::shared_ptr<const Mesh> Load(const std::string& contentPath);
    Rect BoundsRect() const;
};

class MeshRenderer : public Drawable {
public:
    void SetMesh(std::shared_ptr<const Mesh> value) { mesh = std::move(value); }
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }

    Rect LocalRect() const override;
    void Emit(DrawSink& sink) const override;

private:
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace engine
