/*
 * Finds scenes, popups and overlays by name and runs scene changes and popup shows and closes as
 * routines over one SceneState held by the world. ChangeTo fills the name caches through Init when
 * there is no current scene, so names resolve only after that, or after RegistPopup for a single
 * popup. A shown popup is pushed on the stack at once and animated in by a routine; ClosePopup
 * pops it, and the closing routine ends by calling its callback and starting a popup that waited
 * behind it. The show count and the closing flag span those animations, and ClosePopup refuses to
 * run while either is set.
 */
#include "core/screens/Scene.h"

#include "core/CoreSignals.h"
#include "core/screens/Handlers.h"
#include "core/screens/Transition.h"
#include "core/pool/AppPool.h"
#include "core/tasks/TaskManager.h"
#include "engine/core/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Korvane {
namespace {

using Cache = std::vector<std::pair<std::string, engine::ObjectRef>>;

// An unknown name throws, but a known name whose object has since been destroyed gives null.
engine::Object* Lookup(const Cache& cache, const std::string& name) {
    for (const auto& [key, ref] : cache)
        if (key == name) return ref.Get();
    throw std::out_of_range("The given key '" + name + "' was not present in the dictionary.");
}

// Unlike Lookup this never throws, and a name whose object is gone counts as absent.
bool Holds(const Cache& cache, const std::string& name) {
    for (const auto& [key, ref] : cache)
        if (key == name && ref) return true;
    return false;
}

// Replaces the object under an existing name, so names stay unique and Lookup's first match is the
// only one.
void Store(Cache& cache, const std::string& name, engine::Object* object) {
    for (auto& [key, ref] : cache)
        if (key == name) {
            ref = engine::ObjectRef(object);
            return;
        }
    cache.emplace_back(name, engine::ObjectRef(object));
}

// Active objects depth first over the roots, in tree order.
void Collect(engine::Object& object, const std::string& part, std::vector<engine::Object*>& found) {
    // An inactive object hides its whole subtree from the search, even children that are
    // themselves switched on.
    if (!object.ActiveInHierarchy()) return;
    if (object.Name().find(part) != std::string::npos) found.push_back(&object);
    for (engine::Object* child : object.Children()) Collect(*child, part, found);
}

// Takes the first active object whose name contains objName as the container, then registers its
// direct children by name and switches them off. The container stays active, so a later run can
// find it again.
void InitCache(const std::string& objName, Cache& dict, const std::function<void(engine::Object&)>& eachAction) {
    std::vector<engine::Object*> found;
    for (engine::Object* root : engine::World::Current().Roots()) Collect(*root, objName, found);
    // Cleared before the check, so when no container is found the exception leaves an empty cache,
    // not entries from an earlier scene file.
    dict.clear();
    if (found.empty()) throw std::out_of_range("No object whose name contains " + objName);
    // The list is copied, so the loop does not depend on it staying unchanged while children are
    // switched off and eachAction runs.
    const std::vector<engine::Object*> children = found.front()->Children();
    for (engine::Object* child : children) {
        Store(dict, child->Name(), child);
        child->SetActive(false);
        if (eachAction) eachAction(*child);
    }
}

engine::Camera& RequireCamera(const engine::Object* screen) {
    engine::Camera* camera = Scene::GetCamera(screen);
    if (!camera)
        throw std::runtime_error("The screen " + (screen ? screen->Name() : std::string("?")) + " has no camera 'cam'");
    return *camera;
}

// The name and parameter are taken by value because the routine can outlive the caller's
// arguments. An unknown name throws here, inside the routine, not in ChangeTo.
engine::Routine CoChangeTo(std::string name, engine::Any param) {
    SceneState& state = SceneState::Get();
    engine::Log::Infof("=============== [ {} ] ===============", name);
    engine::Object* scene = Lookup(state.sceneCache, name);
    // Picked once for the whole change: a SetTransitionName call made while the old scene leaves
    // affects the next change, not the second half of this one.
    Transition& transition = *state.transition;
    // The first scene has nothing to leave, so it goes straight to the entrance.
    if (state.currentScene) co_await transition.TranslateOut(0, scene);
    state.currentScene = engine::ObjectRef(scene);
    co_await transition.TranslateIn(0, std::move(param));
}

// Keeps the show count honest even when a show is cut short.
struct ShowCount {
    // Guards against lowering twice, since both the routine and the destructor may try.
    bool counted = false;
    void Raise() {
        ++SceneState::Get().popupShowAnimationCount;
        counted = true;
    }
    void Lower() {
        if (counted) --SceneState::Get().popupShowAnimationCount;
        counted = false;
    }
    ~ShowCount() {
        // A routine can be destroyed while the world is being torn down, when there is no
        // SceneState left to reach.
        if (counted && engine::World::CurrentOrNull()) Lower();
    }
};

engine::Routine CoShowPopupInternal(std::shared_ptr<Scene::PopupItem> item, engine::ObjectRef previous) {
    engine::Object* popup = item->popup.Get();
    if (!popup) co_return;
    ShowCount count;
    // Raised before the camera check, which can throw; the destructor then takes the count back,
    // and ClosePopup is not blocked for good.
    count.Raise();
    engine::Camera& camera = RequireCamera(popup);
    const engine::Object* below = previous.Get();
    // Each popup draws one step above the one beneath it: with a base depth of 4, the first popup
    // gets 4, the next 5 and the third 6. If the one beneath has been destroyed, the base depth is
    // used.
    camera.SetDepth(below ? RequireCamera(below).Depth() + 1 : SceneState::Get().popupBaseDepth);
    popup->SetActive(true);
    popup->Send("DoDataExchange");
    // A popup shown without a parameter receives its own object instead, so the handler always
    // gets a value.
    popup->Send("OnEnterPopup", item->param.has_value() ? item->param : engine::Any(popup));
    if (auto* animation = Scene::GetHandlerTyped<IAnimationHandler>(popup)) co_await animation->CoShowAnimation();
    // Lowered before the message below, so that an OnDidEnterPopup handler can already call
    // ClosePopup without being refused.
    count.Lower();
    // Resolved again because the popup may have been destroyed while the animation ran.
    if (engine::Object* shown = item->popup.Get()) shown->Send("OnDidEnterPopup", {}, engine::Delivery::Optional);
}

void BeginShow(std::shared_ptr<Scene::PopupItem> item, engine::ObjectRef previous) {
    // CloseCompleted reads this mark to tell a popup still waiting for its turn from one that has
    // already been started.
    item->hasShown = true;
    if (engine::Object* popup = item->popup.Get()) engine::Log::Infof(">>>>>>>>>>>>>>> [ {} ]", popup->Name());
    TaskManager::StartRoutine(CoShowPopupInternal(std::move(item), previous));
}

// Keeps the closing flag honest even when a close is cut short.
struct ClosingFlag {
    ClosingFlag() { SceneState::Get().isPopupClosing = true; }
    ~ClosingFlag() {
        if (engine::World::CurrentOrNull()) SceneState::Get().isPopupClosing = false;
    }
};

engine::Routine CoClosePopupInternal(engine::ObjectRef popupRef, std::function<void()> completion) {
    {
        // Lives in an inner block so that the flag is down before completion runs; otherwise a
        // close callback that closes the next popup would be refused.
        ClosingFlag closing;
        engine::Object* popup = popupRef.Get();
        if (popup) popup->Send("OnWillLeavePopup", {}, engine::Delivery::Optional);
        if (auto* animation = Scene::GetHandlerTyped<IAnimationHandler>(popup)) co_await animation->CoHideAnimation();
        // A popup opened again while it was closing stays open: its close ends without taking it down.
        engine::Object* closed = popupRef.Get();
        // ClosePopup has already taken the closing item off the stack, so finding the same object
        // here means that it was shown again, or that a queued item for the same popup has taken
        // its place.
        const auto& stack = SceneState::Get().popupStack;
        const bool reopened =
            std::any_of(stack.begin(), stack.end(), [&](const auto& item) { return item->popup == popupRef; });
        if (closed && !reopened) {
            // Sent while the popup is still active; it is switched off only afterwards.
            closed->Send("OnLeavePopup", {}, engine::Delivery::Optional);
            closed->SetActive(false);
        }
    }
    completion();
}

// Runs after the closing animation, with the flag already down. The callback comes before the
// stack is examined, so a popup it opens counts: popupStackEmptied is then not raised. A top item
// that has not been shown is one that Next moved up from a queue, and it is started here.
void CloseCompleted(const std::shared_ptr<Scene::PopupItem>& closed, engine::ObjectRef previous,
                    const engine::Any& result) {
    SceneState& state = SceneState::Get();
    CoreSignals::Get().popupCloseCompleted();
    if (closed->callback) closed->callback(result);
    if (!state.popupStack.empty() && !state.popupStack.back()->hasShown) {
        BeginShow(state.popupStack.back(), previous);
    } else if (state.popupStack.empty()) {
        CoreSignals::Get().popupStackEmptied();
    }
}

}  // namespace

