// Small helpers shared by screen code: screen pixels, millimetres on the physical screen and a camera's
// world units; a canvas's pixel rate; a one-colour picture; a line-strip mesh with mitred joints and a
// rounded outline built from it; byte-grid helpers for a marching-squares walk; a seeded generator; and
// an index derived from the advertising id.
//
// A camera that is none makes every conversion -1. Cases that would divide by zero (a screen of no
// height, a line of no length, a canvas with no reference size) give finite values, stated beside each.
#pragma once

#include "board/tiles/Point.h"
#include "engine/core/ColorHolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Canvas;
}

namespace Kwo {

// Grid positions are the board's.
using board::Point;

// A grid of bytes indexed [x][y].
using ByteGrid = std::vector<std::vector<uint8_t>>;

class FontTool {
public:
    static constexpr float FALLBACK_DPI = 160;
    static constexpr float MM_PER_INCH = 25.4f;

    static bool UseSeed();
    static void SetUseSeed(bool on);
    static int32_t Seed();
    // Also sets UseSeed.
    static void SetSeed(int32_t value);

    // 0 for a camera with no pixels.
    static float ConvertPixelToWorldLength(const engine::Camera* camera, float pixels);
    static float ConvertPixelToMillimeter(const engine::Camera* camera, float pixels);
    static float ConvertMillimeterToWorldLength(const engine::Camera* camera, float millimetres);
    // The screen's dots per inch, 160 when the device reports none.
    static float ScreenDpi();

    // Screen pixels per reference pixel along the screen's long side; 1 for a canvas with no reference.
    static float GetRateCanvasPixel(const engine::Canvas& canvas);
    static glm::vec2 GetScreenPixelSize();
    // A picture of one colour under a run-time texture name ("#dummy/<n>"), which is returned.
    static std::string CreateDummyTexture(int width, int height, engine::Color color);

    // A strip along the points; Loffset 0 centres it on the line, 1 puts it on the left, 2 on the right.
    // A line of no length gets texture coordinates of 0 along it.
    static engine::Mesh CreateLineMesh(const std::vector<glm::vec3>& points, float lineWidth, float uvScale, bool flipY,
                                       bool closed, int Loffset);
    static engine::Mesh CreateBoundMeshFromRect(engine::Rect rect, float lineWidth, float radius, float uvScale,
                                                int Loffset);
    static std::vector<glm::vec3> MakeRound(const std::vector<glm::vec3>& points, float radius);

    static uint8_t Grid(const ByteGrid& grid, Point point);
    static uint8_t Grid(const ByteGrid& grid, int x, int y);
    static int MarchingSquareVal(const ByteGrid& grid, int x, int y, uint8_t value);
    static std::set<uint8_t> Get5Neighbors(const ByteGrid& grid, Point point);
    static Point FindFirstOccurance(const ByteGrid& grid, uint8_t value);

    // The widely published linear congruential generator: 0 to 32767.
    static int MS_Rand(int32_t& seed);
    // The byte sum of `advertisingId` (non-ASCII counts as '?') modulo `max`, with the sum's sign; max 0
    // gives the sum itself.
    static int GetUniqueIndex(int max, const std::string& advertisingId);
};

}  // namespace Kwo
