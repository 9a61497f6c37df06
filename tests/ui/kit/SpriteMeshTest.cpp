/*
 * Covers components that replace or extend a sprite's drawing: a nine-slice grid, a progress bar
 * that crops its quad, an extra texture on an existing mesh, and a camera that renders into a
 * texture. The sprites are 100 x 50 with their pivot at (0, 0), so mesh coordinates can be read
 * directly as distances from vertex 0. Components are added to inactive objects and started by
 * activating them. Texture coordinates are compared with those of the sprite's own quad, so the
 * checks hold wherever the picture lies in its texture.
 */
#include "KitTesting.h"

#include "engine/render/Sprite.h"
#include "ui/kit/sprite/SpriteMeshes.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace engine;
using kit_testing::KitTest;

namespace {

class SpriteMeshTest : public KitTest {
protected:
    // A 100 x 50 sprite from (0, 0) at a local scale, with a component of type T on it, run once.
    template <class T>
    T& OnSprite(glm::vec3 scale, std::string sprite = {}) {
        Object& object = World().CreateObject("sprite");
        object.SetLocalScale(scale);
        auto& renderer = object.Add<SpriteRenderer>();
        if (!sprite.empty()) renderer.SetSprite(sprite);
        // Size and pivot are given outright, so the expected coordinates are the same with and
        // without a sprite name.
        renderer.SetSize({100, 50});
        renderer.SetPivot({0, 0});
        object.SetActive(false);
        T& component = object.Add<T>();
        object.SetActive(true);
        return component;
    }
};

// The grid is stored row by row, four vertices to a row, so the first four give the x of each
// column.
std::vector<float> Columns(const Mesh& mesh) {
    return {mesh.vertices[0].x, mesh.vertices[1].x, mesh.vertices[2].x, mesh.vertices[3].x};
}
// The first vertex of each row, four apart, gives the y of the rows.
std::vector<float> Rows(const Mesh& mesh) {
    return {mesh.vertices[0].y, mesh.vertices[4].y, mesh.vertices[8].y, mesh.vertices[12].y};
}

}  // namespace

TEST_F(SpriteMeshTest, NineSliceBordersKeepTheirWorldSizeWhenScaled) {
    struct Case {
        glm::vec3 scale;
        std::vector<float> columns;
        std::vector<float> rows;
    };
    // At scale 1 the borders are a tenth of the size, 10 and 5. A scale of 2 halves the local
    // border to 5, which is 10 again in the world; 0.5 doubles it, so the rows become 10 and 40.
    // The sign of a mirrored scale does not count.
    const Case cases[] = {
        {{1, 1, 1}, {0, 10, 90, 100}, {0, 5, 45, 50}},
        {{2, 1, 1}, {0, 5, 95, 100}, {0, 5, 45, 50}},
        {{-2, 0.5f, 1}, {0, 5, 95, 100}, {0, 10, 40, 50}},
    };
    for (const Case& c : cases) {
        auto& expand = OnSprite<KitSpriteExpand>(c.scale);
        test.Frame();
        const Mesh& mesh = *expand.GetMesh();
        ASSERT_EQ(mesh.vertices.size(), 16u);
        // Nine cells of two triangles make 54 indices.
        EXPECT_EQ(mesh.triangles.size(), 54u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(Columns(mesh)[i], c.columns[i], 1e-4) << "scale x " << c.scale.x << " column " << i;
            EXPECT_NEAR(Rows(mesh)[i], c.rows[i], 1e-4) << "scale y " << c.scale.y << " row " << i;
        }
        // Inner vertices take the column of the top row and the row of the left column.
        EXPECT_EQ(mesh.vertices[5], glm::vec3(mesh.vertices[1].x, mesh.vertices[4].y, 0));
        EXPECT_EQ(std::vector<uint16_t>(mesh.triangles.begin(), mesh.triangles.begin() + 6),
                  (std::vector<uint16_t>{0, 4, 5, 0, 5, 1}));
        // The last cell starts at vertex 10, in the third row and third column, and follows the
        // same pattern as the first.
        EXPECT_EQ(std::vector<uint16_t>(mesh.triangles.end() - 6, mesh.triangles.end()),
                  (std::vector<uint16_t>{10, 14, 15, 10, 15, 11}));
        EXPECT_FALSE(expand.GetObject().Get<SpriteRenderer>()->Enabled()) << "the grid draws instead";
    }
}

TEST_F(SpriteMeshTest, NineSliceTextureKeepsItsCornersAndCutsItsBordersByTheSameFractions) {
    // Scaled by 3 so that the two fractions differ: the border covers a thirtieth of the local
    // width but must still show a tenth of the texture.
    auto& expand = OnSprite<KitSpriteExpand>({3, 3, 1}, "Skin/Panel");
    test.Frame();
    const Mesh& mesh = *expand.GetMesh();
    const SpriteQuad own = QuadOf(*expand.GetObject().Get<SpriteRenderer>());
    // Pairs each corner of the 4 x 4 grid with the matching corner of the sprite's quad.
    const std::pair<size_t, size_t> corners[] = {{0, 0}, {3, 1}, {12, 2}, {15, 3}};
    for (auto [grid, corner] : corners) {
        EXPECT_NEAR(mesh.uvs[grid].x, own.uvs[corner].x, 1e-6) << grid;
        EXPECT_NEAR(mesh.uvs[grid].y, own.uvs[corner].y, 1e-6) << grid;
    }
    EXPECT_NEAR(mesh.uvs[1].x, own.uvs[0].x + (own.uvs[1].x - own.uvs[0].x) * 0.1f, 1e-6) << "not divided by scale";
    EXPECT_FALSE(mesh.texture.empty());
}

