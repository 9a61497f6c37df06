// A prize box: the chest shown after a level is cleared (a level box) or on a daily level (a daily box).
// Opened, it pops out a handful of random prizes (RandomPrizePicker) that arc out of the chest and
// bounce below it; PrizeItemsToTop then flies them to a destination and grants each on arrival. A box
// opens once per preparation: by a tap when the player holds `price` coins (compared, not taken; else
// "StorePopup" opens), by the free claim of a daily box, by a claim after a rewarded video, or by
// OpenPrizeBox. A doubled box (IsDouble) gives twice its coins and its item twice.
//
// The pooled view "PrizeBox": "Chest" (tap to open; "Top" the closed chest, "Body" the open one),
// "FreeBtnRoot" with "Claim" and "AdsClaim", and "PrizeLayer", where the prizes lie, in world units.
#pragma once

#include "meta/prizes/RandomPrizePicker.h"

#include "core/pool/GameRecycleBin.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class PrizeItem;

// The chest's opening: on the trigger "play" it squashes, swaps the closed chest for the open one and
// lets its glow bloom.
class PrizeBoxAnimator : public engine::Component {
public:
    static constexpr float SQUASH_SECONDS = 0.1f;
    static constexpr float POP_SECONDS = 0.25f;

    engine::ObjectRef chest;
    engine::ObjectRef top, body, glow;
    void SetTrigger(const std::string& trigger);
    // Back to the closed chest.
    void Rewind();
};

class PrizeBox : public GameRecycleBin {
public:
    static constexpr const char* POOL_NAME = "PrizeBox";
    static constexpr const char* TEMPLATE = "Prizes/PrizeBox";
    static constexpr const char* TOP_SPRITE = "Prizes/gift_level_close";
    static constexpr const char* BODY_SPRITE = "Prizes/gift_level_open";
    static constexpr const char* STORE_POPUP = "StorePopup";
    static constexpr float ANIM_MIN_X = -0.8f, ANIM_MAX_X = 0.8f;
    static constexpr float ANIM_MIN_Y = -1.2f, ANIM_MAX_Y = -0.5f;
    static constexpr float OPEN_WAIT = 0.15f;
    static constexpr glm::vec3 MOUTH{0, 0.9f, 0.1f};  // where prizes leave the chest
    static constexpr float ARC_SECONDS = 0.6f, GROW_SECONDS = 0.1f, MAX_START_DELAY = 0.1f;
    static constexpr float BOUNCE_STEP = 0.2f;
    static constexpr float FLY_MIN = 0.8f, FLY_MAX = 0.9f, FLY_MAX_DELAY = 0.1f;

    engine::Handle<PrizeBoxAnimator> boxAnimator;
    engine::Handle<engine::SpriteRenderer> topImage, bodyImage;
    engine::ObjectRef freeBtnRoot;
    engine::Handle<engine::TextRenderer> txtPrice;  // optional
    engine::ObjectRef prizeLayer;
    std::function<void()> onClickPrizeBox;
    std::vector<engine::Handle<PrizeItem>> prizeItems;
    int price = 0;
    int lastItemZ = 0;
    bool isDailyBox = false;
    bool hasOpened = false;
    Data::Package* pack = nullptr;
    Data::Level* lv = nullptr;
    int packNum = -1;

    bool IsDouble() const { return isDouble; }
    void SetIsDouble(bool value) { isDouble = value; }

    // A level box for a cleared level of a package / a daily box for a daily level.
    void Init(Data::Package& package, Data::Level& level);
    void Init(Data::Level& level);
    void UpdateItem(int newPrice);
    void OpenPrizeBox();
    // Flies every prize to `destination` (world space) and grants each on arrival.
    void PrizeItemsToTop(glm::vec3 destination);
    // Gives every prize view back to the pool.
    void Release() override;
    void SealTheBox() {}

    void OnClickPrizeBox();
    void OnClickClaim();
    void OnClickAdsClaim();

    // What one prize of a type grants.
    void ClaimSinglePrize(int type);
    // The prize views a map makes, in order: a view per coin or collectable, one per item.
    static std::vector<int> ViewsOf(const PrizeMap& prizes, bool isDouble);

    static engine::Object& Build(engine::Object* parent);

private:
    void Prepare();
    void SetPictures();
    void InitAndAnimateSingleItem(int type);
    static engine::Routine CoClickPrizeBox(engine::Handle<PrizeBox> self);
    bool isDouble = false;
};
