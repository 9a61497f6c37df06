// The local store's ledger across a restart: what was bought for good comes back, and a ledger that
// does not read is kept aside rather than written over by the next purchase.
#include "engine/storage/Files.h"
#include "platform/store/Store.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Ignores each report, since the test judges the purchase by the ledger and not by what the
// listener hears.
struct Quiet final : platform::IStoreListener {
    void OnInitialized() override {}
    void OnInitializeFailed(const std::string&) override {}
    void ProcessPurchase(const platform::Product&) override {}
    void OnPurchaseFailed(const platform::Product&, platform::PurchaseFailure) override {}
    void OnRestoreFinished(bool, int) override {}
};

// Returns the text of each file in the folder whose name starts with the ledger's name and
// ".unreadable-", in whatever order the directory lists them.
std::vector<std::string> Aside(const std::filesystem::path& folder) {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(std::string(platform::LocalStore::LEDGER_FILE) +
                                                         ".unreadable-")) {
            std::ifstream in(entry.path());
            texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return texts;
}

}  // namespace

TEST(LocalStore, ASpoiledLedgerIsKeptAsideAndTheNextPurchaseStartsANewOne) {
    testing_support::TestWorld test;
    // Neither the array nor the object is closed, so this does not parse, and the item named in it
    // is not counted as owned.
    const std::string spoiled = R"({"owned":["iap.removeads")";
    std::ofstream(test.Folder() / platform::LocalStore::LEDGER_FILE) << spoiled;
    test.Restart();
    platform::LocalStore& store = *platform::Store::Get().Local();
    EXPECT_TRUE(store.Owned().empty());
    Quiet listener;
    store.Initialize({{"iap.package", platform::ProductKind::NonConsumable, 1.99}}, &listener);
    test.Frames(2);
    store.InitiatePurchase("iap.package");
    test.Frame();
    // The purchase waits for this answer, where true confirms it; the frames around it let each
    // step take effect.
    store.Answer(true);
    test.Frames(2);
    test.World().Service<engine::Files>().Flush();
    // Exactly one file with the first bytes unchanged: the purchase neither wrote over the spoiled
    // ledger nor set a second one aside.
    EXPECT_EQ(Aside(test.Folder()), std::vector<std::string>{spoiled});

    test.Restart();
    // Only the new purchase comes back, read from the ledger that was started after the spoiled
    // one.
    EXPECT_EQ(platform::Store::Get().Local()->Owned(), std::set<std::string>{"iap.package"});
}
