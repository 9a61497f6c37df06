// "SettingPopup": music, sound and notification switches; feedback, rating, the targeted-ads choice and
// the outside links (terms, privacy, the social page, the store page, more games). The music and sound
// switches follow the player settings of the game data record and the sound layer's stored switches;
// each change is saved at once. A link whose address is not set has no button.
//
// Controls, by name: "Music", "Sound", "Notification" (switches); "Feedback", "Rate", "Consent",
// "LikeUs", "MoreGames", "LoginFB", "Terms", "Privacy"; "Close".
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace engine {
class SpriteRenderer;
}
class IOSSwitch;
class PopupFrame;

class SettingPopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "SettingPopup";
    static constexpr const char* MUSIC_CLIP = "ingame";
    static constexpr float MUSIC_FADE_SECONDS = 0.5f;

    engine::Handle<PopupFrame> frame;
    engine::Handle<engine::SpriteRenderer> ImgSound, ImgMusic;
    const char* SprSoundOn = "Icons/Sound";
    const char* SprSoundOff = "Icons/SoundOff";
    const char* SprMusicOn = "Icons/Music";
    const char* SprMusicOff = "Icons/MusicOff";
    engine::ObjectRef normalRoot;
    engine::Handle<IOSSwitch> musicToggle, soundToggle, notiToggle;

    // The first rating of this player; nothing listens yet.
    static engine::Signal<>& onRated();

    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override;

    void OnClickClose();
    void OnClickMusicToggle();
    void OnClickSoundToggle();
    void OnClickNotificationToggle(bool on);
    void OnClickSendFeedback();
    void OnClickRate();
    void OnClickChangeConsent();
    void OnTermsAndConditions();
    void OnPrivacy();
    void OnLikeUs();
    void OnRateUs();
    void OnMoregame();
    void OnLoginFB();

    // The addresses behind the buttons; empty when not set.
    static std::string TermsAddress();
    static std::string PrivacyAddress();
    static std::string SupportAddress();

private:
    bool ShowGuarded() const;
    void ShowSwitches();
};
