// What the drawing tests share: a world whose content is a scratch folder the test fills with small atlas
// indexes, a sink that records what a drawable emits, and a log that keeps its errors.
#pragma once

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace render_testing {

struct Emitted {
    std::string texture;
    std::vector<engine::Vertex> vertices;
    std::vector<uint16_t> indices;

    // Summed area of the triangles, in local units.
    float Area() const {
        float area = 0;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec2 a(vertices[indices[i]].position), b(vertices[indices[i + 1]].position),
                c(vertices[indices[i + 2]].position);
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    glm::vec2 Min() const {
        glm::vec2 low(1e9f);
        for (const auto& vertex : vertices) low = glm::min(low, glm::vec2(vertex.position));
        return low;
    }
    glm::vec2 Max() const {
        glm::vec2 high(-1e9f);
        for (const auto& vertex : vertices) high = glm::max(high, glm::vec2(vertex.position));
        return high;
    }
};

class Recorder final : public engine::DrawSink {
public:
    void Triangles(const std::string& texture, const engine::Vertex* vertices, size_t vertexCount,
                   const uint16_t* indices, size_t indexCount) override {
        // One drawable's calls are merged, with indices made to count from the first vertex.
        const auto base = static_cast<uint16_t>(all.vertices.size());
        all.texture = texture;
        all.vertices.insert(all.vertices.end(), vertices, vertices + vertexCount);
        for (size_t i = 0; i < indexCount; ++i) all.indices.push_back(static_cast<uint16_t>(base + indices[i]));
    }
    Emitted all;
};

inline Emitted Emit(const engine::Drawable& drawable) {
    Recorder recorder;
    drawable.Emit(recorder);
    return recorder.all;
}

class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        World().Service<engine::Content>().SetRoot(test.Folder() / "content");
        engine::Log::SetHandler([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~RenderTest() override { engine::Log::SetHandler(nullptr); }

    engine::World& World() { return test.World(); }

    void WriteContent(const std::string& relative, const std::string& text) {
        const auto path = test.Folder() / "content" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    testing_support::TestWorld test;
    std::vector<std::string> errors;
};

}  // namespace render_testing
