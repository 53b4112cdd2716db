/*
 * Text is parsed into nested closures, which are then run against a Scope. Parser eats its text
 * from the front, each grammar level calling the next tighter one, and joins the closures of the
 * parts into one. Names and functions are looked up when a closure runs, so an unknown function
 * throws only when a run reaches it. define() and evaluate() parse and run in one go, while
 * parseBindings() hands back closures for its caller to run.
 */
#include "bake/art/Expression.h"

#include <fmt/format.h>
#include <cctype>
#include <charconv>
#include <cmath>

#include "bake/art/Functions.h"

namespace tarvel::bake {
namespace {

using Operand = const Datum&;

Datum truth(bool holds) {
    return {holds ? 1.0 : 0.0};
}

Datum add(Operand a, Operand b) {
    if (a.as<std::string>() || b.as<std::string>()) return {a.text() + b.text()};
    return {a.number() + b.number()};
}

// Both ends are included: 1..4 gives four items, 1..3.5 stops at 3, and 3..1 is empty because its
// span is -2.
Datum range(Operand first, Operand last) {
    constexpr double kLongest = 100'000;
    const double span = last.number() - first.number();
    // Written as a negation so that a NaN span, which is not less than anything, is refused too.
    if (!(span < kLongest)) throw ArtError("this range is too long");
    Datum::List items;
    for (int i = 0; i <= span; ++i) items.emplace_back().value = first.number() + i;
    return {std::move(items)};
}

Datum itemAt(Operand list, Operand index) {
    const double at = std::floor(index.number());
    // Checked before the cast, since converting a negative or oversized double to size_t is
    // undefined. An index of 1.9 picks item 1, while -0.5 floors to -1 and is refused.
    if (!(at >= 0 && at < static_cast<double>(list.list().size()))) {
        throw ArtError(fmt::format("a list of {} has no item {}", list.list().size(), at));
    }
    return list.list()[static_cast<std::size_t>(at)];
}

// A higher precedence binds tighter. Both operands are worked out before apply is called, so "and"
// and "or" do not short-circuit: i < len(a) and a[i] still throws for an i past the end. A
// condition with ?: does guard its branches.
struct Operator {
    std::string_view token;
    int precedence;
    Datum (*apply)(Operand, Operand);
};

// A token comes before any that it starts with.
constexpr Operator kOperators[] = {
    {"or", 1, [](Operand a, Operand b) { return truth(a.isTrue() || b.isTrue()); }},
    {"and", 2, [](Operand a, Operand b) { return truth(a.isTrue() && b.isTrue()); }},
    {"==", 3, [](Operand a, Operand b) { return truth(a == b); }},
    {"!=", 3, [](Operand a, Operand b) { return truth(a != b); }},
    {"<=", 3, [](Operand a, Operand b) { return truth(a.number() <= b.number()); }},
    {">=", 3, [](Operand a, Operand b) { return truth(a.number() >= b.number()); }},
    {"<", 3, [](Operand a, Operand b) { return truth(a.number() < b.number()); }},
    {">", 3, [](Operand a, Operand b) { return truth(a.number() > b.number()); }},
    {"..", 4, range},
    {"+", 5, add},
    {"-", 5, [](Operand a, Operand b) { return Datum{a.number() - b.number()}; }},
    {"*", 6, [](Operand a, Operand b) { return Datum{a.number() * b.number()}; }},
    {"/", 6, [](Operand a, Operand b) { return Datum{a.number() / b.number()}; }},
    {"%", 6,
     [](Operand a, Operand b) {
         // Floored, so the result takes the divisor's sign: -1 % 4 is -1 - 4 * -1 = 3, where
         // std::fmod would give -1.
         return Datum{a.number() - b.number() * std::floor(a.number() / b.number())};
     }},
};

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool isWordLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

Expression constant(Datum datum) {
    return [datum = std::move(datum)](const Scope&) { return datum; };
}

Expression combine(Datum (*apply)(Operand, Operand), Expression a, Expression b) {
    return
        [apply, a = std::move(a), b = std::move(b)](const Scope& scope) { return apply(a(scope), b(scope)); };
}

Datum::List evaluateAll(const std::vector<Expression>& expressions, const Scope& scope) {
    Datum::List values;
    for (const Expression& expression : expressions) values.push_back(expression(scope));
    return values;
}

// The view points into the caller's text, so the closures copy the names and values they need and
// can outlive that text.
class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    Expression whole() {
        Expression result = expression();
        if (!atEnd()) fail("an operator");
        return result;
    }

