// The fixture of every test that plays the app: a fresh installation on the null backend, seed 1, on the hub.
// The test fails if a screen asked for an asset that is missing, or for a frame outside the loaded sheets.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "drive/AssetOverlay.h"
#include "drive/Driver.h"
#include "engine/app/Services.h"
#include "engine/scene/Scene.h"
#include "support/Printers.h"

namespace tarvel {

class AppTest : public testing::Test {
protected:
    using Strings = std::vector<std::string>;

    AppTest();
    /// Fails the test over missing assets. One that expects them takes them first with app.takeMissing().
    ~AppTest() override;

    // What the player sees: only visible nodes whose box reaches into the screen count.

    /// The class of the running scene's layer, such as "GameScene_Fusa".
    std::string screen() const;
    /// The sprites that show this frame, in drawing order.
    std::vector<drive::NodeView> spritesOf(std::string_view frame) const;
    bool showsFrame(std::string_view frame) const { return !spritesOf(frame).empty(); }
    Strings texts() const;
    bool showsText(std::string_view text) const;

    /// Every node of that class in the running scene, hidden ones included, parents first.
    template <class T>
    std::vector<T*> nodesOf() const {
        std::vector<T*> found;
        for (Node* node : allNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    /// The first of them, or none.
    template <class T>
    T* nodeOf() const {
        const auto found = nodesOf<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Taps the middle of the last sprite that shows the frame, or label that shows the text; fails the test
    /// if there is none. If the tap changes the scene, the fade is waited for.
    void press(std::string_view frameOrText);

    /// The names of the messages sent to the Java side since the last call.
    Strings sentMessages();
    /// A call from the Java side with one text parameter, and a frame for it to arrive.
    void answer(std::string_view call, std::string_view key, std::string_view value);

    /// For this test only, gives an asset file other content; an empty text makes it missing.
    void replaceAsset(std::string_view name, std::string_view text);
    void replaceAsset(std::string_view name, const ValueMap& content);

    drive::Driver app;

private:
    std::vector<Node*> allNodes() const;

    std::optional<drive::AssetOverlay> overlay_;
};

}  // namespace tarvel
