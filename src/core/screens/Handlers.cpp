#include "core/screens/Handlers.h"

#include "engine/core/Messages.h"
#include "engine/core/Object.h"

bool HasParam(const engine::Any& param) { return param.has_value() && param.type() != typeid(engine::Object*); }

bool SceneHandler::Receive(std::string_view name, const engine::Any& arg) {
    static const engine::MessageTable<SceneHandler> table{
        {"DoDataExchange", &SceneHandler::DoDataExchange},   {"OnEnterScene", &SceneHandler::OnEnterScene},
        {"OnLeaveScene", &SceneHandler::OnLeaveScene},       {"OnWillLeaveScene", &SceneHandler::OnWillLeaveScene},
        {"OnDidEnterScene", &SceneHandler::OnDidEnterScene}, {"OnEscape", &SceneHandler::OnEscape},
    };
    return table.Deliver(*this, name, arg);
}

bool PopupHandler::Receive(std::string_view name, const engine::Any& arg) {
    static const engine::MessageTable<PopupHandler> table{
        {"DoDataExchange", &PopupHandler::DoDataExchange},   {"OnEnterPopup", &PopupHandler::OnEnterPopup},
        {"OnDidEnterPopup", &PopupHandler::OnDidEnterPopup}, {"OnWillLeavePopup", &PopupHandler::OnWillLeavePopup},
        {"OnLeavePopup", &PopupHandler::OnLeavePopup},       {"OnEscape", &PopupHandler::OnEscape},
    };
    return table.Deliver(*this, name, arg);
}

bool OverlayHandler::Receive(std::string_view name, const engine::Any& arg) {
    static const engine::MessageTable<OverlayHandler> table{
        {"DoDataExchange", &OverlayHandler::DoDataExchange},
        {"OnEnterUIOveray", &OverlayHandler::OnEnterUIOveray},
        {"OnLeaveUIOveray", &OverlayHandler::OnLeaveUIOveray},
    };
    return table.Deliver(*this, name, arg);
}
