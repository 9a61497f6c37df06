/*
 * Drives two modal flows, accepting the terms and choosing targeted ads, on an overlay with its
 * own camera and canvas. Each flow locks the scene manager, stores the caller's callback in state
 * held by the current World, and shows one screen. The screen's handlers write the choice to the
 * platform layer, and its confirm button raises a signal on which Consent hides the screen,
 * unlocks the scene and runs the callback. Screens are built hidden and kept for reuse, and their
 * links and company name come from settings cached in the same World state.
 */
#include "services/consent/Consent.h"
#include "services/consent/ConsentScreens.h"

#include "core/platform/Platform.h"
#include "core/screens/Scene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "platform/native/Native.h"
#include "ui/buttons/IOSSwitch.h"
#include "ui/buttons/TouchItem.h"
#include "ui/layout/CanvasFit.h"
#include "ui/skin/View.h"
#include "ui/sound/SoundHelper.h"
#include "engine/storage/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace {

constexpr float DIM_SIZE = 6000;
constexpr float PANEL_WIDTH = 940;
constexpr float LINK_HEIGHT = 120;

// Fetched as a service of the current World, so the static entry points share it without owning a
// Consent. There is one callback slot for both flows: the flow started last owns it until Finish
// empties it.
struct ConsentState {
    engine::ObjectRef overlay;
    std::optional<ConsentSetting> settingInstance;  // loaded on first use
    std::function<void()> callback;
};
ConsentState& State() { return engine::World::Current().Service<ConsentState>(); }

// An empty address is ignored here, so the click handlers pass their link on without a check of
// their own.
void OpenLink(const std::string& address) {
    if (!address.empty()) platform::Native::Get().Links().Open(address);
}

// The template arrives as a pointer, not a compile-time constant, hence fmt::runtime. A malformed
// template therefore fails when the label is built, not when the code is compiled. With the
// company "Acme", "Terms of Service of {0}." becomes "Terms of Service of Acme."
std::string WithCompany(const char* label, const ConsentSetting& settings) {
    return fmt::format(fmt::runtime(label), settings.companyDisplayName);
}

// A screen of the overlay: a dark layer that takes every stray tap, and a panel of the skin.
engine::Object& Screen(engine::Object& overlay, const char* name) {
    engine::World& world = overlay.GetWorld();
    // Found by name, so this must match the "Canvas" object that Consent::Instance creates under
    // the overlay root.
    engine::Object* canvas = overlay.FindInDescendants("Canvas");
    engine::Object& screen = world.CreateObject(name, canvas);
    auto& rect = screen.Add<engine::RectTransform>();
    // Anchors from corner to corner with no offset make the screen cover the whole canvas at
    // whatever size it has.
    rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto dim = engine::MakeImage(screen, "Dim", "Skin/Dim");
    dim.rect.SetSizeDelta({DIM_SIZE, DIM_SIZE});
    dim.sprite.SetColor({0, 0, 0, 0.7f});
    return screen;
}

// A switch beside its label, on one row of the panel.
IOSSwitch& SwitchRow(View& view, const std::string& name, const std::string& label) {
    view.Space(name + "Row", skin::ROW_HEIGHT);
    // Last() gives the row that Space has just added, so nothing may be added to the view between
    // the two calls.
    engine::Object& row = view.Last();
    auto text = engine::MakeLabel(row, "Label", label);
    skin::StyleText(text.text, skin::TEXT_BODY);
    text.text.SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    // The label is narrowed by the switch and a gap, then moved left by half of that so its left
    // edge stays put. If switch and gap took 120 of a row 800 wide, the label would be 680 wide
    // and centred at -60, running from -400 to 280 and leaving the last 120 free.
    text.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-(skin::SWITCH_WIDTH + skin::SPACE_M) / 2, 0},
                  {-(skin::SWITCH_WIDTH + skin::SPACE_M), 0});
    IOSSwitch& toggle = IOSSwitch::Make(row, name);
    // Anchored to the middle of the row's right edge, with the centre half a switch width inwards,
    // so that both right edges meet.
    toggle.GetObject().Get<engine::RectTransform>()->Set(
        {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-skin::SWITCH_WIDTH / 2, 0}, {skin::SWITCH_WIDTH, skin::SWITCH_HEIGHT});
    return toggle;
}

