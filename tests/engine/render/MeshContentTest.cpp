/*
 * Writes small JSON meshes into a scratch folder that serves as the content root, loads them by
 * name and checks the resulting geometry or the logged error.
 */
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

class MeshContentTest : public ::testing::Test {
protected:
    void SetUp() override { test.World().Service<Content>().SetRoot(test.Folder()); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(test.Folder() / name) << text; }
    testing_support::TestWorld test;
};

}  // namespace

TEST_F(MeshContentTest, RectanglesWithCutCornersBecomeFansLaterOnesNearer) {
    // Both shapes are fans of n - 2 triangles: 2 for the four corners, 6 for the eight. The second
    // cut, 0.25, stays under a third of the width 1, so it applies whole and vertex 4 lands at x
    // 0.75.
    Write("rects.json",
          R"({"palette": [[255, 0, 0], [0, 0, 255, 128]], "rects": [[0, 0, 2, 1, 0, 0], [0.5, 0, 1, 3, 0.25, 1]]})");
    auto mesh = Mesh::Load("rects.json");
    ASSERT_TRUE(mesh);
    // A quad and an octagon.
    EXPECT_EQ(mesh->vertices.size(), 4u + 8u);
    EXPECT_EQ(mesh->triangles.size(), (2u + 6u) * 3);
    EXPECT_LT(mesh->vertices[4].z, mesh->vertices[0].z);
    EXPECT_FLOAT_EQ(mesh->colors[4].a, 128 / 255.f);
    const Rect bounds = mesh->BoundsRect();
    EXPECT_FLOAT_EQ(bounds.width, 2);
    EXPECT_FLOAT_EQ(bounds.height, 3);
    // The cut never takes more than a third of a side.
    EXPECT_FLOAT_EQ(mesh->vertices[4].x, 0.5f + 0.25f);
}

TEST_F(MeshContentTest, AMalformedMeshIsAnErrorNamingItsPath) {
    std::vector<std::string> errors;
    Log::SetHandler([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    // The rectangle asks for palette entry 5 where the palette has one entry.
    Write("broken.json", R"({"palette": [[1, 2, 3]], "rects": [[0, 0, 1, 1, 0, 5]]})");
    EXPECT_FALSE(Mesh::Load("broken.json"));
    EXPECT_FALSE(Mesh::Load("absent.json"));
    // The handler writes into a local vector, so it is removed before a failing ASSERT can leave
    // the test.
    Log::SetHandler(nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("broken.json"), std::string::npos);
    EXPECT_NE(errors[1].find("absent.json"), std::string::npos);
}
