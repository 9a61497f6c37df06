// Sprites from atlases. The content build packs every folder of pictures into one atlas: "Skin.png" with
// "Skin.json" ({"size": [w, h], "sprites": {"Panel": {"rect": [x, y, w, h], "size": [w, h],
// "border": [l, t, r, b], "pivot": [x, y]}}}), and a sprite is named "Skin/Panel".
#pragma once

#include "engine/render/Drawable.h"

#include <memory>
#include <string>

namespace engine {

struct SpriteFrame {
    std::string texture;     // content path of the atlas picture
    glm::vec2 atlasSize{0};  // pixels
    Rect rect;               // pixels in the atlas, y down from the top left
    glm::vec2 size{0};       // design size in pixels of the 1080 x 1920 screen (the picture may be smaller)
    glm::vec4 border{0};     // left, top, right, bottom, in design pixels
    glm::vec2 pivot{0.5f};   // 0..1 from the lower left
};

// Finds sprite frames by name, loading atlases on first use. A missing sprite is reported once.
class SpriteAtlases {
public:
    std::shared_ptr<const SpriteFrame> Find(const std::string& name);
};

enum class SpriteKind { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class SpriteRenderer : public Drawable {
public:
    const std::string& SpriteName() const { return spriteName; }
    void SetSprite(const std::string& name);
    const SpriteFrame* Frame() const { return frame.get(); }

    SpriteKind Kind() const { return kind; }
    void SetKind(SpriteKind value) { kind = value; }
    // Size in local units; by default the sprite's design size at 1 unit per design pixel.
    glm::vec2 Size() const { return size; }
    void SetSize(glm::vec2 value) { size = value, sizeSet = true; }
    // Sets the size to the sprite's design size times `unitsPerPixel` (1/96 for world sprites).
    void SetNativeSize(float unitsPerPixel = 1);
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value) { pivot = value, pivotSet = true; }
    // Sliced and tiled sprites keep their borders this many local units per design pixel.
    void SetBorderScale(float unitsPerPixel) { borderScale = unitsPerPixel; }
    bool FlipX() const { return flipX; }
    void SetFlip(bool x, bool y) { flipX = x, flipY = y; }

    FillMethod Fill() const { return fill; }
    void SetFill(FillMethod method, float amount, bool clockwise = true, int origin = 0);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    Rect LocalRect() const override;
    void Emit(DrawSink& sink) const override;
    void FitToRect(glm::vec2 rectSize, glm::vec2 rectPivot) override { SetSize(rectSize), SetPivot(rectPivot); }

private:
    std::string spriteName;
    std::shared_ptr<const SpriteFrame> frame;
    SpriteKind kind = SpriteKind::Simple;
    glm::vec2 size{0};
    glm::vec2 pivot{0.5f};
    bool sizeSet = false;
    bool pivotSet = false;
    float borderScale = 1;
    bool flipX = false;
    bool flipY = false;
    FillMethod fill = FillMethod::Horizontal;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;
};

}  // namespace engine
