// A buy button of the shop: its kind and item number are set where the shop's view is built, and a tap
// buys. Real-money kinds go through the purchase flow and grant in its success callback (a failed or
// cancelled purchase changes nothing and shows nothing); booster kinds are bought for coins at once.
//
//   kind               what a tap does
//   REMOVE_ADS         buys the ad removal: the profile's isRemoveAds, written at once; banner hidden
//   COIN               buys coin row (number - 1); "iap_click_gem<n>" / "iap_purchased_gem<n>" for 1 to 3
//   COINKITTEN/SUPER   the same grant with no event, and it does not count as a shop purchase
//   ITEMKITTEN/SUPER   bundle row 0 / 1: coins and each booster
//   BOMB ... HINT      one booster for its Power-Up row's price in coins
//   AD_COIN, AD_HEART, IAP   nothing
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

class StorePopupHandler;
struct DataBundle;

class StoreItem : public engine::Component {
public:
    enum class Type {
        REMOVE_ADS = 0,
        AD_COIN = 1,
        AD_HEART = 2,
        COIN = 3,
        BOMB = 4,
        SHUFFLE = 5,
        TIMER = 6,
        HINT = 7,
        COINKITTENPACKAGE = 8,
        COINSUPERPACKAGE = 9,
        ITEMKITTENPACKAGE = 10,
        ITEMSUPERPACKAGE = 11,
        IAP = 12
    };

    // Boosters a coin purchase grants when its row names no quantity.
    static constexpr int BOOSTER_GIFT = 1;
    static constexpr int HACK_COINS = 80'000'000;

    StoreItem(Type type, int number) : type(type), number(number) {}

    Type type;
    int number;
    engine::Handle<StorePopupHandler> manager;

    void OnBuy(int itemNumber);
    void SetUI() {}
    // A test action: a great many coins.
    void OnHackCoin();

    // The bundle a bundle kind grants: the item table's row when it has one, else the amounts its toast
    // names (1 of each for row 0, 10 for row 1).
    static DataBundle Bundle(int row);
    // The wallet id, Power-Up row and toast sprite of a booster kind.
    struct Booster {
        const char* id;
        int row;
        const char* sprite;
    };
    static const Booster* BoosterOf(Type type);

private:
    void BuyBooster(const Booster& booster);
    void BuyCoins(int itemNumber);
    void BuyBundle(int row, const std::string& ending);
    void BuyRemoveAds();
};
