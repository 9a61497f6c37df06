/*
 * Static helpers whose only state between calls, the seed settings and the picture counter, sits
 * in a World service. Lengths go from millimetres to pixels through the screen's dpi, and from
 * pixels to world units through the camera's visible height. For an outline, the rectangle's
 * corners pass through MakeRound and then CreateLineMesh. The marching-squares and neighbour
 * helpers read cells through Grid, which answers 0 outside the grid.
 */
#include "ui/tools/FontTool.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Kwo {
namespace {

struct SeedState {
    bool useSeed = false;
    int32_t seed = 0;
    int dummyTextures = 0;
};

SeedState& State() { return engine::World::Current().Service<SeedState>(); }

// Perpendicular to the segment in the XY plane, of length 1: a segment along (1,0,0) gives
// (0,1,0). Equal points give a zero vector, where dividing by the length would give NaN.
glm::vec3 SideOf(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 side = glm::cross(b - a, glm::vec3(0, 0, -1));
    const float length = glm::length(side);
    return length > 0 ? side / length : glm::vec3(0);
}

glm::vec3 Normalised(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : glm::vec3(0);
}

}  // namespace

bool FontTool::UseSeed() { return State().useSeed; }
void FontTool::SetUseSeed(bool on) { State().useSeed = on; }
int32_t FontTool::Seed() { return State().seed; }
void FontTool::SetSeed(int32_t value) {
    State().seed = value;
    State().useSeed = true;
}

float FontTool::ScreenDpi() {
    const float dpi = engine::World::Current().Service<engine::Screen>().Dpi();
    return dpi > 0 ? dpi : FALLBACK_DPI;
}

// A camera showing 10 units over 1000 pixels turns 50 pixels into 10 / 1000 * 50 = 0.5 units.
float FontTool::ConvertPixelToWorldLength(const engine::Camera* camera, float pixels) {
    if (!camera) return -1;
    const float height = camera->PixelSize().y;
    if (height <= 0) return 0;
    return camera->VisibleSize().y / height * pixels;
}

float FontTool::ConvertPixelToMillimeter(const engine::Camera* camera, float pixels) {
    if (!camera) return -1;
    return pixels / (ScreenDpi() / MM_PER_INCH);
}

float FontTool::ConvertMillimeterToWorldLength(const engine::Camera* camera, float millimetres) {
    if (!camera) return -1;
    return ConvertPixelToWorldLength(camera, 1) * (ScreenDpi() / MM_PER_INCH) * millimetres;
}

float FontTool::GetRateCanvasPixel(const engine::Canvas& canvas) {
    const auto& screen = engine::World::Current().Service<engine::Screen>();
    const glm::vec2 reference = canvas.ReferenceResolution();
    if (screen.Height() >= screen.Width())
        return reference.y > 0 ? static_cast<float>(screen.Height()) / reference.y : 1.f;
    return reference.x > 0 ? static_cast<float>(screen.Width()) / reference.x : 1.f;
}

glm::vec2 FontTool::GetScreenPixelSize() {
    const auto& screen = engine::World::Current().Service<engine::Screen>();
    return {screen.Width(), screen.Height()};
}

std::string FontTool::CreateDummyTexture(int width, int height, engine::Color color) {
    const std::string name = "#dummy/" + std::to_string(++State().dummyTextures);
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4);
    // Clamping keeps a channel such as 1.2 at 255 instead of letting it overflow the byte; 0.5
    // becomes 127.5 and rounds to 128.
    const uint8_t rgba[4] = {static_cast<uint8_t>(std::lround(std::clamp(color.r, 0.f, 1.f) * 255)),
                             static_cast<uint8_t>(std::lround(std::clamp(color.g, 0.f, 1.f) * 255)),
                             static_cast<uint8_t>(std::lround(std::clamp(color.b, 0.f, 1.f) * 255)),
                             static_cast<uint8_t>(std::lround(std::clamp(color.a, 0.f, 1.f) * 255))};
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
    engine::World::Current().Service<engine::Renderer>().SetPicture(name, width, height, pixels.data());
    return name;
}

