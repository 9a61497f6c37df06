/*
 * Carries out what the controls of the settings popup ask for. Opening copies the stored settings
 * into icons and switches; after that a switch handler changes the game data record first, saves
 * it, and then brings the sound layer and icon into line where it has them. Without game data the
 * switch handlers and OnClickRate return without effect. The link handlers need no record and pass
 * an address to the platform or call OSHelper.
 */
#include "meta/settings/SettingPopupHandler.h"

#include "core/GameStatics.h"
#include "core/platform/Platform.h"
#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/storage/ServiceSettings.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "platform/native/Native.h"
#include "services/consent/Consent.h"
#include "services/links/OSHelper.h"
#include "ui/buttons/IOSSwitch.h"
#include "ui/messages/Toast.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

namespace {

// The engine scenes in which the game's music plays.
constexpr const char* MUSIC_SCENES[] = {"MainScene", "PlayScene"};

// Null while there is no data root, so callers test it before they touch the record.
Data::GameData* GameData() {
    Data::DataRoot* root = DataContainer::Root();
    return root ? &root->gameData : nullptr;
}

// False for an empty address, without asking the platform. The callers here ignore the result, so
// a failed opening shows nothing to the player.
bool OpenAddress(const std::string& address) {
    return !address.empty() && platform::Native::Get().Links().Open(address);
}

void SetSprite(const engine::Handle<engine::SpriteRenderer>& image, const char* sprite) {
    if (auto* shown = image.Get()) shown->SetSprite(sprite);
}

}  // namespace

engine::Signal<>& SettingPopupHandler::onRated() {
    // A local type gives this signal its own entry among the world's services, so callers in the
    // same world share one signal.
    struct Rated {
        engine::Signal<> signal;
    };
    return engine::World::Current().Service<Rated>().signal;
}

std::string SettingPopupHandler::TermsAddress() { return Consent::Settings().termsOfServiceURL; }
std::string SettingPopupHandler::PrivacyAddress() { return Consent::Settings().privacyPolicyURL; }
std::string SettingPopupHandler::SupportAddress() {
    return ServiceSettings::Get().GetString(OSHelper::LINK_SOCIAL_SUPPORT);
}

// The buttons play their own click; the switches are plain, so their handlers play it.
bool SettingPopupHandler::ShowGuarded() const { return Korvane::Scene::IsPopupShowing(); }

void SettingPopupHandler::OnEnterPopup(const engine::Any&) {
    if (engine::Object* root = normalRoot.Get()) root->SetActive(true);
    ShowSwitches();
}

void SettingPopupHandler::ShowSwitches() {
    Data::GameData* data = GameData();
    if (!data) return;
    const Data::Setting& setting = data->record().setting;
    SetSprite(ImgSound, setting.isSoundOn ? SprSoundOn : SprSoundOff);
    SetSprite(ImgMusic, setting.isMusicOn ? SprMusicOn : SprMusicOff);
    if (auto* toggle = musicToggle.Get()) toggle->InitWithOnState(setting.isMusicOn);
    if (auto* toggle = soundToggle.Get()) toggle->InitWithOnState(setting.isSoundOn);
    if (auto* toggle = notiToggle.Get()) toggle->InitWithOnState(setting.isNotificationOn);
}

// Closes even while a popup is still sliding in; OnClickClose refuses then.
void SettingPopupHandler::OnEscape() {
    if (PopupFrame* popup = frame.Get()) popup->Close(engine::Any{});
}

void SettingPopupHandler::OnClickClose() {
    if (ShowGuarded()) return;
    if (PopupFrame* popup = frame.Get()) popup->Close(engine::Any{});
}

// Flips the stored value and takes none from the switch, so each call must stand for exactly one
// change, or switch and record drift apart.
void SettingPopupHandler::OnClickMusicToggle() {
    Data::GameData* data = GameData();
    if (!data) return;
    SoundHelper::Play("click");
    Data::Setting& setting = data->record().setting;
    setting.isMusicOn = !setting.isMusicOn;
    data->SaveContext();
    SoundHelper::SetEnableBGM(setting.isMusicOn);
    if (setting.isMusicOn) {
        const std::string& active = engine::World::Current().Service<engine::Scenes>().ActiveName();
        bool musicScene = false;
        for (const char* scene : MUSIC_SCENES) musicScene = musicScene || active == scene;
        // Outside the music scenes only the setting, the sound layer and the icon change. The
        // IsPlaying test keeps a clip that already runs from starting over.
        if (musicScene && !SoundHelper::IsPlaying(MUSIC_CLIP)) SoundHelper::PlayBGM(MUSIC_CLIP, 0, true, true);
        SetSprite(ImgMusic, SprMusicOn);
    } else {
        SoundHelper::StopBGM(0, true, MUSIC_FADE_SECONDS);
        SetSprite(ImgMusic, SprMusicOff);
    }
}

void SettingPopupHandler::OnClickSoundToggle() {
    Data::GameData* data = GameData();
    if (!data) return;
    Data::Setting& setting = data->record().setting;
    setting.isSoundOn = !setting.isSoundOn;
    data->SaveContext();
    SoundHelper::SetEnableSFX(setting.isSoundOn);
    SetSprite(ImgSound, setting.isSoundOn ? SprSoundOn : SprSoundOff);
    // Comes after SetEnableSFX, and only when turned on: switching sound on is confirmed by a
    // click, switching it off is silent.
    if (setting.isSoundOn) SoundHelper::Play("click");
}

// Stores the value it is given, so a repeated call with the same value does no harm. While a popup
// is showing, nothing is stored.
void SettingPopupHandler::OnClickNotificationToggle(bool on) {
    Data::GameData* data = GameData();
    if (!data || ShowGuarded()) return;
    SoundHelper::Play("click");
    data->record().setting.isNotificationOn = on;
    data->SaveContext();
}

void SettingPopupHandler::OnClickSendFeedback() {
    // Set before the address is opened, and also when the address is empty and nothing opens.
    Korvane::Platform::SetRecoverPoint(Korvane::Platform::RECOVER_SUPPORT);
    OpenAddress(SupportAddress());
}

void SettingPopupHandler::OnClickRate() {
    Data::GameData* data = GameData();
    if (!data) return;
    // Fires before isRated is set, so a listener still finds false in the record. Later taps save
    // again but do not fire. The store page is opened separately by OnRateUs.
    if (!data->record().isRated) onRated()();
    data->record().isRated = true;
    data->SaveContext();
}

void SettingPopupHandler::OnClickChangeConsent() { Consent::ShowOptOutAdsSetting({}); }

// This and the other link handlers below test the game-wide animation flag, not ShowGuarded, and
// drop the tap while it is set.
void SettingPopupHandler::OnTermsAndConditions() {
    if (!GameStatics::Get().IsAnimating) OpenAddress(TermsAddress());
}

void SettingPopupHandler::OnPrivacy() {
    if (!GameStatics::Get().IsAnimating) OpenAddress(PrivacyAddress());
}

void SettingPopupHandler::OnLikeUs() {
    if (!GameStatics::Get().IsAnimating) OSHelper::OpenFacebookStudio();
}

void SettingPopupHandler::OnRateUs() {
    if (!GameStatics::Get().IsAnimating) OSHelper::OpenAppstore();
}

void SettingPopupHandler::OnMoregame() {
    if (!GameStatics::Get().IsAnimating) OSHelper::OpenDeveloperApp();
}

void SettingPopupHandler::OnLoginFB() {
    if (!GameStatics::Get().IsAnimating) Toast::Show("Coming Soon!");
}
