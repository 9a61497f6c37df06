/*
 * Settles a feature's start moment on the first call, stores it under the feature's id, and
 * afterwards compares only its UTC day with today's.
 */
#include "data/snapshot/IncrementalUpdate.h"

#include "core/helpers/Dates.h"
#include "core/platform/Profile.h"
#include "data/storage/DataHelper.h"

#include <chrono>

bool IncrementalUpdate::IsActive(const std::string& id, int days) {
    const auto now = Dates::Now();
    const std::string today = Dates::UtcDay(now);
    auto stored = Dates::ParseUtc(DataHelper::GetString(id));
    if (!stored) {
        const std::string installed = DataHelper::GetString(KEY_INSTALLED);
        // With no install moment stored, the device counts as installed today.
        const bool installDay = installed.empty() || installed.substr(0, today.size()) == today;
        // For 7 days and a byte sum of 1000 the delay is 1000 % 7 = 6 days; it never reaches
        // `days` itself.
        const auto moment = installDay ? now : now + std::chrono::days(GetSeedIdx(days));
        DataHelper::SetString(id, Dates::FormatUtc(moment));
        stored = Dates::ParseUtc(DataHelper::GetString(id));
        if (!stored) return false;
    }
    return Dates::UtcDay(*stored) <= today;
}

int IncrementalUpdate::GetSeedIdx(int index) {
    if (index <= 0) return 0;
    long long sum = 0;
    for (const char c : Korvane::Profile::ADID()) sum += static_cast<unsigned char>(c);
    return static_cast<int>(sum % index);
}
