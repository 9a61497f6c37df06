/*
 * Helpers shared by the UI: local calendar arithmetic, the timing of sales and the starter pack,
 * alpha and scale tweens, play-day checks, and loading of pictures and text. Time enters through
 * the world's clock in Now(), and dates and countdowns are worked out from it in the device's
 * local time zone. Wallet, shop, session and web access go through the hooks in UiServices, while
 * the starter pack's expiry and the first-launch flags live in Settings. Pictures from a file or
 * from downloaded bytes both end in UploadSurface, which hands the pixels to the renderer and
 * returns the name they are registered under.
 */
#include "ui/common/CommonFunc.h"

#include "ui/UiServices.h"
#include "ui/layout/BannerAnchor.h"
#include "ui/tools/FontTool.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Settings.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <array>
#include <cstring>
#include <cctype>
#include <cmath>
#include <ctime>
#include <utility>

using namespace std::chrono;

namespace {

// State kept with the current world: the latest date Today() has handed out, and the number of
// pictures uploaded so far, which makes their names unique.
struct CommonState {
    Date today{year{1900}, month{1}, day{1}};
    int pictures = 0;
};

CommonState& State() { return engine::World::Current().Service<CommonState>(); }

// Marks that Today() has not run yet, so it must equal the initial value of CommonState::today.
const Date NO_DATE{year{1900}, month{1}, day{1}};

std::tm LocalTm(system_clock::time_point moment) {
    const std::time_t seconds = system_clock::to_time_t(moment);
    std::tm tm{};
    // localtime_r fills the caller's own struct, whereas localtime would return a shared static
    // buffer that a later call overwrites.
    localtime_r(&seconds, &tm);
    return tm;
}

engine::Tweens& TweenEngine() { return engine::World::Current().Service<engine::Tweens>(); }

void SetAlpha(engine::ColorHolder& holder, float alpha) {
    // The colour is read first and written back whole, so that red, green and blue keep their
    // values.
    engine::Color color = holder.GetColor();
    color.a = alpha;
    holder.SetColor(color);
}

}  // namespace

// ---- calendar ----

int MahjongCalendar::DayOfWeek(Date date) { return static_cast<int>(weekday(sys_days(date)).c_encoding()); }

// The parameter hides the chrono type of the same name, which is why the type is written with its
// full qualification. Going through sys_days carries over month and year ends: 30 January plus 3
// days gives 2 February.
Date MahjongCalendar::AddDays(Date date, int days) { return Date(sys_days(date) + std::chrono::days(days)); }

Date MahjongCalendar::LocalDate(system_clock::time_point moment) {
    const std::tm tm = LocalTm(moment);
    // std::tm counts years from 1900 and months from 0, so both are shifted here and shifted back
    // in LocalMidnight and ParseLocal.
    return Date(year(tm.tm_year + 1900), month(static_cast<unsigned>(tm.tm_mon + 1)),
                day(static_cast<unsigned>(tm.tm_mday)));
}

int MahjongCalendar::LocalHour(system_clock::time_point moment) { return LocalTm(moment).tm_hour; }

system_clock::time_point MahjongCalendar::LocalMidnight(Date date) {
    std::tm tm{};
    tm.tm_year = static_cast<int>(date.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    // A negative tm_isdst lets mktime work out whether daylight saving time applies on that date.
    // A fixed 0 or 1 could move the result by an hour.
    tm.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&tm));
}

// Writes the layout that ParseLocal reads, in local time and whole seconds; any fraction of a
// second is dropped.
std::string MahjongCalendar::FormatLocal(system_clock::time_point moment) {
    const std::tm tm = LocalTm(moment);
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                       tm.tm_min, tm.tm_sec);
}

std::optional<system_clock::time_point> MahjongCalendar::ParseLocal(const std::string& text) {
    std::tm tm{};
    int consumed = 0;
    // %n stores how many characters were read and does not count towards the 6 converted fields.
    // Comparing it with the text's length rejects anything left over after the seconds.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                    &tm.tm_sec, &consumed) != 6 ||
        static_cast<size_t>(consumed) != text.size())
        return std::nullopt;
    // Months are still 1 to 12 here, as in the text. A second of 60 is let through as a leap
    // second, and mktime carries it into the next minute.
    if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 60)
        return std::nullopt;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&tm));
}

