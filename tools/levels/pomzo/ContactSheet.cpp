/*
 * Builds the SVG as text. Panels are taken row by row from the front of the span, each drawn at a
 * running corner, and a row is as tall as its tallest panel. Ball positions have y upwards and SVG
 * has y downwards, so drawing measures each ball down from the panel's highest one.
 */
#include "levels/pomzo/ContactSheet.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "pomzo/rules/Cell.h"

namespace tarvel::pomzo::levels {
namespace {

constexpr std::array<std::string_view, kColourCount> kPaints{"#f0413c", "#3672f0", "#ffd02e", "#9b4fe0",
                                                             "#ff8ac2", "#1fa350", "#35d6e8", "#b4ec51"};
constexpr float kPanelWidth = 480;
constexpr float kCaptionHeight = 76;
constexpr float kRadius = 20;
constexpr float kScale = 0.3f;

float topOf(const SheetPanel& panel) {
    return panel.balls.empty() ? 0 : std::ranges::max(panel.balls, {}, [](const SheetBall& ball) {
                                         return ball.position.y;
                                     }).position.y;
}

// Balls at y 500 and 440 give a depth of 60 and a height of 76 + 60 + 40 = 176; the lowest centre
// then lies 40 above the bottom edge.
float heightOf(const SheetPanel& panel) {
    const float top = topOf(panel);
    float depth = 0;
    for (const SheetBall& ball : panel.balls) depth = std::max(depth, top - ball.position.y);
    return kCaptionHeight + depth + 2 * kRadius;
}

std::string lettering(Vec2 at, int size, std::string_view paint, std::string_view text) {
    return fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="{}">{}</text>)", at.x, at.y, size, paint,
                       text);
}

std::string draw(const SheetPanel& panel, Vec2 corner, float height) {
    std::string svg = fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="24" fill="#232a4a"/>)",
                                  corner.x + 6, corner.y + 6, kPanelWidth - 12, height - 12);
    svg += lettering(corner + Vec2{kPanelWidth / 2, 44}, 38, "#c9d0f0", panel.caption);
    const float top = topOf(panel);
    for (const SheetBall& ball : panel.balls) {
        const Vec2 at = corner + Vec2{ball.position.x, kCaptionHeight + top - ball.position.y};
        const bool coloured = ball.colour >= 0 && ball.colour < kColourCount;
        svg += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)", at.x, at.y, kRadius,
                           coloured ? kPaints[ball.colour] : "#b8b4ac");
        // SVG places text by its baseline, so 11 points down brings the mark to about the middle
        // of the ball.
        if (!ball.mark.empty()) svg += lettering(at + Vec2{0, 11}, 30, "black", ball.mark);
    }
    return svg + '\n';
}

}  // namespace

// columns must be at least 1, since an empty row would leave panels as it is and the loop would
// not end.
std::string contactSheet(std::span<const SheetPanel> panels, int columns) {
    std::string body;
    float y = 0;
    while (!panels.empty()) {
        const auto row = panels.first(std::min(panels.size(), static_cast<std::size_t>(columns)));
        float height = 0;
        for (const SheetPanel& panel : row) height = std::max(height, heightOf(panel));
        for (float x = 0; const SheetPanel& panel : row) {
            body += draw(panel, {x, y}, height);
            x += kPanelWidth;
        }
        y += height;
        panels = panels.subspan(row.size());
    }
    // The viewBox keeps design points and only the outer size is scaled: five columns are 2400
    // wide inside and 720 outside.
    const float width = kPanelWidth * static_cast<float>(columns);
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" viewBox="0 0 {} {}")"
        R"( font-family="sans-serif" text-anchor="middle">)"
        R"(<rect width="100%" height="100%" fill="#12152a"/>)"
        "\n{}</svg>\n",
        width * kScale, y * kScale, width, y, body);
}

}  // namespace tarvel::pomzo::levels