TEST_F(SpriteMeshTest, AProgressBarShowsTheShareOfItsRangeNearestVertexZero) {
    struct Case {
        KitSpriteProgress::eSTYLE style;
        float value;
        glm::vec2 far;  // the corner opposite vertex 0 after the crop
    };
    using S = KitSpriteProgress::eSTYLE;
    // The range runs from 0 to 10, so 5 shows half: 50 of the width or 25 of the height. Values
    // outside are clamped, -3 to nothing and 12 to the whole bar.
    const Case cases[] = {
        {S::eLANDSCAPE, 10, {100, 50}}, {S::eLANDSCAPE, 5, {50, 50}},  {S::eLANDSCAPE, -3, {0, 50}},
        {S::ePORTRATE, 5, {100, 25}},   {S::ePORTRATE, 12, {100, 50}},
    };
    for (const Case& c : cases) {
        Object& object = World().CreateObject("bar");
        auto& sprite = object.Add<SpriteRenderer>();
        sprite.SetSize({100, 50});
        sprite.SetPivot({0, 0});
        object.SetActive(false);
        auto& progress = object.Add<KitSpriteProgress>();
        progress.eStyle = c.style;
        progress.value = c.value;
        object.SetActive(true);
        test.Frame();
        const Mesh& mesh = *progress.GetMesh();
        EXPECT_EQ(glm::vec2(mesh.vertices[3]), c.far) << static_cast<int>(c.style) << " at " << c.value;
        EXPECT_EQ(glm::vec2(mesh.vertices[0]), glm::vec2(0));
        const SpriteQuad own = QuadOf(sprite);
        const float f = std::clamp(c.value / 10, 0.f, 1.f);
        // The texture is cropped by the same share as the shape, so the picture is cut off and not
        // squeezed. Landscape goes along x from corner 2 to 3, the other style along y from 1 to
        // 3.
        if (c.style == S::eLANDSCAPE)
            EXPECT_NEAR(mesh.uvs[3].x, own.uvs[2].x + f * (own.uvs[3].x - own.uvs[2].x), 1e-6);
        else
            EXPECT_NEAR(mesh.uvs[3].y, own.uvs[1].y + f * (own.uvs[3].y - own.uvs[1].y), 1e-6);
    }

    Object& object = World().CreateObject("flat");
    object.Add<SpriteRenderer>().SetSize({100, 50});
    object.SetActive(false);
    auto& flat = object.Add<KitSpriteProgress>();
    // With equal ends the share would be a division by zero, so no mesh is built at all.
    flat.min = flat.max = 3;
    object.SetActive(true);
    test.Frame();
    EXPECT_TRUE(flat.GetMesh()->vertices.empty()) << "an empty range leaves the mesh untouched";
}

TEST_F(SpriteMeshTest, AnAdditionalTextureGoesOnTheMeshEachTimeItIsEnabled) {
    auto& expand = OnSprite<KitSpriteExpand>({1, 1, 1}, "Skin/Panel");
    // The grid has to exist before the extra texture is put on, since the second component changes
    // the mesh it finds.
    test.Frame();
    Object& object = expand.GetObject();
    // The texture is applied on activation, so the object is switched off to add and set up the
    // component. No frame runs between switching it on and the checks.
    object.SetActive(false);
    auto& extra = object.Add<KitAdditionalMaterial>();
    extra.AdditionalMaterial = "Fx.png";
    object.SetActive(true);
    EXPECT_EQ(object.Get<MeshRenderer>()->GetMesh()->texture, "Fx.png");
    EXPECT_EQ(object.Get<MeshRenderer>()->GetMesh()->vertices.size(), 16u) << "the mesh itself is kept";
}

TEST_F(SpriteMeshTest, ARenderTextureCameraStaysOffAndTakesTheScreenSizeWhenAsked) {
    Object& object = World().CreateObject("snapshot");
    auto& camera = object.Add<Camera>();
    object.SetActive(false);
    auto& snapshot = object.Add<RenderTextureCamera>();
    snapshot.useFullScreen = true;
    // These sizes must lose to the screen's 1080 x 1920 because full screen is asked for.
    snapshot.width = snapshot.height = 16;
    object.SetActive(true);
    EXPECT_FALSE(camera.Enabled());
    EXPECT_EQ(snapshot.width, 1080);
    EXPECT_EQ(snapshot.height, 1920);
    // The camera draws into the texture only for the length of this call; its target is null again
    // afterwards.
    const auto texture = snapshot.BuildTexture2D();
    EXPECT_EQ(texture->Width(), 1080);
    EXPECT_EQ(camera.Target(), nullptr) << "the camera goes back to its own target";
    snapshot.Clear();
    // Clearing must leave all 32 layers in the mask, or later pictures would lack objects.
    EXPECT_EQ(camera.CullingMask(), 0xFFFFFFFFu);
}
