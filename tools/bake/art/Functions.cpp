/*
 * Runs a function by name: callFunction() finds it in one table, checks the number of arguments
 * and calls it, so the functions index their arguments without a check of their own. Angles are
 * degrees in the language and radians inside. Numbers and colours are worked out directly, while
 * gradients and filters are written as SVG markup and handed back as a Definition. Nothing is kept
 * between calls, so equal arguments give equal results, random numbers included.
 */
#include "bake/art/Functions.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tarvel::bake {
namespace {

using Arguments = const Datum::List&;

constexpr double kDegree = std::numbers::pi / 180;

double unit(double x) {
    return std::clamp(x, 0.0, 1.0);
}

double ramp(Arguments a) {
    // 15 between 10 and 20 gives 0.5. The ends may be swapped for a falling ramp: 18 from 20 to 10
    // gives -2 / -10 = 0.2.
    return unit((a[0].number() - a[1].number()) / (a[2].number() - a[1].number()));
}

double smooth(double x) {
    return x * x * (3 - 2 * x);
}

/// A hash of the arguments, in 0 .. 1.
double hashRandom(Arguments arguments) {
    // The arguments are hashed as text, so a change to how Datum writes them, or to these
    // constants, changes what rand returns.
    std::uint64_t hash = 0x9E3779B97F4A7C15;
    for (const char letter : Datum{arguments}.text() + "..") {
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 0xBF58476D1CE4E5B9;
        hash ^= hash >> 29;
    }
    // The top 53 bits fit a double exactly, so the result can be 0 but never reaches 1.
    return static_cast<double>(hash >> 11) * 0x1p-53;
}

// t is not clamped, here or in mix(), so it can go past the ends: mix(10, 20, 1.5) is 25.
Rgba blend(const Rgba& a, const Rgba& b, double t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

Datum mix(Arguments a) {
    if (a[0].as<Rgba>()) return {blend(a[0].color(), a[1].color(), a[2].number())};
    return {std::lerp(a[0].number(), a[1].number(), a[2].number())};
}

Datum lighten(Arguments a) {
    return {blend(a[0].color(), {1, 1, 1, a[0].color().a}, a[1].number())};
}

/// The weaker channels fall faster, so that a shade stays rich instead of going grey.
Datum darken(Arguments a) {
    const Rgba color = a[0].color();
    const double amount = a[1].number();
    // The floor of 1e-6 keeps black from dividing by zero.
    const double strongest = std::max({color.r, color.g, color.b, 1e-6});
    // With an amount of 0.5, channels of 0.8 and 0.4 become 0.4 and 0.4 * 0.5 * 0.75 = 0.15.
    const auto shade = [&](double channel) {
        return channel * (1 - amount) * (1 - amount * (1 - channel / strongest));
    };
    return {Rgba{shade(color.r), shade(color.g), shade(color.b), color.a}};
}

Datum alpha(Arguments a) {
    Rgba color = a[0].color();
    color.a = a[1].number();
    return {color};
}

Datum length(Arguments a) {
    // Text is counted in bytes, so a letter outside ASCII counts more than once in UTF-8.
    return {static_cast<double>(a[0].as<Datum::List>() ? a[0].list().size() : a[0].text().size())};
}

/// Corners around the origin, clockwise from the top, at each of the radii in turn.
Datum corners(double count, const std::vector<double>& radii) {
    if (!(count >= 2 && count <= 1000)) throw ArtError("a shape has from 2 to 1000 corners");
    Datum::List points;
    // A star of 5 with radii 10 and 4 has 10 points, 36 degrees apart, at 10 and 4 in turn.
    const std::size_t total = static_cast<std::size_t>(count) * radii.size();
    for (std::size_t i = 0; i < total; ++i) {
        const double angle = 360 * kDegree * static_cast<double>(i) / static_cast<double>(total);
        const double radius = radii[i % radii.size()];
        // In SVG y grows downward, so the minus puts the first point at the top.
        points.push_back({Datum::List{{radius * std::sin(angle)}, {-radius * std::cos(angle)}}});
    }
    return {std::move(points)};
}

/// Each stop is a colour, spread evenly, or [offset, colour].
Datum gradient(std::string_view element, std::string_view attributes, Arguments stops) {
    std::string markup = fmt::format("<{} {}>", element, attributes);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // The table asks for at least two stops, so the divisor is never 0. Three stops fall at 0,
        // 0.5 and 1, and a stop with its own offset still counts in this spacing.
        const Datum evenOffset{static_cast<double>(i) / static_cast<double>(stops.size() - 1)};
        const Datum::List stop = stops[i].as<Rgba>() ? Datum::List{evenOffset, stops[i]} : stops[i].list();
        if (stop.size() != 2) throw ArtError("a gradient's stop is a colour or [offset, colour]");
        markup += fmt::format(R"(<stop offset="{:.4f}" stop-color="{}"/>)", stop[0].number(),
                              Datum{stop[1].color()}.text());
    }
    return {Definition{fmt::format("{}</{}>", markup, element)}};
}

/// The region is all of the picture, so that nothing is cut off however thin the shape is.
Datum filter(std::string_view primitives) {
    // SVG filters work in linearRGB by default; sRGB keeps their colours in line with the rest of
    // the picture.
    return {
        Definition{fmt::format(R"(<filter filterUnits="userSpaceOnUse" x="-5000" y="-5000" width="10000" )"
                               R"(height="10000" color-interpolation-filters="sRGB">{}</filter>)",
                               primitives)}};
}

Datum blur(Arguments a) {
    return filter(fmt::format(R"(<feGaussianBlur stdDeviation="{:.3f}"/>)", a[0].number()));
}

Datum shadow(Arguments a) {
    // Takes the drop, the blur and the colour. The blurred outline is moved down, the flood is cut
    // to it and the source is laid on top. The order matters, because a step without an explicit
    // input reads the result before it.
    return filter(fmt::format(
        R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{:.3f}"/><feOffset dy="{:.3f}" result="shape"/>)"
        R"(<feFlood flood-color="{}"/><feComposite in2="shape" operator="in"/>)"
        R"(<feComposite in="SourceGraphic"/>)",
        a[1].number(), a[0].number(), Datum{a[2].color()}.text()));
}

struct Function {
    std::string_view name;
    std::size_t fewest;
    std::size_t most;
    Datum (*call)(Arguments);
};

constexpr std::size_t kMany = 32;

// clamp is a min over a max, so with swapped limits the upper one wins, where std::clamp would be
// undefined. horizontal passes no attributes, since a linear gradient in SVG runs left to right by
// default.
constexpr Function kFunctions[] = {
    {"sin", 1, 1, [](Arguments a) { return Datum{std::sin(a[0].number() * kDegree)}; }},
    {"cos", 1, 1, [](Arguments a) { return Datum{std::cos(a[0].number() * kDegree)}; }},
    {"atan2", 2, 2, [](Arguments a) { return Datum{std::atan2(a[0].number(), a[1].number()) / kDegree}; }},
    {"sqrt", 1, 1, [](Arguments a) { return Datum{std::sqrt(a[0].number())}; }},
    {"pow", 2, 2, [](Arguments a) { return Datum{std::pow(a[0].number(), a[1].number())}; }},
    {"abs", 1, 1, [](Arguments a) { return Datum{std::abs(a[0].number())}; }},
    {"floor", 1, 1, [](Arguments a) { return Datum{std::floor(a[0].number())}; }},
    {"round", 1, 1, [](Arguments a) { return Datum{std::round(a[0].number())}; }},
    {"min", 2, kMany, [](Arguments a) { return std::ranges::min(a, {}, &Datum::number); }},
    {"max", 2, kMany, [](Arguments a) { return std::ranges::max(a, {}, &Datum::number); }},
    {"clamp", 3, 3,
     [](Arguments a) { return Datum{std::min(std::max(a[0].number(), a[1].number()), a[2].number())}; }},
    {"ramp", 3, 3, [](Arguments a) { return Datum{ramp(a)}; }},
    {"smooth", 1, 1, [](Arguments a) { return Datum{smooth(unit(a[0].number()))}; }},
    {"easeOut", 1, 1, [](Arguments a) { return Datum{1 - std::pow(1 - unit(a[0].number()), 3)}; }},
    {"rand", 1, kMany, [](Arguments a) { return Datum{hashRandom(a)}; }},
    {"mix", 3, 3, mix},
    {"lighten", 2, 2, lighten},
    {"darken", 2, 2, darken},
    {"alpha", 2, 2, alpha},
    {"len", 1, 1, length},
    {"pad", 2, 2,
     [](Arguments a) {
         // pad('7', 3) gives 007, and a text longer than the width is kept whole.
         return Datum{
             fmt::format("{:0>{}}", a[0].text(), static_cast<int>(std::clamp(a[1].number(), 1.0, 9.0)))};
     }},
    {"polygon", 2, 2, [](Arguments a) { return corners(a[0].number(), {a[1].number()}); }},
    {"star", 3, 3,
     [](Arguments a) {
         return corners(a[0].number(), {a[1].number(), a[2].number()});
     }},
    {"vertical", 2, kMany, [](Arguments a) { return gradient("linearGradient", R"(x2="0" y2="1")", a); }},
    {"horizontal", 2, kMany, [](Arguments a) { return gradient("linearGradient", "", a); }},
    {"diagonal", 2, kMany, [](Arguments a) { return gradient("linearGradient", R"(x2="1" y2="1")", a); }},
    {"radial", 2, kMany, [](Arguments a) { return gradient("radialGradient", "", a); }},
    {"sphere", 2, kMany,
     [](Arguments a) { return gradient("radialGradient", R"(cx=".4" cy=".3" r=".75")", a); }},
    {"blur", 1, 1, blur},
    {"shadow", 3, 3, shadow},
};

}  // namespace

Datum callFunction(std::string_view name, Arguments arguments) {
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw ArtError(fmt::format("there is no function '{}'", name));
    // The one guard on argument counts: a new function's fewest must cover each index that it
    // reads unconditionally.
    if (arguments.size() < function->fewest || arguments.size() > function->most) {
        throw ArtError(fmt::format("'{}' does not take {} argument(s)", name, arguments.size()));
    }
    return function->call(arguments);
}

}  // namespace tarvel::bake
