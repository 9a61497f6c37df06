/*
 * Decides whether a player still has each one-time offer by comparing the installed version with a
 * threshold and reading a stored flag per offer. Get finds or creates the single component that
 * answers these questions.
 */
#include "play/popups/UIUX.h"

#include "core/platform/Profile.h"
#include "data/storage/DataHelper.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int FOUR_DIGITS = 1000;
constexpr int USED = 1;

}  // namespace

// Only the component registered as the instance keeps its object across scenes.
void UIUX::Start() {
    if (Instance() == this) GetObject().SetPersistent(true);
}

// Everything but digits is skipped, so "2.0.1" gives 201 and then 2010, while "2.0.15" gives 2015
// unchanged. Text without digits gives 0.
int UIUX::Get4Digits(const std::string& version) {
    int number = 0;
    for (char c : version)
        if (std::isdigit(static_cast<unsigned char>(c))) number = number * 10 + (c - '0');
    return number < FOUR_DIGITS ? number * 10 : number;
}

bool UIUX::RecentInstall() const {
    return Get4Digits(Korvane::Profile::InstallVersion()) >= Get4Digits(freeContinueAndBoosterVer);
}

bool UIUX::isFreeContinueUser() const { return RecentInstall() && DataHelper::GetInt(FREE_CONTINUE_KEY, 0) == 0; }

void UIUX::SetIsFreeContinueUser(bool value) {
    if (!value) DataHelper::SetInt(FREE_CONTINUE_KEY, USED);
}

bool UIUX::isFreeFailBoosterUser() const {
    return RecentInstall() && DataHelper::GetInt(FREE_FAIL_BOOSTER_KEY, 0) == 0;
}

void UIUX::SetIsFreeFailBoosterUser(bool value) {
    if (!value) DataHelper::SetInt(FREE_FAIL_BOOSTER_KEY, USED);
}

UIUX& UIUX::Get() {
    // An instance that already exists is returned as it is; a holder object is created only when
    // there is none.
    if (UIUX* made = Instance()) return *made;
    engine::Object& holder = engine::World::Current().CreateObject("UIUX");
    holder.SetPersistent(true);
    UIUX& made = holder.Add<UIUX>();
    made.IsPersistence = true;
    return made;
}
