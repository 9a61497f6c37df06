// The consent screens: the terms of service to accept before play (Begin, for a start-up flow) and the
// targeted-ads choice (ShowOptOutAdsSetting, from the settings). They lie on an overlay of their own
// above every screen and popup, made on first use; while one shows, the scene manager is locked (the
// back key does nothing) until the player confirms. The choices are stored by the platform layer
// ("TOS_Agreed", "Targeting_Ads_Agreed"); the company name and the links come from the content asset
// "Config/ConsentSettings.json". A link that is not set has no button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <functional>
#include <string>

class ConsentWorld;
class ConsentTargetingAds;

struct ConsentSetting {
    std::string companyDisplayName;
    std::string termsOfServiceURL;
    std::string privacyPolicyURL;
    std::string advertisingPartnersURL;
    std::string emailAddressForCRM;

    bool DidFillEverything() const;
    // From the content asset; a missing or unreadable asset leaves every value empty.
    static ConsentSetting Load();
};

class Consent : public engine::Component {
public:
    static constexpr const char* SETTINGS_ASSET = "Config/ConsentSettings.json";
    static constexpr const char* OVERLAY = "ConsentOverlay";
    static constexpr int CAMERA_DEPTH = 90;

    engine::Handle<ConsentWorld> consentWorld;
    engine::Handle<ConsentTargetingAds> consentTargetingAds;

    // The overlay, made on first use.
    static Consent& Instance();
    static const ConsentSetting& Settings();

    // The terms flow: finishes at once when the terms were agreed before.
    static void Begin(std::function<void()> callback);
    // The targeted-ads flow.
    static void ShowOptOutAdsSetting(std::function<void()> callback);

private:
    void Finish();
    ConsentWorld& World();
    ConsentTargetingAds& TargetingAds();

    engine::Subscription started, saved;
};
