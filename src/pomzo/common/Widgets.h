// One-line ways to put a picture, a text or a button on a screen. A depth is a global z order.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "pomzo/common/Look.h"
#include "shell/ui/PushButton.h"

namespace tarvel::pomzo {

struct PictureLayout {
    std::string_view frame;
    Vec2 position;
    int depth = 0;
    Vec2 scale{1, 1};
    Vec2 anchor{0.5f, 0.5f};
};

/// The bar along the top of the classic level select and of the classic and survival play screen.
constexpr PictureLayout topBar(int depth) {
    return {"bar_level.png", {0, kScreenSize.height}, depth, {1, 1.45f}, {0, 1}};
}

/// The sunlit foreground of the menu and the classic level select, whose background is dimmed.
inline constexpr PictureLayout kMenuGarden{.frame = "garden_menu.png", .anchor = {0, 0}};

Sprite* addPicture(Node* parent, const PictureLayout& layout);
/// A picture file that fills the screen behind everything else.
Sprite* addBackground(Node* parent, std::string_view file);
Label* addText(Node* parent, std::string text, float size, Vec2 position, int depth, Color colour = kWhite);
/// At kButtonDepth, under any popup.
MButton_Pomzo* addScreenButton(Node* parent, const ButtonLayout& layout, PushButton::Callback callback);

}  // namespace tarvel::pomzo
