// Draws what the cameras see. Each frame (a Phase::Draw hook) it builds a plain-data draw list: the
// enabled cameras, lowest depth first (cameras drawing into textures before those drawing on the window),
// each with the active drawables of its layers in the order of Drawable.h, in pixels, clipped and batched
// by texture (triangles join an earlier batch of theirs when nothing drawn in between overlaps them). When that list
// matches the one last presented on the pixel grid, nothing is drawn or presented; when only some of its
// vertices changed, only the pixels they cover are drawn again (the window's picture is kept between frames).
// With a display the list is rasterised with premultiplied alpha and linear filtering; without one (tests) it is still
// built and compared, and nothing is rasterised.
//
// A world service: the app attaches its display; tests read the list and the counts.
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class World;
class RenderTexture;
class Drawable;
class Object;
class RectClip;

// Pixels of a drawing surface, from its top left, y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    PixelRect Intersect(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

struct DrawVertex {
    glm::vec2 position;  // pixels of the pass's surface
    glm::vec2 uv;
    std::array<uint8_t, 4> color;  // premultiplied red, green, blue, alpha
};

// Triangles that share a texture and a clip: one draw call.
struct DrawBatch {
    std::string texture;  // content path, a render texture's name, or empty
    PixelRect clip;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;  // indices count from firstVertex
};

// What one camera draws.
struct DrawPass {
    RenderTexture* target = nullptr;  // none: the window
    PixelRect area;                   // the part of the surface the camera covers
    bool clears = false;
    std::array<uint8_t, 4> clearColor{0, 0, 0, 255};
    std::vector<DrawBatch> batches;
};

struct DrawList {
    glm::ivec2 windowSize{0};
    std::vector<DrawPass> passes;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    size_t BatchCount() const;
    // Equal once positions are rounded to whole pixels, so that sub-pixel creep does not count.
    bool SameOnPixelGrid(const DrawList& other) const;
    // The window's pixels that differ from `before` when only vertices moved or changed colour (the same
    // passes, batches and triangles; no render texture drawn); none when the whole window must be drawn.
    std::optional<PixelRect> ChangedArea(const DrawList& before) const;
};

class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // The app's display; none (the default) builds lists only. With `shownOn` the display draws off the
    // window (it may belong to a hidden one) and each frame's changed pixels are handed to that window's
    // surface; without it frames are presented on the display's own window.
    void AttachDisplay(SDL_Renderer* display, SDL_Window* shownOn = nullptr);
    bool HasDisplay() const;

    // Builds this frame's list and presents it when it changed (the draw hook).
    void Frame();
    // Makes the next frame present even when its list is unchanged (after pixels of a picture changed).
    void Invalidate() { forceNext = true; }

    const DrawList& Current() const { return current; }
    struct Stats {
        long framesBuilt = 0;
        long presents = 0;
        int drawCalls = 0;  // of the last presented frame
        int triangles = 0;
    };
    const Stats& GetStats() const { return stats; }

    // Draws one camera (enabled or not) into its target texture now.
    void RenderOnce(Camera& camera);

    // Writes the window as the current list draws it, or a render texture, to a PNG. False, with an error
    // in the log, without a display or when the file cannot be written.
    bool CaptureScreen(const std::filesystem::path& file);
    bool CaptureTexture(RenderTexture& texture, const std::filesystem::path& file);
    // The window's pixels as the current list draws it (RGBA, rows from the top); empty without a display.
    std::vector<uint8_t> ReadScreen(int& width, int& height);

    // Pictures made at run time (glyph pages), for texture names that start with '#'. Either pushed
    // (`rgba`: width x height pixels, rows from the top, straight alpha; an empty one removes the picture),
    // or pulled each frame from a source that answers for every name with its prefix. A picture is uploaded
    // again, and the frame presented, whenever it changes.
    void SetPicture(const std::string& name, int width, int height, const uint8_t* rgba);
    struct RuntimePicture {
        int width = 0, height = 0;
        const uint8_t* rgba = nullptr;
        uint64_t version = 0;
    };
    using PictureSource = std::function<std::optional<RuntimePicture>(std::string_view textureName)>;
    void AddPictureSource(std::string prefix, PictureSource source);
    // A render texture goes away.
    void Forget(const RenderTexture& texture);

    class Backend;
    // A drawable in drawing order, with what its ancestors contribute: the alpha of their canvas groups and
    // their rectangle clips (an index into Gathered::clips, -1 for none).
    struct Candidate {
        Drawable* drawable;
        float z;
        size_t treeIndex;
        float groupAlpha;
        int clip;
    };
    // One walk of the tree: the drawables, the clips they lie under (each naming the clip above it), and
    // the span of tree indices below each camera root.
    struct Gathered {
        struct Clip {
            const RectClip* clip;
            int parent;
        };
        struct Span {
            size_t first = 0, end = 0;
        };
        std::vector<Candidate> drawables;
        std::vector<Clip> clips;
        std::unordered_map<const Object*, Span> roots;
    };

private:
    Gathered Drawables(const std::vector<Camera*>& cameras) const;
    void BuildPass(Camera& camera, DrawList& list, const Gathered& gathered);
    void Rasterise(const DrawList& list, bool present);

    World& world;
    uint64_t hook = 0;
    DrawList current;
    DrawList presented;
    bool hasPresented = false;
    bool forceNext = false;
    Stats stats;
    std::unique_ptr<Backend> backend;
    std::unordered_map<std::string, RenderTexture*> renderTextures;
    std::vector<std::pair<std::string, PictureSource>> pictureSources;
    struct Pushed {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        uint64_t version = 0;
    };
    std::unordered_map<std::string, Pushed> pushed;
    uint64_t lastPushedVersion = 0;
    // Versions of pulled pictures as last presented.
    std::unordered_map<std::string, uint64_t> presentedVersions;

    bool PicturesChanged();
    std::optional<RuntimePicture> Pull(std::string_view name) const;
};

}  // namespace engine
