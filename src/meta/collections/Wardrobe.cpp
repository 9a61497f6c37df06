/*
 * Turns a category and a number into what the wardrobe shows: Rows supplies the clothing rows,
 * SpriteName the sprite's name, and CharacterItem::Init puts one row on a pooled cell. The name
 * from SpriteName is also the key in the Closet's arrays and in the profile's unlocked lists, so a
 * change to its form breaks both lookups and the pictures. The Closet answers which sprites exist
 * and in which category, through static calls that also work while there is no Closet.
 */
#include "meta/collections/Wardrobe.h"

#include "meta/menu/MenuKit.h"

#include "core/pool/AppPool.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace wardrobe {

std::string SpriteEnding(int category) { return category == 0 || category == 2 ? "_s_new" : "_s"; }

// "witchhat" in category 0 gives "0_witchhat_s_new", and "acorn" in category 3 gives "3_acorn_s".
std::string SpriteName(int category, const std::string& name) {
    return std::to_string(category) + "_" + name + SpriteEnding(category);
}

std::string SpritePath(int category, const std::string& name) { return ATLAS + SpriteName(category, name); }

std::vector<DataClothing> Rows(int category) {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return {};
    // The table wins outright: a single row in it is enough to leave the model's items of this
    // category unused.
    std::vector<DataClothing> rows = root->GetCharacterItem(category);
    if (!rows.empty()) return rows;
    // A clothing row has no field for the item's number, so the number travels beside it until the
    // sort is done.
    std::vector<std::pair<int, DataClothing>> found;
    for (size_t i = 0; i < root->characterItems.size(); ++i) {
        const Data::CharacterItem& item = root->characterItems[i];
        if (item.category == category)
            found.push_back({item.number, {static_cast<int>(i), item.type, item.category, item.name, item.price}});
    }
    // Items at positions 7 and 9 with numbers 1 and 0 come out as ids 9, 7. Equal numbers keep
    // their order in the model.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [number, row] : found) rows.push_back(std::move(row));
    return rows;
}

// Compares whole bare names, without category or ending, so "witch" gives 0.75 and "witchhat" 0.7.
float ItemScale(const std::string& name) {
    struct Scale {
        float scale;
        std::vector<const char*> names;
    };
    static const std::vector<Scale> SCALES = {
        {0.6f, {"ghostcostume", "turkey"}},
        {0.65f, {"seekout"}},
        {0.7f, {"witchhat", "applehat", "santa", "schooluniform", "swimmingsuit"}},
        {0.75f, {"witch", "fairywing", "hawaiian"}},
        {0.8f, {"swimminghat"}},
        {0.9f, {"rudolph", "beachbag", "acorn"}},
        {1.f, {"pack", "flowerbag", "cristalball"}},
        {1.1f, {"hibiscus", "ribbon", "beachhat", "flowerband"}},
        {1.2f, {"tube"}},
    };
    constexpr float OTHER = 0.85f;
    for (const Scale& each : SCALES)
        for (const char* listed : each.names)
            if (name == listed) return each.scale;
    return OTHER;
}

}  // namespace wardrobe

// ------------------------------------------------------------------------------------------------ closet

void Closet::FillFromModel() {
    // Cleared before the model is looked up, so that without a model the arrays end up empty and
    // keep no old names.
    for (auto* list : {&headAcc, &faceAcc, &clothes, &bodyAcc}) list->clear();
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return;
    // ArrayOf is const and hands out const lists, but they are this object's own members and this
    // method may change them. Items outside categories 0 to 3, such as sets, have no array and are
    // skipped.
    for (const Data::CharacterItem& item : root->characterItems)
        if (auto* list = const_cast<std::vector<std::string>*>(ArrayOf(item.category)))
            list->push_back(wardrobe::SpriteName(item.category, item.name));
}

const std::vector<std::string>* Closet::ArrayOf(int category) const {
    switch (category) {
        case 0: return &headAcc;
        case 1: return &faceAcc;
        case 2: return &clothes;
        case 3: return &bodyAcc;
        default: return nullptr;
    }
}

// Expects the full sprite name, such as "3_acorn_s", not the bare item name.
std::optional<std::string> Closet::GetClothByName(int category, const std::string& name) const {
    const auto* list = ArrayOf(category);
    if (!list) return std::nullopt;
    for (const std::string& sprite : *list)
        if (sprite == name) return sprite;
    return std::nullopt;
}

std::optional<std::string> Closet::SearchCloth(int category, const std::string& name) {
    Closet* closet = Instance();
    return closet ? closet->GetClothByName(category, name) : std::nullopt;
}

// Categories 0 to 3 always have an array, so the pointers need no check here.
int Closet::GetCategory(const std::string& sprite) const {
    int found = -1;
    for (int category = 0; category < 4; ++category)
        if (std::find(ArrayOf(category)->begin(), ArrayOf(category)->end(), sprite) != ArrayOf(category)->end())
            found = category;
    return found;
}

int Closet::GetClothCategory(const std::string& sprite) {
    Closet* closet = Instance();
    return closet ? closet->GetCategory(sprite) : -1;
}

// ------------------------------------------------------------------------------------------------ cell