// ---- dates ----

system_clock::time_point CommonFunc::Now() { return engine::World::Current().GetClock().Now(); }

Date CommonFunc::Today() {
    CommonState& state = State();
    const Date now = MahjongCalendar::LocalDate(Now());
    // The date never runs backwards within a session: if the clock is set back from the 10th to
    // the 9th, the 10th is still returned. It moves on again once the clock passes the remembered
    // date.
    if (state.today != NO_DATE && state.today >= now) return state.today;
    state.today = now;
    return now;
}

bool CommonFunc::IsWeekendSaleOn() {
    // Days count from Sunday as 0, so 5 is Friday and 6 is Saturday.
    const int d = MahjongCalendar::DayOfWeek(Today());
    if (d == 0 || d == 6) return true;
    // The comparison is strict and looks at whole hours: during the hour WEEKEND_SALE_FRIDAY_HOUR
    // itself the sale is still off, and it turns on when the next hour begins.
    if (d == 5) return MahjongCalendar::LocalHour(Now()) > WEEKEND_SALE_FRIDAY_HOUR;
    return false;
}

// True for the whole of Friday, unlike IsWeekendSaleOn, which also waits for the hour.
bool CommonFunc::IsPossibleToStartWeekendSale() {
    const int d = MahjongCalendar::DayOfWeek(Today());
    return d == 5 || d == 6 || d == 0;
}

std::string CommonFunc::HoursMinutesSeconds(seconds span) {
    // A moment already past shows as 00:00:00 instead of negative fields.
    if (span.count() < 0) span = seconds(0);
    const auto total = span.count();
    // Hours are not wrapped into days, so a span of 2 days and 1 hour, 176400 seconds, reads
    // 49:00:00.
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, (total / 60) % 60, total % 60);
}

std::string CommonFunc::GetWeekendSaleRemainTime() {
    const Date today = Today();
    const int d = MahjongCalendar::DayOfWeek(today);
    // Days until the Monday that ends the sale: Friday gives (8 - 5) % 7 = 3, Saturday 2 and
    // Sunday 1. On a Monday it gives 0, a midnight already past, which HoursMinutesSeconds turns
    // into zeros.
    const Date monday = MahjongCalendar::AddDays(today, (8 - d) % 7);
    return HoursMinutesSeconds(duration_cast<seconds>(MahjongCalendar::LocalMidnight(monday) - Now()));
}

// Counts the period from now, so another call replaces the stored expiry and starts the period
// afresh.
void CommonFunc::SetStarterPackExpireTime() {
    auto& settings = engine::World::Current().Service<engine::Settings>();
    settings.SetString(STARTER_EXPIRE_KEY, MahjongCalendar::FormatLocal(Now() + days(STARTER_PACK_DAYS)));
    settings.Save();
}

// Looks only at whether an expiry was ever stored, so it stays true after the pack has run out.
bool CommonFunc::HasStarterPackExposed() {
    return engine::World::Current().Service<engine::Settings>().HasKey(STARTER_EXPIRE_KEY);
}

namespace {

// Gives no value both when nothing is stored and when the stored text does not parse; callers
// treat either as no offer.
std::optional<system_clock::time_point> StarterExpiry() {
    const std::string stored =
        engine::World::Current().Service<engine::Settings>().GetString(CommonFunc::STARTER_EXPIRE_KEY);
    if (stored.empty()) return std::nullopt;
    return MahjongCalendar::ParseLocal(stored);
}

}  // namespace

bool CommonFunc::IsStarterPackAvailable() {
    const UiServices& services = UiServices::Get();
    // Owning the pack ends the offer whatever time is left. Without a wallet hook this check is
    // skipped and the expiry alone decides.
    if (services.walletCount && services.walletCount(STARTER_PACK_ITEM) >= 1) return false;
    const auto expiry = StarterExpiry();
    // The cast drops fractions, so with less than one full second left the pack already counts as
    // unavailable.
    return expiry && duration_cast<seconds>(*expiry - Now()).count() > 0;
}

std::string CommonFunc::GetStarterPackRemainTime() {
    const auto expiry = StarterExpiry();
    if (!expiry || *expiry <= Now()) return "00:00:00";
    return HoursMinutesSeconds(duration_cast<seconds>(*expiry - Now()));
}

