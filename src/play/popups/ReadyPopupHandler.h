// "ReadyPopup": the card before a level. It shows the level number, the stars already earned on it, the
// two collection pieces the level holds and its goals, and closes with
//
//   "Play"    the play button
//   "Cancel"  the round close, and the back key
//
// Parameter: [package, level] or [package, level, fromClear]. fromClear (false when absent) is kept and
// changes nothing on the card.
//
// The handler also carries the starter pack offer (ShowStarterPackPopup), the rating test
// (IsPossibleToShowRate) and the follow-up of the having-fun question (OnCloseHavingFunPopup), which
// callers use on their own. isAllowToShowAd is set by every clear popup and cleared by the menus; with it
// an interstitial that is ready is only noted, never shown, before play.
#pragma once

#include "play/popups/PopupGoals.h"

#include "core/screens/Handlers.h"
#include "engine/core/Any.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <array>
#include <chrono>
#include <string>

namespace engine {
class Camera;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
namespace Data {
class Level;
class Package;
}  // namespace Data
class PopupFrame;

class ReadyPopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "ReadyPopup";
    static constexpr const char* PLAY = "Play";
    static constexpr const char* CANCEL = "Cancel";
    static constexpr int STARS = 3;
    static constexpr int COLLECTION_PIECES = 2;
    static constexpr const char* STARTER_PACK_POPUP = "StarterPackPopup";
    static constexpr const char* STARTER_PACK_ITEM = "starterpack";
    static constexpr int STARTER_PACK_MIN_CLEARED = 18;
    static constexpr const char* HAVING_FUN_POPUP = "HavingFunPopup";
    static constexpr const char* RATE_POPUP = "RatePopup";
    static constexpr const char* FEEDBACK_POPUP = "FeedbackPopup";
    // The rating test asks on the 13th level and every 20th after it, a day or more after the last ask.
    static constexpr int RATE_FIRST_LEVEL = 13;
    static constexpr int RATE_EVERY = 20;
    static inline const engine::Color DESC_COLOR = engine::Rgba8(11, 137, 149);

    static bool& isAllowToShowAd();
    static engine::Signal<>& onRated();
    // The collection piece's sprite: "Collections/c_<package>_<piece>".
    static std::string CollectionSprite(int package, int piece);
    // The rating test's rule on a level's number among all levels (0-based, counted over the packages).
    static bool IsRateLevel(int totalIndex);

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;
    void OnEscape() override;

    void OnClickPlay();
    void OnClickClose();

    void ShowStarterPackPopup();
    bool IsPossibleToShowRate() const;
    void OnCloseHavingFunPopup(const engine::Any& result);

    int packNum = 0;
    int lvNum = 0;
    Data::Package* currentPack = nullptr;
    Data::Level* currentLv = nullptr;
    bool fromClear = false;

    // The views, set when the popup is built.
    engine::Handle<PopupFrame> frame;
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::TextRenderer> titleText, desc1, desc2;
    std::array<engine::ObjectRef, STARS> stars;
    std::array<engine::Handle<engine::SpriteRenderer>, COLLECTION_PIECES> collectionImages;
    engine::ObjectRef missionRoot;
    PopupGoals missionItems;

private:
    void Close(const char* result);
    void PlayEntrance();
};

// Builds "ReadyPopup" under the popup root, once.
void MakeReadyPopup();
