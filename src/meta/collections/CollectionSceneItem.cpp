/*
 * Fills one package's entry in the collection scene and handles the claiming of its reward. Init
 * stores the package index and looks up the package record and reward item, and the title, wings,
 * counters and claim button are then drawn from those. The widgets are reached through handles
 * that are tested before use, so an absent one is skipped. A click is only passed on to the
 * onClickClaim callback; nothing here marks the reward as collected, so SetCollectionState must
 * run again after the record changes.
 */
#include "meta/collections/CollectionSceneItem.h"

#include "meta/collections/Wardrobe.h"
#include "meta/menu/MenuKit.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "ui/buttons/TouchItem.h"
#include "ui/common/CommonFunc.h"
#include "ui/themes/Theme.h"

#include <algorithm>

namespace {

// Filled by position in the table below, so the order of the fields matters. Turns are degrees
// about z, and positions are multiplied by WING_UNIT when applied.
struct WingPlace {
    glm::vec2 leftAt;
    float leftTurn, leftScale;
    glm::vec2 rightAt;
    float rightTurn, rightScale;
};

// By package; a package missing here keeps its wings where they are.
const WingPlace* WingPlaceOf(int package) {
    static const WingPlace SHARED{{-4.05f, -0.2f}, 20, 1, {3.97f, 0.47f}, 40, 1.2f};
    // The index is the package number: 0, 1, 2 and 4 use the shared placing, while 3 and 5 to 10
    // have their own. A new package goes at the end, or later ones shift.
    static const WingPlace PLACES[] = {
        SHARED,
        SHARED,
        SHARED,
        {{-4.25f, 0.2f}, 0, 1, {4.15f, 0.2f}, 0, 1},
        SHARED,
        {{-3.85f, -0.38f}, 60, 1, {3.85f, 0.35f}, 40, 1},
        {{-4.25f, -0.08f}, 0, 1, {4.35f, -0.05f}, 0, 1},
        {{-4.2f, 0.3f}, 0, 1.1f, {4.1f, 0.3f}, 0, 1},
        {{-4.2f, 0}, 0, 1.1f, {4.2f, 0.15f}, 0, 1},
        {{-4.1f, -0.1f}, 35, 1, {4.15f, 0.12f}, 35, 0.85f},
        {{-4.2f, -0.35f}, 0, 1, {4.2f, 0.44f}, 19, 1},
    };
    if (package < 0 || package >= static_cast<int>(std::size(PLACES))) return nullptr;
    return &PLACES[package];
}

// The sub wing shown for a package: entry 0 for package 4, entry 1 for package 5.
int SubWingOf(int package) { return package == 4 ? 0 : package == 5 ? 1 : -1; }

void Show(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* object = ref.Get()) object->SetActive(on);
}

// Gives every wing in the list the same sprite and placing. Without move, position and rotation
// stay as they are, but the scale still goes back to 1.
void Place(const std::vector<engine::ObjectRef>& wings, const std::string& sprite, glm::vec2 at, float turn,
           float scale, bool move) {
    for (const auto& ref : wings) {
        engine::Object* wing = ref.Get();
        if (!wing) continue;
        if (auto* picture = wing->Get<engine::SpriteRenderer>()) picture->SetSprite(sprite);
        wing->SetLocalScale(glm::vec3(1));
        if (!move) continue;
        wing->SetLocalPosition(glm::vec3(at * CollectionSceneItem::WING_UNIT, 0));
        wing->SetLocalRotation({0, 0, turn});
        wing->SetLocalScale(glm::vec3(scale));
    }
}

}  // namespace

Data::CharacterItem* CollectionSceneItem::RewardOf(int package) {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return nullptr;
    // A name given by the theme wins over the built-in table, and its lookup result is returned
    // even if no item is found. The table serves only themes without a name, or packages without a
    // theme.
    if (MahjongTheme* theme = ThemeManager::GetTheme(package))
        if (auto name = theme->CollectionReward()) return root->GetCharacterItemWithName(*name);
    if (package < 0 || package >= static_cast<int>(REWARD_ITEMS.size())) return nullptr;
    return root->GetCharacterItemWithName(REWARD_ITEMS[static_cast<size_t>(package)]);
}

void CollectionSceneItem::Init(int package) {
    // Must be set before the calls below, since the wing and collectable sprite names are built
    // from it.
    packIndex = package;
    Data::DataRoot* root = DataContainer::Root();
    // Points into the root's package list, so it holds only while that list is not reallocated. An
    // index out of range gives null, which leaves the counters and claim button untouched.
    targetPack = root && package >= 0 && package < static_cast<int>(root->packages.size())
                     ? &root->packages[static_cast<size_t>(package)]
                     : nullptr;
    targetReward = RewardOf(package);
    SetTitleText(package);
    SetWingImage();
    SetCollectionState();
}

void CollectionSceneItem::SetTitleText(int package) {
    const std::string title = menu::ChapterTitle(package);
    // An empty title keeps the text already shown.
    if (auto* text = titleText.Get(); text && !title.empty()) text->SetText(title);
}

