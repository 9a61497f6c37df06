#include "play/bar/PlayOverlayHandler.h"

void PlayOverlayHandler::OnEnterUIOveray(const engine::Any&) {}
void PlayOverlayHandler::OnLeaveUIOveray() {}
glm::vec3 PlayOverlayHandler::GetPlayOverlayPosition(glm::vec2) const { return glm::vec3(0); }
PlayOverlayHandler* PlayOverlayHandler::Find() { return nullptr; }
