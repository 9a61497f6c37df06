// Gift messages from outside: the alert, the grant and its used mark, and ids and amounts that try to
// reach further than their own gift. Local alarms kept across a restart.
#include "data/storage/DataHelper.h"
#include "data/wallet/Wallet.h"
#include "platform/native/Native.h"
#include "services/messages/Alarm.h"
#include "services/messages/ControlCenter.h"
#include "services/testing/ServicesFixture.h"

#include <chrono>

namespace {

using Korvane::ControlCenter;

class Catalogue : public Korvane::IStoreCatalogue {
public:
    Catalogue() {
        for (const char* id : {"coin", "hint", "shuffle"}) {
            Korvane::InventoryItem item;
            item.id = id;
            // Just "hint" has a display name. The empty names make an alert fall back to the id,
            // as in "shuffle x 2".
            item.name = std::string(id) == "hint" ? "Hint" : "";
            item.consumable = true;
            items.push_back(item);
        }
    }
    const std::vector<Korvane::InventoryItem>& InventoryItems() const override { return items; }
    const std::vector<Korvane::ShopItem>& ShopItems() const override { return shop; }
    std::vector<Korvane::InventoryItem> items;
    std::vector<Korvane::ShopItem> shop;
};

class Messages : public services_testing::ServicesFixture {
protected:
    // The wallet has to be current before it is used, since the tests reach it through the static
    // Wallet calls.
    Messages() {
        auto wallet = std::make_shared<Korvane::WalletInstance>(&catalogue);
        Korvane::Wallet::SetCurrent(wallet);
        wallet->Load();
    }
    platform::LocalAlerts& Alerts() { return dynamic_cast<platform::LocalAlerts&>(platform::Native::Get().Alerts()); }
    // The title is passed percent-escaped, and the alert has to show it decoded as "A gift". The
    // two last fields stay empty.
    static ControlCenter::Msg Gift(std::string idx, std::string item, std::string amount, std::string desc = "") {
        return {std::move(idx), "A%20gift", std::move(desc), std::move(item), std::move(amount), "", ""};
    }