// Turns a member function into a click handler that holds a handle instead of a pointer. The
// handle is looked up at each click, so a click that arrives after the screen is gone does
// nothing.
template <class T>
std::function<void()> Call(engine::Handle<T> self, void (T::*action)()) {
    return [self, action] {
        if (T* screen = self.Get()) (screen->*action)();
    };
}

// The button may be absent, because Make leaves out the ones whose link was empty at that time; a
// failed lookup is therefore normal. This can hide or show a button that exists, but not create
// one.
void ShowWhenSet(engine::Object& screen, const char* name, const std::string& address) {
    if (engine::Object* button = screen.FindInDescendants(name)) button->SetActive(!address.empty());
}

}  // namespace

// One empty value is enough for false, the email address included, although no screen here
// displays it.
bool ConsentSetting::DidFillEverything() const {
    return !companyDisplayName.empty() && !termsOfServiceURL.empty() && !privacyPolicyURL.empty() &&
           !advertisingPartnersURL.empty() && !emailAddressForCRM.empty();
}

// Reads each key on its own, so one bad entry does not cost the others. A missing asset returns
// empty settings silently, while text that does not parse to an object, such as a top-level array,
// also logs a warning.
ConsentSetting ConsentSetting::Load() {
    ConsentSetting settings;
    const auto text = engine::World::Current().Service<engine::Content>().ReadText(Consent::SETTINGS_ASSET);
    if (!text) return settings;
    const auto json = engine::ParseJson(*text);
    if (!json.is_object()) {
        engine::Log::Warningf("{} is not a JSON object; consent links stay empty.", Consent::SETTINGS_ASSET);
        return settings;
    }
    // The type test matters because get<std::string>() throws on a number or null. With
    // "termsOfServiceURL": 5 the field simply stays empty and its button is left out.
    auto take = [&json](const char* key, std::string& into) {
        if (auto found = json.find(key); found != json.end() && found->is_string()) into = found->get<std::string>();
    };
    take("companyDisplayName", settings.companyDisplayName);
    take("termsOfServiceURL", settings.termsOfServiceURL);
    take("privacyPolicyURL", settings.privacyPolicyURL);
    take("advertisingPartnersURL", settings.advertisingPartnersURL);
    take("emailAddressForCRM", settings.emailAddressForCRM);
    return settings;
}

// The result is cached even when loading gave only empty values, so the asset is not read again
// while this state lives. The reference points into that state and must not outlive it.
const ConsentSetting& Consent::Settings() {
    auto& state = State();
    if (!state.settingInstance) state.settingInstance = ConsentSetting::Load();
    return *state.settingInstance;
}

// Reuses the overlay while its object lives. Once that is destroyed the reference yields null and
// a new overlay is built, whose Consent starts with empty handles, so both screens are made again
// on demand. The root must keep its Consent component, because the reuse path dereferences it
// unchecked.
Consent& Consent::Instance() {
    auto& state = State();
    if (engine::Object* overlay = state.overlay.Get()) return *overlay->Get<Consent>();
    engine::World& world = engine::World::Current();
    engine::Object& root = world.CreateObject(OVERLAY);
    auto& camera = world.CreateObject("cam", &root).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetFillsWindow(true);
    camera.SetRoot(&root);
    camera.SetDepth(CAMERA_DEPTH);
    engine::Object& canvasObject = world.CreateObject("Canvas", &root);
    canvasObject.Add<engine::Canvas>().SetCamera(&camera);
    canvasObject.Add<CanvasFit>();
    state.overlay = &root;
    Settings();
    return root.Add<Consent>();
}

// Leaves out Initialize because Begin calls it before each showing, to put the switch back to off.
ConsentWorld& Consent::World() {
    if (ConsentWorld* screen = consentWorld.Get()) return *screen;
    ConsentWorld& made = ConsentWorld::Make(GetObject());
    consentWorld = &made;
    return made;
}

