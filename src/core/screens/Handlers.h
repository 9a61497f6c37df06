// What screens implement. The scene manager talks to a screen's handler by message name; these bases
// turn its messages into virtual calls, so a handler overrides what it needs and a message it does not
// override is received and ignored. A handler adds messages of its own by overriding Receive and
// calling the base for the rest.
#pragma once

#include "engine/core/Any.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <string_view>

class IHandlerBase {
public:
    virtual ~IHandlerBase() = default;
    virtual void DoDataExchange() = 0;
};

class IGameScene : public virtual IHandlerBase {
public:
    // The change's parameter, or the scene's own object (an engine::Object*) when it was given none.
    virtual void OnEnterScene(const engine::Any& param) = 0;
    virtual void OnLeaveScene() = 0;
};

class IPopupWnd : public virtual IHandlerBase {
public:
    virtual void OnEnterPopup(const engine::Any& param) = 0;
    virtual void OnLeavePopup() = 0;
};

class IUIOverlay : public virtual IHandlerBase {
public:
    virtual void OnEnterUIOveray(const engine::Any& param) = 0;
    virtual void OnLeaveUIOveray() = 0;
};

class IDirector : public virtual IHandlerBase {};
class IWidget : public virtual IHandlerBase {};

// A popup's entrance and exit; each routine ends when its animation is done.
class IAnimationHandler {
public:
    virtual ~IAnimationHandler() = default;
    virtual engine::Routine CoShowAnimation() = 0;
    virtual engine::Routine CoHideAnimation() = 0;
};

class SceneHandler : public engine::Component, public IGameScene {
public:
    bool Receive(std::string_view name, const engine::Any& arg) override;
    void DoDataExchange() override {}
    void OnLeaveScene() override {}
    virtual void OnWillLeaveScene() {}
    virtual void OnDidEnterScene() {}
    virtual void OnEscape() {}
};

class PopupHandler : public engine::Component, public IPopupWnd {
public:
    bool Receive(std::string_view name, const engine::Any& arg) override;
    void DoDataExchange() override {}
    void OnLeavePopup() override {}
    virtual void OnDidEnterPopup() {}
    virtual void OnWillLeavePopup() {}
    virtual void OnEscape() {}
};

class OverlayHandler : public engine::Component, public IUIOverlay {
public:
    bool Receive(std::string_view name, const engine::Any& arg) override;
    void DoDataExchange() override {}
    void OnLeaveUIOveray() override {}
};

// True when `param` is a real parameter rather than the screen object passed in place of none.
bool HasParam(const engine::Any& param);
