// The game's shared rules and small services: the cached local date that the daily challenge runs on,
// the weekend sale, the starter-pack expiry, granting a shop item's rewards, the activity indicator,
// camera and banner measures, and colour and scale animations for button states and fades. MonoHelperUi
// offers conversions. State lives in the world; times are local, from the world's
// clock.
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"

#include <glm/glm.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {
class Camera;
class Drawable;
class Object;
}  // namespace engine

using Date = std::chrono::year_month_day;

// The Gregorian calendar the game counts days in.
class MahjongCalendar {
public:
    // Sunday 0 to Saturday 6.
    static int DayOfWeek(Date date);
    static Date AddDays(Date date, int days);
    // The local date and the local hour of a moment.
    static Date LocalDate(std::chrono::system_clock::time_point moment);
    static int LocalHour(std::chrono::system_clock::time_point moment);
    // Local midnight at the start of a date.
    static std::chrono::system_clock::time_point LocalMidnight(Date date);
    // "yyyy/MM/dd HH:mm:ss" in local time, and back (none when it does not parse).
    static std::string FormatLocal(std::chrono::system_clock::time_point moment);
    static std::optional<std::chrono::system_clock::time_point> ParseLocal(const std::string& text);
};

class CommonFunc {
public:
    static constexpr const char* STARTER_EXPIRE_KEY = "StarterExpireDate";
    static constexpr int STARTER_PACK_DAYS = 3;
    static constexpr int WEEKEND_SALE_FRIDAY_HOUR = 16;  // the sale starts after this hour on Friday
    static constexpr const char* STARTER_PACK_ITEM = "starterpack";
    static constexpr float DISABLED_ALPHA = 0.8f;
    static constexpr int REWARD_DAYS = 7;

    // The cached local date: it moves forward on the first read after midnight and never back.
    static Date Today();
    static std::chrono::system_clock::time_point Now();

    static bool IsWeekendSaleOn();
    static bool IsPossibleToStartWeekendSale();
    static std::string GetWeekendSaleRemainTime();

    static void SetStarterPackExpireTime();
    static bool IsStarterPackAvailable();
    static bool HasStarterPackExposed();
    static std::string GetStarterPackRemainTime();

    // Grants every reward package of the shop item, saving the wallet after each, then calls back true.
    // No store transaction: the caller has paid, or the item is free. An unknown id grants nothing.
    static void PurchaseItem(const std::string& shopItemId, std::function<void(bool)> callback);

    static void ShowIndicator();
    static void HideIndicator();

    // Half width and half height of what the camera sees, in world units.
    static glm::vec2 CamExtents(const engine::Camera& camera);
    // The ad banner's height in the camera's world units while the banner is active, else 0.
    static float BannerHeightInWorld(const engine::Camera* camera);

    static engine::Drawable* FindColoredObject(engine::Object& object);
    // The alpha of the coloured part of the object and of each of its children's.
    static void SetAlphaWithChildren(engine::Object& object, float alpha);
    static engine::Tween FadeOut(engine::Object& object, float duration, float alpha);
    static void KillColorTween(engine::Object& object);
    static engine::Tween Blink(engine::Object& object, float frequency, float startAlpha);
    // Shows the button, turns its taps (and its children's) on or off, and dims its children when off.
    static void ActivateBtn(engine::Object* object, bool enable);
    static engine::Tween CloseInAnimation(engine::Object& object, float duration, float scale);
    static engine::Tween CloseOutAnimation(engine::Object& object, float duration);
    static engine::Tween BounceAnimation(engine::Object& object, float duration, float scale);

    // Whole seconds as "mm:ss".
    static std::string FloatToTimeFormat(float seconds);
    // Channels in upper-case hexadecimal without leading zeros; alpha 255 unless kept.
    static std::string ColorToHex(int r, int g, int b, int a, bool keepAlpha);
    // The height of the object's mesh, 0 without one.
    static float GetTargetY(engine::Object& object);

    static bool HasNextReward();
    static bool IsSevenDayRewardExpired();
    static void UpdateSessionDate();
    static bool IsTodayFirstSession();
    static void MeasureCodeExcuteTime(const std::function<void()>& callback);

    // "HH:MM:SS" of a span, hours counted past 24; negative spans give "00:00:00".
    static std::string HoursMinutesSeconds(std::chrono::seconds span);
};

// The rest of MonoHelper (whose routines are in core/tasks/TaskManager.h): stored first-launch flags,
// streams, colours from text and pictures.
class MonoHelperUi {
public:
    static bool IsFirstLaunch(const std::string& name);
    static void SetIsFirstLaunchDone(const std::string& name);
    static std::istringstream GenerateStreamFromString(const std::string& text);
    // "#" + text as an HTML colour (#RGB, #RRGGBB, #RGBA, #RRGGBBAA or a colour name); (0, 0, 0, 0)
    // when it does not parse.
    static engine::Color ColorFromHexan(const std::string& text);
    // A picture file decoded into a run-time texture; its name, or none when the file does not exist or
    // cannot be read.
    static std::optional<std::string> LoadPNG(const std::string& filePath);
    // Routines for the caller to start. A picture downloaded into a run-time texture, whose name goes
    // to the callback (a failure is logged); a text download, whose failure callback gets the error's
    // text, or a note that the file was empty.
    static engine::Routine DownloadTexture(std::string url, std::function<void(const std::string&)> callback);
    static engine::Routine DownloadText(std::string url, std::function<void(const std::string&)> success,
                                        std::function<void(const std::string&)> failure);
    // A picture file's bytes (PNG or JPEG) decoded into a run-time texture; its name, or none.
    static std::optional<std::string> DecodePicture(const std::vector<uint8_t>& bytes);
    // RGBA pixels of a h-wide, w-tall picture: pixel i (row i / w, column i mod w) keeps the source pixel
    // inside the circle, else is transparent.
    static std::vector<uint32_t> TextureCircleMask(int h, int w, float r, float cx, float cy,
                                                   const std::vector<uint32_t>& source);

private:
    // Takes the surface and frees it.
    static std::optional<std::string> UploadSurface(SDL_Surface* loaded);
};
