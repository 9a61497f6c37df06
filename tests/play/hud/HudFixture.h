// A play HUD on a canvas in a test world: the data layer's save, sound on a manual mixer, and counts of
// the effects that sounded.
#pragma once

#include "core/GameStatics.h"
#include "data/config/DataConfig.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "testing/TestWorld.h"
#include "ui/sound/SoundHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace hud_test {

using namespace std::chrono_literals;

class HudTest : public ::testing::Test {
protected:
    HudTest() {
        engine::World& world = test.World();
        world.Service<engine::Audio>().SetOutput(engine::Audio::Output::MANUAL);
        world.CreateObject("Config").Add<DataConfig>();
        engine::Object& root = world.CreateObject("Hud");
        auto& camera = world.CreateObject("cam", &root).Add<engine::Camera>();
        camera.SetMode(engine::ScaleMode::FitVisible);
        camera.SetRoot(&root);
        engine::Object& canvasObject = world.CreateObject("Canvas", &root);
        canvasObject.Add<engine::Canvas>().SetCamera(&camera);
        canvas = &canvasObject;
        hook = world.AddHook(engine::Phase::EndFrame, [this] { CountSounds(); });
        test.Frame();
    }

    // Each frame, the watched clips that sounded are counted and silenced, so that the next play counts
    // again (two plays in one frame count once).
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

    void Advance(std::chrono::duration<double> span) { test.Advance(span); }

    testing_support::TestWorld test;
    engine::Object* canvas = nullptr;
    std::map<std::string, int> sounded;
    uint64_t hook = 0;
};

}  // namespace hud_test