void CollectionSceneItem::SetCollectionState() {
    if (!targetPack) return;
    const Data::PackageRecord& record = targetPack->record();
    for (int i = 0; i < COLLECTABLES; ++i) {
        const auto slot = static_cast<size_t>(i);
        // Capped so that a surplus reads as full and the bar cannot pass its right end.
        const int count = std::min(record.CollectCount(i), COLLECTION_ITEM_MAX);
        if (auto* picture = collections[slot].Get())
            picture->SetSprite("Collections/c_" + std::to_string(packIndex) + "_" + std::to_string(i));
        if (auto* text = counts[slot].Get()) {
            text->SetText(std::to_string(count) + "/" + std::to_string(COLLECTION_ITEM_MAX));
            text->SetColor(COUNT_COLOUR);
        }
        if (auto* fill = progressBars[slot].Get()) {
            const float share = static_cast<float>(count) / COLLECTION_ITEM_MAX;
            // The bar's width is its right anchor: half the maximum gives 0.5, so it fills half of
            // its parent. At zero the bar is hidden altogether.
            fill->SetAnchors({0, 0}, {share, 1});
            fill->GetObject().SetActive(count > 0);
        }
    }
    const bool received = HasReceivedReward();
    if (auto* picture = rewardImage.Get()) {
        if (targetReward) picture->SetSprite(wardrobe::SpritePath(targetReward->category, targetReward->name));
        picture->SetColor(engine::Color(1, 1, 1, received ? 1.f : DIM_ALPHA));
    }
    Show(claimBtnRoot, !received);
    Show(claimedRoot, received);
    // The button is shown for every unclaimed reward, but responds only once the collection is
    // complete.
    if (!received) ActivateClaimBtn(claimButton.Get(), IsPossibleClaimReward());
}

void CollectionSceneItem::SetWingImage() {
    const WingPlace* place = WingPlaceOf(packIndex);
    const std::string number = std::to_string(packIndex);
    // Stands in when the package has no placing, so the references below have something to bind
    // to; move is false then and its values go unused.
    const WingPlace none{};
    const WingPlace& at = place ? *place : none;
    Place(rightWing, "Collections/right_wing_" + number, at.rightAt, at.rightTurn, at.rightScale, place != nullptr);
    Place(leftWing, "Collections/left_wing_" + number, at.leftAt, at.leftTurn, at.leftScale, place != nullptr);
    SetSubWingByIndex(packIndex);
}

void CollectionSceneItem::SetSubWingByIndex(int package) {
    // All sub wings are hidden first, so an entry that is set up again for another package keeps
    // none from before. Package 5 then shows entry 1 on both sides, and package 3 shows none.
    for (auto* wings : {&rightSubWing, &leftSubWing})
        for (const auto& wing : *wings) Show(wing, false);
    const int shown = SubWingOf(package);
    if (shown < 0) return;
    for (auto* wings : {&rightSubWing, &leftSubWing})
        if (shown < static_cast<int>(wings->size())) Show((*wings)[static_cast<size_t>(shown)], true);
}

// Without a reward item this is false, so the entry counts as unclaimed.
bool CollectionSceneItem::HasReceivedReward() const { return targetReward && targetReward->record().isCollected; }

// Every collectable must reach the maximum; a surplus of one does not make up for another.
bool CollectionSceneItem::IsPossibleClaimReward() const {
    if (!targetPack) return false;
    const Data::PackageRecord& record = targetPack->record();
    for (int i = 0; i < COLLECTABLES; ++i)
        if (record.CollectCount(i) < COLLECTION_ITEM_MAX) return false;
    return true;
}

// Changes the alpha of the one drawable found for the object and keeps its red, green and blue.
void CollectionSceneItem::ChangeObjectAlpha(engine::Object& object, float alpha) {
    if (engine::Drawable* coloured = CommonFunc::FindColoredObject(object)) {
        engine::Color colour = coloured->GetColor();
        colour.a = alpha;
        coloured->SetColor(colour);
    }
}

// Switches pointer hits and the touch item together, then dims or restores the button and its
// direct children. Deeper descendants are not visited by this loop.
void CollectionSceneItem::ActivateClaimBtn(engine::Object* object, bool on) {
    if (!object) return;
    if (auto* rect = object->Get<engine::RectTransform>()) rect->SetPointerTarget(on);
    if (auto* touch = object->Get<TouchItem>()) touch->SetInteractable(on);
    const float alpha = on ? 1.f : DIM_ALPHA;
    ChangeObjectAlpha(*object, alpha);
    for (engine::Object* child : object->Children()) ChangeObjectAlpha(*child, alpha);
}

void CollectionSceneItem::PlayClaimEffect() {
    engine::SpriteRenderer* state = stateImage.Get();
    if (!state) return;
    engine::Object& object = state->GetObject();
    engine::Color start = state->GetColor();
    start.a = STATE_START_ALPHA;
    // The colour tween starts from the value it reads, so the starting alpha has to be in place
    // before it runs.
    state->SetColor(start);
    object.SetActive(true);
    auto& tweens = engine::World::Current().Service<engine::Tweens>();
    // The completion call runs frames later, when the renderer may be gone, so it holds a handle
    // and looks it up again instead of keeping the raw pointer.
    engine::Handle<engine::SpriteRenderer> self(state);
    engine::Tween sequence = tweens.Sequence();
    // Both tweens are inserted at time 0, so fade and scaling run side by side and the sequence
    // lasts STATE_SECONDS.
    sequence.Insert(0, tweens.ColorTo(*state, object, engine::Color(1, 1, 1, 1), STATE_SECONDS));
    sequence.Insert(0, tweens.Scale(object, glm::vec3(1), STATE_SECONDS));
    sequence.OnComplete([self] {
        if (engine::SpriteRenderer* shown = self.Get()) {
            shown->SetColor(engine::Color(1, 1, 1, 1));
            shown->GetObject().SetLocalScale(glm::vec3(1));
        }
    });
    if (auto* particles = claimEffect.Get()) particles->Play();
}

void CollectionSceneItem::OnClickClaim() {
    // The conditions are tested again at the click, so the callback does not depend on the
    // button's state being up to date.
    if (IsPossibleClaimReward() && !HasReceivedReward() && onClickClaim) onClickClaim(*this);
}
