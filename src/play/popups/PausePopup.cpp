/*
 * Builds the pause card once and carries out what its controls ask for. MakePausePopup lays out
 * the frame and connects each control to a handler method through a weak handle; OnEnterPopup then
 * repaints the switches from the stored settings at every opening. A switch method works in a
 * fixed order: it changes the live setting, saves the game data, then applies the change to the
 * sound or the board. Methods that end the pause go through Close, which hands a result string to
 * the frame for the opener to act on.
 */
#include "play/popups/PausePopup.h"

#include "play/board_view/UIController.h"
#include "play/popups/TutorialPopup.h"

#include "ui/buttons/IOSSwitch.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/PressLook.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include "core/GameStatics.h"
#include "core/platform/NativeInterface.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/storage/ServiceSettings.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "platform/native/Native.h"
#include "services/links/OSHelper.h"

namespace {

constexpr const char* MUSIC_CLIP = "ingame";
// The music is started and stopped on this one channel, so both calls in OnClickMusicBtn have to
// use it.
constexpr int MUSIC_CHANNEL = 0;
constexpr float MUSIC_FADE_SECONDS = 0.5f;
// Scenes whose music the switch may start again.
constexpr const char* MUSIC_SCENES[] = {"MainScene", "PlayScene"};

// Null while there is no data root. The helpers below pass that on, so the switches still act on
// the sound without a record to save.
Data::GameData* GameDataHolder() {
    Data::DataRoot* root = DataContainer::Root();
    return root ? &root->gameData : nullptr;
}

// Points into the live record, so writing through it changes what WriteGameData saves. Each
// handler fetches it again instead of keeping the pointer.
Data::Setting* LiveSetting() {
    Data::GameData* holder = GameDataHolder();
    return holder ? &holder->record().setting : nullptr;
}

void WriteGameData() {
    if (Data::GameData* holder = GameDataHolder()) holder->SaveContext();
}

// True only if the setting holds an address and the platform opened it; an empty address never
// reaches the platform.
bool OpenSetting(const char* key) {
    const std::string address = ServiceSettings::Get().GetString(key);
    return !address.empty() && platform::Native::Get().Links().Open(address);
}

// Null if the button has no "Icon" child or the child has no sprite renderer. The handle filled
// from it is then empty, and the repaints skip it.
engine::SpriteRenderer* IconOf(engine::Object& button) {
    engine::Object* icon = button.Child("Icon");
    return icon ? icon->Get<engine::SpriteRenderer>() : nullptr;
}

// The method is a template argument, so the callback captures nothing but the handle. A tap that
// arrives after the handler is gone finds it empty and does nothing.
template <void (PausePopupHandler::*Action)()>
std::function<void()> Call(engine::Handle<PausePopupHandler> handler) {
    return [handler] {
        if (PausePopupHandler* popup = handler.Get()) (popup->*Action)();
    };
}

}  // namespace

// The handlers that close the card or open the tutorial drop the tap while this is true.
bool PausePopupHandler::Showing() const { return Korvane::Scene::IsPopupShowing(); }

void PausePopupHandler::Close(const std::string& result) {
    if (PopupFrame* own = frame.Get()) own->Close(result);
}

void PausePopupHandler::OnEnterPopup(const engine::Any&) { ShowSwitches(); }

// The card is built once and reused, so the stored state has to be read again at each opening.
// With no game data the defaults of a fresh Setting are shown.
void PausePopupHandler::ShowSwitches() {
    // Declared at function level because the pointer below may refer to it until the last line.
    const Data::Setting fallback;
    const Data::Setting* setting = LiveSetting();
    if (!setting) setting = &fallback;
    if (auto* toggle = Autozoom.Get()) toggle->InitWithOnState(setting->isAutoZoomOn);
    if (auto* toggle = HighLightToggle.Get()) toggle->InitWithOnState(setting->isHighLight);
    if (auto* image = ImgSound.Get()) image->SetSprite(setting->isSoundOn ? SPR_ON : SPR_OFF);
    if (auto* image = ImgMusic.Get()) image->SetSprite(setting->isMusicOn ? SPR_MUSIC_ON : SPR_MUSIC_OFF);
    if (auto* text = TxtVersion.Get()) text->SetText("v " + Korvane::NativeInterface::GetBundleVersion());
}

void PausePopupHandler::OnLeavePopup() {}

void PausePopupHandler::OnClickPlay() {
    if (Showing()) return;
    Close(RESULT_PLAY);
}

