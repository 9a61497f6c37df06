// How a skinned button answers a press: its sprite takes the pressed variant (the lip pushed in) and the
// button shrinks a little, and both come back when the press ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <string>

class PressLook : public engine::Component {
public:
    PressLook(std::string restSprite, std::string pressedSprite);

    void Awake() override;
    void OnDisable() override;
    bool Pressed() const { return pressed; }

private:
    void Show(bool press);

    std::string restSprite;
    std::string pressedSprite;
    bool pressed = false;
    engine::Subscription down, up;
};
