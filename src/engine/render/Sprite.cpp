/*
 * Turns a picture name into a textured rectangle of triangles. An atlas index is parsed once into
 * shared frames that are looked up by full name; a renderer keeps the frame it was given and, on
 * each Emit, works out its local rectangle and texture corners, then builds geometry by one of
 * three routes: a single quad (whole or cut), a radial fan, or a nine-part grid of tiles. Flips
 * are applied to the finished vertices, and the result goes to the sink in one call. SetSprite has
 * to come before Emit for a picture to appear, since Emit never looks names up.
 */
#include "engine/render/Sprite.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

// Frames are keyed by the full "Atlas/Sprite" name, so Find can look up the string it was given
// without cutting it.
struct SpriteAtlases::Atlas {
    std::unordered_map<std::string, std::shared_ptr<const SpriteFrame>> frames;
};

namespace {

glm::vec2 Pair(const nlohmann::json& value) { return {value.at(0).get<float>(), value.at(1).get<float>()}; }

}  // namespace

SpriteAtlases::SpriteAtlases() = default;

// Reads a whole index or throws: malformed JSON, a missing key and an unusable size all end in an
// exception, which Load and Add catch. One bad sprite therefore rejects its entire atlas.
std::shared_ptr<SpriteAtlases::Atlas> SpriteAtlases::Parse(const std::string& atlasName, const std::string& text,
                                                           const std::string& picture) {
    const auto json = nlohmann::json::parse(text);
    auto made = std::make_shared<Atlas>();
    const glm::vec2 atlasSize = Pair(json.at("size"));
    for (const auto& [name, entry] : json.at("sprites").items()) {
        auto frame = std::make_shared<SpriteFrame>();
        frame->texture = picture;
        frame->atlasSize = atlasSize;
        const auto& rect = entry.at("rect");
        frame->rect = {rect.at(0).get<float>(), rect.at(1).get<float>(), rect.at(2).get<float>(),
                       rect.at(3).get<float>()};
        // Without a design size the sprite counts one design pixel per atlas pixel.
        frame->size = entry.contains("size") ? Pair(entry["size"]) : glm::vec2(frame->rect.width, frame->rect.height);
        if (entry.contains("border")) {
            const auto& border = entry["border"];
            frame->border = {border.at(0).get<float>(), border.at(1).get<float>(), border.at(2).get<float>(),
                             border.at(3).get<float>()};
        }
        // The index gives the pivot as a pixel from the top left.
        if (entry.contains("pivot")) {
            const glm::vec2 pixel = Pair(entry["pivot"]);
            // The pivot is measured in design pixels and turned to run upward: for a 100 x 50
            // sprite, pixel (50, 50) becomes (0.5, 0), the middle of the bottom edge.
            frame->pivot = {pixel.x / frame->size.x, 1 - pixel.y / frame->size.y};
        }
        // The pivot division above may already have used a zero size. In floats that gives
        // infinity or NaN instead of a trap, and the throw here drops the frame before it is
        // stored.
        if (frame->size.x <= 0 || frame->size.y <= 0 || atlasSize.x <= 0 || atlasSize.y <= 0)
            throw std::invalid_argument("sprite " + name + " has no size");
        made->frames.emplace(atlasName + "/" + name, std::move(frame));
    }
    return made;
}

// Returns the cached atlas or reads it from content. Null means that it could not be loaded.
std::shared_ptr<const SpriteAtlases::Atlas> SpriteAtlases::Load(const std::string& atlasName) {
    if (auto found = atlases.find(atlasName); found != atlases.end()) return found->second;
    const std::string index = atlasName + ".json";
    std::shared_ptr<Atlas> atlas;
    if (auto text = World::Current().Service<Content>().ReadText(index)) {
        try {
            atlas = Parse(atlasName, *text, atlasName + ".png");
        } catch (const std::exception& error) {
            Log::Errorf("Atlas {} cannot be read: {}", index, error.what());
        }
    }
    // A failed load is stored too, as null, so the file is not read again for each sprite that
    // asks. Only Add replaces such an entry.
    atlases.emplace(atlasName, atlas);
    return atlas;
}

