// "PausePopup": the pause and settings card of the play scene. The play scene opens it from its pause
// button or the back key and resumes the game when it closes with "Play"; it closes with "Restart" when the
// player restarts the level (the save is emptied first, so the level starts fresh). It holds the music,
// sound, auto-zoom and tile-highlight switches, the version, the terms, privacy, rating and more-games links,
// the tutorial, restart, play and exit. Every switch writes the game data record at once.
#pragma once

#include "core/screens/Handlers.h"

#include "engine/core/Handle.h"

#include <string>

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class IOSSwitch;
class PopupFrame;

class PausePopupHandler : public PopupHandler {
public:
    static constexpr const char* POPUP_NAME = "PausePopup";
    static constexpr const char* RESULT_PLAY = "Play";
    static constexpr const char* RESULT_RESTART = "Restart";
    static constexpr const char* SPR_ON = "Icons/Sound";
    static constexpr const char* SPR_OFF = "Icons/SoundOff";
    static constexpr const char* SPR_MUSIC_ON = "Icons/Music";
    static constexpr const char* SPR_MUSIC_OFF = "Icons/MusicOff";
    // Service settings with the addresses of the two pages; a link with no address is left out.
    static constexpr const char* LINK_TERMS = "Links.TermsPage";
    static constexpr const char* LINK_PRIVACY = "Links.PrivacyPage";

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;

    void OnClickPlay();
    void OnClickExit();
    void OnTutorial();
    void OnClickMusicBtn();
    void OnClickSoundBtn();
    void OnClickZoomToggle(bool on);
    void OnClickHighLightToggle(bool on);
    void OnTermsAndConditions();
    void OnPrivacy();
    void OnRateUs();
    void OnMoregame();
    void OnClickRestart();

    engine::Handle<engine::SpriteRenderer> ImgSound;
    engine::Handle<engine::SpriteRenderer> ImgMusic;
    engine::Handle<IOSSwitch> Autozoom;
    engine::Handle<IOSSwitch> HighLightToggle;
    engine::Handle<engine::TextRenderer> TxtVersion;
    engine::Handle<PopupFrame> frame;

private:
    bool Showing() const;
    void Close(const std::string& result);
    void ShowSwitches();
};

// Builds the popup under the scene manager's popup root (once; a second call does nothing).
void MakePausePopup();
