// What cameras draw. A drawable is a component that emits coloured, textured triangles in its object's
// local units; world sprites and canvas widgets are the same drawables placed two ways (a canvas sets
// their size and pivot from its rectangles).
//
// Order on screen, within one camera: larger world z first (smaller z is nearer), then sorting order,
// then the order of the object tree. A RectClip on an ancestor cuts the drawing to its rectangle.
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Vertex {
    glm::vec3 position;  // local units of the emitting object
    glm::vec2 uv;        // 0..1 across the texture, v downwards from its top edge
    Color color;         // the colour drawn, EffectiveColor() included; not premultiplied
};

// Receives the triangles of one drawable; the renderer turns them into its draw list.
class DrawSink {
public:
    virtual ~DrawSink() = default;
    // `texture` is a content path ("Skin.png"), or empty for untextured triangles.
    virtual void Triangles(const std::string& texture, const Vertex* vertices, size_t vertexCount,
                           const uint16_t* indices, size_t indexCount) = 0;
    // The emitting drawable's local units to pixels of the surface drawn on (x right, y down), so that text
    // rasterises its glyphs at the size they are shown and puts them on whole pixels. All zero when unknown.
    virtual glm::mat4 LocalToPixels() const { return glm::mat4(0); }
    // The product of the alphas of the canvas groups enclosing the emitting drawable, when the sink has
    // worked it out already (the renderer does, walking the tree once a frame); none when unknown.
    virtual std::optional<float> GroupAlpha() const { return std::nullopt; }
};

// World-space axis-aligned box (x, y only; drawing is flat).
struct Bounds {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    void Encapsulate(const Bounds& other);
};

class Drawable : public Component, public ColorHolder {
public:
    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
    // The colour actually drawn: own colour times the alpha of enclosing canvas groups.
    Color EffectiveColor() const;
    // The same for drawing into a sink, which may know the groups' alpha already.
    Color EffectiveColor(const DrawSink& sink) const;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // A canvas rectangle on the same object hands over its size and pivot (local units); a drawable
    // with no size of its own ignores them.
    virtual void FitToRect(glm::vec2 /*size*/, glm::vec2 /*pivot*/) {}

    // Rectangle covered in local units, before the object's transform.
    virtual Rect LocalRect() const = 0;
    // The same in world units.
    Bounds WorldBounds() const;
    // Gives the triangles to draw this frame, coloured as drawn.
    virtual void Emit(DrawSink& sink) const = 0;

protected:
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
};

// Cuts the drawing of its descendants to a rectangle in its own local units.
class RectClip : public Component {
public:
    Rect Area() const { return area; }
    void SetArea(Rect value) { area = value; }
    Bounds WorldArea() const;

private:
    Rect area;
};

// Multiplies the alpha of every drawable below it (a canvas group); also read by input.
class AlphaGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

}  // namespace engine