    // Members are built before the constructor body runs, so the address handed to the wallet
    // there already points to a filled catalogue.
    Catalogue catalogue;
};

TEST_F(Messages, TheAlertShowsTheGiftAndOkGrantsItOnce) {
    ControlCenter::InvokeMessageCallback(Gift("m1", "hint", "3", "Thanks%20for%20playing"));
    ASSERT_EQ(Alerts().Shown().size(), 1u);
    EXPECT_EQ(Alerts().Shown()[0].title, "A gift");
    EXPECT_EQ(Alerts().Shown()[0].message, "Thanks for playing\nHint x 3");
    EXPECT_EQ(Alerts().Shown()[0].positive, "OK");
    // Showing the alert grants nothing yet. The answer takes effect in the next frame, which moves
    // the count from 0 to 3.
    EXPECT_EQ(Korvane::Wallet::GetItemCount("hint"), 0);
    test.Frame();
    EXPECT_EQ(Korvane::Wallet::GetItemCount("hint"), 3);
    EXPECT_TRUE(ControlCenter::IsUsed("m1"));
    // The mark is kept in the settings under a key made from the id, with the value 1.
    EXPECT_EQ(Stored().GetInt(ControlCenter::UsedKey("m1")), 1);
    // A used message grants nothing again.
    EXPECT_FALSE(ControlCenter::UseMessage(Gift("m1", "hint", "3")));
    EXPECT_EQ(Korvane::Wallet::GetItemCount("hint"), 3);

    // Cancelled, the alert grants nothing and leaves the message unused.
    Alerts().SetAnswer(false);
    ControlCenter::ShowAlert(Gift("m2", "hint", "2"));
    test.Frame();
    EXPECT_EQ(Korvane::Wallet::GetItemCount("hint"), 3);
    EXPECT_FALSE(ControlCenter::IsUsed("m2"));
}

TEST_F(Messages, WhatTheAlertAndTheGrantDoByMessage) {
    struct Case {
        ControlCenter::Msg msg;
        std::optional<std::string> text;  // none: no alert
        int hints;                        // after "OK"
        bool marked;
    };
    // Text alone is enough for a message to be marked as used, even with no item. An amount of 0
    // or an item the wallet does not know leaves it unmarked, although "zero" and "coins" still
    // have an alert text. The hint count stays 0 throughout, so the one grant is the two shuffles
    // checked after the loop.
    const Case cases[] = {
        {Gift("text", "", "", "Hello%21"), "Hello!", 0, true},
        {Gift("zero", "hint", "0"), "Hint x 0", 0, false},
        {Gift("coins", "gamemoney", "5"), "coin x 5", 0, false},  // shown as coins, but no wallet item of that id
        {Gift("unknown", "gems", "5"), std::nullopt, 0, false},
        {Gift("empty", "", ""), std::nullopt, 0, false},
        {Gift("unnamed", "shuffle", "2", "x"), "x\nshuffle x 2", 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ControlCenter::AlertText(c.msg), c.text) << c.msg.idx;
        ControlCenter::UseMessage(c.msg);
        EXPECT_EQ(Korvane::Wallet::GetItemCount("hint"), c.hints) << c.msg.idx;
        EXPECT_EQ(ControlCenter::IsUsed(c.msg.idx), c.marked) << c.msg.idx;
    }
    EXPECT_EQ(Korvane::Wallet::GetItemCount("shuffle"), 2);
}

TEST_F(Messages, AHandlerTakesTheMessageInsteadOfTheAlert) {
    std::vector<std::string> heard;
    // The handler fills heard by reference, so heard is declared first and outlives the
    // subscription. Reset disconnects the handler, and message "c" then falls back to the alert,
    // which makes it the one alert shown.
    auto subscription =
        ControlCenter::OnMessageArrived().Connect([&](const ControlCenter::Msg& msg) { heard.push_back(msg.idx); });
    ControlCenter::InvokeMessageCallback(Gift("a", "hint", "1"));
    ControlCenter::InvokeMessageCallback(Gift("b", "", "", "text"));
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Alerts().Shown().empty());
    subscription.Reset();
    ControlCenter::InvokeMessageCallback(Gift("c", "hint", "1"));
    EXPECT_EQ(Alerts().Shown().size(), 1u);
}

TEST_F(Messages, AMessageIdNeverReachesTheGamesOwnKeys) {
    // Known values go into the wallet and two game keys first, so that a message id equal to one
    // of those keys would visibly overwrite them.
    Korvane::Wallet::Get("coin")->count = 50;
    Korvane::Wallet::Save();
    Stored().SetString("GameData", R"({"isRated":true})");
    Stored().SetInt("QUEST_Stage_grove1", 2);
    const std::string wallet = Stored().GetString("wallet_inventory");
    // These ids copy stored key names, look like paths, or repeat the start of a mark's own key.
    // Each still has to work as an ordinary message: it grants one shuffle and is marked, so
    // granted climbs from 1 to 7.
    const char* hostile[] = {
        "wallet_inventory",    "GameData", "QUEST_Stage_grove1", "settings.json", "../wallet_inventory",
        "ControlCenter.Used.", "Alarm"};
    int granted = 0;
    for (const char* idx : hostile) {
        EXPECT_TRUE(ControlCenter::UseMessage(Gift(idx, "shuffle", "1"))) << idx;
        EXPECT_EQ(Korvane::Wallet::GetItemCount("shuffle"), ++granted) << idx;
        EXPECT_TRUE(ControlCenter::IsUsed(idx)) << idx;
    }
    EXPECT_EQ(Stored().GetString("GameData"), R"({"isRated":true})");
    EXPECT_EQ(Stored().GetInt("QUEST_Stage_grove1"), 2);
    // "Alarm" was marked as used in the loop, so a mark stored under the bare id would show up
    // here as a key.
    EXPECT_FALSE(Stored().HasKey("Alarm"));
    EXPECT_EQ(Korvane::Wallet::GetItemCount("coin"), 50);
    EXPECT_NE(Stored().GetString("wallet_inventory"), wallet);  // changed by the shuffles alone
    // A message with no id has no mark to keep, so it grants nothing.
    EXPECT_FALSE(ControlCenter::UseMessage(Gift("", "shuffle", "1")));
    EXPECT_EQ(Korvane::Wallet::GetItemCount("shuffle"), granted);
}