void CommonFunc::PurchaseItem(const std::string& shopItemId, std::function<void(bool)> callback) {
    const UiServices& services = UiServices::Get();
    // An absent hook and an unknown item take the same path: the error is logged, nothing is
    // granted and the callback is not called.
    const auto rewards = services.shopItemRewards ? services.shopItemRewards(shopItemId) : std::nullopt;
    if (!rewards) {
        engine::Log::Errorf("PurchaseItem: no shop item {}", shopItemId);
        return;
    }
    for (const ShopReward& reward : *rewards) {
        if (services.walletGain) services.walletGain(reward.itemId, reward.count, "iap");
        if (services.walletSave) services.walletSave();
    }
    if (callback) callback(true);
}

void CommonFunc::ShowIndicator() { UiServices::Get().activityIndicatorLarge(true); }
void CommonFunc::HideIndicator() { UiServices::Get().activityIndicatorStopped(); }

glm::vec2 CommonFunc::CamExtents(const engine::Camera& camera) {
    const float size = camera.OrthographicSize();
    const glm::vec2 pixels = camera.PixelSize();
    // The height follows the orthographic size and the width scales it by the aspect ratio: size 5
    // on 1920 by 1080 pixels gives about 8.89 by 5. A camera with no pixel height gets width 0
    // instead of a division by zero.
    return {pixels.y > 0 ? size * pixels.x / pixels.y : 0.f, size};
}

float CommonFunc::BannerHeightInWorld(const engine::Camera* camera) {
    if (!BannerAnchor::BannerActive()) return 0;
    const UiServices& services = UiServices::Get();
    // The fixed height stands in when no hook reports the real one.
    const float pixels = services.bannerHeightPixels ? services.bannerHeightPixels() : UiServices::BANNER_HEIGHT_PIXELS;
    return Kwo::FontTool::ConvertPixelToWorldLength(camera, pixels);
}

// ---- colours and scales ----

engine::Drawable* CommonFunc::FindColoredObject(engine::Object& object) { return object.Get<engine::Drawable>(); }

engine::Tween CommonFunc::FadeOut(engine::Object& object, float duration, float alpha) {
    engine::Drawable* holder = FindColoredObject(object);
    if (!holder) return {};
    // Tweens already running on the object are completed before alpha is set to 1; in the other
    // order their final values could overwrite the fade's starting point.
    TweenEngine().CompleteTarget(&object);
    SetAlpha(*holder, 1);
    return TweenEngine().Fade(*holder, object, alpha, duration);
}

// Reaches the object and its direct children only; deeper descendants keep their alpha.
void CommonFunc::SetAlphaWithChildren(engine::Object& object, float alpha) {
    const auto set = [alpha](engine::Object& one) {
        if (engine::Drawable* drawn = FindColoredObject(one)) SetAlpha(*drawn, alpha);
    };
    set(object);
    for (engine::Object* child : object.Children()) set(*child);
}

void CommonFunc::KillColorTween(engine::Object& object) {
    engine::Drawable* holder = FindColoredObject(object);
    if (!holder) return;
    // Tweens are found by object, not by kind, so one of another kind registered on the same
    // object stops too. An object without a drawable returns earlier and keeps its tweens.
    TweenEngine().KillTarget(&object);
    SetAlpha(*holder, 1);
}

engine::Tween CommonFunc::Blink(engine::Object& object, float frequency, float startAlpha) {
    engine::Drawable* holder = FindColoredObject(object);
    if (!holder) {
        engine::Log::Warningf("{} has no colour property.", object.Name());
        return {};
    }
    TweenEngine().KillTarget(&object);
    // A negative frequency is the way to stop blinking: the old tween is gone and alpha stays
    // where it was, whereas KillColorTween sets it back to 1.
    if (frequency < 0) return {};
    SetAlpha(*holder, startAlpha);
    // One loop covers half a blink, from startAlpha to 1, and the yoyo plays it back. At frequency
    // 2 each half takes 0.25 s and a full blink 0.5 s.
    const float half = frequency > 0 ? 1.f / (2.f * frequency) : 0.f;
    return TweenEngine().Fade(*holder, object, 1, half).SetLoops(-1, engine::LoopType::Yoyo);
}

