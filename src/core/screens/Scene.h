// Korvane::Scene: every screen of the game is entered, and every popup and overlay opened, by name.
// All screens live side by side, inactive, under three roots whose names contain "GameScene",
// "PopupWnd" and "UIOverlay"; each screen has a child "cam" with its camera and one handler component.
//
// Scene changes (ChangeTo, Back): frame N asks; the old scene hears "OnWillLeaveScene" at once, and at
// the end of frame N "OnLeaveScene", is deactivated and remembered in the history; the new scene is
// activated and hears "DoDataExchange" and "OnEnterScene"; the stored settings are flushed; at the end
// of frame N+1 it hears "OnDidEnterScene". Popups stay open across changes.
//
// Popups stack: ShowPopup pushes and shows one above the last (camera one depth higher), runs its
// animation, and "OnDidEnterPopup"; ClosePopup closes the top one, whatever name it is given, hands the
// result to the opener's callback, then shows a queued follow-up, or with the stack empty lets the board
// resume. A close is refused while a popup shows or closes. Overlays show beside them, any number.
#pragma once

#include "core/pool/CircularQuene.h"
#include "engine/core/Any.h"
#include "engine/core/Handle.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IHandlerBase;
class IGameScene;
class IPopupWnd;
class IUIOverlay;
class Transition;

namespace Korvane {

using PopupCallback = std::function<void(const engine::Any& result)>;

class Scene {
public:
    static constexpr const char* kGameSceneName = "GameScene";
    static constexpr const char* kPopupWndName = "PopupWnd";
    static constexpr const char* kUIOverlayName = "UIOverlay";
    static constexpr float ESCAPE_TIME_INTERVAL = 1.0f;
    static constexpr int HISTORY_SIZE = 10;

    struct PopupItem {
        PopupItem(engine::Object* popup, engine::Any param, PopupCallback callback);
        // A copy without the queue.
        static std::shared_ptr<PopupItem> CopyOf(const PopupItem& other);
        bool HasNext() const { return !queue.empty(); }
        void Append(std::shared_ptr<PopupItem> item) { queue.push_back(std::move(item)); }
        void Next();
        void CopyTo(PopupItem& other) const;

        engine::ObjectRef popup;
        bool hasShown = false;
        engine::Any param;
        PopupCallback callback;
        std::deque<std::shared_ptr<PopupItem>> queue;
    };

    // Registry (Part of every use: the caches are built on the first change).
    static void Init();
    static bool SendMessage(const std::string& messageName, const engine::Any& param = {},
                            engine::Delivery options = engine::Delivery::Required);
    // The same, to the screens whose handler is of type T.
    template <class T>
    static bool SendMessageTo(const std::string& messageName, const engine::Any& param = {},
                              engine::Delivery options = engine::Delivery::Required);
    static engine::Component* GetHandler(const engine::Object* object);
    template <class T>
    static T* GetHandlerTyped(const engine::Object* object);
    template <class T>
    static engine::Object* FindHandler(engine::Object* object);
    template <class T>
    static bool HasHandlerTyped(const engine::Object* object) {
        return GetHandlerTyped<T>(object) != nullptr;
    }
    static bool IsSceneRoot(const engine::Object* object);
    static engine::Object* FindSceneRoot(engine::Object* object);
    static engine::Object* FindInChildren(engine::Object* object, const std::string& name);
    static engine::Object* CurrentScene();
    static engine::Object* CurrentPopup();
    static engine::Camera* GetCamera(const engine::Object* screen);
    static engine::Camera* SceneCamera();
    static engine::Camera* PopupCamera();
    static engine::Camera* TopOverlayCamera();
    static engine::Camera* FindCameraForObject(engine::Object* object);
    static void TurnOnCamera(engine::Object* object, bool on);
    static engine::Object* GetCurtain(const engine::Object* screen);
    static void SetCurtain(const engine::Object* screen, bool on);
    static engine::Bounds GetRenderBound(const engine::Object* object);
    static engine::Bounds GetBound(const engine::Object* object);
    static glm::vec2 GetCameraSizeInWorldSpace(const engine::Camera& camera);
    // Dims what lies behind a camera's view: the template "messageBlock" shown as "blurReplacement" in
    // front of it (the engine draws no blur, so the dim panel stands in on every device).
    static void SetBlur(engine::Camera& camera, bool on);
    static void SetBlur(engine::Camera& camera, bool on, engine::Color color);
    // A touch shield along the bottom of the camera's view, where the banner sits.
    static void BlockBanner(engine::Camera& camera);

    // Scene changes.
    static void ChangeTo(const std::string& sceneName, const engine::Any& param = {});
    static bool Back(const engine::Any& param = {});
    // Loads another scene file (through a loading scene unless it is "PASS"), then changes to a scene in it.
    static void ChangeSceneFile(const std::string& uSceneName, const std::string& sceneName,
                                const engine::Any& param = {}, const std::string& loadingScene = "Loading");
    // A routine: loads a scene file beside the present ones and makes it the active one in their place.
    static engine::Routine LoadAdditiveScene(std::string sname, float minTranstionSec);
    static float LoadingProgress();
    static void ClearQueuePopup();
    static void ClearPopupStack();
    static void AddHistory(const std::string& name);
    static void ClearHistory();
    static const std::vector<std::string>& History();

