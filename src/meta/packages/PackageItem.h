// The older paged package view that the game keeps: a package item (its picture, or its lock with the
// stars needed and the coin price), the page layout that the paged scroll view asks for, the lock
// popup "PackageLockPopup" and the package-clear reward popup "PackageClearPopup". No screen shows the
// paged view or opens the clear popup; fed from KitUIScrollPage's events, they behave as below.
#pragma once

#include "core/pool/GameRecycleBin.h"
#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Data {
class Package;
}
namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class KitUIScrollPage;

class PackageItem : public GameRecycleBin {
public:
    static constexpr const char* LOCK_POPUP = "PackageLockPopup";
    static constexpr const char* NOT_ENOUGH_COIN = "Not Enough Coin";
    static constexpr const char* UNLOCKED = "Package is unlocked!";

    engine::Handle<engine::SpriteRenderer> packImage;
    engine::ObjectRef lockedUIRoot, lockedUIGo, unlockedUIRoot;
    engine::Handle<engine::TextRenderer> txtNeedStarCount, txtPrice, txtTitle;
    int packNum = -1;
    int lastLevelNum = 0;
    bool isPurchased = false;
    Data::Package* pack = nullptr;

    void Init(int packageNumber);
    void UpdateItem();
    void SetupItemByState(bool locked);

    void OnClickPackage();
    void OnClickLockImage();
    void OnClickUnlockPackage();
    void OnCloseLockPopup(const engine::Any& result);
    void OnPurchased();

    // The coins that unlock any package: the price of the first package row of the item table.
    static int UnlockPrice();
    // "Unlock now!" with the coin sprite and the price.
    static std::string PriceText();
    // Where the unlocked picture of a package sits (world units), by package number.
    static glm::vec3 ImageOffset(int packageNumber);
    // The wallet item that marks a bought package.
    std::string ItemId() const;
};

// A page of the older grids: W x H level views laid out on the pager's grid.
class PackagePage : public engine::Component {
public:
    std::vector<engine::ObjectRef> levels;
    int packageWidth = 0;
    int packageHeight = 0;

    void Reset(KitUIScrollPage& pager);
    // The level view at an index, or none outside the page.
    engine::Object* Item(int index) const;
};

class PackageLockPopupHandler : public PopupHandler {
public:
    static constexpr const char* MESSAGE = "Clear the previous package to unlock this package.";
    engine::Handle<engine::TextRenderer> txtMessage, txtPrice;

    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override;
    void OnClickOK();
    void OnClickClose();
};

class PackageClearPopupHandler : public PopupHandler {
public:
    static constexpr const char* POPUP = "PackageClearPopup";
    static constexpr const char* ALL_DONE = "Completed all the packages!\nPlease wait new package.";
    static constexpr const char* NEXT = "Congratulations!\nChallenge next package!";
    static constexpr int CLAIM_COINS = 100;
    static constexpr int VIDEO_COINS = 200;
    engine::Handle<engine::TextRenderer> txtMessage;

    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override;
    void OnClickClaim();
    void OnClickClaimVideo();
    void OnClickClose();
};

// Each builds its popup under the popup root, ready for Korvane::Scene::ShowPopup.
void MakePackageLockPopup();
void MakePackageClearPopup();
// A package item under `parent`, as the older pager's template makes it.
PackageItem& MakePackageItem(engine::Object& parent);