engine::Mesh FontTool::CreateLineMesh(const std::vector<glm::vec3>& points, float lineWidth, float uvScale, bool flipY,
                                      bool closed, int Loffset) {
    engine::Mesh mesh;
    const size_t n = points.size();
    if (n < 2) return mesh;
    for (size_t i = 0; i + 1 < n; ++i) {
        // Point i owns vertices 2i and 2i + 1, so segment 0 gives triangles 0, 3, 2 and 0, 1, 3.
        // Indices are 16-bit, which holds up to 32768 points.
        const auto k = static_cast<uint16_t>(2 * i);
        for (uint16_t index : {k, static_cast<uint16_t>(k + 3), static_cast<uint16_t>(k + 2), k,
                               static_cast<uint16_t>(k + 1), static_cast<uint16_t>(k + 3)})
            mesh.triangles.push_back(index);
    }
    std::vector<float> d(n, 0);
    for (size_t k = 0; k + 1 < n; ++k) d[k + 1] = d[k] + glm::length(points[k + 1] - points[k]);
    const float total = d[n - 1];
    // The length is rounded so that the texture repeats a whole number of times when uvScale is
    // whole: length 3.7 with scale 1 runs from 0 to 4. A length below 0.5 rounds to 0 and the
    // coordinate stays 0.
    const float f = uvScale * std::trunc(total + 0.5f);
    for (float& distance : d) distance = total > 0 ? f * distance / total : 0;

    mesh.vertices.assign(2 * n, glm::vec3(0));
    mesh.uvs.assign(2 * n, glm::vec2(0));
    const float w = lineWidth;
    // Writes the two vertices of one point, m being the direction across the line. An Loffset
    // outside 0 to 2 leaves them at the zeros assigned above.
    auto place = [&](size_t at, glm::vec3 p, glm::vec3 m, float along) {
        switch (Loffset) {
            case 0: mesh.vertices[at] = p - m * w / 2.f, mesh.vertices[at + 1] = p + m * w / 2.f; break;
            case 1: mesh.vertices[at] = p - m * w, mesh.vertices[at + 1] = p; break;
            case 2: mesh.vertices[at] = p, mesh.vertices[at + 1] = p + m * w; break;
            default: break;
        }
        mesh.uvs[at] = {along, flipY ? 1.f : 0.f};
        mesh.uvs[at + 1] = {along, flipY ? 0.f : 1.f};
    };
    // A closed line starts with the side of its last segment, so its first point is blended like
    // the inner joints; an open line starts with zero, so its first point uses its own segment's
    // side.
    glm::vec3 carried = closed ? SideOf(points[n - 2], points[n - 1]) : glm::vec3(0);
    for (size_t i = 0; i + 1 < n; ++i) {
        const glm::vec3 s = SideOf(points[i], points[i + 1]);
        place(2 * i, points[i], Normalised(carried + s), d[i]);
        carried = s;
        if (i + 2 == n) place(2 * i + 2, points[i + 1], s, d[i + 1]);
    }
    return mesh;
}

std::vector<glm::vec3> FontTool::MakeRound(const std::vector<glm::vec3>& points, float radius) {
    std::vector<glm::vec3> out;
    const size_t count = points.size();
    if (count < 2) return points;
    for (size_t i = 0; i < count; ++i) {
        // The list is taken as a loop whose last point repeats the first, so the neighbours of
        // either end skip that repeat: with 5 points, index 0 looks back to 3 and index 4 ahead to
        // 1.
        const size_t previous = i == 0 ? count - 2 : i - 1;
        const size_t next = (i == 0 || i == count - 1) ? 1 : i + 1;
        const glm::vec3 g = Normalised(points[previous] - points[i]);
        const glm::vec3 h = Normalised(points[next] - points[i]);
        // Only corners near a right angle, about 84 to 96 degrees, are cut. For a corner at the
        // origin with neighbours up and right and radius 1, the points are (0,1), (0.3,0.3) and
        // (1,0).
        if (std::abs(glm::dot(g, h)) < 0.1f) {
            out.push_back(points[i] + g * radius);
            out.push_back(points[i] + (g + h) * radius * 0.3f);
            out.push_back(points[i] + h * radius);
        } else {
            out.push_back(points[i]);
        }
    }
    return out;
}

