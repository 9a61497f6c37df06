/*
 * Gains one batch of items, saves, restarts the test world and compares each count, so an item
 * lost anywhere on the way to storage and back shows up.
 */
#include "app/Catalogue.h"

#include "data/config/DataConfig.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

// Everything the game counts is in the catalogue, so a wallet written and read again keeps it all.
TEST(CatalogueTest, CoinsBoostersTheAdRemovalAndUnlocksSurviveARestart) {
    testing_support::TestWorld test;
    // Run before and after the restart, so both worlds get the same set-up.
    const auto start = [&] {
        test.World().CreateObject("Config").Add<DataConfig>();
        app::MakeStoreConfig(test.World());
    };
    start();
    const std::pair<const char*, int> kept[] = {
        {CoinManager::COIN, 250}, {"hint", 3}, {"shuffle", 2}, {"bomb", 1}, {"timer", 4}, {"adfree", 1},
        {"package_cherry", 1}};
    for (const auto& [id, count] : kept) Korvane::Wallet::Gain(id, count, "test");
    ASSERT_TRUE(Korvane::Wallet::Save());
    // Pending writes must reach storage before the restart.
    test.World().Service<engine::Files>().Flush();

    test.Restart();
    start();
    // The id names the item that failed.
    for (const auto& [id, count] : kept) EXPECT_EQ(Korvane::Wallet::GetItemCount(id), count) << id;
}