// Wired to the card's close button. It gives the same answer as the play button, so leaving this
// way resumes the game.
void PausePopupHandler::OnClickExit() {
    if (Showing()) return;
    Close(RESULT_PLAY);
}

void PausePopupHandler::OnTutorial() {
    if (Showing()) return;
    Korvane::Scene::ShowPopup(TutorialPopupHandler::POPUP_NAME);
}

// Flips the stored setting or, without one, the sound helper's own flag. For example, a stored
// true gives on = false: the record is saved, channel 0 fades out over 0.5 seconds and the icon
// changes to SPR_MUSIC_OFF.
void PausePopupHandler::OnClickMusicBtn() {
    Data::Setting* setting = LiveSetting();
    const bool on = setting ? !setting->isMusicOn : !SoundHelper::EnableBGM();
    if (setting) setting->isMusicOn = on;
    WriteGameData();
    // Set before the clip is started below, so that PlayBGM is not called while music is still
    // switched off.
    SoundHelper::SetEnableBGM(on);
    if (on) {
        const std::string& scene = GetWorld().Service<engine::Scenes>().ActiveName();
        bool playing = false;
        for (const char* name : MUSIC_SCENES) playing = playing || scene == name;
        // In a scene outside MUSIC_SCENES only the flag changes. The IsPlaying test keeps a clip
        // that is already running from being started a second time.
        if (playing && !SoundHelper::IsPlaying(MUSIC_CLIP)) SoundHelper::PlayBGM(MUSIC_CLIP, MUSIC_CHANNEL, true, true);
    } else {
        SoundHelper::StopBGM(MUSIC_CHANNEL, true, MUSIC_FADE_SECONDS);
    }
    if (auto* image = ImgMusic.Get()) image->SetSprite(on ? SPR_MUSIC_ON : SPR_MUSIC_OFF);
}

void PausePopupHandler::OnClickSoundBtn() {
    Data::Setting* setting = LiveSetting();
    const bool on = setting ? !setting->isSoundOn : !SoundHelper::EnableSFX();
    if (setting) setting->isSoundOn = on;
    WriteGameData();
    SoundHelper::SetEnableSFX(on);
    if (auto* image = ImgSound.Get()) image->SetSprite(on ? SPR_ON : SPR_OFF);
    // Comes after SetEnableSFX, so the click is the first sound heard when effects return;
    // switching them off plays nothing here.
    if (on) SoundHelper::Play("click");
}

// The switch passes its new state, so the value is stored as it is, not flipped like the music and
// sound settings.
void PausePopupHandler::OnClickZoomToggle(bool on) {
    if (Showing()) return;
    if (Data::Setting* setting = LiveSetting()) setting->isAutoZoomOn = on;
    WriteGameData();
}

void PausePopupHandler::OnClickHighLightToggle(bool on) {
    if (Data::Setting* setting = LiveSetting()) setting->isHighLight = on;
    WriteGameData();
    // The board is told last, when the record already holds the new value. With no board only the
    // setting changes.
    if (UIController* board = UIController::Instance()) board->ToggleHighLight();
}

// The four link buttons ignore taps while the game's IsAnimating flag is set.
void PausePopupHandler::OnTermsAndConditions() {
    if (GameStatics::Get().IsAnimating) return;
    OpenSetting(LINK_TERMS);
}

void PausePopupHandler::OnPrivacy() {
    if (GameStatics::Get().IsAnimating) return;
    OpenSetting(LINK_PRIVACY);
}

void PausePopupHandler::OnRateUs() {
    if (GameStatics::Get().IsAnimating) return;
    OSHelper::OpenAppstore();
}

void PausePopupHandler::OnMoregame() {
    if (GameStatics::Get().IsAnimating) return;
    OSHelper::OpenDeveloperApp();
}

void PausePopupHandler::OnClickRestart() {
    if (Showing()) return;
    // Without a DataConfig instance there is nothing to empty, and the popup still answers
    // restart.
    if (auto* config = DataConfig::Instance()) config->ClearData();
    Close(RESULT_RESTART);
}

