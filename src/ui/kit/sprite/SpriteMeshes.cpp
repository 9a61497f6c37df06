/*
 * Replaces a sprite's own drawing with a mesh that can be reshaped, and renders a camera into
 * textures on request. QuadOf turns the sprite into four corners with texture coordinates; the
 * expand and progress components keep a copy of these, hand one mesh to a MeshRenderer through
 * DrawnBy, and let Commit refill that mesh in place. Neither component watches its own settings,
 * so a new margin, scale or value shows after another Commit. The camera component borrows its
 * camera's target for a single drawing and puts the former one back.
 */
#include "ui/kit/sprite/SpriteMeshes.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

// Without a frame, or with an atlas size of zero, the texture name stays empty and the coordinates
// span the whole 0 to 1 range. A cell at x 64, y 0 of 64 x 32 in a 256 x 128 atlas gives low
// (0.25, 0.25) and high (0.5, 0): the lower vertices take the larger v.
SpriteQuad QuadOf(const engine::SpriteRenderer& sprite) {
    SpriteQuad quad;
    const engine::Rect area = sprite.LocalRect();
    quad.vertices = {
        {area.x, area.y, 0}, {area.XMax(), area.y, 0}, {area.x, area.YMax(), 0}, {area.XMax(), area.YMax(), 0}};
    glm::vec2 low{0, 1}, high{1, 0};  // v runs down from the top of the texture
    if (const engine::SpriteFrame* frame = sprite.Frame(); frame && frame->atlasSize.x > 0 && frame->atlasSize.y > 0) {
        quad.texture = frame->texture;
        low = {frame->rect.x / frame->atlasSize.x, frame->rect.YMax() / frame->atlasSize.y};
        high = {frame->rect.XMax() / frame->atlasSize.x, frame->rect.y / frame->atlasSize.y};
    }
    quad.uvs = {{low.x, low.y}, {high.x, low.y}, {low.x, high.y}, {high.x, high.y}};
    return quad;
}

namespace {

// Reuses the object's MeshRenderer or adds one. Colour and sorting order are copied once, at this
// call, and the sprite is disabled so that the picture isn't drawn twice.
engine::MeshRenderer& DrawnBy(engine::Component& owner, engine::SpriteRenderer* sprite) {
    auto* renderer = owner.GetObject().Get<engine::MeshRenderer>();
    if (!renderer) renderer = &owner.GetObject().Add<engine::MeshRenderer>();
    if (sprite) {
        renderer->SetColor(sprite->GetColor());
        renderer->SetSortingOrder(sprite->SortingOrder());
        sprite->SetEnabled(false);
    }
    return *renderer;
}

// The share is not clamped: 0.1 from 0 to 10 gives 1, and a share above 1 passes beyond the
// target.
template <class V>
V Toward(const V& from, const V& to, float share) {
    return from + (to - from) * share;
}

}  // namespace

// Init and Commit reach the sprite through this handle, so it has to be filled before Start runs
// Init.
void KitSpriteExpand::Awake() { sprite = GetObject().Get<engine::SpriteRenderer>(); }

// With no sprite the quad stays empty and the method returns before a mesh exists, which makes
// every Commit do nothing. Running it again takes fresh corners from the sprite and starts a new
// mesh.
void KitSpriteExpand::Init() {
    SpriteQuad quad;
    if (auto* own = sprite.Get()) quad = QuadOf(*own);
    if (quad.vertices.size() < 4) return;
    vertices = quad.vertices;
    uvs = quad.uvs;
    flipTextureY = quad.flipped;
    mesh = std::make_shared<engine::Mesh>();
    mesh->texture = quad.texture;
    DrawnBy(*this, sprite.Get()).SetMesh(mesh);
    Commit();
}

