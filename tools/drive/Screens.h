// The screens that the driver can open directly. Each game lists its own in screens/.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace tarvel {
class Node;
class Scene;
}  // namespace tarvel

namespace tarvel::drive {

using Numbers = std::vector<int>;

struct Screen {
    std::string_view name;
    /// Sets the game's mode and builds the scene, from numbers that have been checked. Its assets are loaded.
    std::function<Scene*(const Numbers&)> build;
    /// For each number that the screen takes, the values that it may have.
    std::vector<Numbers> choices = {};

    /// The highest numbers that it takes.
    Numbers lastChoice() const;
};

/// The numbers 1 to `last`.
Numbers upTo(int last);

struct Game {
    void (*loadAssets)();
    /// How the names of its classes end, by which the driver knows whose screen is running: "_Zirna".
    std::string_view suffix;
    std::vector<Screen> screens;
    Numbers popupKinds;
    /// Adds a popup of one of those kinds to the screen's layer, as the game itself would.
    std::function<void(Node& layer, int kind)> addPopup;
    /// Puts the game's static state back to what a new process starts with. The scenes are gone by then.
    std::function<void()> forget;
};

Game tracelGame();
Game pomzoGame();
Game zirnaGame();
Game fusaGame();
Game dubblaGame();

}  // namespace tarvel::drive
