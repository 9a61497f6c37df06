// The wardrobe: the catalogue of clothing sprites (Closet), a cell of the wardrobe list (CharacterItem),
// the plain marker of a selectable item (ItemCharacter) and the clothing rows the cells show.
//
// A clothing sprite is "Clothing/<category>_<name><ending>", the ending "_s_new" for hats (0) and
// clothes (2) and "_s" for the rest. A cell shows the row of its category and number: the item at its
// display scale, its price in coins or the mark "Collection" or "Daily", and a lock until the profile's
// unlocked list of the category holds the item. A cell whose row does not exist shows as empty.
#pragma once

#include "core/pool/GameRecycleBin.h"
#include "core/singleton/Singleton.h"
#include "data/config/ConfigRows.h"

#include "engine/core/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Data {
class CharacterItem;
}
namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace wardrobe {

inline constexpr const char* ATLAS = "Clothing/";
inline constexpr int SET_CATEGORY = 4;
// "_s_new" for categories 0 and 2, "_s" for the others.
std::string SpriteEnding(int category);
// "<category>_<name><ending>", and the same in the clothing atlas.
std::string SpriteName(int category, const std::string& name);
std::string SpritePath(int category, const std::string& name);
// The clothing rows of a category: the clothing table's when it has any, else the data model's wardrobe
// items of that category in number order (id = position in the model, type and price as the model has them).
std::vector<DataClothing> Rows(int category);
// The uniform display scale of an item by its name.
float ItemScale(const std::string& name);

}  // namespace wardrobe

class Closet : public Singleton<Closet> {
public:
    // Sprite names (without the atlas) of categories 0 to 3, as the scene sets them.
    std::vector<std::string> headAcc, faceAcc, clothes, bodyAcc;

    // Fills the four arrays from the data model's wardrobe items.
    void FillFromModel();
    // The first sprite of that name in the category's array; none for an unknown name or category.
    std::optional<std::string> GetClothByName(int category, const std::string& name) const;
    static std::optional<std::string> SearchCloth(int category, const std::string& name);
    // The last category whose array holds the sprite; -1 when none does.
    int GetCategory(const std::string& sprite) const;
    static int GetClothCategory(const std::string& sprite);

private:
    const std::vector<std::string>* ArrayOf(int category) const;
};

class CharacterItem : public GameRecycleBin {
public:
    static constexpr const char* POOL_NAME = "CharacterItem";
    enum class ItemCategory { HEAD = 0, FACE = 1, BODY = 2, ETC = 3 };
    static constexpr const char* COLLECTION_MARK = "Collection";
    static constexpr const char* DAILY_MARK = "Daily";

    // The item picture: the sprite the display scale applies to and the image that shows it.
    engine::Handle<engine::SpriteRenderer> image, imgItem;
    engine::Handle<engine::SpriteRenderer> imgItemBG;
    std::string imgSelect = "Collections/CellSelected", imgUnselect = "Collections/Cell";
    int price = 0;
    engine::Handle<engine::TextRenderer> txtPrice, txtTypeMark;
    engine::ObjectRef typeMark, typeMarkGo, select, checkMark, priceRoot, lockGo;
    std::function<void(CharacterItem&)> onClickItem;
    std::vector<DataClothing> listData;
    Data::CharacterItem* item = nullptr;
    std::optional<DataClothing> newItem;
    std::string nameHat = "hat", nameGlass = "glass", nameClothing = "clothing", namePet = "pet", nameSet = "set";

    int Category() const { return category; }
    int Index() const { return index; }
    bool IsChecked() const { return isChecked; }
    bool IsSelected() const { return isSelected; }
    std::string Name() const;
    Data::CharacterItem* Data() const { return item; }

    void Init(int category, int index);
    void CheckUnlock(int category);
    void SetItemUI(const std::string& name);
    void Select();
    void UnSelect();
    void SetChecked(bool value);
    // The pool's hand-out stays GameRecycleBin::Reset(); this one unselects, drops the tap callback and
    // gives the view back to the pool.
    using GameRecycleBin::Reset;
    void Reset(bool toPool);
    void OnClickItem();
    void SetItemState() {}

private:
    void ShowEmpty();
    int category = 0;
    int index = 0;
    bool isChecked = false;
    bool isSelected = false;
};

// A selectable item of a plain list: its picture, select background, type mark and price.
class ItemCharacter : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> imgItem, imgItemSelectBg;
    std::string sprSelect, sprUnselect;
    engine::Handle<engine::TextRenderer> txtTypeMark, txtPrice;
    engine::ObjectRef typeMark;

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value) { isSelected = value; }

private:
    bool isSelected = false;
};

// One collectable of a package, counted as prizes bring it.
struct Collectable {
    int TargetPack = 0;
    int Index = 0;
    std::string Name;
    int Count = 0;

    void Init(int package, int index, const std::string& name) {
        TargetPack = package, Index = index, Name = name, Count = 0;
    }
    void Earn(int amount) { Count += amount; }
    // Counts are kept in the package record; this keeps nothing of its own.
    void Save() {}
};
