// Quests, collections and the data sync screens, each over a board of theme 0 with the game's data
// loaded: QuestBanner.png (a banner sliding in), AchievementPopup.png (empty, as the game shows it),
// AchievementPopup-list.png (a claimable, a claimed and a tracking quest), CollectionSceneItem.png (the
// rows of four packages, one complete and one claimed), CharacterItem.png (every wardrobe cell, one
// selected, some unlocked), CollectionHelpPopup.png, DataSyncConnectPopup.png, DataSyncSaveLoadPopup.png,
// DataSyncPopup.png (a load with a snapshot held), DataSyncPopup-save.png, ConfirmPopup.png and
// ConfirmPopup-connection.png.
#include "Gallery.h"
#include "GalleryScreens.h"

#include "meta/collections/CollectionSceneItem.h"
#include "meta/collections/CollectionViews.h"
#include "meta/collections/Wardrobe.h"
#include "meta/quests/AchievementPopupHandler.h"
#include "meta/quests/QuestBanner.h"
#include "meta/sync/DataSyncPopups.h"

#include "core/pool/AppPool.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/CoinManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "progress/quests/Quest.h"
#include "services/purchases/IAPConfig.h"
#include "ui/messages/OverlayLayer.h"
#include "ui/skin/Skin.h"

#include <functional>
#include <memory>