// ---- state ----

SceneState::SceneState() : initialTransition(std::make_unique<FadeTransition>()), transition(initialTransition.get()) {
    // These keys are the names SetTransitionName accepts. The transition member only points at an
    // entry here or at initialTransition, so an entry must outlive its use as the current
    // transition.
    transitionDic["Fade"] = std::make_unique<FadeTransition>();
    transitionDic["Delay"] = std::make_unique<DelayTransition>();
    transitionDic["Spotlight"] = std::make_unique<SpotlightTransition>();
    transitionDic["StarSpotlight"] = std::make_unique<StarSpotlightTransition>();
    transitionDic["HexagonSpotlight"] = std::make_unique<HexagonSpotlightTransition>();
    transitionDic["Custom"] = std::make_unique<CustomTransition>();
    transitionDic["Interstitial"] = std::make_unique<InterstitialTransition>();
}

SceneState::~SceneState() = default;

SceneState& SceneState::Get() { return engine::World::Current().Service<SceneState>(); }

// ---- popup items ----

Scene::PopupItem::PopupItem(engine::Object* popup, engine::Any param, PopupCallback callback)
    : popup(popup), param(std::move(param)), callback(std::move(callback)) {}

// Copies everything except the queue. ClosePopup needs this snapshot because Next overwrites the
// original item in place.
std::shared_ptr<Scene::PopupItem> Scene::PopupItem::CopyOf(const PopupItem& other) {
    auto copy = std::make_shared<PopupItem>(other.popup.Get(), other.param, other.callback);
    copy->hasShown = other.hasShown;
    return copy;
}

