// Korvane::Platform: the platform layer's facade. Init brings up the core context object and checks
// the app version; the rest answers any screen: the consent flags, the European-user test, recover
// points, messages to every root object and safe callbacks.
//
// Consent is stored under the flag's own name as "yes" or "no"; a missing flag is not agreed. The
// older integer flags "GDPR_Agreed" and "Xo_TermsAgree" holding 1 count as terms agreed.
#pragma once

#include "engine/core/Any.h"

#include <functional>
#include <string>
#include <vector>

class PlatformContext;

namespace engine {
class Object;
}

namespace Korvane {

class Platform {
public:
    enum class CONSENT { TOS_Agreed = 0, Targeting_Ads_Agreed = 1 };
    enum class CONSENT_DEPRECATED { GDPR_Agreed = 0, Xo_TermsAgree = 1 };
    static const char* KeyOf(CONSENT consent);
    static const char* KeyOf(CONSENT_DEPRECATED consent);
    static constexpr const char* AGREED = "yes";
    static constexpr const char* NOT_AGREED = "no";

    // Recover points: the native windows the game opens itself.
    static constexpr const char* RECOVER_ALERT = "alert";
    static constexpr const char* RECOVER_SHOW_ALERT = "showalert";
    static constexpr const char* RECOVER_FACEBOOK_LOGIN = "facebooklogin";
    static constexpr const char* RECOVER_SUPPORT = "support";
    static constexpr const char* RECOVER_SOCIAL = "social";

    // The context object, the pushed-message check, the version check.
    static void Init();

    static bool IsTOSAgreed();
    static void SetIsTOSAgreed(bool agreed);
    static bool IsTargetingAdsAgreed();
    static void SetIsTargetingAdsAgreed(bool agreed);
    static bool GetConsentAgree(CONSENT consent);
    static void SetConsentAgree(CONSENT consent, bool agreed);

    // By the device's language only: its country is one of the 28.
    static bool IsEU();
    static const std::vector<std::string>& EUCountryCodes();

    // Set just before the game hands the screen to a native window that pauses it.
    static void SetRecoverPoint(const std::string& name);

    // To every component of every active root object and its descendants; no receiver required.
    static void BroadcastMessage(const std::string& message, const engine::Any& param = {});
    // The app's quit notification, the same way: every quit handler below an active root runs now.
    static void BroadcastQuit();

    static void SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                            const std::string& negative, std::function<void(bool)> callback);

    static void SafeCallback(const std::function<void()>& callback) {
        if (callback) callback();
    }
    template <class A>
    static void SafeCallback(const std::function<void(A)>& callback, A a) {
        if (callback) callback(a);
    }
    template <class A, class B>
    static void SafeCallback(const std::function<void(A, B)>& callback, A a, B b) {
        if (callback) callback(a, b);
    }

    // Read by the cloud glue; set by it when its dependency check ends.
    static bool CheckAndFixedCloud();
    static void SetCheckAndFixedCloud(bool value);
    static bool FinishedCheckCloud();
    static void SetFinishedCheckCloud(bool value);

    static PlatformContext* Info();
    static engine::Object* Holder();
};

namespace GDPR::Promotion {
// Where consent changes are reported; it writes an engine log line and passes nothing further.
class GDPRAgreeAdvertisement {
public:
    static void ConsentAgree(bool agreed);
};
}  // namespace GDPR::Promotion

struct PlatformState {
    bool checkAndFixedCloud = false;
    bool finishedCheckCloud = false;
};

}  // namespace Korvane
