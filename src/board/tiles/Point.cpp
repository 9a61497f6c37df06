/*
 * Does the cell arithmetic that needs more than a plain difference: clamping, distance and
 * direction.
 */
#include "board/tiles/Point.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace board {

namespace {

// Offsets of the directions, in the order of their values.
constexpr std::array<Point, 8> OFFSETS = {Point{0, -1}, Point{1, -1}, Point{1, 0},  Point{1, 1},
                                          Point{0, 1},  Point{-1, 1}, Point{-1, 0}, Point{-1, -1}};

}  // namespace

const Point Point::Empty{0, 0};

Point::Point(int X, int Y, int min, int max) : x(std::clamp(X, min, max)), y(std::clamp(Y, min, max)) {}

// The difference is taken first and then clamped, so the limits bound the offset and not the two
// points.
void Point::SetFromOffset(Point p1, Point p2, int min, int max) {
    const Point offset = p1 - p2;
    *this = Point(offset.x, offset.y, min, max);
}

std::string Point::ToString() const { return fmt::format("[{},{}]", x, y); }

float Point::DistanceTo(Point other) const {
    const double dx = x - other.x;
    const double dy = y - other.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// The exact float comparison holds because an orthogonal neighbour has a squared distance of
// exactly 1; a diagonal one gives about 1.41.
bool Point::Adjacent(Point other) const { return DistanceTo(other) == 1.0f; }

Point::CardinalDirection Point::DirectionTo(Point from) const {
    // Clamping keeps just the sign of each difference: (7,2) seen from (2,2) gives (5,0), then
    // (1,0), which is E. Equal points give (0,0), which is no offset, hence None.
    const Point step(x - from.x, y - from.y, -1, 1);
    for (size_t i = 0; i < OFFSETS.size(); ++i)
        if (OFFSETS[i] == step) return static_cast<CardinalDirection>(i);
    return CardinalDirection::None;
}

}  // namespace board