// Turns this item into the first one waiting and keeps the rest of the queue: an item for A with B
// and C queued becomes B with C queued. B's hasShown is still false, which is what gets it started
// later.
void Scene::PopupItem::Next() {
    if (queue.empty()) return;
    auto next = queue.front();
    queue.pop_front();
    next->CopyTo(*this);
}

void Scene::PopupItem::CopyTo(PopupItem& other) const {
    other.popup = popup;
    other.param = param;
    other.callback = callback;
    other.hasShown = hasShown;
}

// ---- registry ----

void Scene::Init() {
    SceneState& state = SceneState::Get();
    // Scenes and overlays must each have a camera, or Init throws. Popups are not checked here,
    // only when they are shown.
    auto raiseDepth = [&state](engine::Object& screen) {
        state.popupBaseDepth = std::max(state.popupBaseDepth, RequireCamera(&screen).Depth());
    };
    InitCache(kGameSceneName, state.sceneCache, raiseDepth);
    InitCache(kPopupWndName, state.popupCache, nullptr);
    InitCache(kUIOverlayName, state.overlayCache, raiseDepth);
    // The next whole number above the highest camera found: 3.5 gives 4, and 3 also gives 4.
    // Popups therefore draw over scenes and overlays.
    state.popupBaseDepth = std::trunc(state.popupBaseDepth + 1);
}

bool Scene::SendMessage(const std::string& messageName, const engine::Any& param, engine::Delivery options) {
    return SendMessageTo<IHandlerBase>(messageName, param, options);
}

// Returns the first component that implements a handler interface, in component order; the object
// keeps ownership of it.
engine::Component* Scene::GetHandler(const engine::Object* object) {
    if (!object) return nullptr;
    for (const auto& component : object->Components())
        if (dynamic_cast<IHandlerBase*>(component.get())) return component.get();
    return nullptr;
}

bool Scene::IsSceneRoot(const engine::Object* object) { return GetHandlerTyped<IGameScene>(object) != nullptr; }
engine::Object* Scene::FindSceneRoot(engine::Object* object) { return FindHandler<IGameScene>(object); }

