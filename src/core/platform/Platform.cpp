#include "core/platform/Platform.h"

#include "core/CoreSignals.h"
#include "core/platform/Context.h"
#include "core/platform/NativeInterface.h"
#include "core/platform/PlatformContext.h"
#include "core/platform/Profile.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <vector>

namespace Korvane {
namespace {

engine::Settings& Stored() { return engine::World::Current().Service<engine::Settings>(); }
PlatformState& State() { return engine::World::Current().Service<PlatformState>(); }

// Terms agreed under the older scheme count as agreed now; the older keys keep their 1.
void MigrateLegacyConsent() {
    engine::Settings& stored = Stored();
    const char* gdpr = Platform::KeyOf(Platform::CONSENT_DEPRECATED::GDPR_Agreed);
    const char* terms = Platform::KeyOf(Platform::CONSENT_DEPRECATED::Xo_TermsAgree);
    if (stored.GetInt(gdpr, 0) != 1 && stored.GetInt(terms, 0) != 1) return;
    stored.SetString(Platform::KeyOf(Platform::CONSENT::TOS_Agreed), Platform::AGREED);
    stored.SetInt(gdpr, 1);
    stored.SetInt(terms, 1);
    stored.Save();
}

}  // namespace

const char* Platform::KeyOf(CONSENT consent) {
    return consent == CONSENT::TOS_Agreed ? "TOS_Agreed" : "Targeting_Ads_Agreed";
}

const char* Platform::KeyOf(CONSENT_DEPRECATED consent) {
    return consent == CONSENT_DEPRECATED::GDPR_Agreed ? "GDPR_Agreed" : "Xo_TermsAgree";
}

void Platform::Init() {
    Module::Init();
    CoreSignals::Get().controlCenterInfoRequested();
    Profile::Init();
}

bool Platform::IsTOSAgreed() {
    MigrateLegacyConsent();
    return GetConsentAgree(CONSENT::TOS_Agreed);
}

void Platform::SetIsTOSAgreed(bool agreed) { SetConsentAgree(CONSENT::TOS_Agreed, agreed); }
bool Platform::IsTargetingAdsAgreed() { return GetConsentAgree(CONSENT::Targeting_Ads_Agreed); }
void Platform::SetIsTargetingAdsAgreed(bool agreed) { SetConsentAgree(CONSENT::Targeting_Ads_Agreed, agreed); }

bool Platform::GetConsentAgree(CONSENT consent) { return Stored().GetString(KeyOf(consent)) == AGREED; }

void Platform::SetConsentAgree(CONSENT consent, bool agreed) {
    engine::Log::Info("Platform::PlatformModulesGDPRStateChange");
    Stored().SetString(KeyOf(consent), agreed ? AGREED : NOT_AGREED);
    Stored().Save();
    GDPR::Promotion::GDPRAgreeAdvertisement::ConsentAgree(agreed);
    CoreSignals::Get().consentChanged(KeyOf(consent), agreed);
}

const std::vector<std::string>& Platform::EUCountryCodes() {
    static const std::vector<std::string> codes{"BE", "FR", "IT", "LU", "NL", "DE", "DK", "IE", "GB", "GR",
                                                "PT", "ES", "AT", "FI", "SE", "HU", "CY", "CZ", "EE", "LV",
                                                "LT", "MT", "PL", "SK", "SI", "BG", "RO", "HR"};
    return codes;
}

bool Platform::IsEU() {
    const auto& codes = EUCountryCodes();
    return std::find(codes.begin(), codes.end(), NativeInterface::GetCurrentLocaleID()) != codes.end();
}

void Platform::SetRecoverPoint(const std::string& name) {
    if (PlatformContext* info = Info()) info->recoverPoint = name;
}

void Platform::BroadcastMessage(const std::string& message, const engine::Any& param) {
    // A receiver may make or destroy roots; the list is taken first, and each root checked again.
    std::vector<engine::ObjectRef> roots;
    for (engine::Object* root : engine::World::Current().Roots()) roots.emplace_back(root);
    for (const engine::ObjectRef& ref : roots) {
        engine::Object* root = ref.Get();
        if (root && root->ActiveInHierarchy() && !root->Destroying())
            root->Broadcast(message, param, engine::Delivery::Optional);
    }
}

void Platform::BroadcastQuit() {
    std::vector<engine::Handle<engine::Component>> receivers;
    for (engine::Object* root : engine::World::Current().Roots())
        if (root->ActiveInHierarchy() && !root->Destroying())
            for (engine::Component* component : root->GetAllInChildren<engine::Component>())
                receivers.emplace_back(component);
    for (const auto& handle : receivers) {
        engine::Component* component = handle.Get();
        if (!component) continue;
        try {
            component->OnApplicationQuit();
        } catch (const std::exception& error) {
            engine::Log::Errorf("OnApplicationQuit threw: {}", error.what());
        }
    }
}

void Platform::SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                           const std::string& negative, std::function<void(bool)> callback) {
    NativeInterface::SystemAlert(title, message, positive, negative, std::move(callback));
}

bool Platform::CheckAndFixedCloud() { return State().checkAndFixedCloud; }
void Platform::SetCheckAndFixedCloud(bool value) { State().checkAndFixedCloud = value; }
bool Platform::FinishedCheckCloud() { return State().finishedCheckCloud; }
void Platform::SetFinishedCheckCloud(bool value) { State().finishedCheckCloud = value; }

PlatformContext* Platform::Info() { return Context::Platform(); }
engine::Object* Platform::Holder() { return Module::Holder(); }

namespace GDPR::Promotion {
void GDPRAgreeAdvertisement::ConsentAgree(bool agreed) {
    engine::Log::Infof("Korvane.GDPR.Promotion.GDPRAgreeAdvertisement::GDPRAgree : {}", agreed ? "True" : "False");
}
}  // namespace GDPR::Promotion

}  // namespace Korvane
