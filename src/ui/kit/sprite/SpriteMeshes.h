// Components that change how one sprite is drawn by rewriting its mesh: a nine-slice panel whose borders
// keep their world size when the object is scaled, a bar cropped to a progress, a texture put on the mesh,
// a sprite kind of its own for locale pictures, and a camera that renders into a texture on request.
//
// A sprite's own mesh is its quad: vertex 0 at the lower left, 1 next along x, 2 next along y, 3 opposite,
// with the texture coordinates of its atlas cell. The components draw through a MeshRenderer on the
// object and switch the sprite's own drawing off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

struct SpriteQuad {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::string texture;
    bool flipped = false;  // stored turned in the atlas; our atlases never turn a picture
};
// The quad the sprite draws, in its object's local units.
SpriteQuad QuadOf(const engine::SpriteRenderer& sprite);

class KitSpriteExpand : public engine::Component {
public:
    static constexpr int GRID = 4;
    static constexpr int VERTEX_COUNT = GRID * GRID;
    static constexpr int INDEX_COUNT = 54;

    engine::Rect marginRate{0.1f, 0.1f, 0.8f, 0.8f};  // left = x, bottom = y, right = 1 - xMax, top = 1 - yMax
    engine::Rect uvRate{0, 0, 1, 1};

    void Awake() override;
    void Start() override { Init(); }
    void Init();
    void Commit();

    const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh; }

private:
    engine::Handle<engine::SpriteRenderer> sprite;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    bool flipTextureY = false;
};

class KitSpriteProgress : public engine::Component {
public:
    enum class eSTYLE { eLANDSCAPE = 0, ePORTRATE = 1 };

    eSTYLE eStyle = eSTYLE::eLANDSCAPE;
    float min = 0;
    float max = 10;
    float value = 10;

    void Start() override;
    void Commit();

    const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh; }

private:
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    bool flipTextureY = false;
};

// Puts its texture on the object's mesh each time it is enabled.
class KitAdditionalMaterial : public engine::Component {
public:
    std::string AdditionalMaterial;
    void OnEnable() override;
};

// A sprite kind of its own, for pictures that depend on the language; it draws as any sprite.
class KitLocaleSprite : public engine::SpriteRenderer {};

// A camera kept disabled that draws once into a texture when asked.
class RenderTextureCamera : public engine::Component {
public:
    bool useFullScreen = false;
    int width = 256;
    int height = 256;
    bool useMipMap = false;

    void Awake() override;
    // A new texture of width x height holding one drawing of the camera.
    std::unique_ptr<engine::RenderTexture> BuildTexture2D();
    // The same drawing into a given texture.
    void BuildTexture2D(engine::RenderTexture& texture);
    // Draws only the camera's background once.
    void Clear();
};