engine::Object* Scene::FindInChildren(engine::Object* object, const std::string& name) {
    return object ? object->FindInDescendants(name, false) : nullptr;
}

engine::Object* Scene::CurrentScene() { return SceneState::Get().currentScene.Get(); }
engine::Object* Scene::CurrentPopup() { return SceneState::Get().currentPopup.Get(); }

// Null when the screen, its child 'cam' or the camera on that child is absent. Code that cannot go
// on without one uses RequireCamera, which throws instead.
engine::Camera* Scene::GetCamera(const engine::Object* screen) {
    if (!screen) return nullptr;
    engine::Object* cam = screen->Child("cam");
    return cam ? cam->Get<engine::Camera>() : nullptr;
}

engine::Camera* Scene::SceneCamera() { return GetCamera(CurrentScene()); }
engine::Camera* Scene::PopupCamera() { return GetCamera(CurrentPopup()); }

engine::Camera* Scene::TopOverlayCamera() {
    engine::Camera* top = nullptr;
    for (const auto& [name, ref] : SceneState::Get().overlayCache) {
        engine::Object* overlay = ref.Get();
        if (!overlay || !overlay->ActiveInHierarchy()) continue;
        engine::Camera* camera = GetCamera(overlay);
        // Overlays at depth 0 or below are left out, and on a tie the earlier one stays: depths 0,
        // 2 and 2 give the first camera at 2.
        if (camera && camera->Depth() > 0 && (!top || camera->Depth() > top->Depth())) top = camera;
    }
    return top;
}

// Climbs from the object towards the root and looks for a camera only under objects that carry a
// handler. A handler without a camera does not end the search; the next one up is tried.
engine::Camera* Scene::FindCameraForObject(engine::Object* object) {
    for (engine::Object* at = object; at; at = at->Parent()) {
        if (!GetHandler(at)) continue;
        if (auto* camera = at->GetInChildren<engine::Camera>()) return camera;
    }
    return nullptr;
}

void Scene::TurnOnCamera(engine::Object* object, bool on) {
    if (engine::Camera* camera = FindCameraForObject(object)) camera->SetEnabled(on);
}

engine::Object* Scene::GetCurtain(const engine::Object* screen) { return screen ? screen->Child("curtain") : nullptr; }
void Scene::SetCurtain(const engine::Object* /*screen*/, bool /*on*/) {}

engine::Bounds Scene::GetRenderBound(const engine::Object* object) {
    engine::Bounds bounds;
    if (!object) return bounds;
    const glm::vec3 at = object->WorldPosition();
    // Starts as a point at the object's position, so an object with nothing to draw gives an empty
    // box there. The position is always inside the result, even when the drawables lie to one
    // side.
    bounds.min = bounds.max = glm::vec2(at);
    for (engine::Drawable* drawable : object->GetAllInChildren<engine::Drawable>())
        bounds.Encapsulate(drawable->WorldBounds());
    return bounds;
}

// The render box moved so that the object's position is the origin; sizes stay in world units. For
// an object at x = 10 whose drawables span 9 to 13, the half width is 2 and the centre 1, giving
// -1 to 3.
engine::Bounds Scene::GetBound(const engine::Object* object) {
    engine::Bounds bounds = GetRenderBound(object);
    if (!object) return bounds;
    const glm::vec2 at(object->WorldPosition());
    const glm::vec2 half = bounds.Size() / 2.f;
    const glm::vec2 center = bounds.Center() - at;
    return {center - half, center + half};
}

glm::vec2 Scene::GetCameraSizeInWorldSpace(const engine::Camera& camera) { return camera.VisibleSize(); }

// Uses one dimming object for all cameras, so turning it on for a second camera reuses the first
// one's layer, and turning it off hides it whichever camera is passed.
void Scene::SetBlur(engine::Camera& camera, bool on) {
    constexpr float BLUR_DIM = 0.85f;
    SceneState& state = SceneState::Get();
    if (!on) {
        if (engine::Object* replacement = state.blurReplacement.Get()) replacement->SetActive(false);
        return;
    }
    // Created on first use, and again if the earlier one has been destroyed. Without the template
    // the call has no effect.
    if (!state.blurReplacement) {
        engine::Object* made = engine::World::Current().Service<engine::Templates>().Instantiate("messageBlock");
        if (!made) return;
        made->SetName("blurReplacement");
        state.blurReplacement = made;
    }
    engine::Object& replacement = *state.blurReplacement.Get();
    replacement.SetActive(true);
    replacement.Send("SetFadeTarget", BLUR_DIM);
    replacement.Send("Show", &camera);
}