// Builds a 4 x 4 grid of points from the four stored corners. Positions divide the margins by the
// object's scale, so the scale cancels out on the border: a left margin of 0.1 at scale 2 sits at
// 0.05 of the local width, which is 0.1 of the unscaled width once drawn.
void KitSpriteExpand::Commit() {
    if (!mesh || vertices.size() < 4 || uvs.size() < 4) return;
    const glm::vec3 scale = GetObject().LocalScale();
    // The absolute value keeps the margins inside a mirrored object, and a scale of zero counts as
    // 1 to avoid dividing by it.
    const float sx = std::abs(scale.x) > 0 ? std::abs(scale.x) : 1;
    const float sy = std::abs(scale.y) > 0 ? std::abs(scale.y) : 1;
    const float left = marginRate.x, bottom = marginRate.y;
    const float right = 1 - marginRate.XMax(), top = 1 - marginRate.YMax();

    std::array<glm::vec3, VERTEX_COUNT> progressVertices{};
    auto at = [&progressVertices](int row, int column) -> glm::vec3& {
        return progressVertices[static_cast<size_t>(GRID * row + column)];
    };
    const glm::vec3 &v0 = vertices[0], &v1 = vertices[1], &v2 = vertices[2], &v3 = vertices[3];
    at(0, 0) = v0, at(0, 3) = v1, at(3, 0) = v2, at(3, 3) = v3;
    at(0, 1) = Toward(v0, v1, left / sx), at(0, 2) = Toward(v1, v0, right / sx);
    at(3, 1) = Toward(v2, v3, left / sx), at(3, 2) = Toward(v3, v2, right / sx);
    at(1, 0) = Toward(v0, v2, bottom / sy), at(2, 0) = Toward(v2, v0, top / sy);
    at(1, 3) = Toward(v1, v3, bottom / sy), at(2, 3) = Toward(v3, v1, top / sy);
    // Inner points take x from the bottom row and y from the left column, so the outer points must
    // be set first and the quad must be an upright rectangle.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) at(r, c) = glm::vec3(at(0, c).x, at(r, 0).y, 0);

    // The stored copy is narrowed to uvRate on every commit.
    auto alongX = [this] {
        // The spans are measured before any corner moves, since the second corner is placed from
        // the already moved first one. With x 0.25 and width 0.5, coordinates 0 to 1 become 0.25
        // to 0.75; the default uvRate leaves them as they are.
        const glm::vec2 spanTop = uvs[1] - uvs[0], spanBottom = uvs[3] - uvs[2];
        uvs[0] = uvs[0] + spanTop * uvRate.x, uvs[1] = uvs[0] + spanTop * uvRate.width;
        uvs[2] = uvs[2] + spanBottom * uvRate.x, uvs[3] = uvs[2] + spanBottom * uvRate.width;
    };
    auto alongY = [this] {
        const glm::vec2 spanLeft = uvs[2] - uvs[0], spanRight = uvs[3] - uvs[1];
        uvs[0] = uvs[0] + spanLeft * uvRate.y, uvs[2] = uvs[0] + spanLeft * uvRate.height;
        uvs[1] = uvs[1] + spanRight * uvRate.y, uvs[3] = uvs[1] + spanRight * uvRate.height;
    };
    if (flipTextureY) {
        alongY();
        alongX();
    } else {
        alongX();
        alongY();
    }

    std::array<glm::vec2, VERTEX_COUNT> progressUvs{};
    auto uvAt = [&progressUvs](int row, int column) -> glm::vec2& {
        return progressUvs[static_cast<size_t>(GRID * row + column)];
    };
    const glm::vec2 &u0 = uvs[0], &u1 = uvs[1], &u2 = uvs[2], &u3 = uvs[3];
    uvAt(0, 0) = u0, uvAt(0, 3) = u1, uvAt(3, 0) = u2, uvAt(3, 3) = u3;
    // Here the margins are not divided by the scale: the border shows the same share of the
    // picture at any size, and only its geometry adapts.
    uvAt(0, 1) = Toward(u0, u1, left), uvAt(0, 2) = Toward(u1, u0, right);
    uvAt(3, 1) = Toward(u2, u3, left), uvAt(3, 2) = Toward(u3, u2, right);
    uvAt(1, 0) = Toward(u0, u2, bottom), uvAt(2, 0) = Toward(u2, u0, top);
    uvAt(1, 3) = Toward(u1, u3, bottom), uvAt(2, 3) = Toward(u3, u1, top);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
            uvAt(r, c) = flipTextureY ? glm::vec2(uvAt(r, 0).x, uvAt(0, c).y) : glm::vec2(uvAt(0, c).x, uvAt(r, 0).y);

    mesh->vertices.assign(progressVertices.begin(), progressVertices.end());
    mesh->uvs.assign(progressUvs.begin(), progressUvs.end());
    std::vector<uint16_t> progressTriangles;
    progressTriangles.reserve(INDEX_COUNT);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // b is the lower left point of a cell, b + 4 the one above it, so the literals depend
            // on GRID being 4. The first cell gives 0, 4, 5 and 0, 5, 1; nine cells of six make
            // INDEX_COUNT.
            const auto b = static_cast<uint16_t>(GRID * r + c);
            progressTriangles.insert(progressTriangles.end(),
                                     {b, static_cast<uint16_t>(b + 4), static_cast<uint16_t>(b + 5), b,
                                      static_cast<uint16_t>(b + 5), static_cast<uint16_t>(b + 1)});
        }
    mesh->triangles = std::move(progressTriangles);
    const engine::Color tint = sprite.Get() ? sprite.Get()->GetColor() : engine::Color(1, 1, 1, 1);
    std::vector<engine::Color> progressColors(VERTEX_COUNT, tint);
    mesh->colors = std::move(progressColors);
}

