/*
 * Copies the pack, level and star count from a board level.
 */
#include "play/popups/PlayedLevel.h"

#include "board/level/Level.h"

PlayedLevel PlayedLevel::Of(const board::Level& level) {
    return {level.PackNumber(), level.LevelNumber(), level.StarCount()};
}
