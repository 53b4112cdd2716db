// The fixture of the engine's own tests: an empty scene on the null backend, with no app in it.
#pragma once

#include <gtest/gtest.h>

#include "backend/null/NullBackend.h"
#include "drive/BuildAssets.h"
#include "drive/TemporaryFolder.h"
#include "engine/actions/Actions.h"
#include "engine/app/Engine.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scene.h"
#include "support/Printers.h"

namespace tarvel {

inline constexpr const char* kTestFont = "fonts/HoboStd.ttf";
inline constexpr const char* kTestSheet = "MainGame_Total.plist";
inline constexpr const char* kTestFrame = "button_rate_total.png";  // 80 points a side

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        director().openView({"Test", kScreenSize});
        director().runScene(scene);
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) director().step();
    }

    /// A callback that adds to `events`.
    auto note(const std::string& event) {
        return [this, event](const auto&...) { events += event; };
    }
    std::string takeEvents() { return std::exchange(events, ""); }

    drive::TemporaryFolder data;
    NullBackend backend;
    Engine engine{backend, {drive::buildAssetFolder(), data.path()}};
    std::string events;
    Scene* scene = make<Scene>();
};

}  // namespace tarvel
