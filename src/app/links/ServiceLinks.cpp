/*
 * Gives the interface kit and the core kit their access to the wallet, game record, network,
 * device and native services, as functions stored in shared service objects. Connect fills these
 * hooks, then sets up logging signals, window alerts and screen capture. Most hooks look up their
 * source on each call and return a neutral value when it is absent. Web requests take a longer
 * path: WebAnswers keeps each one with its callback and checks them every frame until they finish.
 */
#include "app/links/ServiceLinks.h"

#include "core/platform/Context.h"
#include "core/platform/PlatformContext.h"
#include "data/bundles/VrxConstants.h"
#include "data/model/DataContainer.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "platform/native/Native.h"
#include "platform/web/WebClient.h"
#include "services/ads/AdManager.h"
#include "services/analytics/LoggingSystem.h"
#include "services/links/OSHelper.h"
#include "services/views/ServiceViews.h"
#include "ui/UiServices.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace app {
namespace {

// Hands finished web requests back to their askers, on the main thread, one frame after they finish.
class WebAnswers : public engine::Component {
public:
    // Starts the request at once and stores it with its callback. The answer comes from a later
    // Update, never from inside this call.
    void Ask(const std::string& url, UiServices::WebAnswer answer) {
        waiting.push_back({platform::Web::Get().Fetch(url), std::move(answer)});
    }

    void Update() override {
        // Finished requests are moved out of the waiting list before any callback runs. A callback
        // may call Ask, which adds to that list and would invalidate the iterator if it were still
        // being walked.
        std::vector<Waiting> done;
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (it->request->IsDone()) {
                done.push_back(std::move(*it));
                // erase returns the next element, so the iterator moves forward only in the other
                // branch; doing both would skip a request.
                it = waiting.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& item : done) {
            const auto& body = item.request->Body();
            // Failures are reported through the same callback, with the success flag false and the
            // error text, so an asker hears back either way.
            item.answer(item.request->Ok(), std::vector<uint8_t>(body.begin(), body.end()), item.request->Error());
        }
    }

private:
    struct Waiting {
        std::shared_ptr<platform::WebRequest> request;
        UiServices::WebAnswer answer;
    };
    std::vector<Waiting> waiting;
};

// Keeps fractions of a second: 1500 milliseconds after the epoch gives 1.5.
double SecondsSinceEpoch(std::chrono::system_clock::time_point moment) {
    return std::chrono::duration<double>(moment.time_since_epoch()).count();
}

// Null when there is no data root. The hooks fetch the record anew on each call instead of storing
// the pointer, so they follow the current root.
Data::GameDataRecord* GameRecord() {
    auto* root = DataContainer::Root();
    return root ? &root->gameData.record() : nullptr;
}

void ConnectUiHooks(engine::World& world) {
    UiServices& ui = world.Service<UiServices>();
    // No value means that the catalogue is absent or the id unknown; an empty list means a known
    // item that grants nothing.
    ui.shopItemRewards = [](const std::string& id) -> std::optional<std::vector<ShopReward>> {
        const auto* catalogue = CoinManager::Catalogue();
        const auto* item = catalogue ? catalogue->GetShopItemByID(id) : nullptr;
        if (!item) return std::nullopt;
        std::vector<ShopReward> rewards;
        for (const auto& reward : item->rewards) rewards.push_back({reward.itemId, reward.count});
        return rewards;
    };
    // Only adds to the wallet; storing it is the separate walletSave hook, so several gains can be
    // followed by one save.
    ui.walletGain = [](const std::string& id, int count, const std::string& tag) {
        Korvane::Wallet::Gain(id, count, tag);
    };
    ui.walletSave = [] { Korvane::Wallet::Save(); };
    ui.walletCount = [](const std::string& id) { return Korvane::Wallet::GetItemCount(id); };
    // An empty string covers both a missing record and a time that was never set.
    ui.lastPlayedTime = []() -> std::string {
        const auto* record = GameRecord();
        return record ? record->lastPlayedTime.value_or("") : std::string();
    };
    // Changes the record in memory and does not store it itself. Without a record the date is
    // dropped.
    ui.setLastPlayedTime = [](const std::string& date) {
        if (auto* record = GameRecord()) record->lastPlayedTime = date;
    };
    // Without a platform context the current time is returned, so the game counts as installed
    // just now.
    ui.installedTime = []() -> double {
        const auto* context = Korvane::Context::Platform();
        return SecondsSinceEpoch(context ? context->installed : std::chrono::system_clock::now());
    };
    ui.firstTutorialCleared = []() -> bool {
        const auto* record = GameRecord();
        return record && record->IsTutorialCleared(0);
    };
    ui.internetReachable = [] { return OSHelper::Reachable(); };
    ui.bannerHeightPixels = [] { return AdManager::GetBannerHeightInPixel(); };
    ui.deviceModel = [] { return engine::World::Current().Service<engine::Device>().Model(); };
    auto& answers = world.CreateObject("WebAnswers").Add<WebAnswers>();
    // The hooks are connected once per world, so the object that carries the open requests has to
    // outlast a change of scene.
    answers.GetObject().SetPersistent(true);
    // Holds a handle rather than a pointer, so a call after the object is gone finds null. The
    // request is then not started and its callback is not called.
    ui.webGet = [handle = engine::Handle<WebAnswers>(&answers)](const std::string& url, UiServices::WebAnswer answer) {
        if (auto* live = handle.Get()) live->Ask(url, std::move(answer));
    };
    ui.activityIndicatorLarge.ConnectForever([](bool large) {
        platform::Native::Get().Indicator().Start(large ? platform::IndicatorStyle::Large
                                                        : platform::IndicatorStyle::Small);
    });
    ui.activityIndicatorStopped.ConnectForever([] { platform::Native::Get().Indicator().Stop(); });
    ui.hasCharacterItem = [](const std::string& name) { return Korvane::Wallet::GetItemCount(name) > 0; };
}

void ConnectCoreKit(engine::World& world) {
    auto& kit = world.Service<CoreKitSignals>();
    kit.openUrl.ConnectForever([](const std::string& url) { platform::Native::Get().Links().Open(url); });
}

// The window as a PNG, for sharing; none without a display.
std::optional<std::string> CaptureWindow() {
    auto& world = engine::World::Current();
    auto* renderer = world.FindService<engine::Renderer>();
    // A world without a renderer has no picture to take, which is an ordinary result here and not
    // an error.
    if (!renderer) return std::nullopt;
    // The picture goes through a file because the renderer writes to a path. The name is fixed, so
    // a new capture uses the same place as the last.
    const auto file = world.Service<engine::Files>().PathOf("capture.png");
    if (!renderer->CaptureScreen(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code ignored;
    // The error code form does not throw, and a failed removal does not matter to the result
    // because the bytes are already in memory.
    std::filesystem::remove(file, ignored);
    // A file that could not be read or holds nothing counts as no capture, so callers never
    // receive an empty picture.
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

}  // namespace

void ServiceLinks::Connect(engine::World& world) {
    ConnectUiHooks(world);
    ConnectCoreKit(world);
    LoggingSystem::ConnectSignals();
    // The alerts object is handed over with its ownership, so nothing here keeps a pointer to it.
    platform::Native::Get().SetAlerts(std::make_unique<WindowAlerts>());
    OSHelper::SetScreenCapture(CaptureWindow);
}

}  // namespace app
