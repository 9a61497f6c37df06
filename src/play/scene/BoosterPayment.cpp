/*
 * Settles how a booster is paid for. Choose only looks, taking stock before coins, and Pay then
 * carries out the means it is given. Pay does not test the stock or the balance again, so it
 * should be given what Choose has just returned.
 */
#include "play/scene/BoosterPayment.h"

#include "data/config/DataConfig.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "play/bar/BotButtonManager.h"

namespace booster_payment {

namespace {

// Without a profile the stock counts as empty, so Choose goes on to coins.
int Stock(Booster booster) {
    const DataGameModel* profile = DataGameSave::data();
    if (!profile) return 0;
    return booster == Booster::Hint ? profile->countHint : profile->countShuffle;
}

bool Affordable(Booster booster) {
    const DataConfig* config = DataConfig::Instance();
    if (!config) return false;
    return booster == Booster::Hint ? config->CheckCoinHint() : config->CheckCoinShuffle();
}

}  // namespace

Means Choose(Booster booster) {
    if (Stock(booster) > 0) return Means::Stock;
    // A booster whose listed price is negative is not offered for coins.
    if (Affordable(booster) && Price(booster) >= 0) return Means::Coins;
    return Means::None;
}

int Price(Booster booster) {
    const DataConfig* config = DataConfig::Instance();
    // The booster's enum value is its row in listPowerUp, so the two must keep the same order.
    const size_t row = static_cast<size_t>(booster);
    if (!config || row >= config->listPowerUp.size()) return 0;
    return config->listPowerUp[row].price;
}

bool Pay(Booster booster, Means means) {
    switch (means) {
        case Means::Stock: {
            DataGameModel* profile = DataGameSave::data();
            if (!profile) return false;
            if (booster == Booster::Hint)
                profile->SetCountHint(profile->countHint - 1);
            else
                profile->SetCountShuffle(profile->countShuffle - 1);
            // Saved at once, so the used booster is still gone after a restart.
            DataGameSave::SaveToLocal();
            return true;
        }
        case Means::Coins: {
            // Read once, so the wallet and the bar are given the same amount.
            const int price = Price(booster);
            CoinManager::Use(price, "");
            if (BotButtonManager* bar = BotButtonManager::Instance()) bar->LostCoin(static_cast<int>(booster), price);
            return true;
        }
        case Means::None: return false;
    }
    return false;
}

}  // namespace booster_payment
