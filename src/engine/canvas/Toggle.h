// An on/off control. A click flips it; with sliding on it is also a switch: a sideways drag that has gone
// more than SLIDE_DISTANCE world units from the press turns it on right of its centre and off left of
// it (and the release after such a drag is no click). A mostly vertical drag is handed on to the scroll
// view around it. In a ToggleGroup, turning one on turns the others off, and the one that is on stays on
// when clicked unless the group allows all off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class ToggleGroup;

class Toggle : public Component, public PointerHandler {
public:
    static constexpr float SLIDE_DISTANCE = 0.3f;

    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Tells onValueChanged only when the state changes and `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Shown while on, hidden while off.
    void SetGraphic(Object* mark);
    void SetGroup(ToggleGroup* value);
    ToggleGroup* Group() const;
    void SetSlideToSwitch(bool on) { slide = on; }

    bool Handles(PointerEventKind kind) const override;
    void OnPointerClick(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    void OnDestroy() override;

private:
    void ShowState();
    float CentreX() const;

    bool isOn = false;
    bool interactable = true;
    bool slide = false;
    ObjectRef graphic;
    Handle<ToggleGroup> group;
    float pressX = 0;
};

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
    // The toggle that is on, or none.
    Toggle* Active() const;

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    bool allowSwitchOff = false;
    std::vector<Handle<Toggle>> toggles;
};

}  // namespace engine
