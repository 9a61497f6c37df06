// Two one-time offers for players who installed this version or a later one: a free continue (the
// continue popup) and a free booster after a failed level (the fail popup and the free item popup). Each
// is used once per install and remembered in stored settings (0 or absent: open; 1: used).
//
//   if (UIUX::Instance()->isFreeFailBoosterUser()) Korvane::Scene::ShowPopup(FreeItemPopupHandler::POPUP_NAME);
#pragma once

#include "core/singleton/Singleton.h"

#include <string>

class UIUX : public Singleton<UIUX> {
public:
    static constexpr const char* FREE_CONTINUE_KEY = "UIUX_FREE_CONTINUE";
    static constexpr const char* FREE_FAIL_BOOSTER_KEY = "UIUX_FREE_FAIL_BOOSTER";
    static constexpr const char* DEFAULT_VERSION = "1.9.8";

    // The first version whose installs get the offers.
    std::string freeContinueAndBoosterVer = DEFAULT_VERSION;

    void Start() override;

    // Installed at or after the threshold version, and the offer not yet used. Writing false uses the
    // offer up; writing true does nothing.
    bool isFreeContinueUser() const;
    void SetIsFreeContinueUser(bool value);
    bool isFreeFailBoosterUser() const;
    void SetIsFreeFailBoosterUser(bool value);

    // A version's digits read as a number, with three-digit versions taken to four ("1.9.8" is 1980).
    static int Get4Digits(const std::string& version);

    // The one component, made on first use and kept across scenes.
    static UIUX& Get();

private:
    bool RecentInstall() const;
};
