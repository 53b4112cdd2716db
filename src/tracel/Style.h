// The fonts, colours and small pieces that Tracel's screens are put together from.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace tarvel::tracel {

inline constexpr std::string_view kMainFont = "fonts/HoboStd.ttf";
inline constexpr std::string_view kButtonFont = "fonts/Magle Sans.ttf";
inline constexpr std::string_view kHintFont = "fonts/arial.ttf";

/// Most pictures are drawn half as large again as they are shown.
inline constexpr float kArtScale = 2.0f / 3;

/// Far enough that a button there cannot be touched; being hidden does not make it deaf.
inline constexpr Vec2 kOffScreen{-5000, -5000};

struct Lettering {
    Vec2 position;
    float size = 0;
    int globalZ = 0;
    Color color = kWhite;
    Align align = Align::Centre;  ///< Which part of the text lies at the position.
    std::string_view font = kMainFont;
};

Label* addText(Node& parent, std::string text, const Lettering& lettering);
Sprite* addPicture(Node& parent, std::string_view frame, Vec2 position, int globalZ = 0, float scale = 1);
void addPaper(Node& screen);

/// Shows the node at its parent's origin, or hides it off the screen.
void setInUse(Node& node, bool inUse);

}  // namespace tarvel::tracel