bool SpriteAtlases::Add(const std::string& atlasName, const std::string& indexText, const std::string& pictureName) {
    try {
        // Parse runs before the map is touched (the right side of an assignment is evaluated
        // first), so when it throws, an earlier atlas of this name stays in use. After a
        // replacement, renderers that already hold an old frame keep it alive through their
        // shared_ptr until SetSprite is called again.
        atlases[atlasName] = Parse(atlasName, indexText, pictureName);
    } catch (const std::exception& error) {
        Log::Errorf("Atlas {} cannot be read: {}", atlasName, error.what());
        return false;
    }
    // Forgets the misses reported under this atlas, so that a sprite the new index lacks is logged
    // again. The rfind at position 0 is a "starts with" test.
    for (auto reported_ = reported.begin(); reported_ != reported.end();)
        reported_ = reported_->rfind(atlasName + "/", 0) == 0 ? reported.erase(reported_) : std::next(reported_);
    return true;
}

std::shared_ptr<const SpriteFrame> SpriteAtlases::Find(const std::string& name) {
    // The last slash splits the name, so "A/B/C" is sprite C of atlas "A/B". Names with nothing
    // before or after that slash are refused.
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == name.size()) {
        if (reported.insert(name).second) Log::Errorf("Sprite name {} names no atlas (it reads Atlas/Sprite)", name);
        return nullptr;
    }
    auto atlas = Load(name.substr(0, slash));
    if (!atlas) return nullptr;
    if (auto found = atlas->frames.find(name); found != atlas->frames.end()) return found->second;
    if (reported.insert(name).second) Log::Errorf("Sprite {} is missing from {}.json", name, name.substr(0, slash));
    return nullptr;
}

namespace {

// Triangles of one sprite, gathered before they go to the sink.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    // Copied into each vertex as it is made, so it has to be set before any shape is added.
    Color color;

    // Adds two triangles over four new vertices. An empty or inverted rectangle adds nothing,
    // which lets callers pass collapsed slices and zero fills unchecked.
    void Quad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi) {
        if (hi.x <= lo.x || hi.y <= lo.y) return;
        const auto base = static_cast<uint16_t>(vertices.size());
        // uvLo is the texture corner at the lower left of the quad, uvHi the one at the upper right.
        vertices.push_back({{lo.x, lo.y, 0}, {uvLo.x, uvLo.y}, color});
        vertices.push_back({{hi.x, lo.y, 0}, {uvHi.x, uvLo.y}, color});
        vertices.push_back({{lo.x, hi.y, 0}, {uvLo.x, uvHi.y}, color});
        vertices.push_back({{hi.x, hi.y, 0}, {uvHi.x, uvHi.y}, color});
        // Vertices 0 to 3 are lower left, lower right, upper left and upper right; the two
        // triangles share the diagonal from 0 to 3.
        for (int index : {0, 1, 3, 0, 3, 2}) indices.push_back(static_cast<uint16_t>(base + index));
    }

    // Fills [lo, hi] with copies of a tile `tile` local units large (0: one copy stretched), cutting the
    // last copy and its texture short.
    void Tiles(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec2 tile) {
        constexpr int MAX_TILES_PER_SIDE = 256;
        const glm::vec2 span = hi - lo;
        if (span.x <= 0 || span.y <= 0) return;
        glm::vec2 step = span;
        // A very small tile is enlarged to 1/256 of the span, which bounds the work per side. An
        // axis whose tile is zero or negative keeps the full span as its step and so gets one
        // stretched copy.
        for (int axis = 0; axis < 2; ++axis)
            if (tile[axis] > 0) step[axis] = std::max(tile[axis], span[axis] / MAX_TILES_PER_SIDE);
        // Copies start at the lower left, so the cut ones are at the right and top. A span of 25
        // with a tile of 10 gives copies at 0, 10 and 20, the last 5 wide and showing half of the
        // texture. The small margin keeps rounding from adding a sliver after the last full copy.
        for (float y = lo.y; y < hi.y - 1e-5f; y += step.y) {
            const float y1 = std::min(y + step.y, hi.y);
            const float fy = (y1 - y) / step.y;
            for (float x = lo.x; x < hi.x - 1e-5f; x += step.x) {
                const float x1 = std::min(x + step.x, hi.x);
                const float fx = (x1 - x) / step.x;
                Quad({x, y}, {x1, y1}, uvLo, uvLo + (uvHi - uvLo) * glm::vec2(fx, fy));
            }
        }
    }

    // A fan from the middle of the rectangle through the boundary points of a sweep, measured in the
    // rectangle's own proportions so that a quarter amount covers a quarter of it.
    void Radial(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, float amount, bool clockwise, int origin) {
        constexpr float PI = std::numbers::pi_v<float>;
        static constexpr float START_ANGLE[4] = {-PI / 2, 0, PI / 2, PI};  // bottom, right, top, left
        if (amount <= 0) return;
        const float start = START_ANGLE[std::clamp(origin, 0, 3)];
        const float sweep = std::min(amount, 1.f) * 2 * PI * (clockwise ? -1.f : 1.f);
        // Dividing by the larger component pushes the direction out onto the edge of a square from
        // -1 to 1, and f maps that to 0..1 of the rectangle. Minus 90 degrees gives (0, -1) and so
        // f = (0.5, 0), the middle of the bottom; 45 degrees gives the upper right corner.
        auto point = [&](float angle) {
            const glm::vec2 direction(std::cos(angle), std::sin(angle));
            const glm::vec2 unit = direction / std::max(std::abs(direction.x), std::abs(direction.y));
            const glm::vec2 f = (unit + 1.f) / 2.f;
            const auto base = static_cast<uint16_t>(vertices.size());
            vertices.push_back(
                {{lo.x + (hi.x - lo.x) * f.x, lo.y + (hi.y - lo.y) * f.y, 0}, uvLo + (uvHi - uvLo) * f, color});
            return base;
        };
        std::vector<float> angles{start};
        // The corners of the square lie at odd multiples of 45 degrees; the boundary is straight between them.
        const float quarter = PI / 2;
        // The first corner beyond the start in the direction of the sweep. Clockwise from the
        // bottom (-90 degrees) this is floor(-1.5) = -2, the corner at -135 degrees, lower left.
        const float first = clockwise ? std::floor((start - PI / 4) / quarter) : std::ceil((start - PI / 4) / quarter);
        for (float k = first;; k += clockwise ? -1.f : 1.f) {
            const float corner = PI / 4 + k * quarter;
            // The fraction of the sweep at which the corner lies, positive in both directions
            // because the signs cancel. A clockwise quarter from the bottom takes the corner at
            // -135 (0.5) and stops at -225 (1.5), leaving the angles -90, -135 and -180: two
            // triangles over the lower left quarter. Without the corner point the fan would slice
            // straight across it.
            const float along = (corner - start) / sweep;
            if (along >= 1) break;
            if (along > 0) angles.push_back(corner);
        }
        angles.push_back(start + sweep);
        const auto centre = static_cast<uint16_t>(vertices.size());
        vertices.push_back({{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0}, (uvLo + uvHi) / 2.f, color});
        uint16_t previous = point(angles[0]);
        for (size_t i = 1; i < angles.size(); ++i) {
            const uint16_t next = point(angles[i]);
            indices.insert(indices.end(), {centre, previous, next});
            previous = next;
        }
    }
};

}  // namespace

