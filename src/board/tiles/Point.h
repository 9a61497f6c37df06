// A cell of the board grid. A cell is half a tile wide and half a tile high; y grows upward.
#pragma once

#include <cstddef>
#include <string>

namespace board {

struct Point {
    // The eight neighbours; the value indexes OFFSETS.
    enum class CardinalDirection { None = -1, N = 0, NE, E, SE, S, SW, W, NW };

    int x = 0;
    int y = 0;

    static const Point Empty;

    constexpr Point() = default;
    constexpr Point(int X, int Y) : x(X), y(Y) {}
    // Each coordinate clamped into [min, max].
    Point(int X, int Y, int min, int max);

    int X() const { return x; }
    int Y() const { return y; }
    void Set(Point other) { *this = other; }
    void Set(int X, int Y) { x = X, y = Y; }
    void SetFromOffset(Point p1, Point p2) { *this = p1 - p2; }
    void SetFromOffset(Point p1, Point p2, int min, int max);

    friend constexpr bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

    int GetHashCode() const { return x ^ y; }
    std::string ToString() const;
    float DistanceTo(Point other) const;
    // One of the four orthogonal neighbours.
    bool Adjacent(Point other) const;
    // Where this point lies seen from `from`.
    CardinalDirection DirectionTo(Point from) const;
};

struct PointHash {
    size_t operator()(Point p) const { return static_cast<size_t>(p.GetHashCode()); }
};

}  // namespace board
