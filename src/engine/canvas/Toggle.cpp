/*
 * Flips a control by click or sideways drag and keeps a group of them to one that is on. Clicks
 * and drags both end in SetIsOn, which updates the mark, has the group turn the others off, and
 * then tells receivers. The rule that a group's last active toggle stays on is checked in the
 * pointer handlers, so SetIsOn called from code can still turn it off.
 */
#include "engine/canvas/Toggle.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    ShowState();
    // The others go off before this toggle reports, so its receivers see the group settled. Those
    // others notify their own receivers even when `notify` is false here.
    if (isOn)
        if (ToggleGroup* owner = group.Get()) owner->TurnedOn(*this);
    if (notify) onValueChanged(isOn);
}

void Toggle::SetGraphic(Object* mark) {
    graphic = mark;
    ShowState();
}

void Toggle::ShowState() {
    if (Object* mark = graphic.Get()) mark->SetActive(isOn);
}

// Leaves the old group before joining the new one; a toggle that is on when it joins turns the new
// group's others off.
void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group.Get()) old->Remove(*this);
    group = value;
    if (value) {
        value->Add(*this);
        if (isOn) value->TurnedOn(*this);
    }
}

ToggleGroup* Toggle::Group() const { return group.Get(); }

void Toggle::OnDestroy() {
    if (ToggleGroup* owner = group.Get()) owner->Remove(*this);
}

bool Toggle::Handles(PointerEventKind kind) const {
    if (kind == PointerEventKind::Click) return true;
    return slide && (kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!interactable) return;
    if (isOn && group && !group->AllowSwitchOff()) return;
    SetIsOn(!isOn);
}

float Toggle::CentreX() const {
    const Object& object = GetObject();
    if (const auto* rect = object.Get<RectTransform>()) {
        const glm::vec2 centre = rect->LocalRectangle().Center();
        // The rectangle's middle, not the pivot, in world units because OnDrag compares it with a
        // world x.
        return object.TransformPoint({centre.x, centre.y, 0}).x;
    }
    return object.WorldPosition().x;
}

void Toggle::OnBeginDrag(PointerEvent& event) {
    const glm::vec2 moved = event.position - event.pressPosition;
    if (!interactable || !event.camera || std::abs(moved.y) > std::abs(moved.x)) {
        event.handOff = true;
        return;
    }
    pressX = event.camera->ScreenToWorld(event.pressPosition).x;
    OnDrag(event);
}

void Toggle::OnDrag(PointerEvent& event) {
    if (!event.camera) return;
    const float x = event.camera->ScreenToWorld(event.position).x;
    // Pressed at 2.0, a pointer at 2.2 does nothing yet; at 2.4 with the centre at 2.1 it turns
    // the toggle on.
    if (std::abs(x - pressX) <= SLIDE_DISTANCE) return;
    const float centre = CentreX();
    if (x > centre && !isOn) SetIsOn(true);
    if (x < centre && isOn && !(group && !group->AllowSwitchOff())) SetIsOn(false);
}

Toggle* ToggleGroup::Active() const {
    for (const auto& toggle : toggles)
        if (Toggle* live = toggle.Get(); live && live->IsOn()) return live;
    return nullptr;
}

void ToggleGroup::Add(Toggle& toggle) {
    if (std::find(toggles.begin(), toggles.end(), Handle<Toggle>(&toggle)) == toggles.end())
        toggles.push_back(Handle<Toggle>(&toggle));
}

void ToggleGroup::Remove(Toggle& toggle) { std::erase(toggles, Handle<Toggle>(&toggle)); }

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Copy: turning others off may tell receivers that change the group.
    const auto members = toggles;
    // Switching off never calls TurnedOn, so this does not recurse through the group.
    for (const auto& member : members)
        if (Toggle* other = member.Get(); other && other != &toggle) other->SetIsOn(false);
}

}  // namespace engine