// Initialize runs once, when the screen is made. What can change between showings is the switch,
// and Show sets that from the stored choice.
ConsentTargetingAds& Consent::TargetingAds() {
    if (ConsentTargetingAds* screen = consentTargetingAds.Get()) return *screen;
    ConsentTargetingAds& made = ConsentTargetingAds::Make(GetObject());
    made.Initialize(Settings());
    consentTargetingAds = &made;
    return made;
}

// The lock and the callback come first because both ways out end in Finish, which undoes the one
// and consumes the other. When the terms were agreed before, the callback runs inside this call,
// before Begin returns, so callers must have their own state ready.
void Consent::Begin(std::function<void()> callback) {
    Korvane::Scene::Lock();
    State().callback = std::move(callback);
    Consent& consent = Instance();
    if (Korvane::Platform::IsTOSAgreed()) {
        consent.Finish();
        return;
    }
    ConsentWorld& screen = consent.World();
    screen.Initialize(Settings());
    // The signal's listener keeps a handle, not the reference, since the overlay may be destroyed
    // while the screen waits for the player.
    engine::Handle<Consent> self(&consent);
    consent.started = screen.OnDidClickStartPlaying.Connect([self] {
        Consent* owner = self.Get();
        if (!owner) return;
        owner->started.Reset();
        if (ConsentWorld* shown = owner->consentWorld.Get()) shown->Hide();
        owner->Finish();
    });
    screen.Show();
}

// Has no early exit: the screen shows whatever was chosen before. The switch stores its value as
// it is flipped, so Save only closes the screen and ends the flow.
void Consent::ShowOptOutAdsSetting(std::function<void()> callback) {
    Korvane::Scene::Lock();
    State().callback = std::move(callback);
    Consent& consent = Instance();
    ConsentTargetingAds& screen = consent.TargetingAds();
    screen.Show();
    engine::Handle<Consent> self(&consent);
    consent.saved = screen.OnDidClickSave.Connect([self] {
        Consent* owner = self.Get();
        if (!owner) return;
        // Dropped before Finish, not after: the callback may open this screen again, which assigns
        // a new connection to the same field, and a later Reset would cut that one off.
        owner->saved.Reset();
        if (ConsentTargetingAds* shown = owner->consentTargetingAds.Get()) shown->Hide();
        owner->Finish();
    });
}

// The callback is moved out and its slot cleared before the call, because it may start another
// flow. If it calls ShowOptOutAdsSetting, that stores a new callback and locks the scene again;
// unlocking or clearing afterwards would undo both.
void Consent::Finish() {
    Korvane::Scene::Unlock();
    auto callback = std::move(State().callback);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
    State().callback = nullptr;
    if (callback) callback();
}