void KitSpriteProgress::Start() {
    auto* sprite = GetObject().Get<engine::SpriteRenderer>();
    if (!sprite) return;
    const SpriteQuad quad = QuadOf(*sprite);
    vertices = quad.vertices;
    uvs = quad.uvs;
    flipTextureY = quad.flipped;
    mesh = std::make_shared<engine::Mesh>();
    mesh->texture = quad.texture;
    // Set once, because cropping moves corners but never changes their number.
    mesh->triangles = {0, 2, 3, 0, 3, 1};
    DrawnBy(*this, sprite).SetMesh(mesh);
    Commit();
}

// Crops copies of the full quad, so a value that rises again brings the picture back. With min 0,
// max 10 and value 3 the share is 0.3, and a bar from x -1 to 1 ends at -0.4. An empty range would
// divide by zero and leaves the mesh untouched.
void KitSpriteProgress::Commit() {
    if (max == min || !mesh) return;
    std::vector<glm::vec3> progressVertices = vertices;
    std::vector<glm::vec2> progressUvs = uvs;
    const float f = std::clamp((value - min) / (max - min), 0.f, 1.f);
    auto lerp = [f](float a, float b) { return a + f * (b - a); };
    const bool landscape = eStyle == eSTYLE::eLANDSCAPE;
    // Written as i + 3 < size so that an empty list ends the loop without an unsigned wrap.
    for (size_t i = 0; i + 3 < progressVertices.size(); i += 4) {
        auto& v = progressVertices;
        if (landscape) {
            v[i + 1].x = lerp(v[i].x, v[i + 1].x), v[i + 3].x = lerp(v[i + 2].x, v[i + 3].x);
        } else {
            v[i + 2].y = lerp(v[i].y, v[i + 2].y), v[i + 3].y = lerp(v[i + 1].y, v[i + 3].y);
        }
    }
    // A picture stored turned runs its coordinates along the other axis.
    const bool cropU = landscape != flipTextureY;
    // The coordinates are cut by the same share as the positions, so the picture is cropped
    // instead of squeezed.
    for (size_t i = 0; i + 3 < progressUvs.size(); i += 4) {
        auto& u = progressUvs;
        if (landscape) {
            if (cropU)
                u[i + 1].x = lerp(u[i].x, u[i + 1].x), u[i + 3].x = lerp(u[i + 2].x, u[i + 3].x);
            else
                u[i + 1].y = lerp(u[i].y, u[i + 1].y), u[i + 3].y = lerp(u[i + 2].y, u[i + 3].y);
        } else {
            if (cropU)
                u[i + 2].x = lerp(u[i].x, u[i + 2].x), u[i + 3].x = lerp(u[i + 1].x, u[i + 3].x);
            else
                u[i + 2].y = lerp(u[i].y, u[i + 2].y), u[i + 3].y = lerp(u[i + 1].y, u[i + 3].y);
        }
    }
    mesh->vertices = std::move(progressVertices);
    mesh->uvs = std::move(progressUvs);
}

// Needs a mesh already on the renderer; one set later gets the texture at the next enabling. The
// mesh is copied first, so other holders of the original keep their texture.
void KitAdditionalMaterial::OnEnable() {
    auto* renderer = GetObject().Get<engine::MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return;
    auto textured = std::make_shared<engine::Mesh>(*renderer->GetMesh());
    textured->texture = AdditionalMaterial;
    renderer->SetMesh(std::move(textured));
}

void RenderTextureCamera::Awake() {
    if (useFullScreen) {
        const auto& screen = GetWorld().Service<engine::Screen>();
        width = screen.Width();
        height = screen.Height();
    }
    if (auto* camera = GetObject().Get<engine::Camera>()) camera->SetEnabled(false);
}

std::unique_ptr<engine::RenderTexture> RenderTextureCamera::BuildTexture2D() {
    auto texture = std::make_unique<engine::RenderTexture>(width, height);
    BuildTexture2D(*texture);
    return texture;
}

// Without a camera the given texture is left as it was.
void RenderTextureCamera::BuildTexture2D(engine::RenderTexture& texture) {
    auto* camera = GetObject().Get<engine::Camera>();
    if (!camera) return;
    engine::RenderTexture* previous = camera->Target();
    camera->SetTarget(&texture);
    GetWorld().Service<engine::Renderer>().RenderOnce(*camera);
    camera->SetTarget(previous);
}

void RenderTextureCamera::Clear() {
    auto* camera = GetObject().Get<engine::Camera>();
    if (!camera) return;
    engine::RenderTexture scratch(width, height);
    const uint32_t mask = camera->CullingMask();
    engine::RenderTexture* previous = camera->Target();
    camera->SetTarget(&scratch);
    // An empty culling mask leaves no layer to draw, so only the background remains.
    camera->SetCullingMask(0);
    GetWorld().Service<engine::Renderer>().RenderOnce(*camera);
    camera->SetCullingMask(mask);
    // The scratch texture dies with this call, so the camera must be off it and the renderer told
    // to forget it before returning.
    camera->SetTarget(previous);
    GetWorld().Service<engine::Renderer>().Forget(scratch);
}