engine::Mesh FontTool::CreateBoundMeshFromRect(engine::Rect rect, float lineWidth, float radius, float uvScale,
                                               int Loffset) {
    // The first corner is repeated at the end, because MakeRound and the closed flag both work on
    // a loop given that way.
    const std::vector<glm::vec3> corners{{rect.x, rect.y, 0},
                                         {rect.x, rect.YMax(), 0},
                                         {rect.XMax(), rect.YMax(), 0},
                                         {rect.XMax(), rect.y, 0},
                                         {rect.x, rect.y, 0}};
    return CreateLineMesh(MakeRound(corners, radius), lineWidth, uvScale, false, true, Loffset);
}

uint8_t FontTool::Grid(const ByteGrid& grid, int x, int y) {
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= grid.size()) return 0;
    const auto& column = grid[static_cast<size_t>(x)];
    return static_cast<size_t>(y) < column.size() ? column[static_cast<size_t>(y)] : 0;
}

uint8_t FontTool::Grid(const ByteGrid& grid, Point point) { return Grid(grid, point.x, point.y); }

// Matches at (x, y) and (x + 1, y + 1) alone give 1 + 4 = 5; no match gives 0 and four give 15.
int FontTool::MarchingSquareVal(const ByteGrid& grid, int x, int y, uint8_t value) {
    int bits = 0;
    if (Grid(grid, x, y) == value) bits |= 1;
    if (Grid(grid, x + 1, y) == value) bits |= 2;
    if (Grid(grid, x + 1, y + 1) == value) bits |= 4;
    if (Grid(grid, x, y + 1) == value) bits |= 8;
    return bits;
}

std::set<uint8_t> FontTool::Get5Neighbors(const ByteGrid& grid, Point point) {
    std::set<uint8_t> found;
    for (Point at : {Point(point.x - 1, point.y), Point(point.x - 1, point.y + 1), Point(point.x, point.y + 1),
                     Point(point.x + 1, point.y + 1)})
        if (const uint8_t value = Grid(grid, at); value != 0) found.insert(value);
    return found;
}

Point FontTool::FindFirstOccurance(const ByteGrid& grid, uint8_t value) {
    // Columns may differ in length, so the longest sets the row count. Rows are the outer loop, so
    // the lowest y wins, then the lowest x.
    size_t height = 0;
    for (const auto& column : grid) height = std::max(height, column.size());
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < grid.size(); ++x)
            if (y < grid[x].size() && grid[x][y] == value) return {static_cast<int>(x), static_cast<int>(y)};
    return {-1, -1};
}

int FontTool::MS_Rand(int32_t& seed) {
    // Unsigned arithmetic wraps, where signed overflow would be undefined. The full value goes
    // back into the seed and bits 16 to 30 are returned: seed 0 becomes 2531011 and yields 38.
    const uint32_t next = static_cast<uint32_t>(seed) * 214013u + 2531011u;
    seed = static_cast<int32_t>(next);
    return static_cast<int>((next >> 16) & 0x7FFF);
}

int FontTool::GetUniqueIndex(int max, const std::string& advertisingId) {
    int sum = 0;
    for (unsigned char c : advertisingId) {
        // Bytes 0x80 to 0xBF continue a UTF-8 character, so "aé" sums to 97 + 63 = 160, and max 7
        // gives 6.
        if (c >= 0x80 && c < 0xC0) continue;  // the rest of a character already counted
        sum += c < 0x80 ? c : '?';
    }
    return max == 0 ? sum : sum % max;
}

}  // namespace Kwo