// Builds the screen once, from top to bottom, in the order of the view calls. Controls that change
// later are kept as handles on the component, and the screen is left inactive until Show.
ConsentWorld& ConsentWorld::Make(engine::Object& overlay) {
    engine::Object& screen = Screen(overlay, NAME);
    auto& self = screen.Add<ConsentWorld>();
    engine::Handle<ConsentWorld> handle(&self);
    View view(screen);
    view.Panel("Panel", PANEL_WIDTH).Title("Welcome!").Icon("Logo", "Logo/Logo", {320, 320});
    // Only the links that are set have a button.
    const ConsentSetting& settings = Consent::Settings();
    std::vector<ButtonSetup> links;
    if (!settings.termsOfServiceURL.empty())
        links.push_back(
            {"TermsLink", "Terms", Call(handle, &ConsentWorld::OnClickTermsOfSercvicesLink), skin::ButtonColour::Grey});
    if (!settings.privacyPolicyURL.empty())
        links.push_back({"PrivacyLink", "Privacy", Call(handle, &ConsentWorld::OnClickPrivacyPolicyLink),
                         skin::ButtonColour::Grey});
    if (!settings.advertisingPartnersURL.empty())
        links.push_back({"PartnersLink", "Ad partners",
                         Call(handle, &ConsentWorld::OnClickAdvertisingNetworksAndTheirPartnersLink),
                         skin::ButtonColour::Grey});
    // The wording follows the buttons: with only a privacy link set there is one button and the
    // text asks the player to read; with no links it only asks to accept.
    view.Text("Message", links.empty() ? "Welcome to Lumora Mahjong! Please accept our terms to start playing."
                                       : "Before you play, please read our terms and our privacy policy.");
    if (!links.empty()) view.Buttons(std::move(links));
    view.Text("TermsLabel", WithCompany(LABEL, Consent::Settings()));
    // Must follow Text directly, since Last() means the newest element of the view.
    self.termsOfServiceLabel = view.Last().Get<engine::TextRenderer>();
    IOSSwitch& toggle = SwitchRow(view, "AgreeTerms", "I agree");
    self.termsOfServiceToggle = &toggle;
    toggle.onChanged.ConnectForever([handle](bool) {
        if (ConsentWorld* world = handle.Get()) world->OnValueChangeTermsOfServiceToggle();
    });
    // The start button changes its look with the switch, so it has no pressed look of its own.
    view.Space("StartSlot", skin::BUTTON_HEIGHT);
    auto start = engine::MakeImage(view.Last(), "StartPlaying", self.buttonSprites[0], engine::SpriteKind::Sliced);
    start.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {skin::BUTTON_WIDTH + 60, skin::BUTTON_HEIGHT});
    // The button and its label each get a small step in z, so they do not share a depth with what
    // lies behind them. The label is a child of the button, so its step adds to the button's.
    start.object.SetLocalPosition(start.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    auto label = engine::MakeLabel(start.object, "Label", "Start playing");
    // Stretched over the button but 40 narrower and 16 lower, with its centre moved by 4. That
    // leaves 20 free at each side, and 4 and 12 at the two horizontal edges.
    label.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {-40, -16});
    skin::StyleText(label.text, skin::TEXT_BUTTON, skin::WHITE, skin::ButtonOutline(skin::ButtonColour::Green));
    label.text.SetWrap(false);
    label.object.SetLocalPosition(label.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    self.startButtonImage = &start.sprite;
    start.object.Add<TouchItem>().onClick.ConnectForever([handle] {
        if (ConsentWorld* world = handle.Get()) world->OnClickStartPlayingButton();
    });
    screen.SetActive(false);
    return self;
}

// Puts the screen back to "not accepted". The grey sprite is set directly as well, so the button's
// look does not depend on the switch reporting its reset. The links are copied because the click
// handlers read them from this component.
void ConsentWorld::Initialize(const ConsentSetting& settings) {
    if (IOSSwitch* toggle = termsOfServiceToggle.Get()) toggle->InitWithOnState(false);
    if (auto* image = startButtonImage.Get()) image->SetSprite(buttonSprites[0]);
    termsOfServiceURL = settings.termsOfServiceURL;
    privacyPolicyURL = settings.privacyPolicyURL;
    advertisingPartnersURL = settings.advertisingPartnersURL;
    if (auto* label = termsOfServiceLabel.Get()) label->SetText(WithCompany(LABEL, settings));
    ShowWhenSet(GetObject(), "TermsLink", termsOfServiceURL);
    ShowWhenSet(GetObject(), "PrivacyLink", privacyPolicyURL);
    ShowWhenSet(GetObject(), "PartnersLink", advertisingPartnersURL);
}

void ConsentWorld::Show() { GetObject().SetActive(true); }
void ConsentWorld::Hide() { GetObject().SetActive(false); }

void ConsentWorld::OnClickTermsOfSercvicesLink() { OpenLink(termsOfServiceURL); }
void ConsentWorld::OnClickPrivacyPolicyLink() { OpenLink(privacyPolicyURL); }
void ConsentWorld::OnClickAdvertisingNetworksAndTheirPartnersLink() { OpenLink(advertisingPartnersURL); }

void ConsentWorld::OnValueChangeTermsOfServiceToggle() {
    SoundHelper::Play("click");
    CheckToggleStatus();
}

// Off or missing picks sprite 0 (grey), on picks sprite 1 (green). A missing switch counts as not
// accepted, as it does in OnClickStartPlayingButton.
void ConsentWorld::CheckToggleStatus() {
    const IOSSwitch* toggle = termsOfServiceToggle.Get();
    if (auto* image = startButtonImage.Get()) image->SetSprite(buttonSprites[toggle && toggle->IsOn() ? 1 : 0]);
}

