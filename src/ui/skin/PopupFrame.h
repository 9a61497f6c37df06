// The one popup frame: a popup screen made of the skin, so that every dialog looks related and a new one
// is a few lines. It makes, under the popup root of Korvane::Scene:
//
//   <name>                  the popup's root, registered with the scene manager (add the handler here)
//     cam                   its camera, which sees only this popup
//     dimCam                the dark layer's camera, over the whole window just below it
//     Canvas                the canvas, fitted to any window
//       Dim                 the dark layer over the screen below, which also takes stray taps
//       Panel               the cream panel with the ribbon title and the round close
//
// and this component on the root, which flies the panel in and out (PopupAnimation), plays "easein" and
// "easeout", and guards taps: a tap does nothing while a popup's show animation runs
// (Korvane::Scene::IsPopupShowing), while another control of the popup is still held, and once the popup
// has begun to close. Buttons act when the finger lifts, never while the tapped button is still held.
//
//   auto frame = PopupFrame::Make("SettingsPopup", "Settings");
//   frame.root.Add<SettingsPopupHandler>();
//   frame.view.Switch("Music", "Music", SoundHelper::EnableBGM(), SoundHelper::SetEnableBGM)
//       .Button("Done", "Done", [] { PopupFrame::CloseTop(true); }, skin::ButtonColour::Green);
#pragma once

#include "ui/skin/View.h"

#include "core/screens/PopupAnimation.h"
#include "engine/core/Any.h"

#include <string>

namespace engine {
class Canvas;
}

class PopupFrame : public PopupAnimation {
public:
    struct Parts {
        engine::Object& root;
        engine::Canvas& canvas;
        PopupFrame& frame;
        View view;  // the panel is open: further calls stack inside it
    };

    // With no close action the close button closes the popup with the result false.
    static Parts Make(const std::string& popupName, const std::string& title, float width = skin::PANEL_WIDTH);
    static Parts Make(engine::Object& popupRoot, const std::string& popupName, const std::string& title,
                      float width = skin::PANEL_WIDTH);

    explicit PopupFrame(Settings settings);

    // Whether a control may act now (a switch also asks while its own press lasts).
    bool AllowsTap(const TouchItem& tapped) const;
    bool IsClosing() const { return closing; }
    // Closes this popup with a result (once: later calls, and calls while it shows, are refused).
    bool Close(const engine::Any& result);
    // The guard as the view builder takes it.
    TapGuard Guard();

    engine::Routine CoShowAnimation() override;
    engine::Routine CoHideAnimation() override;

    engine::Handle<engine::Camera> dimCam;

private:
    bool closing = false;
};
