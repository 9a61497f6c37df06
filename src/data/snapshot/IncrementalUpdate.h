// A feature switched on in stages: each device gets its own day, a seeded number of days after the
// day it first asks, unless it asks on the day of installation, when the feature is on at once. The
// day is stored under the feature's id, so a device keeps its answer.
#pragma once

#include <string>

class IncrementalUpdate {
public:
    // The platform context's install moment, "yyyy-MM-ddTHH:mm:ssZ" in UTC.
    static constexpr const char* KEY_INSTALLED = "installed";

    // True once the device's day for the feature `id` has come (UTC days).
    static bool IsActive(const std::string& id, int days);
    // The sum of the bytes of the device identifier, modulo `index`; 0 for an index of 0 or less.
    static int GetSeedIdx(int index);
};