void Scene::SetBlur(engine::Camera& camera, bool on, engine::Color color) {
    SetBlur(camera, on);
    // Read after the call above, since that is where the replacement may first be created.
    if (engine::Object* replacement = SceneState::Get().blurReplacement.Get())
        replacement->Send("SetPlaneColor", color, engine::Delivery::Optional);
}

void Scene::BlockBanner(engine::Camera& camera) {
    constexpr float BANNER_SHARE = 0.078125f;
    engine::Object& object = camera.GetObject();
    auto* shield = object.Get<engine::BoxCollider>();
    // A collider already on the camera object is reused and resized, so repeated calls do not pile
    // up shields.
    if (!shield) shield = &object.Add<engine::BoxCollider>();
    const glm::vec2 view = camera.VisibleSize();
    const float height = view.y * BANNER_SHARE;
    shield->SetSize({view.x, height, 0});
    // Half a strip up from the bottom edge: a view 10 units high gives a strip of 0.78125 centred
    // at -4.609375, whose lower edge lies exactly at -5.
    shield->SetCenter({0, -view.y / 2 + height / 2, 0});
    shield->SetEnabled(true);
}

// ---- scene changes ----

void Scene::ChangeTo(const std::string& sceneName, const engine::Any& param) {
    SceneState& state = SceneState::Get();
    // True at the start and again after LoadAdditiveScene has dropped the current scene, so the
    // caches are rebuilt from the objects of the newly loaded file.
    if (!state.currentScene) Init();
    state.moveBackward = false;
    TaskManager::StartRoutine(CoChangeTo(sceneName, param));
}

// Returns false when there is nowhere to go back to. Otherwise the entry is taken off the history
// at once, before the change has run.
bool Scene::Back(const engine::Any& param) {
    SceneState& state = SceneState::Get();
    if (state.sceneHistory.empty()) return false;
    state.moveBackward = true;
    TaskManager::StartRoutine(CoChangeTo(state.sceneHistory.Pop(), param));
    return true;
}

// Drops the popups still waiting behind the open ones without calling their callbacks; the open
// ones stay on the stack.
void Scene::ClearQueuePopup() {
    for (auto& item : SceneState::Get().popupStack) item->queue.clear();
}

void Scene::ClearPopupStack() { SceneState::Get().popupStack.clear(); }

float Scene::LoadingProgress() { return SceneState::Get().loadingProgress; }

engine::Routine Scene::LoadAdditiveScene(std::string sname, float minTranstionSec) {
    SceneState& state = SceneState::Get();
    engine::World& world = engine::World::Current();
    auto& files = world.Service<engine::Scenes>();
    // Read before loading, because SetActiveName below changes it and the old file must still be
    // unloaded by name.
    const std::string previous = files.ActiveName();
    auto load = files.LoadAsync(sname, true);
    // With no minimum time the load activates as soon as it can, and loadingProgress is left as it
    // was.
    if (minTranstionSec > 0) {
        load->SetAllowActivation(false);
        float elapsed = 0;
        while (true) {
            elapsed += static_cast<float>(world.GetTime().DeltaTime());
            // The slower of the clock and the load decides. With a minimum of 2 seconds the wait
            // lasts at least 1.8, since the loop ends at 0.9.
            const float progress = std::min(elapsed / minTranstionSec, load->Progress());
            if (progress >= 0.9f) break;
            // Stretches the 0 to 0.9 range to 0 to 1 for display: 0.45 is reported as about 0.5.
            state.loadingProgress = std::clamp(progress * 1.11111f, 0.f, 1.f);
            co_await engine::NextFrame();
        }
        load->SetAllowActivation(true);
        state.loadingProgress = 1;
    }
    while (!load->IsDone()) co_await engine::NextFrame();
    // A failed load stops here, before anything of the running scene has been taken down.
    if (!files.IsLoaded(sname)) {
        engine::Log::Error("nextScene IsValid false");
        co_return;
    }
    if (state.currentScene) {
        co_await state.transition->TranslateOut(0, nullptr);
        // Emptying this is what makes the next ChangeTo run Init.
        state.currentScene = {};
    }
    files.SetActiveName(sname);
    // The pool is cleared and the tweens are stopped before the previous file is unloaded, while
    // the objects they may refer to still exist.
    AppPool::Clear();
    world.Service<engine::Tweens>().KillAll(true);
    // Loading the file that was already active must not unload it by its own name.
    if (!previous.empty() && previous != sname) files.Unload(previous);
}