    std::vector<Binding> bindings(std::string_view joint) {
        std::vector<Binding> result;
        while (!atEnd()) {
            result.push_back(binding(joint));
            if (!atEnd()) expect(";");
        }
        return result;
    }

private:
    [[noreturn]] void fail(std::string_view expected) const {
        if (rest_.empty()) throw ArtError(fmt::format("expected {} at the end", expected));
        throw ArtError(fmt::format("expected {} before \"{}\"", expected, rest_.substr(0, 24)));
    }

    char peek(std::size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : '\0'; }

    // Also skips leading white space. accept() and word() rely on this, while quoted() takes its
    // text without it, so spaces after the opening quote are kept.
    bool atEnd() {
        while (std::isspace(static_cast<unsigned char>(peek()))) rest_.remove_prefix(1);
        return rest_.empty();
    }

    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view token) {
        if (atEnd() || !rest_.starts_with(token)) return false;
        // A word token must end where the word ends: "or" does not match the start of "orange".
        if (isWordLetter(token.back()) && isWordLetter(peek(token.size()))) return false;
        take(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail(fmt::format("'{}'", token));
    }

    std::string word() {
        if (atEnd() || !isWordLetter(peek())) fail("a name or a value");
        std::size_t length = 0;
        while (isWordLetter(peek(length))) ++length;
        return std::string(take(length));
    }

    Binding binding(std::string_view joint) {
        std::vector<std::string> names{word()};
        while (accept(",")) names.push_back(word());
        expect(joint);
        return {std::move(names), expression()};
    }

    Expression expression() {
        Expression condition = binary(1);
        if (!accept("?")) return condition;
        Expression yes = expression();
        expect(":");
        // The last branch is parsed here, while the closure is built, and may itself be a
        // condition, so a ? b : c ? d : e groups to the right. A run evaluates just one of the
        // branches.
        return [condition, yes, no = expression()](const Scope& scope) {
            return condition(scope).isTrue() ? yes(scope) : no(scope);
        };
    }

    const Operator* acceptOperator(int lowestPrecedence) {
        for (const Operator& candidate : kOperators) {
            if (candidate.precedence >= lowestPrecedence && accept(candidate.token)) return &candidate;
        }
        return nullptr;
    }

    Expression binary(int lowestPrecedence) {
        Expression left = unary();
        while (const Operator* found = acceptOperator(lowestPrecedence)) {
            // The right side takes only tighter operators, which groups equal ones to the left: in
            // 8 - 3 - 2 it reads just the 3, giving (8 - 3) - 2 = 3. In 1 + 2 * 3 it reads 2 * 3.
            left = combine(found->apply, std::move(left), binary(found->precedence + 1));
        }
        return left;
    }

    Expression unary() {
        if (accept("-"))
            return [operand = unary()](const Scope& scope) { return Datum{-operand(scope).number()}; };
        if (accept("!"))
            return [operand = unary()](const Scope& scope) { return truth(!operand(scope).isTrue()); };
        Expression result = primary();
        while (accept("[")) {
            result = combine(itemAt, std::move(result), expression());
            expect("]");
        }
        return result;
    }

    Expression primary() {
        if (accept("(")) {
            Expression inner = expression();
            expect(")");
            return inner;
        }
        if (accept("[")) return list();
        if (accept("#")) return color();
        if (accept("'")) return quoted();
        if (isDigit(peek()) || peek() == '.') return number();

        std::string name = word();
        if (!accept("(")) return [name](const Scope& scope) { return scope.get(name); };
        return [name, arguments = items(")", {})](const Scope& scope) {
            return callFunction(name, evaluateAll(arguments, scope));
        };
    }

    std::vector<Expression> items(std::string_view closer, std::vector<Expression> result) {
        while (!accept(closer)) {
            // list() passes in its first item, so a comma is due at once. A comma right before the
            // closer fails, since an expression must follow it.
            if (!result.empty()) expect(",");
            result.push_back(expression());
        }
        return result;
    }

    Expression list() {
        if (accept("]")) return constant({Datum::List()});
        Expression first = expression();
        // The item stands before its loop, as in [i * 2 for i in 1..3] for 2, 4, 6, so it has to
        // be parsed before the kind of list is known.
        if (accept("for")) return comprehension(std::move(first));
        return [all = items("]", {first})](const Scope& scope) { return Datum{evaluateAll(all, scope)}; };
    }

    Expression comprehension(Expression item) {
        Binding loop = binding("in");
        expect("]");
        return [item = std::move(item), loop = std::move(loop)](const Scope& outer) {
            Datum::List result;
            Scope scope(&outer);
            // The source is worked out once, in the outer scope, and named here so that its list
            // lives through the loop.
            for (const Datum source = loop.value(outer); const Datum& datum : source.list()) {
                loop.assign(datum, scope);
                result.push_back(item(scope));
            }
            return Datum{std::move(result)};
        };
    }

    Expression number() {
        // The dots of "1..8" belong to the range.
        const std::string_view digits = rest_.substr(0, rest_.find(".."));
        double value = 0;
        // Without the cut, 1..8 would be read as "1." followed by ".8". A value too large for a
        // double sets an error and ends in fail() as well.
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (result.ec != std::errc{}) fail("a number");
        take(static_cast<std::size_t>(result.ptr - digits.data()));
        return constant({value});
    }

    Expression quoted() {
        // With no closing quote, find() gives npos, take() uses up the rest and expect() throws.
        // There is no escape, so a text cannot hold a quote.
        std::string text(take(rest_.find('\'')));
        expect("'");
        return constant({std::move(text)});
    }

    Expression color() {
        const std::string written = word();
        std::string hex = written;
        if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
        if (hex.size() == 6) hex += "ff";
        // word() lets through other letters and underscores, so the digits are checked before
        // std::stoi sees them. #3af has become 33aaffff by now, and its green is 170 / 255, about
        // 0.67.
        if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            throw ArtError(fmt::format("'#{}' is not a colour", written));
        }
        const auto channel = [&](std::size_t at) {
            return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0;
        };
        return constant({Rgba{channel(0), channel(2), channel(4), channel(6)}});
    }

