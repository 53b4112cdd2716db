/*
 * Draws a pack of figures into one PNG image, ten to a row. For each figure the canvas is moved to
 * its cell, and the drawing functions then work in the figure's own coordinates, turning y over
 * because cairo counts downwards. They share the canvas and its state, so each sets its own ink,
 * and the path must be empty when the next begins.
 */
#include "levels/tracel/ContactSheet.h"

#include <cairo.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

#include "levels/tracel/DesignRules.h"
#include "levels/tracel/Segment.h"

namespace tarvel::tracel {
namespace {

constexpr int kColumns = 10;
// A cell of 500 by 630 points becomes 200 by 252 pixels.
constexpr double kPixelsPerPoint = 0.4;
/// The part of the screen that one cell shows.
constexpr Rect kCell{-10, 110, 490, 740};

struct Ink {
    double red, green, blue;
};
constexpr Ink kPaper{1, 1, 1};
constexpr Ink kLineInk{0.72, 0.74, 0.76};
constexpr Ink kDotInk{0.33, 0.67, 0.68};
constexpr Ink kFaultInk{0.85, 0.2, 0.2};
constexpr Ink kDarkInk{0.15, 0.18, 0.22};

void setInk(cairo_t* canvas, Ink ink) {
    cairo_set_source_rgb(canvas, ink.red, ink.green, ink.blue);
}

void trace(cairo_t* canvas, std::initializer_list<Vec2> points) {
    cairo_new_path(canvas);
    // After a new path, the first cairo_line_to only sets the starting point, so no separate move
    // is needed.
    for (const Vec2 point : points) cairo_line_to(canvas, point.x, -point.y);
}

void drawLines(cairo_t* canvas, const Figure& figure) {
    constexpr double kDash = 8;
    setInk(canvas, kLineInk);
    cairo_set_line_width(canvas, 16);
    for (const Line line : figure.lines) {
        // One dash length means equal strokes and gaps, and a count of 0 switches dashes off. The
        // setting outlasts a stroke, so it is made anew for each line.
        cairo_set_dash(canvas, &kDash, figure.isDrawTwice(line) ? 1 : 0, 0);
        trace(canvas, {figure.positionOf(line.from), figure.positionOf(line.to)});
        cairo_stroke(canvas);
    }
}

void drawDots(cairo_t* canvas, const Figure& figure) {
    // One fault in the layout turns all dots of the figure red, not just those involved.
    setInk(canvas, findLayoutFault(figure) ? kFaultInk : kDotInk);
    for (const Dot& dot : figure.dots) {
        cairo_arc(canvas, dot.position.x, -dot.position.y, 18.5, 0, 2 * kPi);
        cairo_fill(canvas);
    }
}

void drawArrows(cairo_t* canvas, const Figure& figure) {
    setInk(canvas, kDarkInk);
    for (const Line line : figure.oneWayLines) {
        const Segment segment = segmentOf(figure, line);
        const Vec2 centre = arrowPosition(figure, line);
        // Half the arrow's length along the line. The head is thus 28 points long and, with 11.2
        // to either side, 22.4 wide.
        const Vec2 ahead = segment.span() * (14 / segment.length());
        const Vec2 aside = Vec2{ahead.y, -ahead.x} * 0.8f;
        trace(canvas, {centre + ahead, centre - ahead + aside, centre - ahead - aside});
        cairo_fill(canvas);
    }
}

void drawCaption(cairo_t* canvas, const std::string& text) {
    setInk(canvas, kDarkInk);
    cairo_set_font_size(canvas, 36);
    cairo_move_to(canvas, kBoardArea.left - 20, -(kCell.bottom + 20));
    cairo_show_text(canvas, text.c_str());
    // Showing text leaves a current point behind, and a following arc would be joined to it by a
    // line.
    cairo_new_path(canvas);
}

}  // namespace

void writeContactSheet(const Pack& stages, const std::string& path) {
    const int count = static_cast<int>(stages.size());
    // Rounds up, so 23 figures take 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                   static_cast<int>(kColumns * kCell.width() * kPixelsPerPoint),
                                   static_cast<int>(rows * kPixelsPerPoint * kCell.height())),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(cairo_create(surface.get()),
                                                                   cairo_destroy);
    cairo_t* canvas = owner.get();
    setInk(canvas, kPaper);
    cairo_paint(canvas);

    for (int i = 0; i < count; ++i) {
        const auto& [name, figure] = stages[i];
        const auto [row, column] = std::div(i, kColumns);
        // Transformations accumulate, so each cell starts afresh. The shift comes after the
        // scaling and thus counts in points: the figure with index 12, in row 1 and column 2, has
        // its left edge at 1000 points, or 400 pixels.
        cairo_identity_matrix(canvas);
        cairo_scale(canvas, kPixelsPerPoint, kPixelsPerPoint);
        cairo_translate(canvas, column * double{kCell.width()} - kCell.left,
                        row * double{kCell.height()} + kCell.top);
        // Later layers cover earlier ones: the dots hide the ends of the lines, and the arrows lie
        // on top of both.
        drawLines(canvas, figure);
        drawDots(canvas, figure);
        drawArrows(canvas, figure);
        drawCaption(canvas, fmt::format("{} {}", i + 1, name));
    }
    if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace tarvel::tracel
