// A world whose cloud is a local folder in the scratch folder, with the events it received readable.
#pragma once

#include "core/platform/Platform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/storage/Settings.h"
#include "platform/cloud/Cloud.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace services_testing {

struct SentEvent {
    std::string name;
    nlohmann::json parameters;
};

// The world is a member and so exists before the constructor body installs the cloud. A derived
// fixture's constructor runs after that and may install another service.
class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() { UseLocalCloud(); }

    void UseLocalCloud() {
        std::filesystem::create_directories(CloudFolder());
        auto cloud = std::make_unique<platform::LocalCloud>(test.World(), CloudFolder());
        platform::Cloud::Get().SetService(std::move(cloud));
        SetLanguage("en", "US");
    }

    std::filesystem::path CloudFolder() const { return test.Folder() / "cloud"; }
    platform::LocalCloud& Cloud() { return *platform::Cloud::Get().Local(); }
    engine::Settings& Stored() { return test.World().Service<engine::Settings>(); }

    void SetLanguage(const std::string& language, const std::string& country) {
        test.World().Service<engine::Device>().SetSystemLanguage({language, country});
    }
    // The check is marked finished in either case; the argument decides only its outcome.
    void SetCloudReady(bool usable) {
        Korvane::Platform::SetFinishedCheckCloud(true);
        Korvane::Platform::SetCheckAndFixedCloud(usable);
    }

    // Writes below CloudFolder(), so the cloud sees the file only while the service installed by
    // UseLocalCloud is in place. Missing parent folders are made, and an existing file is
    // overwritten.
    void PutCloudFile(const std::string& relative, const std::string& bytes) {
        const auto path = CloudFolder() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The records of one kind ("event", "user_property", ...) the cloud has received, in order.
    std::vector<nlohmann::json> Records(const std::string& kind) {
        // Parses the sink afresh on each call, so the result is a snapshot that later records do
        // not change. A line that is not JSON throws, while an object without a "kind" is passed
        // over.
        std::vector<nlohmann::json> found;
        for (const auto& line : Cloud().Sink().Lines()) {
            auto record = nlohmann::json::parse(line);
            if (record["kind"] == kind) found.push_back(record);
        }
        return found;
    }
    std::vector<SentEvent> Events() {
        std::vector<SentEvent> events;
        // The name has to be a string in the record: the conversion throws on a missing or other
        // value.
        for (auto& record : Records("event")) events.push_back({record["name"], record["parameters"]});
        return events;
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : Events()) names.push_back(event.name);
        return names;
    }

    // The world owns the new object, so the reference is good only as long as that world:
    // test.Restart() ends it.
    template <class T>
    T& Carry(const std::string& name) {
        return test.World().CreateObject(name).Add<T>();
    }

    testing_support::TestWorld test;
};

}  // namespace services_testing
