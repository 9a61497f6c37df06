// The view builder: screens are written as a few fluent calls over the canvas, with the shared skin.
//
//   View(canvasRoot).Panel("Settings").Title("Settings").Close(close)
//       .Switch("Music", "Music", music, setMusic)
//       .Button("Done", "Done", done, skin::ButtonColour::Green);
//
// Panel opens a cream panel with a wooden rim, centred in the parent; what follows stacks inside it from
// the top, centred, a margin apart, and the panel grows to hold it. Every control is an object of the
// given name, so that tests press it by name. Buttons play "click" and answer a press; in a popup they
// ask the popup's tap guard first (see PopupFrame.h).
#pragma once

#include "ui/skin/Skin.h"

#include "engine/core/Handle.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
class RectTransform;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class TouchItem;

// Whether a tap on this control may act now.
using TapGuard = std::function<bool(const TouchItem& tapped)>;

struct ButtonSetup {
    std::string name;
    std::string label;
    std::function<void()> onClick;
    skin::ButtonColour colour = skin::ButtonColour::Blue;
    std::string icon;  // an icon sprite drawn before the label, or none
};

class View {
public:
    explicit View(engine::Object& parent, TapGuard guard = {});

    View& Panel(const std::string& name, float width = skin::PANEL_WIDTH, float minHeight = 0);
    // The ribbon over the panel's top edge, with the title on it.
    View& Title(const std::string& text);
    // The round red close at the panel's top right corner.
    View& Close(std::function<void()> onClick, const std::string& name = "Close");
    // A paragraph, wrapped to the panel, brown on cream.
    View& Text(const std::string& name, const std::string& text, float size = skin::TEXT_BODY);
    View& Icon(const std::string& name, const std::string& sprite, glm::vec2 size);
    View& Button(const std::string& name, const std::string& label, std::function<void()> onClick,
                 skin::ButtonColour colour = skin::ButtonColour::Blue, const std::string& icon = {});
    // Buttons side by side, sharing the panel's width.
    View& Buttons(std::vector<ButtonSetup> row);
    // A label on the left and a switch on the right.
    View& Switch(const std::string& name, const std::string& label, bool on, std::function<void(bool)> onChange);
    // A bar filled to `fraction` (0..1), gold when `gold`.
    View& Progress(const std::string& name, float fraction, bool gold = false);
    // A dark pill with an icon and a white number, as the coin and star counters show.
    View& Counter(const std::string& name, const std::string& icon, const std::string& text);
    // An empty place of that height for a screen's own content, and a sunken plate that groups rows.
    View& Space(const std::string& name, float height);
    View& Inset(const std::string& name, float height);
    View& Gap(float height);

    // Controls made from now on ask the guard before they act.
    void SetGuard(TapGuard check) { guard = std::move(check); }

    // The object made by the last call, and the panel.
    engine::Object& Last() const { return *last.Get(); }
    engine::Object& PanelObject() const { return *panel.Get(); }
    // The width inside the rim that content may use.
    float ContentWidth() const;

private:
    engine::Object& Container() const;
    engine::RectTransform& Place(const std::string& name, glm::vec2 size);
    // A button grows up to `widest` to keep its label at full size with a margin each side.
    engine::Object& MakeButton(engine::Object& parent, const ButtonSetup& button, glm::vec2 size, float widest = 0);
    void Grow();

    engine::ObjectRef parent;
    engine::ObjectRef panel;
    engine::ObjectRef last;
    TapGuard guard;
    float width = skin::PANEL_WIDTH;
    float minHeight = 0;
    float cursor = 0;  // from the panel's top edge down to where the next item goes
    bool hasContent = false;
};