TEST_F(Messages, OnlyAPositiveWholeAmountGrants) {
    struct Case {
        const char* amount;
        int granted;
        bool marked;
    };
    // Two kinds of refusal differ in the mark. A negative whole number grants nothing and leaves
    // the message unused, while text that does not read as an int, such as "3.5", " 2", an empty
    // amount or the too large "99999999999", grants nothing but uses the message up.
    const Case cases[] = {{"4", 4, true},   {"-5", 0, false},         {"-2147483648", 0, false}, {"abc", 0, true},
                          {"3.5", 0, true}, {"99999999999", 0, true}, {" 2", 0, true},           {"", 0, true}};
    int idx = 0;
    for (const auto& c : cases) {
        // The count carries over from case to case, so the difference is compared: after "4" the
        // wallet holds 4 and the later cases must add 0.
        const int before = Korvane::Wallet::GetItemCount("hint");
        // A fresh id for each case, "amount0", "amount1" and so on, keeps the mark of an earlier
        // case from blocking the next.
        const std::string id = "amount" + std::to_string(idx++);
        ControlCenter::UseMessage(Gift(id, "hint", c.amount));
        EXPECT_EQ(Korvane::Wallet::GetItemCount("hint") - before, c.granted) << c.amount;
        EXPECT_EQ(ControlCenter::IsUsed(id), c.marked) << c.amount;
    }
}

TEST_F(Messages, AlarmsAreKeptInOrderAndSurviveARestart) {
    // Due times are built from the world's clock, which the test world controls, and not from the
    // system time.
    const auto now = test.World().GetClock().Now();
    Korvane::Alarm::Register(7, "Come back", "Your daily gift", now + std::chrono::hours(5), true);
    Korvane::Alarm::Register(3, "Spin", "A free spin", now + std::chrono::hours(1), false);
    // A due time in the past is dropped without an entry.
    Korvane::Alarm::Register(9, "Past", "ignored", now - std::chrono::hours(1), false);
    // The same owner number replaces the earlier alarm. Of the four calls, owners 7 and 3 remain,
    // which gives the count of 2.
    Korvane::Alarm::Register(7, "Come back", "Replaced", now + std::chrono::hours(6), true);
    ASSERT_EQ(Korvane::Alarm::AlarmCount(), 2);
    Stored().Save();
    test.Restart();
    ASSERT_EQ(Korvane::Alarm::AlarmCount(), 2);
    // The replaced alarm took the lowest free entry index again.
    EXPECT_EQ(Korvane::Alarm::Entries()[0].msg, "Replaced");
    // Entries are ordered by index and not by due time: the free spin is due five hours earlier,
    // yet it comes second.
    EXPECT_EQ(Korvane::Alarm::Entries()[1].msg, "A free spin");
    Korvane::Alarm::Unregister(3);
    ASSERT_EQ(Korvane::Alarm::AlarmCount(), 1);
    EXPECT_EQ(Korvane::Alarm::Entries()[0].owner, 7);
    // Owner 7 held index 0 and owner 3 index 1, so removing 3 does not renumber the entry that
    // stays.
    EXPECT_EQ(Korvane::Alarm::Entries()[0].index, 0);
    Korvane::Alarm::AllUnregister();
    EXPECT_EQ(Korvane::Alarm::AlarmCount(), 0);
    EXPECT_FALSE(test.World().Service<engine::Settings>().HasKey("Alarm.Entry.7"));

    // The text is valid JSON, but its index is a string and the other fields are absent. Init must
    // come up with no alarms instead of failing on it.
    test.World().Service<engine::Settings>().SetString(Korvane::Alarm::STORE_KEY, "[{\"index\":\"x\"}]");
    Korvane::Alarm::Init();
    EXPECT_EQ(Korvane::Alarm::AlarmCount(), 0);
}

}  // namespace