namespace {

engine::Routine CoChangeSceneFile(std::string uSceneName, std::string sceneName, engine::Any param,
                                  std::string loadingScene) {
    SceneState& state = SceneState::Get();
    Transition& transition = *state.transition;
    if (state.currentScene) co_await transition.CoTransitionOut(0);
    state.loadingProgress = 0;
    // The name PASS skips the intermediate file. Otherwise the loading file becomes the active
    // one, and the load after it unloads it as the previous file.
    if (loadingScene != "PASS") co_await Scene::LoadAdditiveScene(loadingScene, 0);
    co_await Scene::LoadAdditiveScene(uSceneName, 0);
    Scene::ChangeTo(sceneName, param);
    if (state.currentScene) co_await transition.CoTransitionIn(0);
}

}  // namespace

void Scene::ChangeSceneFile(const std::string& uSceneName, const std::string& sceneName, const engine::Any& param,
                            const std::string& loadingScene) {
    // Queues go first because they are reached through the stack, which the next line empties.
    ClearQueuePopup();
    ClearPopupStack();
    TaskManager::StartRoutine(CoChangeSceneFile(uSceneName, sceneName, param, loadingScene));
}

void Scene::AddHistory(const std::string& name) { SceneState::Get().sceneHistory.Add(name); }
void Scene::ClearHistory() { SceneState::Get().sceneHistory.clear(); }
const std::vector<std::string>& Scene::History() { return SceneState::Get().sceneHistory; }

// ---- popups ----

bool Scene::ShowPopup(const std::string& popupName, const engine::Any& param, PopupCallback onClose) {
    SceneState& state = SceneState::Get();
    CoreSignals::Get().popupOpening();
    // Throws for an unknown name before the stack or the current popup has changed.
    engine::Object* popup = Lookup(state.popupCache, popupName);
    state.currentPopup = engine::ObjectRef(popup);
    // Must be read before the push, or the new popup would be taken as the one beneath itself.
    engine::ObjectRef previous = state.popupStack.empty() ? engine::ObjectRef() : state.popupStack.back()->popup;
    auto item = std::make_shared<PopupItem>(popup, param, std::move(onClose));
    state.popupStack.push_back(item);
    BeginShow(item, previous);
    if (!state.onPopupOpened.Empty()) state.onPopupOpened();
    return true;
}

void Scene::QueuePopup(const std::string& popupName, const engine::Any& param, PopupCallback onClose) {
    SceneState& state = SceneState::Get();
    // Looked up even when the popup only waits, so a wrong name fails here and not later when its
    // turn comes.
    engine::Object* popup = Lookup(state.popupCache, popupName);
    if (state.popupStack.empty()) {
        ShowPopup(popupName, param, std::move(onClose));
        return;
    }
    // Waits behind the top popup only. It takes over that popup's place in the stack when it
    // closes, while popups beneath stay where they are.
    state.popupStack.back()->Append(std::make_shared<PopupItem>(popup, param, std::move(onClose)));
}

