/*
 * Checks the expression language of the art by the text of its results and of its error messages.
 * Most cases go through valueOf, which evaluates one expression in a new scope with three known
 * variables, so that no case can affect the next. The random test evaluates a whole list in an
 * empty scope instead and counts how its points are spread.
 */
#include "bake/art/Expression.h"

#include "BakeTest.h"

namespace tarvel::bake {
namespace {

// The second definition takes a list apart by position and already uses the first, so `order` is 4
// and `red` is #f00.
std::string valueOf(std::string_view text) {
    Scope scope;
    define("i = 3; order, red = [i + 1, #f00];", scope);
    return evaluate(text, scope).text();
}

TEST(Expression, Evaluates) {
    // Division goes from the left: 8 / 2 / 2 is 2, so the first case is 1 + 6 - 2 = 5. A remainder
    // takes the sign of the divisor, angles are in degrees, and a range binds looser than `+`. In
    // the chained choice, [0][i] would fail with i = 3, so a branch that is not chosen must not be
    // evaluated. The mix gives 255 * 0.8 = 204 (cc) red and 255 * 0.2 = 51 (33) blue; ramp(3, 2,
    // 6) is (3 - 2) / (6 - 2).
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * i - 8 / 2 / 2", "5"},
        {"-1 % i", "2"},
        {"cos(90) * -1", "0"},
        {"1..i + 1", "1 2 3 4"},
        {"1..0", ""},
        {"[[k, k * .5] for k in 1..2]", "1 0.5 2 1"},
        {"i > 2 and order == 4 or 0", "1"},
        {"i >= 4 ? [0][i] : !i ? 'a' : 'b' + i", "b3"},
        {"ball_{pad(i, 2)}_{order}.png", "ball_03_4.png"},
        {"mix(red, #0000ff, .2)", "#cc0033"},
        {"[lighten(red, 1), darken(red, .5), alpha(red, .25)]", "#ffffff #800000 rgba(255,0,0,0.25)"},
        {"[ramp(i, 2, 6), ramp(9, 2, 6), clamp(i, 0, 1), min(5, i, 4)]", "0.25 1 1 3"},
        {"star(2, 2, 1)", "0 -2 1 0 0 2 -1 0"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(valueOf(text), value) << text;
}

TEST(Expression, SaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"play", "'play' has no value"}, {"(1 + 2", "expected ')'"},  {"1 2", "expected an operator"},
        {"'open", "expected '''"},       {"red * 2", "not a number"}, {"[1, 2][2]", "no item 2"},
        {"1 / 0", "not a finite"},       {"#12345", "not a colour"},  {"tan(1)", "no function 'tan'"},
        {"pow(1)", "does not take 1"},   {"0..1e9", "too long"},      {"a{i", "never closed"},
    };
    // The lambda delays the call, so that the matcher can catch what it throws.
    for (const auto& fault : cases) EXPECT_THAT([&] { valueOf(fault.first); }, FailsWith(fault.second));
}

TEST(Expression, RandomPointsRepeatAndCoverTheSquare) {
    // Two draws for each k choose a row and a column of a 4 by 4 grid: 0.3 and 0.8 give 1 * 4 + 3
    // = cell 7. With 1600 points, 100 are expected in each of the 16 cells.
    const char* points = "[floor(rand(k, 1) * 4) * 4 + floor(rand(k, 2) * 4) for k in 1..1600]";
    const Datum cells = evaluate(points, Scope());
    // A second evaluation in a new scope must give the same list, so a draw may depend on nothing
    // but its arguments.
    EXPECT_EQ(cells, evaluate(points, Scope()));
    for (double cell = 0; cell < 16; ++cell) {
        EXPECT_NEAR(static_cast<double>(std::ranges::count(cells.list(), Datum{cell})), 100, 35) << cell;
    }
}

}  // namespace
}  // namespace tarvel::bake
