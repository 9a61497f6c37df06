/*
 * Packs a level and its results into the parameters of the clear and fail popups; the overloads
 * taking a board::Level reduce it with PlayedLevel::Of, then forward to the overload that takes a
 * PlayedLevel.
 */
#include "play/popups/ClearPopupHandler.h"
#include "play/popups/FailPopupHandler.h"

engine::Params ClearPopupHandler::Param(int score, const board::Level& level, std::array<int, 4> itemUsed,
                                        bool isDaily) {
    return Param(score, PlayedLevel::Of(level), itemUsed, isDaily);
}

engine::Params ClearPopupHandler::Param(int score, PlayedLevel level, std::array<int, 4> itemUsed, bool isDaily) {
    return {score, level, itemUsed, isDaily};
}

engine::Params FailPopupHandler::Param(const board::Level& level, bool isDaily) {
    return Param(PlayedLevel::Of(level), isDaily);
}

engine::Params FailPopupHandler::Param(PlayedLevel level, bool isDaily) { return {level, isDaily}; }