// Closes the top popup whatever name is given. Returns false, with nothing changed, while any
// popup is animating in or out or when there is no current popup.
bool Scene::ClosePopup(const std::string& /*popupName*/, const engine::Any& param) {
    SceneState& state = SceneState::Get();
    if (state.isPopupClosing) {
        engine::Log::Warning("Korvane.Scene.ChangeTo : Another popup is closing.");
        return false;
    }
    if (state.popupShowAnimationCount > 0) {
        engine::Log::Warning("Korvane.Scene.ChangeTo : Another popup is showing.");
        return false;
    }
    if (!state.currentPopup) return false;
    std::shared_ptr<PopupItem> popped = state.popupStack.back();
    state.popupStack.pop_back();
    const engine::ObjectRef previous = state.popupStack.empty() ? engine::ObjectRef() : state.popupStack.back()->popup;
    // Must be taken before Next, which overwrites the popped item with the queued popup; the
    // closing routine still needs the old popup and its callback.
    std::shared_ptr<PopupItem> closed = PopupItem::CopyOf(*popped);
    if (popped->HasNext()) {
        popped->Next();
        state.popupStack.push_back(popped);
    }
    // Moves on before the animation ends, so the back key already goes to the popup beneath or the
    // one coming up.
    state.currentPopup = state.popupStack.empty() ? engine::ObjectRef() : state.popupStack.back()->popup;
    if (engine::Object* popup = closed->popup.Get()) engine::Log::Infof("<<<<<<<<<<<<<<< [ {} ]", popup->Name());
    // The captured copy keeps the callback and parameter alive until the routine finishes.
    TaskManager::StartRoutine(
        CoClosePopupInternal(closed->popup, [closed, previous, param] { CloseCompleted(closed, previous, param); }));
    if (!state.onPopupClosed.Empty()) state.onPopupClosed();
    return true;
}

// Goes by the current popup, so it turns false as soon as the last popup starts to close;
// IsPopupClosing covers the time until it is gone.
bool Scene::IsPopupOpen() { return static_cast<bool>(SceneState::Get().currentPopup); }

// Looks at the stack only; popups waiting in another item's queue do not count.
bool Scene::IsPopupOpen(const std::string& popupName) {
    for (const auto& item : SceneState::Get().popupStack)
        if (engine::Object* popup = item->popup.Get(); popup && popup->Name() == popupName) return true;
    return false;
}

bool Scene::IsPopupShowing() { return SceneState::Get().popupShowAnimationCount > 0; }
bool Scene::IsPopupClosing() { return SceneState::Get().isPopupClosing; }
int Scene::PopupShowAnimationCount() { return SceneState::Get().popupShowAnimationCount; }

// Adds a popup that Init did not find. A name already taken is refused, even if its object has
// been destroyed. The entry lasts until the next Init, which clears the cache.
bool Scene::RegistPopup(engine::Object& popup) {
    SceneState& state = SceneState::Get();
    for (const auto& [name, ref] : state.popupCache)
        if (name == popup.Name()) {
            engine::Log::Errorf("'{}' is already registered.", popup.Name());
            return false;
        }
    Store(state.popupCache, popup.Name(), &popup);
    popup.SetActive(false);
    return true;
}

void Scene::ShowInterstitialWithSceneLock(engine::Object*, bool, std::function<void()>) {}

// ---- overlays, lock, back key ----

void Scene::ShowOverlay(const std::string& overlayName, const engine::Any& param) {
    // Overlays are neither stacked nor counted, so they do not hold up ClosePopup and the back key
    // is not sent to them.
    engine::Object* overlay = Lookup(SceneState::Get().overlayCache, overlayName);
    overlay->SetActive(true);
    overlay->Send("DoDataExchange");
    overlay->Send("OnEnterUIOveray", param.has_value() ? param : engine::Any(overlay));
}

void Scene::CloseOverlay(const std::string& overlayName) {
    engine::Object* overlay = Lookup(SceneState::Get().overlayCache, overlayName);
    overlay->Send("OnLeaveUIOveray");
    overlay->SetActive(false);
}

void Scene::Lock() { Lock(false, ""); }
void Scene::Lock(bool enableCurtain) { Lock(enableCurtain, "Loading..."); }
void Scene::Lock(const std::string& message) { Lock(true, message); }

void Scene::Lock(bool enableCurtain, const std::string& message) {
    // The lock is set when this task runs on the main thread, so IsLocked need not be true yet
    // when Lock returns to a caller on another thread.
    TaskManager::ExecuteOnMainThread([enableCurtain, message] {
        engine::Log::Info("Korvane.Scene.Lock");
        if (enableCurtain) CoreSignals::Get().curtainShown(message);
        SceneState::Get().isLocked = true;
    });
}

// Locks are not counted: one Unlock ends however many Lock calls came before, and it signals the
// curtain to hide even if none was shown.
void Scene::Unlock() {
    TaskManager::ExecuteOnMainThread([] {
        engine::Log::Info("Korvane.Scene.Unlock");
        CoreSignals::Get().curtainHidden();
        SceneState::Get().isLocked = false;
    });
}

