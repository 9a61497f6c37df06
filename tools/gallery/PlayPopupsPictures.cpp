// The popups that end a level, over a board of theme 0: the clear popup with its stars landed
// (ClearPopup.png; -stars1, -stars2, -gift, -daily, -endless, -replay and -coins (the prize flying to the counter) for
// its other states, -landing in the middle of the star sequence), FailPopup.png (-daily for the video retry of a past
// day), ContinuePopup.png, RevivePopup.png and LevelPopup.png; ClearPopup-roded with Roded brought in and
// waving, and ReadyPopup.png, the card before a level with two stars earned.
#include "Gallery.h"
#include "GalleryScreens.h"

#include "play/popups/ClearPopupBoard.h"
#include "play/popups/ClearPopupHandler.h"
#include "play/popups/ClearPopupView.h"
#include "play/popups/ContinuePopupHandler.h"
#include "play/popups/FailPopupHandler.h"
#include "play/popups/LevelPopupHandler.h"
#include "play/popups/ReadyPopupHandler.h"
#include "play/popups/RevivePopupHandler.h"

#include "core/GameStatics.h"
#include "core/platform/Context.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "play/hud/MissionItem.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "ui/common/CommonFunc.h"

#include <string>

namespace {

using engine::Object;
using engine::World;

constexpr int OPEN_AFTER_FRAMES = 3;
constexpr double SETTLED = 4.0;
constexpr int SHOWN_COINS = 1250;
constexpr float COINS_TAKEN_AT = 3.0f;

class Catalogue : public Korvane::IStoreCatalogue {
public:
    Catalogue() {
        for (const char* id : {"coin", "hint", "shuffle", "bomb", "timer"}) {
            Korvane::InventoryItem item;
            item.id = id;
            item.name = id;
            item.consumable = true;
            items.push_back(item);
        }
    }
    const std::vector<Korvane::InventoryItem>& InventoryItems() const override { return items; }
    const std::vector<Korvane::ShopItem>& ShopItems() const override { return shop; }

private:
    std::vector<Korvane::InventoryItem> items;
    std::vector<Korvane::ShopItem> shop;
};

// The data, the wallet and the board behind: its background and a few rows of tiles.
void Behind(World& world) {
    Korvane::Module::RegisterContextTemplate();
    DataGameSave::CheckInit();
    world.CreateObject("Config").Add<DataConfig>();
    static Catalogue catalogue;
    auto wallet = std::make_shared<Korvane::WalletInstance>(&catalogue);
    Korvane::Wallet::SetCurrent(wallet);
    wallet->Load();
    gallery::PlaySceneBehind(world, 3);
    MakeLevelEndPopups();
    ClearPopupBoard::Get().remainTime = [] { return 47; };
    ClearPopupBoard::Get().endlessScore = [] { return 86; };
    Korvane::Scene::ChangeTo("PlayScene");
}

void OpenLater(std::string name, engine::Any param) {
    TaskManager::DoNextFrame([name, param] { Korvane::Scene::ShowPopup(name, param); }, OPEN_AFTER_FRAMES);
}

void BuildClear(World& world, PlayedLevel level, bool daily, bool endless, bool cleared) {
    Behind(world);
    CoinManager::Add(SHOWN_COINS, "");
    GameStatics::Get().IsTimeGame = endless;
    if (cleared)
        DataContainer::Root()
            ->packages[static_cast<size_t>(level.packNum)]
            .levels[static_cast<size_t>(level.levelNum)]
            .record()
            .earnedStar = 3;
    OpenLater(ClearPopupHandler::NAME, ClearPopupHandler::Param(2400, level, {1, 0, 1, 0}, daily));
}

// A level of package 0 whose row carries a gift, so that the prize line shows it.
int GiftLevel() {
    for (int level = 0; level < 60; ++level)
        if (const LevelConfig* row = DataConfig::Instance()->GetLevelConfig(0, level); row && row->Gift) return level;
    return 1;
}

void BuildClearWithGift(World& world) {
    Behind(world);
    CoinManager::Add(SHOWN_COINS, "");
    // The tables are read when the data config starts, on the first frame.
    TaskManager::DoNextFrame(
        [] {
            Korvane::Scene::ShowPopup(ClearPopupHandler::NAME,
                                      ClearPopupHandler::Param(2400, PlayedLevel{0, GiftLevel(), 3}, {}, false));
        },
        OPEN_AFTER_FRAMES);
}

// The player takes the prize: the coins on their way to the counter.
void BuildClearCoins(World& world) {
    BuildClear(world, {0, 4, 3}, false, false, false);
    TaskManager::DoSecondsAfter(
        [] {
            if (auto* handler = Korvane::Scene::GetHandlerTyped<ClearPopupHandler>(Korvane::Scene::CurrentPopup()))
                handler->OnClickNextButton();
        },
        COINS_TAKEN_AT);
}

// Roded hops in once the stars have landed.
void BuildClearRoded(World& world) {
    BuildClear(world, {0, 4, 3}, false, false, false);
    TaskManager::DoSecondsAfter(
        [] {
            if (auto* handler = Korvane::Scene::GetHandlerTyped<ClearPopupHandler>(Korvane::Scene::CurrentPopup()))
                handler->BringNewRoded();
        },
        SETTLED - 1.0);
}

void BuildReady(World& world) {
    Behind(world);
    RegisterHudTemplates();
    MakeReadyPopup();
    DataContainer::Root()->packages[1].levels[6].record().earnedStar = 2;
    OpenLater(ReadyPopupHandler::NAME, engine::Params{1, 6});
}

void BuildFail(World& world, bool pastDay) {
    Behind(world);
    const int today = static_cast<int>(static_cast<unsigned>(CommonFunc::Today().day()));
    const PlayedLevel level = pastDay ? PlayedLevel{1, today == 1 ? 1 : 0, 1} : PlayedLevel{0, 11, 2};
    OpenLater(FailPopupHandler::NAME, FailPopupHandler::Param(level, pastDay));
}

void BuildContinue(World& world) {
    Behind(world);
    CoinManager::Add(SHOWN_COINS, "");
    OpenLater(ContinuePopupHandler::NAME, engine::Params{ContinuePopupHandler::STATE_STUCK, 1, 0, false});
}

void BuildRevive(World& world) {
    Behind(world);
    OpenLater(RevivePopupHandler::NAME, {});
}

void BuildLevelPopup(World& world) {
    Behind(world);
    OpenLater(LevelPopupHandler::NAME, {});
}

const gallery::Register clear(
    "ClearPopup",
    [](World& w) {
        BuildClear(w, {0, 4, 3}, false, false, false);
    },
    SETTLED);
const gallery::Register landing(
    "ClearPopup-landing",
    [](World& w) {
        BuildClear(w, {0, 4, 3}, false, false, false);
    },
    1.75);
const gallery::Register stars1(
    "ClearPopup-stars1",
    [](World& w) {
        BuildClear(w, {0, 4, 1}, false, false, false);
    },
    SETTLED);
const gallery::Register stars2(
    "ClearPopup-stars2",
    [](World& w) {
        BuildClear(w, {0, 4, 2}, false, false, false);
    },
    SETTLED);
const gallery::Register coins("ClearPopup-coins", BuildClearCoins, COINS_TAKEN_AT + 0.3);
const gallery::Register gift("ClearPopup-gift", BuildClearWithGift, SETTLED);
const gallery::Register replay(
    "ClearPopup-replay",
    [](World& w) {
        BuildClear(w, {0, 4, 2}, false, false, true);
    },
    SETTLED);
const gallery::Register daily(
    "ClearPopup-daily",
    [](World& w) {
        BuildClear(w, {2, 9, 3}, true, false, false);
    },
    SETTLED);
const gallery::Register endless(
    "ClearPopup-endless",
    [](World& w) {
        BuildClear(w, {0, 0, 3}, false, true, false);
    },
    SETTLED);
const gallery::Register roded("ClearPopup-roded", BuildClearRoded, SETTLED);
const gallery::Register ready("ReadyPopup", BuildReady, 1.5);
const gallery::Register fail(
    "FailPopup", [](World& w) { BuildFail(w, false); }, 1.5);
const gallery::Register failDaily(
    "FailPopup-daily", [](World& w) { BuildFail(w, true); }, 1.5);
const gallery::Register continuePopup("ContinuePopup", BuildContinue, 1.5);
const gallery::Register revive("RevivePopup", BuildRevive, 3.5);
const gallery::Register levelPopup("LevelPopup", BuildLevelPopup, 1.5);

}  // namespace
