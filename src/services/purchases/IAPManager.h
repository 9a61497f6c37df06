// The purchase entry point: knows the store products (ids, kinds, default prices), initialises the store
// once, shows prices, starts purchases and hands each outcome back to the caller's callbacks. It grants
// nothing itself: the caller's success callback does. Restore collects what the store delivers back and
// reports it once, a quarter second after the last delivery; a failed restore and one with nothing to
// restore have callbacks of their own.
#pragma once

#include "core/singleton/Singleton.h"
#include "platform/store/Store.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

enum class IAPItem {
    removead = 0,
    coin1 = 1,
    coin2 = 2,
    coin3 = 3,
    coin4 = 4,
    coinkitten = 5,
    coinsuper = 6,
    bundlekitten = 7,
    bundlesuper = 8,
    package = 9
};

class IAPManager : public Singleton<IAPManager>, public platform::IStoreListener {
public:
    static constexpr float DEFAULT_PRICE = 1.99f;
    static constexpr double RESTORE_REPORT_DELAY = 0.25;

    bool IsDebug = true;
    std::array<std::string, 9> IDs_Consumable = {
        "iap.vrx.mahjong.coin1",        "iap.vrx.mahjong.coin2",       "iap.vrx.mahjong.coin3",
        "iap.vrx.mahjong.coin4",        "iap.vrx.mahjong.coinkitten",  "iap.vrx.mahjong.coinsuper",
        "iap.vrx.mahjong.bundlekitten", "iap.vrx.mahjong.bundlesuper", "iap.vrx.mahjong.package"};
    std::array<std::string, 1> IDs_NonComsumable = {"iap.vrx.mahjong.removeads"};
    std::array<std::string, 1> IDs_Subcription = {"iap.vrx.mahjong.subscription"};
    std::array<float, 9> Prices_Comsumable = {0.99f, 2.99f, 4.99f, 9.99f, 19.99f, 49.99f, 1.99f, 9.99f, 19.99f};
    std::array<float, 1> Prices_NonConsumable = {1.99f};
    std::array<float, 1> Prices_Subcription = {1.99f};

    void Start() override;

    std::string GetID(IAPItem item) const;
    float GetDefaultPrice(IAPItem item) const;
    std::string GetPrice(IAPItem item) const;
    static IAPItem GetType(const std::string& productId);
    bool IsInitialized() const;

    void Purchase(IAPItem item, std::function<void()> success, std::function<void()> fail);
    void Restore(std::function<void(std::vector<IAPItem>)> success, std::function<void()> fail,
                 std::function<void()> nothing);
    bool IsRestoring() const { return _IsRestore; }

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    void ProcessPurchase(const platform::Product& product) override;
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason) override;
    void OnRestoreFinished(bool ok, int delivered) override;
    void OnDeferred(const platform::Product& product);

private:
    static engine::Routine CoRestoreReport(engine::Serial self);
    void RestoreReport();
    platform::IStore& Store() const { return platform::Store::Get().Service(); }

    bool initialized = false;
    bool initializing = false;
    bool _IsRestore = false;
    bool _IsRunRestoreCoroutine = false;
    std::vector<IAPItem> _RestoreIDs;
    std::function<void()> _PurchaseSuccess;
    std::function<void()> _PurchaseFail;
    std::function<void(std::vector<IAPItem>)> _RestoreSuccess;
    std::function<void()> _RestoreFail;
    std::function<void()> _RestoreNothing;
};
