// The press source of the older sprite controls: it tells when the pointer goes down on its object and
// when that press ends, and plays its pressed sound, if it has one, on the audio source of its object
// (so that an AudioObserver there mutes or scales it with the global switches).
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"

#include <memory>

class KitPressButton : public engine::Component, public engine::PointerHandler {
public:
    engine::Signal<> onPress;
    engine::Signal<> onRelease;
    std::shared_ptr<engine::AudioClip> pressedSound;

    bool Handles(engine::PointerEventKind kind) const override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
};
