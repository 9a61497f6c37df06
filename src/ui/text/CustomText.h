// One string shown as three stacked copies (main, second and a drop shadow), kept in step: text, size,
// colours, and the vertical offset between main and shadow that grows with the size. CustomText works on
// texts placed in the world (the offset lands on the next frame with a time step); CustomTextUI on texts
// in a canvas (at once, main down and shadow up). UI_Home is the back action of a home screen.
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class RectTransform;
class TextRenderer;
}  // namespace engine

class CustomTextBase : public engine::Component {
public:
    engine::Handle<engine::TextRenderer> mainTxt, subTxt, shadowTxt;
    engine::Handle<engine::RectTransform> shadowRect, mainRect;

    float GetSize() const;
    void Text(const std::string& content);
    // The second copy keeps its colour.
    void Text(const std::string& content, engine::Color colorMain, engine::Color colorShadow);
    void Size(float size);
    // "#rrggbb" or "rrggbb[aa]".
    void Color(const std::string& mainHexColor, const std::string& shadowHexColor);

protected:
    virtual void PlaceOffsets(float size) = 0;
};

class CustomText : public CustomTextBase {
protected:
    void PlaceOffsets(float size) override;
};

class CustomTextUI : public CustomTextBase {
protected:
    void PlaceOffsets(float size) override;
};

class UI_Home : public engine::Component {
public:
    static constexpr const char* HOME_SCENE = "PackageScene";
    void OnBack();
};

// A rectangle's edges as offsets from its anchors: `min` the lower left, `max` the upper right.
glm::vec2 OffsetMin(const engine::RectTransform& rect);
glm::vec2 OffsetMax(const engine::RectTransform& rect);
void SetOffsets(engine::RectTransform& rect, glm::vec2 min, glm::vec2 max);
