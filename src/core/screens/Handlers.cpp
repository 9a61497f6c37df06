#include "core/screens/Handlers.h"

#include "engine/core/Object.h"

bool HasParam(const engine::Any& param) { return param.has_value() && param.type() != typeid(engine::Object*); }

// Plain calls rather than a table of member pointers: most of these are declared on the interfaces,
// and a call through a converted member pointer is not what a virtual call should be.
bool SceneHandler::Receive(std::string_view name, const engine::Any& arg) {
    if (name == "DoDataExchange") {
        DoDataExchange();
    } else if (name == "OnEnterScene") {
        OnEnterScene(arg);
    } else if (name == "OnLeaveScene") {
        OnLeaveScene();
    } else if (name == "OnWillLeaveScene") {
        OnWillLeaveScene();
    } else if (name == "OnDidEnterScene") {
        OnDidEnterScene();
    } else if (name == "OnEscape") {
        OnEscape();
    } else {
        return false;
    }
    return true;
}

bool PopupHandler::Receive(std::string_view name, const engine::Any& arg) {
    if (name == "DoDataExchange") {
        DoDataExchange();
    } else if (name == "OnEnterPopup") {
        OnEnterPopup(arg);
    } else if (name == "OnDidEnterPopup") {
        OnDidEnterPopup();
    } else if (name == "OnWillLeavePopup") {
        OnWillLeavePopup();
    } else if (name == "OnLeavePopup") {
        OnLeavePopup();
    } else if (name == "OnEscape") {
        OnEscape();
    } else {
        return false;
    }
    return true;
}

bool OverlayHandler::Receive(std::string_view name, const engine::Any& arg) {
    if (name == "DoDataExchange") {
        DoDataExchange();
    } else if (name == "OnEnterUIOveray") {
        OnEnterUIOveray(arg);
    } else if (name == "OnLeaveUIOveray") {
        OnLeaveUIOveray();
    } else {
        return false;
    }
    return true;
}
