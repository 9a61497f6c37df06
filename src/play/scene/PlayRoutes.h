// The names the play scene and its bar lead to, and the small questions both ask on the way: how many
// levels a package or daily month has, and the goal views to give back before another level opens.
#pragma once

namespace play_routes {

inline constexpr const char* SCENE = "PlayScene";
inline constexpr const char* LEVEL_SCENE = "LevelScene";
inline constexpr const char* DAILY_SCENE = "DailyScene";
inline constexpr const char* PACKAGE_SCENE = "PackageScene";
inline constexpr const char* STORE_SCENE = "StoreScene";
inline constexpr const char* ACHIEVEMENT_SCENE = "AchievementScene";
inline constexpr const char* STORE_POPUP = "StorePopup";

// Levels of package `pack`, or of daily month `pack`; 0 for one the data model does not have.
int LevelCount(int pack, bool daily);
int PackageCount();
// The board view's goal widgets go back to their pool, when a board view exists.
void ClearGoalViews();

}  // namespace play_routes