    std::string_view rest_;
};

}  // namespace

void Binding::assign(const Datum& datum, Scope& scope) const {
    if (names.size() == 1) return scope.set(names.front(), datum);
    // The count is checked before the first name is set, so a mismatch leaves the scope as it was.
    if (datum.list().size() != names.size()) {
        throw ArtError(fmt::format("'{}' needs a list of {}", fmt::join(names, ", "), names.size()));
    }
    for (std::size_t i = 0; i < names.size(); ++i) scope.set(names[i], datum.list()[i]);
}

std::vector<Binding> parseBindings(std::string_view text, std::string_view joint) {
    return Parser(text).bindings(joint);
}

void define(std::string_view bindings, Scope& scope) {
    // The whole text is parsed before the first value is set, so a syntax error changes nothing.
    // The bindings then run in order, and each can use those before it.
    for (const Binding& binding : parseBindings(bindings, "=")) binding.assign(binding.value(scope), scope);
}

std::string interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first closing brace ends the expression, so it cannot contain one, even in quotes.
        // Replaced values are not searched again for braces.
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) throw ArtError("a '{' is never closed");
        result += text.substr(0, open);
        result += Parser(text.substr(open + 1, close - open - 1)).whole()(scope).text();
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

Datum evaluate(std::string_view text, const Scope& scope) {
    // A brace anywhere makes the result text: "{1 + 1}" gives the text of 2, whereas "1 + 1" gives
    // a number.
    if (text.find('{') != std::string_view::npos) return {interpolate(text, scope)};
    return Parser(text).whole()(scope);
}

}  // namespace tarvel::bake
