/*
 * Passes named events on to the cloud service and drops them, without queueing, while the stored
 * online flag is false.
 */
#include "services/analytics/AnalyticsManager.h"

#include "platform/cloud/Cloud.h"
#include "services/links/OSHelper.h"

void AnalyticsManager::Tracking(const std::string& name) {
    if (!OSHelper::IsInternetAvailable()) return;
    platform::Cloud::Get().Service().LogEvent(name, {});
}

void AnalyticsManager::Tracking_Parameter(const std::string& name, int value) {
    if (!OSHelper::IsInternetAvailable()) return;
    const std::vector<platform::EventParameter> parameters{{VALUE, int64_t{value}}};
    platform::Cloud::Get().Service().LogEvent(name, parameters);
}

void AnalyticsManager::OnApplicationFocus(bool focused) {
    // Losing focus leaves the flag as it was.
    if (focused) OSHelper::SetIsInternetAvailable(OSHelper::Reachable());
}