// Handles such as ImgSound are filled right after their part is added, because view.Last() moves
// on with the next part. Anything inserted between an addition and its Last() call would bind the
// wrong object.
void MakePausePopup() {
    engine::World& world = engine::World::Current();
    for (engine::Object* root : world.Roots())
        if (root->FindInDescendants(PausePopupHandler::POPUP_NAME)) return;

    auto parts = PopupFrame::Make(PausePopupHandler::POPUP_NAME, "Paused");
    auto& handler = parts.root.Add<PausePopupHandler>();
    handler.frame = &parts.frame;
    const engine::Handle<PausePopupHandler> self(&handler);
    View& view = parts.view;

    // The frame's own close would answer false; this one resumes the game like the play button.
    if (engine::Object* close = parts.root.FindInDescendants("Close")) close->SetActive(false);
    view.Close(Call<&PausePopupHandler::OnClickExit>(self), "Exit");

    view.Buttons({{"Music", "Music", Call<&PausePopupHandler::OnClickMusicBtn>(self), skin::ButtonColour::Blue,
                   PausePopupHandler::SPR_MUSIC_ON},
                  {"Sound", "Sound", Call<&PausePopupHandler::OnClickSoundBtn>(self), skin::ButtonColour::Blue,
                   PausePopupHandler::SPR_ON}});
    // Last() is a button of the row just added, so its parent is the row holding both Music and
    // Sound.
    engine::Object& row = *view.Last().Parent();
    if (engine::Object* music = row.Child("Music")) handler.ImgMusic = IconOf(*music);
    if (engine::Object* sound = row.Child("Sound")) {
        handler.ImgSound = IconOf(*sound);
        // This button clicks only once sound is on again: it takes its own touch in place of the
        // builder's, which clicks first.
        sound->Get<TouchItem>()->Destroy();
        sound->Get<PressLook>()->Destroy();
        auto& touch = sound->Add<TouchItem>();
        const std::string look = skin::ButtonSprite(skin::ButtonColour::Blue);
        sound->Add<PressLook>(look, skin::ButtonSprite(skin::ButtonColour::Blue, true));
        // The replacement touch has to apply the frame's tap guard itself. An empty guard lets
        // every tap through; otherwise a tap it refuses ends here.
        const TapGuard guard = parts.frame.Guard();
        // The callback is held by the touch's own signal, so the captured reference to the touch
        // lasts as long as the signal can fire.
        touch.onClick.ConnectForever([self, guard, &touch] {
            if (guard && !guard(touch)) return;
            if (auto* popup = self.Get()) popup->OnClickSoundBtn();
        });
    }

    view.Switch("AutoZoom", "Auto zoom", true, [self](bool on) {
        if (auto* popup = self.Get()) popup->OnClickZoomToggle(on);
    });
    // Kept so that ShowSwitches can set the stored state at each opening, whatever state the
    // switch was built with.
    handler.Autozoom = view.Last().Get<IOSSwitch>();
    view.Switch("HighLight", "Light up free tiles", true, [self](bool on) {
        if (auto* popup = self.Get()) popup->OnClickHighLightToggle(on);
    });
    handler.HighLightToggle = view.Last().Get<IOSSwitch>();

    view.Buttons(
        {{"Tutorial", "Tutorial", Call<&PausePopupHandler::OnTutorial>(self), skin::ButtonColour::Blue, "Icons/Hand"},
         {"Restart", "Restart", Call<&PausePopupHandler::OnClickRestart>(self), skin::ButtonColour::Blue,
          "Icons/Undo"}});

    // Links the build has no address for are left out.
    std::vector<ButtonSetup> links;
    if (OSHelper::HasLink(OSHelper::LINK_STORE_PAGE))
        links.push_back(
            {"RateUs", "Rate us", Call<&PausePopupHandler::OnRateUs>(self), skin::ButtonColour::Blue, "Icons/star_on"});
    if (OSHelper::HasLink(OSHelper::LINK_DEVELOPER_PAGE))
        links.push_back({"MoreGames", "More games", Call<&PausePopupHandler::OnMoregame>(self)});
    // A row is added only if it has at least one button. With a store page but no developer page,
    // for instance, it holds "Rate us" alone.
    if (!links.empty()) view.Buttons(links);
    // The list is used again for the second row, so the first row's buttons must be removed or
    // they would appear twice.
    links.clear();
    if (OSHelper::HasLink(PausePopupHandler::LINK_TERMS))
        links.push_back({"Terms", "Terms", Call<&PausePopupHandler::OnTermsAndConditions>(self)});
    if (OSHelper::HasLink(PausePopupHandler::LINK_PRIVACY))
        links.push_back({"Privacy", "Privacy", Call<&PausePopupHandler::OnPrivacy>(self)});
    if (!links.empty()) view.Buttons(links);

    view.Button("Play", "Play", Call<&PausePopupHandler::OnClickPlay>(self), skin::ButtonColour::Green, "Icons/Play");
    view.Text("Version", "v " + Korvane::NativeInterface::GetBundleVersion(), skin::TEXT_SMALL);
    handler.TxtVersion = view.Last().Get<engine::TextRenderer>();
}
