/*
 * Resolves the tagged canvases on demand and keeps the order in which canvas windows were shown,
 * so that closing one can bring back the one beneath. Appear pushes a window; Hide takes it out
 * and calls Appear on the new top. The ignore flags in the world's Shared state are one-shot: the
 * call that acts on one also clears it. OnSceneLoaded and OnDestroy begin and end the stack's life
 * through isSetStacks.
 */
#include "core/screens/Popups.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"

#include <algorithm>

namespace {

// The search runs only when the cached reference no longer resolves. The first object found wins;
// with none, the result is null and the next call searches again.
engine::Object* ByTag(engine::ObjectRef& cache, const char* tag) {
    if (engine::Object* held = cache.Get()) return held;
    auto found = engine::World::Current().FindObjectsWithTag(tag);
    cache = found.empty() ? engine::ObjectRef() : engine::ObjectRef(found.front());
    return cache.Get();
}

}  // namespace

Popups::Shared& Popups::State() { return engine::World::Current().Service<Shared>(); }

engine::Object* Popups::CanvasPage() { return ByTag(State().canvasPage, "Canvas Page"); }
engine::Object* Popups::CanvasPopup() { return ByTag(State().canvasPopup1, "Canvas Popup 1"); }
engine::Object* Popups::CanvasPopup2() { return ByTag(State().canvasPopup2, "Canvas Popup 2"); }
engine::Object* Popups::CanvasPopup3() { return ByTag(State().canvasPopup3, "Canvas Popup 3"); }
engine::Object* Popups::CanvasToast() { return ByTag(State().canvasToast, "Canvas Toast"); }
engine::Object* Popups::CanvasFX() { return ByTag(State().canvasFX, "Canvas FX"); }

void Popups::Appear() {
    if (engine::AlphaGroup* root = Root.Get()) {
        root->SetAlpha(1);
        root->SetInteractable(true);
        root->SetBlocksPointer(true);
    }
    Shared& shared = State();
    shared.IsShowed = true;
    if (shared.StackIgnore) {
        shared.StackIgnore = false;
    } else {
        shared.Stacks.emplace_back(this);
    }
}

// With A and B stacked, B's Disappear erases B, raises StackIgnore and calls A's Appear, which
// spends the flag instead of pushing A twice.
void Popups::Hide(bool nextAppears) {
    if (engine::AlphaGroup* root = Root.Get()) {
        root->SetAlpha(0);
        root->SetInteractable(false);
        root->SetBlocksPointer(false);
    }
    Shared& shared = State();
    shared.IsShowed = false;
    if (shared.DisappearIgnore) {
        shared.DisappearIgnore = false;
        shared.Stacks.clear();
        return;
    }
    if (shared.StackIgnore) {
        shared.StackIgnore = false;
        return;
    }
    const engine::Handle<Popups> self(this);
    std::erase(shared.Stacks, self);
    if (!nextAppears) return;
    if (shared.DisappearIgnoreNextAppear) {
        shared.DisappearIgnoreNextAppear = false;
    } else if (!shared.Stacks.empty()) {
        shared.StackIgnore = true;
        if (Popups* last = shared.Stacks.back().Get()) last->Appear();
    }
}

void Popups::Disappear() { Hide(true); }
void Popups::Disable() { Hide(false); }

void Popups::OnSceneLoaded() {
    Shared& shared = State();
    // Only the first load after a reset clears the stack; OnDestroy lowers isSetStacks again.
    if (shared.isSetStacks) return;
    shared.Stacks.clear();
    shared.isSetStacks = true;
    shared.StackIgnore = shared.DisappearIgnore = shared.DisappearIgnoreNextAppear = false;
}

void Popups::OnDestroy() {
    Shared& shared = State();
    // DestroyIgnore lets one window be destroyed without resetting the stack for the others.
    if (shared.isSetStacks && !shared.DestroyIgnore) {
        shared.Stacks.clear();
        shared.isSetStacks = shared.StackIgnore = shared.IsShowed = false;
        shared.DisappearIgnore = shared.DisappearIgnoreNextAppear = false;
    } else {
        shared.DestroyIgnore = false;
    }
}