// The button takes clicks even while grey, so this test, not the look, is what holds back a player
// who has not accepted. The agreement is stored before the signal because the signal leads to the
// caller's callback, which may already ask whether the terms were agreed.
void ConsentWorld::OnClickStartPlayingButton() {
    const IOSSwitch* toggle = termsOfServiceToggle.Get();
    if (!toggle || !toggle->IsOn()) return;
    SoundHelper::Play("click");
    Korvane::Platform::SetIsTOSAgreed(true);
    OnDidClickStartPlaying();
}

// Same pattern as ConsentWorld::Make, but the links come below the switch and Save is a plain skin
// button that is there in any case.
ConsentTargetingAds& ConsentTargetingAds::Make(engine::Object& overlay) {
    engine::Object& screen = Screen(overlay, NAME);
    auto& self = screen.Add<ConsentTargetingAds>();
    engine::Handle<ConsentTargetingAds> handle(&self);
    View view(screen);
    view.Panel("Panel", PANEL_WIDTH).Title("Ad choices").Icon("Shield", "Shop/Shield", {200, 200});
    view.Text("TermsLabel", WithCompany(LABEL, Consent::Settings()));
    self.termsOfServiceLabel = view.Last().Get<engine::TextRenderer>();
    IOSSwitch& toggle = SwitchRow(view, "TargetingAds", "Ads that suit me");
    self.targetingAdsToggle = &toggle;
    toggle.onChanged.ConnectForever([handle](bool) {
        if (ConsentTargetingAds* screen = handle.Get()) screen->OnClickTargetingAdsToggle();
    });
    std::vector<ButtonSetup> links;
    if (!Consent::Settings().advertisingPartnersURL.empty())
        links.push_back({"PartnersLink", "Ad partners",
                         Call(handle, &ConsentTargetingAds::OnClickAdvertisingNetworksAndTheirPartnersLink),
                         skin::ButtonColour::Grey});
    if (!Consent::Settings().privacyPolicyURL.empty())
        links.push_back(
            {"HereLink", "Privacy", Call(handle, &ConsentTargetingAds::OnClickHereLink), skin::ButtonColour::Grey});
    if (!links.empty()) view.Buttons(std::move(links));
    view.Button("Save", "Save", Call(handle, &ConsentTargetingAds::OnClickSaveButton), skin::ButtonColour::Green);
    screen.SetActive(false);
    return self;
}

void ConsentTargetingAds::Initialize(const ConsentSetting& settings) {
    advertisingPartnersURL = settings.advertisingPartnersURL;
    privacyPolicyURL = settings.privacyPolicyURL;
    if (auto* label = termsOfServiceLabel.Get()) label->SetText(WithCompany(LABEL, settings));
    ShowWhenSet(GetObject(), "PartnersLink", advertisingPartnersURL);
    ShowWhenSet(GetObject(), "HereLink", privacyPolicyURL);
}

// Reads the stored choice at each showing, so a reused screen shows the current value and not the
// one it was closed with.
void ConsentTargetingAds::Show() {
    GetObject().SetActive(true);
    if (IOSSwitch* toggle = targetingAdsToggle.Get())
        toggle->InitWithOnState(Korvane::Platform::IsTargetingAdsAgreed());
}

void ConsentTargetingAds::Hide() { GetObject().SetActive(false); }

void ConsentTargetingAds::OnClickAdvertisingNetworksAndTheirPartnersLink() { OpenLink(advertisingPartnersURL); }
void ConsentTargetingAds::OnClickHereLink() { OpenLink(privacyPolicyURL); }

// Stores at once: flipping the switch off and on again writes both values, and the last one stands
// whether or not Save follows.
void ConsentTargetingAds::OnClickTargetingAdsToggle() {
    SoundHelper::Play("click");
    if (const IOSSwitch* toggle = targetingAdsToggle.Get()) Korvane::Platform::SetIsTargetingAdsAgreed(toggle->IsOn());
}

void ConsentTargetingAds::OnClickSaveButton() { OnDidClickSave(); }
