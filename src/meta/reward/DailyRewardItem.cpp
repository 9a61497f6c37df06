/*
 * Maps each reward kind to its picture and wallet item through one table, and uses it to dress a
 * calendar slot. Lookups go through Find, and a kind without a row gives empty text.
 */
#include "meta/reward/DailyRewardItem.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <array>

namespace {

struct Kind {
    DailyRewardItem::RewardType type;
    const char* sprite;
    const char* walletItem;  // empty for what the wallet does not keep
};
using T = DailyRewardItem::RewardType;
// A new kind needs a row here and a larger array size.
constexpr std::array<Kind, 7> KINDS = {{
    {T::COIN, "Icons/CoinPile", ""},
    {T::HINT, "Daily/Btn hint", "hint"},
    {T::SHUFFLE, "Daily/Btn shuffle", "shuffle"},
    {T::BOMB, "Daily/Btn bomb", "bomb"},
    {T::TIMER, "Daily/Btn timer", "timer"},
    {T::REMOVE_ADS, "Shop/NoAds", ""},
    {T::THEME, "Daily/ThemeCard", ""},
}};

const Kind* Find(T type) {
    for (const Kind& kind : KINDS)
        if (kind.type == type) return &kind;
    return nullptr;
}

}  // namespace

std::string DailyRewardItem::SpriteOf(RewardType type) {
    const Kind* kind = Find(type);
    return kind ? kind->sprite : "";
}

std::string DailyRewardItem::WalletItemOf(RewardType type) {
    const Kind* kind = Find(type);
    return kind ? kind->walletItem : "";
}

std::string DailyRewardItem::ImageName() {
    engine::SpriteRenderer* image = itemImage.Get();
    const std::string sprite = SpriteOf(type);
    // With no picture for the kind, the name of the one already shown is returned, or empty text
    // without an image.
    if (sprite.empty()) return image ? image->SpriteName() : "";
    if (image) image->SetSprite(sprite);
    return sprite;
}

void DailyRewardItem::SetClaimState(State state) {
    engine::SpriteRenderer* check = claimCheck.Get();
    if (!check) return;
    // NOT_YET hides the mark and leaves its sprite alone; the other two states show it and choose
    // the sprite.
    check->GetObject().SetActive(state != State::NOT_YET);
    if (state != State::NOT_YET) check->SetSprite(state == State::CLAIMED ? CHECKED : FAILED);
}

void DailyRewardItem::Start() { ImageName(); }
