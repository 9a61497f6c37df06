// One package's row of the collection screen: its four collectables with their counts out of 20 and
// progress bars, the package's title between two wings of its own, and the package's reward, a wardrobe
// item, with its claim. The claim is possible once all four counts reach 20 and the item is not yet
// collected; the tap then hands the row to `onClickClaim`, and the screen decides what a claim does.
//
// The reward is the wardrobe item named by the package theme's reward sprite, or by REWARD_ITEMS when no
// theme names one.
#pragma once

#include "core/pool/GameRecycleBin.h"

#include "engine/core/ColorHolder.h"
#include "engine/core/Handle.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Data {
class CharacterItem;
class Package;
}  // namespace Data
namespace engine {
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

class CollectionSceneItem : public GameRecycleBin {
public:
    static constexpr const char* POOL_NAME = "CollectionSceneItem";
    static constexpr int COLLECTION_ITEM_MAX = 20;
    static constexpr int COLLECTABLES = 4;
    static constexpr float DIM_ALPHA = 0.4f;
    static constexpr float STATE_START_ALPHA = 0.2f;
    static constexpr float STATE_SECONDS = 0.2f;
    // Canvas units per world unit of the wing table.
    static constexpr float WING_UNIT = 96;
    inline static const engine::Color COUNT_COLOUR{0.043f, 0.5373f, 0.5843f, 1};
    // The reward of each package when its theme names none.
    inline static const std::array<const char*, 11> REWARD_ITEMS = {
        "acorn",    "flowerband", "pack",      "beachhat", "schooluniform", "hawaiian",
        "applehat", "ribbon",     "flowerbag", "witch",    "fairywing"};

    std::array<engine::Handle<engine::SpriteRenderer>, COLLECTABLES> collections;
    std::array<engine::Handle<engine::TextRenderer>, COLLECTABLES> counts;
    std::array<engine::Handle<engine::RectTransform>, COLLECTABLES> progressBars;  // the fills
    engine::Handle<engine::TextRenderer> titleText;
    engine::Handle<engine::SpriteRenderer> rewardImage;
    engine::ObjectRef claimBtnRoot, claimedRoot, claimButton;
    std::vector<engine::ObjectRef> rightWing, leftWing, rightSubWing, leftSubWing;
    engine::Handle<engine::ParticleSystem> claimEffect;
    engine::Handle<engine::SpriteRenderer> stateImage;
    std::function<void(CollectionSceneItem&)> onClickClaim;
    Data::Package* targetPack = nullptr;

    Data::CharacterItem* TargetReward() const { return targetReward; }
    int PackIndex() const { return packIndex; }

    void Init(int package);
    void SetTitleText(int package);
    void SetCollectionState();
    void UpdateItem() { SetCollectionState(); }
    void SetWingImage();
    void SetSubWingByIndex(int package);
    bool HasReceivedReward() const;
    bool IsPossibleClaimReward() const;
    // Taps on or off for the object, and its own and its direct children's colour at alpha 1 or 0.4.
    static void ActivateClaimBtn(engine::Object* object, bool on);
    void PlayClaimEffect();
    void OnClickClaim();
    static void ChangeObjectAlpha(engine::Object& object, float alpha);
    // The wardrobe item a package rewards, or none.
    static Data::CharacterItem* RewardOf(int package);

private:
    Data::CharacterItem* targetReward = nullptr;
    int packIndex = 0;
};