namespace {

// A part that was never wired or is already gone is passed over, so a cell may lack some of its
// parts.
void Show(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* object = ref.Get()) object->SetActive(on);
}

void Say(const engine::Handle<engine::TextRenderer>& text, const std::string& value) {
    if (auto* shown = text.Get()) shown->SetText(value);
}

// The position in the table is the category, so the order of the lists must not change. Unlike the
// Closet it also covers sets, category 4. The list belongs to the profile; null means no profile
// or an unknown category.
std::vector<std::string>* UnlockedList(int category) {
    DataGameModel* profile = DataGameSave::data();
    if (!profile) return nullptr;
    std::array<std::vector<std::string>*, 5> lists = {
        &profile->listItemHatHasUnlocked, &profile->listItemGlassHasUnlocked, &profile->listItemClothingHasUnlocked,
        &profile->listItemPetHasUnlocked, &profile->listItemSetHasUnlocked};
    if (category < 0 || category >= static_cast<int>(lists.size())) return nullptr;
    return lists[static_cast<size_t>(category)];
}

}  // namespace

// The model's item comes first, then the clothing row, and a cell with neither has an empty name.
std::string CharacterItem::Name() const { return item ? item->name : (newItem ? newItem->name : ""); }

void CharacterItem::Init(int categoryNumber, int indexNumber) {
    // A pooled cell may still carry the selection and check mark of its last use, so both are
    // cleared before anything can return early.
    UnSelect();
    isChecked = false;
    Show(checkMark, false);
    category = categoryNumber;
    index = indexNumber;
    Data::DataRoot* root = DataContainer::Root();
    item = root ? root->GetCharacterItemWithNumber(category, index) : nullptr;
    listData = wardrobe::Rows(category);
    // With five rows the valid indexes are 0 to 4. Dropping newItem makes a later CheckUnlock on
    // an empty cell do nothing.
    if (index < 0 || index >= static_cast<int>(listData.size())) {
        newItem.reset();
        ShowEmpty();
        return;
    }
    newItem = listData[static_cast<size_t>(index)];
    if (auto* picture = imgItem.Get()) {
        // Undoes ShowEmpty on a cell that was empty in its last use.
        picture->GetObject().SetActive(true);
        picture->SetSprite(wardrobe::SpritePath(category, newItem->name));
    }
    SetItemUI(newItem->name);
    price = newItem->price;
    Show(priceRoot, true);
    if (newItem->IsBuyable()) {
        Show(typeMark, false);
        Show(typeMarkGo, false);
        Say(txtPrice, menu::WithIcons(" <sprite=\"coin\" index=0> " + std::to_string(newItem->price)));
    } else {
        Show(typeMark, true);
        Show(typeMarkGo, true);
        Say(txtTypeMark, newItem->IsCollection() ? COLLECTION_MARK : DAILY_MARK);
        Say(txtPrice, "");
    }
    // Has to come last: for an unlocked item it clears the price text written above.
    CheckUnlock(category);
}

void CharacterItem::ShowEmpty() {
    if (auto* picture = imgItem.Get()) picture->GetObject().SetActive(false);
    for (const auto* part : {&typeMark, &typeMarkGo, &lockGo, &priceRoot}) Show(*part, false);
    Say(txtPrice, "");
    Say(txtTypeMark, "");
    price = 0;
}

void CharacterItem::CheckUnlock(int categoryNumber) {
    if (!newItem) return;
    std::vector<std::string>* unlocked = UnlockedList(categoryNumber);
    // Without a list the lock and the price text stay as they are.
    if (!unlocked) return;
    const std::string key = wardrobe::SpriteName(categoryNumber, newItem->name);
    // The profile holds full sprite names, so the key carries category and ending. Only the price
    // text goes for an unlocked item; the price field keeps its value.
    if (std::find(unlocked->begin(), unlocked->end(), key) != unlocked->end()) {
        Show(lockGo, false);
        Say(txtPrice, "");
    } else {
        Show(lockGo, true);
    }
}

// Scales the item's picture alone, equally on all axes; the cell's background and marks keep their
// size.
void CharacterItem::SetItemUI(const std::string& name) {
    if (auto* picture = image.Get()) picture->GetObject().SetLocalScale(glm::vec3(wardrobe::ItemScale(name)));
}

// Changes this cell only. Unselecting the one chosen before is up to the caller.
void CharacterItem::Select() {
    isSelected = true;
    if (auto* back = imgItemBG.Get()) back->SetSprite(imgSelect);
    Show(select, true);
}

void CharacterItem::UnSelect() {
    isSelected = false;
    if (auto* back = imgItemBG.Get()) back->SetSprite(imgUnselect);
    Show(select, false);
}

void CharacterItem::SetChecked(bool value) {
    isChecked = value;
    Show(checkMark, value);
}

// The callback is dropped before the cell goes back to the pool, so a later tap cannot reach the
// list that used it.
void CharacterItem::Reset(bool toPool) {
    UnSelect();
    onClickItem = nullptr;
    if (toPool) AppPool::Abandon(GetObject());
    if (auto* back = imgItemBG.Get()) back->SetSprite(imgUnselect);
}

void CharacterItem::OnClickItem() {
    if (onClickItem) onClickItem(*this);
}