// An empty name drops the frame and leaves size and pivot as they were, as does a name that is not
// found. Otherwise the frame's own size and pivot are taken, except where SetSize or SetPivot has
// fixed them.
void SpriteRenderer::SetSprite(const std::string& name) {
    spriteName = name;
    frame = name.empty() ? nullptr : GetWorld().Service<SpriteAtlases>().Find(name);
    if (!frame) return;
    if (!sizeSet) size = frame->size;
    if (!pivotSet) pivot = frame->pivot;
}

// Goes through SetSize, so the result counts as chosen by the caller and later sprites no longer
// change it. Without a frame nothing happens.
void SpriteRenderer::SetNativeSize(float unitsPerPixel) {
    if (frame) SetSize(frame->size * unitsPerPixel);
}

void SpriteRenderer::SetFill(FillMethod method, float amount, bool clockwise, int origin) {
    kind = SpriteKind::Filled;
    fill = method;
    fillAmount = std::clamp(amount, 0.f, 1.f);
    fillClockwise = clockwise;
    fillOrigin = origin;
}

void SpriteRenderer::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.f, 1.f); }

// Places the local origin at the pivot: a 100 x 50 sprite with pivot (0.5, 0.5) runs from (-50,
// -25) to (50, 25).
Rect SpriteRenderer::LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

