// The main scene with the play scene entered, the data layer (tables, model, profile) and a wallet, for
// the popups of a level; effects that sounded are counted.
#pragma once

#include "ui/UiTesting.h"

#include "data/DataFixture.h"

#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/Wallet.h"
#include "ui/sound/SoundHelper.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace popup_test {

using namespace std::chrono_literals;

class PopupTest : public ui_testing::UiTest {
protected:
    PopupTest() {
        engine::World& world = test.World();
        world.CreateObject("Config").Add<DataConfig>();
        DataGameSave::CheckInit();
        wallet = std::make_shared<Korvane::WalletInstance>(&catalogue);
        Korvane::Wallet::SetCurrent(wallet);
        wallet->Load();
        hook = world.AddHook(engine::Phase::EndFrame, [this] { CountSounds(); });
        Korvane::Scene::SetEnableAndroidEscapeEvent(true);  // as the director does
    }

    // Opens a popup by name, remembering its answer, and lets it fly in.
    void Open(const std::string& name, engine::Any param = {}) {
        result.reset();
        Korvane::Scene::ShowPopup(name, param, [this](const engine::Any& answer) { result = answer; });
        driver.Advance(1s);
    }
    bool IsOpen(const std::string& name) { return Korvane::Scene::IsPopupOpen(name); }
    std::string ResultText() const { return result ? engine::AnyAs<std::string>(*result).value_or("?") : "none"; }

    Data::GameDataRecord& GameData() { return DataContainer::Root()->gameData.record(); }
    // The game data record as stored.
    Data::GameDataRecord StoredGameData() {
        const auto stored = ResourceFileSystem::LoadContext(DataContainer::Root()->gameData.GetKey());
        return Data::GameDataRecord::FromJson(nlohmann::ordered_json::parse(stored)).value_or(Data::GameDataRecord{});
    }

    void Listen(std::vector<std::string> clips) {
        for (auto& clip : clips) sounded[clip] = 0;
    }
    void CountSounds() {
        for (auto& [clip, count] : sounded)
            if (SoundHelper::IsPlaying(clip)) {
                ++count;
                SoundHelper::Stop(clip);
            }
    }

    data_test::TestCatalogue catalogue;
    std::shared_ptr<Korvane::WalletInstance> wallet;
    std::optional<engine::Any> result;
    std::map<std::string, int> sounded;
    uint64_t hook = 0;
};

}  // namespace popup_test
