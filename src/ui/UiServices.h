// What the UI kit asks of the rooms above it, without knowing them: the wallet and the shop catalogue,
// the game record, the advertising banner, the network and the device. The app connects each hook;
// a hook left unconnected answers as a device offline with no data would (stated beside each).
#pragma once

#include "engine/core/Signal.h"

#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ShopReward {
    std::string itemId;
    int count = 0;
};

struct UiServices {
    // The rewards of a shop item by id, or none when the catalogue has no such item. Unconnected: none.
    std::function<std::optional<std::vector<ShopReward>>(const std::string& shopItemId)> shopItemRewards;
    // Wallet: add with a where-tag, save, and the count held. Unconnected: nothing is added, 0 is held.
    std::function<void(const std::string& itemId, int count, const std::string& tag)> walletGain;
    std::function<void()> walletSave;
    std::function<int(const std::string& itemId)> walletCount;
    // The game record's last play date ("yyyy/MM/dd" or empty) and its saving with a new one.
    std::function<std::string()> lastPlayedTime;
    std::function<void(const std::string& date)> setLastPlayedTime;
    // The install moment of the platform context, in seconds since the epoch. Unconnected: now.
    std::function<double()> installedTime;
    // Whether the first tutorial step is cleared. Unconnected: false.
    std::function<bool()> firstTutorialCleared;
    // Whether the device reports internet reachability. Unconnected: false.
    std::function<bool()> internetReachable;
    // The bottom ad banner's height in screen pixels. Unconnected: BANNER_HEIGHT_PIXELS.
    std::function<float()> bannerHeightPixels;
    // The device model string. Unconnected: empty.
    std::function<std::string()> deviceModel;
    // A web request for a whole file; the answer comes later, on the main thread: whether it worked, the
    // bytes, and the error's text when it did not. Unconnected: every request fails ("offline").
    using WebAnswer = std::function<void(bool ok, std::vector<uint8_t> bytes, std::string error)>;
    std::function<void(const std::string& url, WebAnswer answer)> webGet;
    // A character item by name, for the collection reward of a theme.
    std::function<bool(const std::string& name)> hasCharacterItem;

    // The OS activity indicator: on (large style or not) and off.
    engine::Signal<bool> activityIndicatorLarge;
    engine::Signal<> activityIndicatorStopped;

    static constexpr float BANNER_HEIGHT_PIXELS = 90;

    static UiServices& Get();
};