bool Scene::IsLocked() { return SceneState::Get().isLocked; }
bool Scene::EnableAndroidEscapeEvent() { return SceneState::Get().enableAndroidEscapeEvent; }
void Scene::SetEnableAndroidEscapeEvent(bool on) {
    SceneState& state = SceneState::Get();
    engine::World& world = engine::World::Current();
    // Once a frame, after the frame's input has been read.
    if (state.escapeHook) world.RemoveHook(state.escapeHook);
    // Zero means no hook. Removing the old one first keeps repeated calls from leaving two hooks,
    // which would add each frame's time twice.
    state.escapeHook = 0;
    state.enableAndroidEscapeEvent = on;
    if (!on) return;
    engine::Input& input = world.Service<engine::Input>();
    state.escapeHook = world.AddHook(engine::Phase::BeginFrame, [&world, &input] {
        OnInputUpdate(static_cast<float>(world.GetTime().DeltaTime()), input.BackReleased());
    });
}

void Scene::OnInputUpdate(float delta, bool backReleased) {
    SceneState& state = SceneState::Get();
    if (!state.enableAndroidEscapeEvent) return;
    // Time adds up even while the game is locked, so a release just after Unlock can be accepted
    // at once.
    state.passTime += delta;
    if (state.isLocked || !backReleased) return;
    // Measures the time since the last accepted release. One that comes too early is dropped, not
    // held back, and does not restart the wait.
    if (state.passTime >= ESCAPE_TIME_INTERVAL) {
        state.passTime = 0;
        Escape();
    }
}

// The current popup takes the key before the scene does, and the scene is not told when a popup
// received it.
void Scene::Escape() {
    engine::Object* target = CurrentPopup();
    if (!target) target = CurrentScene();
    if (!target) {
        engine::Log::Warning("Escape : Does not response any scene or popup.");
        return;
    }
    target->Send("OnEscape", {}, engine::Delivery::Optional);
}

// ---- transitions ----

std::string Scene::TransitionName() { return SceneState::Get().transition->Name(); }

// An unknown name throws and leaves the current transition in place.
void Scene::SetTransitionName(const std::string& name) {
    SceneState& state = SceneState::Get();
    if (name == state.transition->Name()) return;
    auto found = state.transitionDic.find(name);
    if (found == state.transitionDic.end()) throw std::out_of_range("No transition named " + name);
    state.transition = found->second.get();
    engine::Log::Infof("New transition name - {}", name);
}

float Scene::SceneChangeTime() { return SceneState::Get().sceneChangeTime; }
// Negative times are raised to 0.
void Scene::SetSceneChangeTime(float seconds) { SceneState::Get().sceneChangeTime = std::max(0.f, seconds); }
Transition& Scene::CreateTransition(const std::string&, bool) { return *SceneState::Get().transition; }

engine::Signal<>& Scene::onSceneEntered() { return SceneState::Get().onSceneEntered; }
engine::Signal<>& Scene::onSceneLeaved() { return SceneState::Get().onSceneLeaved; }
engine::Signal<>& Scene::onPopupOpened() { return SceneState::Get().onPopupOpened; }
engine::Signal<>& Scene::onPopupClosed() { return SceneState::Get().onPopupClosed; }

bool Scene::HasEnteredFirstScene() { return SceneState::Get().hasEnteredFirstScene; }
bool Scene::HasScreen(const std::string& name) { return Holds(SceneState::Get().sceneCache, name); }
// False also for a registered popup whose object has been destroyed, so it is the check to make
// before ShowPopup, which throws for unknown names.
bool Scene::HasPopup(const std::string& name) { return Holds(SceneState::Get().popupCache, name); }
float Scene::PopupBaseDepth() { return SceneState::Get().popupBaseDepth; }

void Scene::DebugLog(const std::string& line) { engine::Log::Write(engine::LogLevel::Debug, line); }

void Scene::FlushStoredSettings() { engine::World::Current().Service<engine::Settings>().Save(); }

// Saves at once, so the value does not wait for a FlushStoredSettings call.
void Scene::StoreBootTime(float seconds) {
    auto& settings = engine::World::Current().Service<engine::Settings>();
    settings.SetFloat("boottime", seconds);
    settings.Save();
}

}  // namespace Korvane
