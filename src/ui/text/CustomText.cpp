/*
 * Keeps the main, sub and shadow copies of one text in step, and converts rects between position
 * with size and corner offsets. The base class changes whichever copies exist, and a size change
 * ends in PlaceOffsets, where each kind of text sets main and shadow apart in proportion to the
 * size.
 */
#include "ui/text/CustomText.h"

#include "ui/common/CommonFunc.h"
#include "ui/sound/SoundHelper.h"
#include "ui/tween/VrxTween.h"

#include "core/screens/Scene.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Text.h"

float CustomTextBase::GetSize() const { return mainTxt ? mainTxt->FontSize() : 0; }

void CustomTextBase::Text(const std::string& content) {
    for (const auto& copy : {mainTxt, subTxt, shadowTxt})
        if (auto* text = copy.Get()) text->SetText(content);
}

void CustomTextBase::Text(const std::string& content, engine::Color colorMain, engine::Color colorShadow) {
    Text(content);
    if (auto* text = mainTxt.Get()) text->SetColor(colorMain);
    // The sub copy keeps its own colour.
    if (auto* text = shadowTxt.Get()) text->SetColor(colorShadow);
}

void CustomTextBase::Size(float size) {
    for (const auto& copy : {mainTxt, subTxt, shadowTxt})
        if (auto* text = copy.Get()) text->SetFontSize(size);
    PlaceOffsets(size);
}

void CustomTextBase::Color(const std::string& mainHexColor, const std::string& shadowHexColor) {
    auto parse = [](std::string hex) {
        return MonoHelperUi::ColorFromHexan(hex.starts_with("#") ? hex.substr(1) : hex);
    };
    if (auto* text = mainTxt.Get()) text->SetColor(parse(mainHexColor));
    if (auto* text = shadowTxt.Get()) text->SetColor(parse(shadowHexColor));
}

void CustomText::PlaceOffsets(float size) {
    const float offset = size / 100;
    if (auto* rect = shadowRect.Get()) VrxTween::MoveAnchorY(*rect, -offset, 0);
    if (auto* rect = mainRect.Get()) VrxTween::MoveAnchorY(*rect, offset, 0);
}

// At size 50, s is 5. Both corners get the same y, so the height delta becomes 0 and the rect is
// only shifted. The shadow takes its x offsets from the main rect, so without one nothing moves.
void CustomTextUI::PlaceOffsets(float size) {
    const float s = size / 10;
    engine::RectTransform* main = mainRect.Get();
    if (!main) return;
    const glm::vec2 mainMin = OffsetMin(*main), mainMax = OffsetMax(*main);
    SetOffsets(*main, {mainMin.x, -s}, {mainMax.x, -s});
    if (engine::RectTransform* shadow = shadowRect.Get()) SetOffsets(*shadow, {mainMin.x, s}, {mainMax.x, s});
}

void UI_Home::OnBack() {
    // The click's source hangs under the sound bank's persistent holder, so it is kept through the
    // scene change.
    SoundHelper::Play("click", false, 1);
    Korvane::Scene::ChangeTo(HOME_SCENE);
}

glm::vec2 OffsetMin(const engine::RectTransform& rect) {
    return rect.AnchoredPosition() - rect.SizeDelta() * rect.Pivot();
}

glm::vec2 OffsetMax(const engine::RectTransform& rect) {
    return rect.AnchoredPosition() + rect.SizeDelta() * (glm::vec2(1) - rect.Pivot());
}

// The inverse of OffsetMin and OffsetMax. Position (10, 0), size (100, 40) and pivot (0.5, 0.5)
// give offsets (-40, -20) and (60, 20), and those lead back to the same position and size.
void SetOffsets(engine::RectTransform& rect, glm::vec2 min, glm::vec2 max) {
    const glm::vec2 size = max - min;
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(min + size * rect.Pivot());
}