float SpriteRenderer::OnPixelGrid(const DrawSink& sink, glm::vec2 lo, glm::vec2 hi) const {
    // A bar that drains slowly would otherwise change its corners by slivers of a pixel every frame, drawing
    // the same pixels again: its cut edge moves a whole pixel at a time. Only an upright sprite is cut so.
    const glm::mat4 toPixels = sink.LocalToPixels();
    // Empty and full fills have no cut edge to move, and an all-zero matrix offers no pixels to
    // measure against.
    if (fillAmount <= 0 || fillAmount >= 1 || toPixels == glm::mat4(0)) return fillAmount;
    const bool across = fill == FillMethod::Horizontal;
    const glm::vec2 from = glm::vec2(toPixels * glm::vec4(lo, 0, 1));
    const glm::vec2 to = glm::vec2(toPixels * glm::vec4(across ? glm::vec2(hi.x, lo.y) : glm::vec2(lo.x, hi.y), 0, 1));
    constexpr float UPRIGHT = 1e-3f;
    const float length = across ? to.x - from.x : to.y - from.y;
    // A rotated or skewed sprite has no edge parallel to the grid, and a length below one pixel
    // would make the division at the end unstable; both keep the exact amount.
    if (std::abs(across ? to.y - from.y : to.x - from.x) > UPRIGHT || std::abs(length) < 1) return fillAmount;
    const float start = fillOrigin == 1 ? (across ? to.x : to.y) : (across ? from.x : from.y);
    const float span = fillOrigin == 1 ? -length : length;
    // With the filled side at pixel 100, a length of 200 and an amount of 0.3333, the edge at
    // 166.67 goes to 167 and the amount becomes 0.335. Span carries the direction, so a fill that
    // runs toward smaller pixels works the same way. A fill of less than half a pixel may round to
    // 0 and draw nothing.
    const float edge = std::round(start + span * fillAmount);
    return std::clamp((edge - start) / span, 0.f, 1.f);
}

