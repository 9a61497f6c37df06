// The main scene's director starts the game. Created: the frame rate, the back key and the platform
// layer. First frame: gifts, themes, the package locks, the old records brought up to date, the cheat
// switch, and the first screen — always the play scene, resuming the saved board or starting package 0
// level 0 (with the tutorial on the very first game). Paused: every package and level record is saved.
//
// ManagerGame owns when the player profile file is read and written; DontDestroy keeps its object.
#pragma once

#include "engine/core/Any.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
struct Mesh;
}

class Director : public engine::Component {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr float DESIGN_WIDTH = 1080;
    // The last version before the update that apologises, and the first after it (digits only).
    static constexpr int APOLOGY_OLD_VERSION = 179;
    static constexpr int APOLOGY_NEW_VERSION = 180;

    std::string SPIN_KEY = "CONFIG_DAILY_SPIN";
    std::string SPIN_AD_KEY = "CONFIG_DAILY_AD_SPIN";
    engine::ObjectRef quest;

    struct Statics {
        bool isRatePopupOpened = false;
        // Pushed gift messages not yet shown, oldest first; the main menu takes one out once it has shown it.
        std::vector<engine::Any> msgReceive;
        // Raised with msgReceive after a message has joined it.
        engine::Signal<std::vector<engine::Any>&> onPushAlarm;
        std::unordered_map<std::string, std::shared_ptr<const engine::Mesh>> levelMeshes;
        std::function<void()> onQuestTest;
        bool canReceive = false;
        engine::Handle<Director> instance;
        bool onPackTest = false;
        float Ratio = 1;
    };
    static Statics& State();
    static Director* Instance();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    static void SetupPackages();
    // A pushed message arrived (the app connects the message centre here): it joins msgReceive, the
    // list is announced, and the package locks are set up again.
    static void OnMessageArrived(const engine::Any& message);
    static void BuildLevelMeshDic(int package, std::function<void()> callback);
    static engine::Routine CoBuildLevelMeshDic(int package, std::function<void()> callback);
    void SavePackageData();

    // Members that no screen calls.
    static bool HasDailyReward();
    static bool HasNextReward();
    bool IsDailySpinAvailable();
    engine::Routine CoStopIndicator();

    // When the play scene's board exists, its goal widgets are given back before the first screen.
    static engine::Signal<>& boardMissionsCleared();

private:
    static void SetupPackagesFirstRun();
    static void CheckApology();
    static void MigrateTutorials();
    static void ApplyCheat();
    static void OpenFirstScreen();
    engine::Subscription walletChanged;
};

class ManagerGame : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    // The daily free spin comes back when the day of the month changed since the profile's last save.
    static void CheckTime();
};

class DontDestroy : public engine::Component {
public:
    void Start() override;
};
