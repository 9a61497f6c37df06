// The level gift popup with the game's data loaded, over a level's board: GiftPopup.png (Dodur's gift of a hint to
// take, or twice after a video), GiftPopup-clear.png (a package cleared, its 100 coins given) and GiftPopup-last.png
// (the last package cleared).
#include "Gallery.h"
#include "GalleryScreens.h"

#include "meta/gifts/GiftPopupHandler.h"
#include "meta/gifts/GiftPopupView.h"

#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "data/config/DataConfig.h"
#include "data/profile/DataGameSave.h"
#include "data/remote/DataSprites.h"
#include "data/wallet/CoinManager.h"
#include "engine/core/Object.h"
#include "services/ads/AdManager.h"
#include "services/purchases/IAPConfig.h"

#include <string>

namespace {

using engine::World;

constexpr int OPEN_AFTER_FRAMES = 3;

void ShowGift(World& world, const std::string& kind, const std::string& item, int amount, PlayedLevel level) {
    world.CreateObject("Config").Add<DataConfig>();
    world.CreateObject("IAPConfig").Add<IAPConfig>();
    world.CreateObject("Sprites").Add<DataSprites>();
    world.CreateObject("CoinManager").Add<CoinManager>();
    world.CreateObject("Ads").Add<AdManager>();
    DataGameSave::CheckInit();
    // Over the level just cleared.
    gallery::PlaySceneBehind(world);
    MakeGiftPopup();
    Korvane::Scene::ChangeTo("PlayScene");
    TaskManager::DoNextFrame(
        [kind, item, amount, level] {
            Korvane::Scene::ShowPopup(GiftPopupHandler::NAME, engine::Params{kind, item, amount, level});
        },
        OPEN_AFTER_FRAMES);
}

const gallery::Register gift(
    "GiftPopup",
    [](World& world) {
        ShowGift(world, GiftPopupHandler::GIFT, "hint", 1, {0, 8});
    },
    1.5);
const gallery::Register clear(
    "GiftPopup-clear",
    [](World& world) {
        ShowGift(world, GiftPopupHandler::CLEAR, "coin", 100, {3, 59});
    },
    1.5);
const gallery::Register last(
    "GiftPopup-last",
    [](World& world) {
        ShowGift(world, GiftPopupHandler::LAST, "coin", 100, {10, 59});
    },
    1.5);

}  // namespace