namespace {

// Covers both kinds of pointer target, colliders and canvas rectangles; an object with neither is
// left alone.
void SetTaps(engine::Object& object, bool enable) {
    if (auto* box = object.Get<engine::BoxCollider>()) box->SetEnabled(enable);
    if (auto* rect = object.Get<engine::RectTransform>()) rect->SetPointerTarget(enable);
}

}  // namespace

void CommonFunc::ActivateBtn(engine::Object* object, bool enable) {
    if (!object) return;
    // The object is shown even when enable is false: a disabled button stays visible, takes no
    // taps, and has its direct children dimmed to DISABLED_ALPHA.
    if (!object->ActiveSelf()) object->SetActive(true);
    SetTaps(*object, enable);
    for (engine::Object* child : object->Children()) {
        SetTaps(*child, enable);
        if (engine::Drawable* holder = FindColoredObject(*child)) SetAlpha(*holder, enable ? 1.f : DISABLED_ALPHA);
    }
}

engine::Tween CommonFunc::CloseInAnimation(engine::Object& object, float duration, float scale) {
    // The scale is zeroed before activation so that the object does not appear at its old size
    // before the tween starts.
    object.SetLocalScale(glm::vec3(0));
    object.SetActive(true);
    return TweenEngine().Scale(object, {scale, scale, 1}, duration);
}

engine::Tween CommonFunc::CloseOutAnimation(engine::Object& object, float duration) {
    // The object may be destroyed while the tween runs, so the completion step holds a reference
    // it can check instead of a raw pointer.
    engine::ObjectRef ref(&object);
    return TweenEngine().Scale(object, glm::vec3(0), duration).OnComplete([ref] {
        if (engine::Object* closed = ref.Get()) {
            // Hidden first, then restored to full scale, so the reset is not seen and a later
            // plain activation shows the object at normal size.
            closed->SetActive(false);
            closed->SetLocalScale({1, 1, 1});
        }
    });
}

engine::Tween CommonFunc::BounceAnimation(engine::Object& object, float duration, float scale) {
    TweenEngine().CompleteTarget(&object);
    object.SetActive(true);
    // The bounce starts at 80 percent of the final size: a scale of 1.5 grows from 1.2.
    object.SetLocalScale({0.8f * scale, 0.8f * scale, 1});
    return TweenEngine().Scale(object, {scale, scale, 1}, duration).SetEase(engine::Ease::OutElastic, 1.5f);
}

// ---- texts ----

std::string CommonFunc::FloatToTimeFormat(float seconds) {
    // The fraction is cut off, and minutes run past 59: 125.9 gives 02:05 and 3600 gives 60:00.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string CommonFunc::ColorToHex(int r, int g, int b, int a, bool keepAlpha) {
    return fmt::format("{:X}{:X}{:X}{:X}", r, g, b, keepAlpha ? a : 255);
}

float CommonFunc::GetTargetY(engine::Object& object) {
    auto* mesh = object.Get<engine::MeshRenderer>();
    return mesh ? mesh->WorldBounds().Size().y : 0.f;
}

// ---- install age and day of play ----

