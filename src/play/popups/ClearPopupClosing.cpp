/*
 * Closes the given popup with one result as long as it is on top, waiting before each close until
 * no popup is opening or closing.
 */
#include "play/popups/ClearPopupClosing.h"

#include "core/screens/Scene.h"
#include "engine/core/Object.h"

namespace {

bool StackIdle() { return !Korvane::Scene::IsPopupClosing() && !Korvane::Scene::IsPopupShowing(); }

}  // namespace

engine::Routine CoCloseStacked(engine::ObjectRef popup, engine::Any result) {
    while (true) {
        co_await engine::Until(StackIdle);
        engine::Object* object = popup.Get();
        if (!object || Korvane::Scene::CurrentPopup() != object) co_return;
        Korvane::Scene::ClosePopup(object->Name(), result);
        co_await engine::EndOfFrame();
    }
}