void SpriteRenderer::Emit(DrawSink& sink) const {
    // A name without a frame is a sprite that was not found, and it draws nothing; only a renderer
    // with no name draws the plain rectangle.
    if (!spriteName.empty() && !frame) return;
    const Rect rect = LocalRect();
    // Reused from sprite to sprite: a frame draws hundreds of them.
    thread_local Geometry geometry;
    // Clearing keeps the allocated capacity, which is the gain from reusing the buffers.
    geometry.vertices.clear();
    geometry.indices.clear();
    geometry.color = EffectiveColor(sink);
    if (geometry.color.a <= 0) return;
    const glm::vec2 lo(rect.x, rect.y), hi(rect.XMax(), rect.YMax());

    // Texture corners: u grows right, v grows down the atlas, so the lower left of the picture has the larger v.
    glm::vec2 uvLo(0, 1), uvHi(1, 0);
    glm::vec2 texelsPerPixel(1);
    if (frame) {
        // Half a texel in from the cell's edge, so that filtering never reaches the neighbouring padding.
        constexpr float HALF_TEXEL = 0.5f;
        // For a cell at x 10, 20 wide, in an atlas 100 wide, u runs from 0.105 to 0.295.
        uvLo = glm::vec2(frame->rect.x + HALF_TEXEL, frame->rect.YMax() - HALF_TEXEL) / frame->atlasSize;
        uvHi = glm::vec2(frame->rect.XMax() - HALF_TEXEL, frame->rect.y + HALF_TEXEL) / frame->atlasSize;
        // Borders are given in design pixels while the packed picture may be smaller; this ratio
        // converts them to atlas texels further down.
        texelsPerPixel = glm::vec2(frame->rect.width, frame->rect.height) / frame->size;
    }
    const glm::vec4 border = frame ? frame->border : glm::vec4(0);
    // Slicing needs a frame for its borders, so without one these kinds fall back to a plain quad.
    const bool sliced = (kind == SpriteKind::Sliced || kind == SpriteKind::Tiled) && frame;

    if (!sliced) {
        if (kind == SpriteKind::Filled) {
            // A radial fill has slanted edges, so its amount is not snapped.
            const float amount = fill == FillMethod::Radial360 ? fillAmount : OnPixelGrid(sink, lo, hi);
            switch (fill) {
                case FillMethod::Horizontal: {
                    // Rectangle and texture are cut by the same fraction, so a bar uncovers its
                    // picture instead of squeezing it.
                    const float cut = (hi.x - lo.x) * amount;
                    const float uvCut = (uvHi.x - uvLo.x) * amount;
                    if (fillOrigin == 1)
                        geometry.Quad({hi.x - cut, lo.y}, hi, {uvHi.x - uvCut, uvLo.y}, uvHi);
                    else
                        geometry.Quad(lo, {lo.x + cut, hi.y}, uvLo, {uvLo.x + uvCut, uvHi.y});
                    break;
                }
                case FillMethod::Vertical: {
                    const float cut = (hi.y - lo.y) * amount;
                    const float uvCut = (uvHi.y - uvLo.y) * amount;
                    if (fillOrigin == 1)
                        geometry.Quad({lo.x, hi.y - cut}, hi, {uvLo.x, uvHi.y - uvCut}, uvHi);
                    else
                        geometry.Quad(lo, {hi.x, lo.y + cut}, uvLo, {uvHi.x, uvLo.y + uvCut});
                    break;
                }
                case FillMethod::Radial360:
                    geometry.Radial(lo, hi, uvLo, uvHi, amount, fillClockwise, fillOrigin);
                    break;
            }
        } else {
            geometry.Quad(lo, hi, uvLo, uvHi);
        }
    } else {
        // Borders in local units (left, top, right, bottom), shrunk together when the sprite is smaller.
        glm::vec4 edge = border * borderScale;
        const glm::vec2 extent = hi - lo;
        // Left and right borders of 30 each in a width of 40 are scaled by 40/60 to 20 each, which
        // leaves no middle. The texture borders below are not scaled, so the whole corner picture
        // is still shown, only smaller.
        const float fitX = edge.x + edge.z > extent.x ? extent.x / (edge.x + edge.z) : 1.f;
        const float fitY = edge.y + edge.w > extent.y ? extent.y / (edge.y + edge.w) : 1.f;
        edge *= glm::vec4(fitX, fitY, fitX, fitY);
        const glm::vec4 uvEdge =
            border * glm::vec4(texelsPerPixel.x, texelsPerPixel.y, texelsPerPixel.x, texelsPerPixel.y) /
            glm::vec4(frame->atlasSize.x, frame->atlasSize.y, frame->atlasSize.x, frame->atlasSize.y);
        const std::array<float, 4> xs{lo.x, lo.x + edge.x, hi.x - edge.z, hi.x};
        // Rows run from the bottom up, so the bottom border (w) comes first and the top one (y)
        // last. In vs the same order means falling values, since v grows downward.
        const std::array<float, 4> ys{lo.y, lo.y + edge.w, hi.y - edge.y, hi.y};
        // Inner slice lines lie on the picture's own texels; only the outer edges are drawn in.
        const glm::vec2 cellLo = glm::vec2(frame->rect.x, frame->rect.YMax()) / frame->atlasSize;
        const glm::vec2 cellHi = glm::vec2(frame->rect.XMax(), frame->rect.y) / frame->atlasSize;
        const std::array<float, 4> us{uvLo.x, cellLo.x + uvEdge.x, cellHi.x - uvEdge.z, uvHi.x};
        const std::array<float, 4> vs{uvLo.y, cellLo.y - uvEdge.w, cellHi.y + uvEdge.y, uvHi.y};
        // The middle repeats at its design size when tiled.
        const glm::vec2 middle =
            kind == SpriteKind::Tiled
                ? glm::vec2(frame->size.x - border.x - border.z, frame->size.y - border.y - border.w) * borderScale
                : glm::vec2(0);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                // Only the middle column repeats across and only the middle row repeats upward.
                // Corners therefore stay single, side strips repeat along their length, and the
                // centre repeats both ways. When not tiled, or when the borders use up the design
                // size, the tile is not positive and the part is stretched.
                const glm::vec2 tile(column == 1 ? middle.x : 0, row == 1 ? middle.y : 0);
                geometry.Tiles({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                               {us[column + 1], vs[row + 1]}, tile);
            }
    }

    // Mirrors positions within the rectangle while texture coordinates stay with their vertices.
    // Borders and fill direction are mirrored as well: a bar filled from the left drains from the
    // other side under flipX.
    if (flipX || flipY)
        for (Vertex& vertex : geometry.vertices) {
            if (flipX) vertex.position.x = lo.x + hi.x - vertex.position.x;
            if (flipY) vertex.position.y = lo.y + hi.y - vertex.position.y;
        }
    // Reached with no triangles when the size or the fill amount is zero.
    if (geometry.indices.empty()) return;
    static const std::string UNTEXTURED;
    // The pointers lead into the shared per-thread buffers, which the next Emit on this thread
    // overwrites, so a sink must copy whatever it wants to keep.
    sink.Triangles(frame ? frame->texture : UNTEXTURED, geometry.vertices.data(), geometry.vertices.size(),
                   geometry.indices.data(), geometry.indices.size());
}

}  // namespace engine