namespace {

int DaysSinceInstall() {
    const UiServices& services = UiServices::Get();
    const auto now = CommonFunc::Now();
    // The hook reports seconds since the epoch as a floating-point number. Without it the install
    // time is taken as now, which makes the age 0 days.
    const auto installed = services.installedTime ? system_clock::time_point(duration_cast<system_clock::duration>(
                                                        duration<double>(services.installedTime())))
                                                  : now;
    // Counts full 24-hour spans since the install, not calendar dates: 47 hours is still day 1.
    return static_cast<int>(duration_cast<hours>(now - installed).count() / 24);
}

std::optional<Date> ParseDay(const std::string& text) {
    int y = 0, m = 0, d = 0, consumed = 0;
    if (std::sscanf(text.c_str(), "%d/%d/%d%n", &y, &m, &d, &consumed) != 3 ||
        static_cast<size_t>(consumed) != text.size())
        return std::nullopt;
    // The calendar check refuses days that do not exist, such as 2023/02/30, which the number
    // format alone would accept.
    const Date date{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    if (!date.ok()) return std::nullopt;
    return date;
}

}  // namespace

// With N for REWARD_DAYS, this holds up to day N - 2 and the expiry below begins at day N. On day
// N - 1, the last reward day, both are false.
bool CommonFunc::HasNextReward() { return DaysSinceInstall() + 1 < REWARD_DAYS; }
bool CommonFunc::IsSevenDayRewardExpired() { return DaysSinceInstall() > REWARD_DAYS - 1; }

// Must be asked before UpdateSessionDate, which stores today's date and so turns the answer to
// false for the rest of the day. With no stored date the answer is true; with one that cannot be
// read it is false.
bool CommonFunc::IsTodayFirstSession() {
    const UiServices& services = UiServices::Get();
    const std::string stored = services.lastPlayedTime ? services.lastPlayedTime() : std::string();
    if (stored.empty()) return true;
    const auto last = ParseDay(stored);
    if (!last) return false;
    return sys_days(MahjongCalendar::LocalDate(Now())) - sys_days(*last) >= std::chrono::days(1);
}

void CommonFunc::UpdateSessionDate() {
    const UiServices& services = UiServices::Get();
    const std::string stored = services.lastPlayedTime ? services.lastPlayedTime() : std::string();
    const Date today = MahjongCalendar::LocalDate(Now());
    if (!stored.empty()) {
        const auto last = ParseDay(stored);
        // A stored date that cannot be read is left as it is.
        if (!last) return;
        // Writes only when the day has advanced, so a clock set back does not replace a later
        // stored date.
        if (sys_days(today) - sys_days(*last) < std::chrono::days(1)) return;
    }
    if (services.setLastPlayedTime)
        services.setLastPlayedTime(fmt::format("{:04}/{:02}/{:02}", static_cast<int>(today.year()),
                                               static_cast<unsigned>(today.month()),
                                               static_cast<unsigned>(today.day())));
}

void CommonFunc::MeasureCodeExcuteTime(const std::function<void()>& callback) {
    if (callback) callback();
}

// ---- MonoHelper ----

bool MonoHelperUi::IsFirstLaunch(const std::string& name) {
    // A missing key reads as 1, so a name counts as a first launch until SetIsFirstLaunchDone
    // stores 0 under the same key.
    return engine::World::Current().Service<engine::Settings>().GetInt(name + "_first_launch_pref_string", 1) == 1;
}

void MonoHelperUi::SetIsFirstLaunchDone(const std::string& name) {
    engine::World::Current().Service<engine::Settings>().SetInt(name + "_first_launch_pref_string", 0);
}

std::istringstream MonoHelperUi::GenerateStreamFromString(const std::string& text) { return std::istringstream(text); }

// Accepts a colour name in any letter case, or 3, 4, 6 or 8 hex digits without a leading '#'.
// Anything else gives transparent black, so a caller can tell it from opaque black by its alpha.
engine::Color MonoHelperUi::ColorFromHexan(const std::string& text) {
    static const std::array<std::pair<const char*, engine::Color>, 16> NAMES{{
        {"red", {1, 0, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"blue", {0, 0, 1, 1}},
        {"darkblue", {0, 0, 0.627f, 1}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
        {"purple", {0.502f, 0, 0.502f, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"silver", {0.753f, 0.753f, 0.753f, 1}},
        {"grey", {0.502f, 0.502f, 0.502f, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"maroon", {0.502f, 0, 0, 1}},
    }};
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, colour] : NAMES)
        if (lower == name) return colour;
    const size_t n = lower.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return {0, 0, 0, 0};
    for (char c : lower)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {0, 0, 0, 0};
    auto channel = [&](size_t index) -> float {
        if (n <= 4) {
            const int v = std::stoi(lower.substr(index, 1), nullptr, 16);
            // A short digit stands for itself doubled, which is the same as times 17: f gives 15 *
            // 17 = 255, and 8 gives 136, or 88 in hex.
            return static_cast<float>(v * 17) / 255.f;
        }
        return static_cast<float>(std::stoi(lower.substr(index * 2, 2), nullptr, 16)) / 255.f;
    };
    // Only the 4 and 8 digit forms carry alpha; the others are opaque.
    const bool alpha = n == 4 || n == 8;
    return {channel(0), channel(1), channel(2), alpha ? channel(3) : 1.f};
}

std::optional<std::string> MonoHelperUi::LoadPNG(const std::string& filePath) {
    SDL_Surface* loaded = IMG_Load(filePath.c_str());
    return loaded ? UploadSurface(loaded) : std::nullopt;
}

std::optional<std::string> MonoHelperUi::DecodePicture(const std::vector<uint8_t>& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream itself, whether or not decoding succeeds. The stream
    // reads straight from bytes, which therefore have to stay alive until the load returns.
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    return loaded ? UploadSurface(loaded) : std::nullopt;
}

namespace {

struct WebResult {
    bool done = false;
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string error;
};

std::shared_ptr<WebResult> Request(const std::string& url) {
    // Shared between the waiting routine and the web callback, so an answer that arrives after the
    // routine is gone still has somewhere to go.
    auto result = std::make_shared<WebResult>();
    const UiServices& services = UiServices::Get();
    if (!services.webGet) {
        // Marked done at once, so that the waiting routine goes on to report the error instead of
        // waiting forever.
        result->done = true;
        result->error = "offline";
        return result;
    }
    services.webGet(url, [result](bool ok, std::vector<uint8_t> bytes, std::string error) {
        result->ok = ok;
        result->bytes = std::move(bytes);
        result->error = std::move(error);
        // Set last, because the routines read the other fields as soon as done is true.
        result->done = true;
    });
    return result;
}

}  // namespace

// The url and callback are taken by value because the routine outlives the call: references could
// dangle once it suspends. Failures are only logged; the callback runs only with a usable picture
// name.
engine::Routine MonoHelperUi::DownloadTexture(std::string url, std::function<void(const std::string&)> callback) {
    const auto result = Request(url);
    const std::function<bool()> arrived = [result] { return result->done; };
    auto answer = engine::Until(arrived);
    co_await answer;
    if (!result->ok) {
        engine::Log::Errorf("{}: {}", url, result->error);
        co_return;
    }
    const auto texture = DecodePicture(result->bytes);
    if (!texture) {
        engine::Log::Errorf("{}: not a picture", url);
        co_return;
    }
    if (callback) callback(*texture);
}

engine::Routine MonoHelperUi::DownloadText(std::string url, std::function<void(const std::string&)> success,
                                           std::function<void(const std::string&)> failure) {
    const auto result = Request(url);
    const std::function<bool()> arrived = [result] { return result->done; };
    auto answer = engine::Until(arrived);
    co_await answer;
    if (!result->ok) {
        if (failure) failure(result->error);
    } else if (result->bytes.empty()) {
        // An empty body counts as a failure even though the request itself succeeded.
        if (failure) failure("The downloaded file is empty: " + url);
    } else if (success) {
        success(std::string(result->bytes.begin(), result->bytes.end()));
    }
}

// Takes ownership of the surface and frees it on every path, so callers must not use it
// afterwards.
std::optional<std::string> MonoHelperUi::UploadSurface(SDL_Surface* loaded) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    // Rows of a surface may be padded, so pitch can exceed width * 4. Copying row by row gives the
    // tightly packed pixels that are passed on with only a width and height.
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(pixels.data() + static_cast<size_t>(row) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    // The counter rises with each upload, so a new picture never takes the name of an earlier one
    // in this world; the first is #picture/1.
    const std::string name = "#picture/" + std::to_string(++State().pictures);
    engine::World::Current().Service<engine::Renderer>().SetPicture(name, rgba->w, rgba->h, pixels.data());
    SDL_FreeSurface(rgba);
    return name;
}

// Keeps the source pixels inside or exactly on the circle and leaves the rest 0. Pixels are stored
// row by row, and any position beyond the end of a shorter source also stays 0.
std::vector<uint32_t> MonoHelperUi::TextureCircleMask(int h, int w, float r, float cx, float cy,
                                                      const std::vector<uint32_t>& source) {
    // Negative sizes are raised to 0 before the conversion to size_t, where they would become huge
    // counts.
    const size_t count = static_cast<size_t>(std::max(h, 0)) * static_cast<size_t>(std::max(w, 0));
    std::vector<uint32_t> out(count, 0);
    for (size_t i = 0; i < count && w > 0; ++i) {
        // The integer division gives the row and the remainder the column: with w = 5, index 7 is
        // row 1, column 2.
        const float y = static_cast<float>(i / static_cast<size_t>(w));
        const float x = static_cast<float>(i) - static_cast<float>(w) * y;
        if ((y - cy) * (y - cy) + (x - cx) * (x - cx) <= r * r && i < source.size()) out[i] = source[i];
    }
    return out;
}