    // Popups.
    static bool ShowPopup(const std::string& popupName, const engine::Any& param = {}, PopupCallback onClose = {});
    static void QueuePopup(const std::string& popupName, const engine::Any& param = {}, PopupCallback onClose = {});
    static bool ClosePopup(const std::string& popupName, const engine::Any& param = {});
    static bool IsPopupOpen();
    static bool IsPopupOpen(const std::string& popupName);
    static bool IsPopupShowing();
    static bool IsPopupClosing();
    static int PopupShowAnimationCount();
    static bool RegistPopup(engine::Object& popup);
    static void ShowInterstitialWithSceneLock(engine::Object* popup, bool isIn, std::function<void()> onClosed);

    // Overlays, the lock and the back key.
    static void ShowOverlay(const std::string& overlayName, const engine::Any& param = {});
    static void CloseOverlay(const std::string& overlayName);
    static void Lock();
    static void Lock(bool enableCurtain);
    static void Lock(const std::string& message);
    static void Lock(bool enableCurtain, const std::string& message);
    static void Unlock();
    static bool IsLocked();
    static bool EnableAndroidEscapeEvent();
    static void SetEnableAndroidEscapeEvent(bool on);
    static void Escape();
    // One input update of the back key: `delta` seconds of scaled time, and whether it was released.
    static void OnInputUpdate(float delta, bool backReleased);

    // Transitions.
    static std::string TransitionName();
    static void SetTransitionName(const std::string& name);
    static float SceneChangeTime();
    static void SetSceneChangeTime(float seconds);
    static Transition& CreateTransition(const std::string& sceneName, bool isEnter = true);

    static engine::Signal<>& onSceneEntered();
    static engine::Signal<>& onSceneLeaved();
    static engine::Signal<>& onPopupOpened();
    static engine::Signal<>& onPopupClosed();

    static bool HasEnteredFirstScene();
    // Whether a screen or popup of that name was found when the lists were made; asking changes nothing.
    static bool HasScreen(const std::string& name);
    static bool HasPopup(const std::string& name);
    static float PopupBaseDepth();

    // What the steps of a change need of the rest of the system.
    static void FlushStoredSettings();
    static void StoreBootTime(float seconds);
    static void DebugLog(const std::string& line);
};

// The manager's state; it lives in the world like everything else.
struct SceneState {
    SceneState();
    ~SceneState();

    engine::ObjectRef currentScene;
    engine::ObjectRef currentPopup;
    engine::ObjectRef blurReplacement;
    bool hasEnteredFirstScene = false;
    std::vector<std::pair<std::string, engine::ObjectRef>> sceneCache;
    std::vector<std::pair<std::string, engine::ObjectRef>> popupCache;
    std::vector<std::pair<std::string, engine::ObjectRef>> overlayCache;
    std::vector<std::shared_ptr<Scene::PopupItem>> popupStack;  // back = top
    CircularQuene<std::string> sceneHistory{Scene::HISTORY_SIZE};
    float popupBaseDepth = 0;
    float sceneChangeTime = 1;
    float passTime = 0;
    bool enableAndroidEscapeEvent = false;
    bool moveBackward = false;
    // The selection starts as a fade of its own, apart from the registry's.
    std::unique_ptr<Transition> initialTransition;
    Transition* transition;
    std::map<std::string, std::unique_ptr<Transition>> transitionDic;
    bool isLocked = false;
    bool isPopupClosing = false;
    int popupShowAnimationCount = 0;
    float loadingProgress = 0;
    uint64_t escapeHook = 0;
    engine::Signal<> onSceneEntered, onSceneLeaved, onPopupOpened, onPopupClosed;

    static SceneState& Get();
};

template <class T>
T* Scene::GetHandlerTyped(const engine::Object* object) {
    if (!object) return nullptr;
    for (const auto& component : object->Components())
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <class T>
engine::Object* Scene::FindHandler(engine::Object* object) {
    for (engine::Object* at = object; at; at = at->Parent())
        if (GetHandlerTyped<T>(at)) return at;
    return nullptr;
}

template <class T>
bool Scene::SendMessageTo(const std::string& messageName, const engine::Any& param, engine::Delivery options) {
    SceneState& state = SceneState::Get();
    bool sent = false;
    if (engine::Object* scene = state.currentScene.Get(); scene && GetHandlerTyped<T>(scene)) {
        scene->Send(messageName, param, options);
        sent = true;
    }
    const auto stack = state.popupStack;
    for (auto item = stack.rbegin(); item != stack.rend(); ++item) {
        engine::Object* popup = (*item)->popup.Get();
        if (popup && popup->ActiveInHierarchy() && GetHandlerTyped<T>(popup)) {
            popup->Send(messageName, param, options);
            sent = true;
        }
    }
    const auto overlays = state.overlayCache;
    for (const auto& [name, ref] : overlays) {
        engine::Object* overlay = ref.Get();
        if (overlay && overlay->ActiveInHierarchy() && GetHandlerTyped<T>(overlay)) {
            overlay->Send(messageName, param, options);
            sent = true;
        }
    }
    return sent;
}

}  // namespace Korvane