namespace {

using engine::Object;
using engine::World;
using Korvane::Quest::MahjongQuest;
using Korvane::Quest::QuestManager;

// Builds the quest, collection and sync pictures on one shared stage. Scene creates the managers,
// the save, the board and the popups; the builders then queue their changes with Later, so quests,
// records and pooled views are touched a few frames after the scene change. Quest and Clear work
// as a pair on package 0: one registers a quest for a level, the other records that level as
// cleared and signals it. Shelf gives the collection pictures a plate to lay pooled cells on. The
// number in a registration is how long the world runs before the picture.
constexpr int OPEN_AFTER_FRAMES = 3;
constexpr float LAYER_DEPTH = 400;

void Scene(World& world) {
    world.CreateObject("Config").Add<DataConfig>();
    world.CreateObject("IAPConfig").Add<IAPConfig>();
    world.CreateObject("CoinManager").Add<CoinManager>();
    // Has to exist before Quest runs, which registers through QuestManager::Instance().
    world.CreateObject("QuestManager").Add<QuestManager>();
    DataGameSave::CheckInit();
    gallery::PlaySceneBehind(world, 3);
    MakeQuestBanner();
    MakeAchievementPopup();
    MakeCollections();
    MakeDataSyncPopups();
    Korvane::Scene::ChangeTo("PlayScene");
}

void Later(std::function<void()> act, int frames = OPEN_AFTER_FRAMES) {
    TaskManager::DoNextFrame(std::move(act), frames);
}

void Open(World& world, const char* name, engine::Any param = {}) {
    Scene(world);
    // The closure keeps the name as a bare pointer and its own copy of the parameter, so the name
    // must still be valid when the popup opens.
    Later([name, param] { Korvane::Scene::ShowPopup(name, param); });
}

// The stage doubles as the quest's Index, which BuildList relies on when it marks a quest as
// claimed. Package 0 is fixed here and in Clear, so the two must stay in step.
std::shared_ptr<MahjongQuest> Quest(int stage, const char* title, int reward) {
    auto quest = std::make_shared<MahjongQuest>();
    quest->package = 0;
    quest->stage = stage;
    quest->Index = stage;
    quest->Title = title;
    quest->RewardCount = reward;
    QuestManager::Instance()->_Register(quest);
    return quest;
}

void Clear(int stage) {
    // The record is written before the signal, so whoever hears it already finds the level
    // cleared.
    DataContainer::Root()->packages[0].levels[static_cast<size_t>(stage)].record().clearCount = 1;
    Korvane::Quest::QuestSignals::Get().clearedLevel(0, stage);
}

void BuildBanner(World& world) {
    Scene(world);
    Later([] {
        // Registered before the level is cleared, so the quest is known when the signal goes out;
        // the other way round the clear would come before there was a quest.
        Quest(0, "First Steps", 25);
        Clear(0);
    });
}

void BuildList(World& world) {
    Scene(world);
    Later([] {
        auto claimable = Quest(0, "First Steps", 25);
        auto claimed = Quest(1, "On a Roll", 50);
        // Level 9 is not cleared below, so this quest stays in progress while those of levels 0
        // and 1 are achieved.
        auto tracking = Quest(9, "Forest Walker", 100);
        Clear(0);
        Clear(1);
        // The suffix is the Index that Quest gave, so this marks "On a Roll" as claimed and leaves
        // "First Steps" claimable.
        DataHelper::SetInt("ACHIEVED_1", 1);
        // The list is filled by hand, since the game opens this popup empty. The popup is not
        // showing yet, so it is searched for by name under the world's roots, and its data is in
        // place before ShowPopup.
        for (Object* root : engine::World::Current().Roots())
            if (Object* popup = root->FindInDescendants(AchievementPopupHandler::NAME))
                popup->Get<AchievementPopupHandler>()->scrollController->listData = {claimable, claimed, tracking};
        Korvane::Scene::ShowPopup(AchievementPopupHandler::NAME);
    });
}

// A cream plate over the board, as a collection screen would have, with pooled views on it.
Object& Shelf() {
    Object& canvas = overlay::Layer("GalleryShelf", LAYER_DEPTH);
    auto plate = engine::MakeImage(canvas, "Plate", skin::PANEL, engine::SpriteKind::Sliced);
    // Stretched over the whole canvas, then made 20 smaller in both directions so that a rim of
    // the board stays visible.
    plate.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    // A larger z lies further back: the plate moves back by 0.5 while the rows and cells put on it
    // come forward by 1.
    plate.object.SetLocalPosition(plate.object.LocalPosition() + glm::vec3(0, 0, 0.5f));
    return canvas;
}

void BuildRows(World& world) {
    Scene(world);
    Later([] {
        Data::DataRoot* data = DataContainer::Root();
        const int packages[] = {0, 3, 4, 5};
        // One list of counts for each package above, in the same order: the full 20s belong to
        // packages 0 and 4, the partial ones to 3 and 5. Keep both arrays the same length as the
        // loop below.
        const std::vector<int> counts[] = {{20, 20, 20, 20}, {12, 20, 7, 3}, {20, 20, 20, 20}, {5, 0, 16, 9}};
        // Package 4's reward is already collected, so its row shows as claimed while package 0,
        // just as full, is complete but unclaimed.
        data->GetCharacterItemWithName(CollectionSceneItem::REWARD_ITEMS[4])->record().isCollected = true;
        Object& canvas = Shelf();
        // Four rows centred on the plate, the wings of the first clear of its rim.
        constexpr float ROWS_TOP = 640;
        for (int i = 0; i < 4; ++i) {
            // Written before Init, so the row is set up from the new counts.
            data->packages[static_cast<size_t>(packages[i])].record().collectCount = counts[i];
            auto* row = AppPool::GetItemWithRect(CollectionSceneItem::POOL_NAME, canvas.Get<engine::RectTransform>())
                            ->Get<CollectionSceneItem>();
            row->GetObject().Get<engine::RectTransform>()->SetAnchoredPosition(
                {0, ROWS_TOP - i * (collections::ROW_HEIGHT + 6)});
            row->GetObject().SetLocalPosition(row->GetObject().LocalPosition() + glm::vec3(0, 0, -1));
            row->Init(packages[i]);
        }
    });
}

void BuildWardrobe(World& world) {
    Scene(world);
    Later([] {
        if (DataGameModel* profile = DataGameSave::data()) {
            // Replaces whatever the save held, so the unlocked cells do not depend on earlier
            // progress.
            profile->listItemHatHasUnlocked = {"0_flowerband_s_new", "0_witchhat_s_new"};
            profile->listItemPetHasUnlocked = {"3_tube_s"};
        }
        Object& canvas = Shelf();
        // Six rows of four, centred on the plate: a row's pitch leaves room for the price under its cells.
        constexpr int COLUMNS = 4;
        constexpr float PITCH = collections::CELL_SIZE + 66, TOP_ROW = 756;
        // Counts on across the categories, so a new category carries on in the same row instead of
        // starting its own.
        int n = 0;
        for (int category = 0; category < 4; ++category)
            for (size_t i = 0; i < wardrobe::Rows(category).size(); ++i, ++n) {
                auto* cell = AppPool::GetItemWithRect(CharacterItem::POOL_NAME, canvas.Get<engine::RectTransform>())
                                 ->Get<CharacterItem>();
                const float size = collections::CELL_SIZE;
                // Columns are spread evenly about the centre, at -1.5, -0.5, 0.5 and 1.5 steps.
                // With n = 5 the cell is in column 1 of the second row: x is -0.5 * (size + 20)
                // and y is TOP_ROW - PITCH. The division must stay an integer one, or the rows
                // would slope.
                cell->GetObject().Get<engine::RectTransform>()->SetAnchoredPosition(
                    {(n % COLUMNS - 1.5f) * (size + 20), TOP_ROW - (n / COLUMNS) * PITCH});
                cell->GetObject().SetLocalPosition(cell->GetObject().LocalPosition() + glm::vec3(0, 0, -1));
                cell->Init(category, static_cast<int>(i));
                // Selection and the check mark go on different cells, the fourth and the first, so
                // that both looks can be seen. They follow Init, which sets the cell up first.
                if (n == 3) cell->Select();
                if (n == 0) cell->SetChecked(true);
            }
    });
}

void BuildSync(World& world, DataSyncPopupHandler::TYPE type) {
    Scene(world);
    Later([type] {
        Data::DataRoot* data = DataContainer::Root();
        for (auto& level : data->packages[0].levels) level.record().earnedStar = 3;
        data->packages[0].record().isCleared = true;
        // Twelve levels at 2 stars give the snapshot 24 stars in package 1, which the progress on
        // the device will lack.
        for (int i = 0; i < 12; ++i) data->packages[1].levels[static_cast<size_t>(i)].record().earnedStar = 2;
        // Taken between the two sets of changes: captured any later, it would match the reduced
        // progress and the popup would have no difference to show.
        UserData snapshot = UserData::Capture();
        snapshot.updatedTime = "2026-12-28\n19:42:05";
        for (auto& level : data->packages[1].levels) level.record().earnedStar = 0;
        // Wipes the whole record of the first four levels, not just the stars, so anything to be
        // kept on them has to be set after this.
        for (int i = 0; i < 4; ++i) data->packages[1].levels[static_cast<size_t>(i)].record() = {};
        data->packages[1].record().isLocked = false;
        // Level 3 is among the four records just wiped, so it is opened only now.
        data->packages[1].levels[3].record().isOpened = true;
        Korvane::Scene::ShowPopup(DataSyncPopupHandler::NAME, type);
        for (Object* root : engine::World::Current().Roots())
            if (Object* popup = root->FindInDescendants(DataSyncPopupHandler::NAME))
                popup->Get<DataSyncPopupHandler>()->Hold(snapshot);
    });
}

// A short run, to catch the banner while it is still sliding in.
const gallery::Register banner("QuestBanner", BuildBanner, 0.6);
const gallery::Register emptyList(
    "AchievementPopup", [](World& world) { Open(world, AchievementPopupHandler::NAME); }, 1.5);
// Taken once the banners of the two quests just achieved have slid away; QuestBanner.png shows one.
const gallery::Register list("AchievementPopup-list", BuildList, 8.0);
const gallery::Register rows("CollectionSceneItem", BuildRows, 1.0);
const gallery::Register cells("CharacterItem", BuildWardrobe, 1.0);
const gallery::Register help(
    "CollectionHelpPopup", [](World& world) { Open(world, CollectionHelpPopupHandler::NAME); }, 1.5);
const gallery::Register connect(
    "DataSyncConnectPopup", [](World& world) { Open(world, DataSyncConnectPopupHandler::NAME); }, 1.5);
const gallery::Register saveLoad(
    "DataSyncSaveLoadPopup", [](World& world) { Open(world, DataSyncSaveLoadPopupHandler::NAME); }, 1.5);
const gallery::Register load(
    "DataSyncPopup", [](World& world) { BuildSync(world, DataSyncPopupHandler::TYPE::LOAD); }, 1.5);
const gallery::Register save(
    "DataSyncPopup-save", [](World& world) { BuildSync(world, DataSyncPopupHandler::TYPE::SAVE); }, 1.5);
const gallery::Register confirm(
    "ConfirmPopup",
    [](World& world) { Open(world, ConfirmPopupHandler::NAME, ConfirmPopupHandler::TYPE::CONFIRM_LOAD); }, 1.5);
const gallery::Register connection(
    "ConfirmPopup-connection",
    [](World& world) { Open(world, ConfirmPopupHandler::NAME, ConfirmPopupHandler::TYPE::CONNECTION); }, 1.5);

}  // namespace
