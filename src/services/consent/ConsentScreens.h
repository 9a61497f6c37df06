// The two consent screens on the consent overlay (Consent.h). Controls, by name:
//   terms ("ConsentWorld"):          "AgreeTerms" (switch), "StartPlaying", "TermsLink", "PrivacyLink",
//                                    "PartnersLink"
//   targeted ads ("ConsentTargetingAds"): "TargetingAds" (switch), "Save", "PartnersLink", "HereLink"
#pragma once

#include "services/consent/Consent.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <array>
#include <string>

namespace engine {
class Object;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class IOSSwitch;

class ConsentWorld : public engine::Component {
public:
    static constexpr const char* NAME = "ConsentWorld";
    // The label's template; {0} is the company name.
    static constexpr const char* LABEL = "I have read and agree to the Terms of Service of {0}.";

    engine::Signal<> OnDidClickStartPlaying;
    engine::Handle<IOSSwitch> termsOfServiceToggle;
    engine::Handle<engine::SpriteRenderer> startButtonImage;
    // The start button's look while the terms are not accepted, and once they are.
    std::array<std::string, 2> buttonSprites = {"Skin/ButtonGrey", "Skin/ButtonGreen"};
    engine::Handle<engine::TextRenderer> termsOfServiceLabel;
    std::string termsOfServiceURL, privacyPolicyURL, advertisingPartnersURL;

    static ConsentWorld& Make(engine::Object& overlay);

    void Initialize(const ConsentSetting& settings);
    void Show();
    void Hide();

    void OnClickTermsOfSercvicesLink();
    void OnClickPrivacyPolicyLink();
    void OnClickAdvertisingNetworksAndTheirPartnersLink();
    void OnValueChangeTermsOfServiceToggle();
    void CheckToggleStatus();
    void OnClickStartPlayingButton();
};

class ConsentTargetingAds : public engine::Component {
public:
    static constexpr const char* NAME = "ConsentTargetingAds";
    static constexpr const char* LABEL =
        "{0} and its advertising partners may show you ads that suit your interests. You can change this at any "
        "time in the settings.";

    engine::Signal<> OnDidClickSave;
    engine::Handle<IOSSwitch> targetingAdsToggle;
    engine::Handle<engine::TextRenderer> termsOfServiceLabel;
    std::string advertisingPartnersURL, privacyPolicyURL;

    static ConsentTargetingAds& Make(engine::Object& overlay);

    void Initialize(const ConsentSetting& settings);
    void Show();
    void Hide();

    void OnClickAdvertisingNetworksAndTheirPartnersLink();
    void OnClickHereLink();
    void OnClickTargetingAdsToggle();
    void OnClickSaveButton();
};
