// Sprites from atlases. The content build packs every folder of pictures into one atlas: "Skin.png" with
// "Skin.json" ({"size": [w, h], "sprites": {"Panel": {"rect": [x, y, w, h], "size": [w, h],
// "border": [l, t, r, b], "pivot": [x, y]}}}), and a sprite is named "Skin/Panel".
#pragma once

#include "engine/render/Drawable.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

struct SpriteFrame {
    std::string texture;     // content path of the atlas picture
    glm::vec2 atlasSize{0};  // pixels
    Rect rect;               // pixels in the atlas, y down from the top left
    glm::vec2 size{0};       // design size in pixels of the 1080 x 1920 screen (the picture may be smaller)
    glm::vec4 border{0};     // left, top, right, bottom, in design pixels
    glm::vec2 pivot{0.5f};   // 0..1 from the lower left
};

// Finds sprite frames by name, loading atlases on first use (a world service). Only the atlas index is read
// here; the picture itself is loaded by the renderer, and only when there is a display. A missing atlas or
// sprite is reported once, naming it.
class SpriteAtlases {
public:
    SpriteAtlases();
    std::shared_ptr<const SpriteFrame> Find(const std::string& name);
    // An atlas that is not content (a downloaded theme): its index text and the name of the picture the
    // renderer holds for it (Renderer::SetPicture). It replaces an atlas of that name; false when the index
    // does not read.
    bool Add(const std::string& atlasName, const std::string& indexText, const std::string& pictureName);

private:
    struct Atlas;
    std::shared_ptr<const Atlas> Load(const std::string& atlasName);
    static std::shared_ptr<Atlas> Parse(const std::string& atlasName, const std::string& text,
                                        const std::string& picture);

    std::unordered_map<std::string, std::shared_ptr<const Atlas>> atlases;
    std::unordered_set<std::string> reported;
};

enum class SpriteKind { Simple, Sliced, Tiled, Filled };
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top,
// 3 left. A radial fill sweeps clockwise (as seen on screen) unless told otherwise.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite drawn from its frame; with no sprite set it draws a plain rectangle of its colour and size.
// Flips mirror the picture inside its rectangle. Sliced sprites keep their borders and stretch the middle;
// tiled sprites repeat the middle at its design size; filled sprites show `FillAmount` of the picture.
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
    bool FlipY() const { return flipY; }
    void SetFlip(bool x, bool y) { flipX = x, flipY = y; }

    FillMethod Fill() const { return fill; }
    // Also makes the sprite a filled one.
    void SetFill(FillMethod method, float amount, bool clockwise = true, int origin = 0);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    Rect LocalRect() const override;
    void Emit(DrawSink& sink) const override;
    void FitToRect(glm::vec2 rectSize, glm::vec2 rectPivot) override { SetSize(rectSize), SetPivot(rectPivot); }

private:
    // The fill amount with its cut edge moved to the nearest whole pixel of the sink.
    float OnPixelGrid(const DrawSink& sink, glm::vec2 lo, glm::vec2 hi) const;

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
