// What an expression in a picture evaluates to, and the variables that it sees.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tarvel::bake {

/// A fault in a picture's source. Whoever knows the element adds the file and the line.
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Channels run from 0 to 1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Rgba&) const = default;
};

/// A gradient or a filter as SVG markup without an id. An attribute that is given one refers to it.
struct Definition {
    std::string markup;
    bool operator==(const Definition&) const = default;
};

struct Datum {
    using List = std::vector<Datum>;
    std::variant<double, Rgba, std::string, List, Definition> value;

    template <class T>
    const T* as() const {
        return std::get_if<T>(&value);
    }

    // These throw ArtError for a datum of another kind.
    double number() const;
    const Rgba& color() const;
    const List& list() const;

    /// False for zero, the empty text and the empty list.
    bool isTrue() const;

    /// As SVG writes it; a list's items are separated by spaces.
    std::string text() const;

    bool operator==(const Datum& other) const { return value == other.value; }
};

class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void set(const std::string& name, Datum datum) { variables_[name] = std::move(datum); }
    const Datum& get(const std::string& name) const;

private:
    const Scope* outer_;
    std::map<std::string, Datum> variables_;
};

}  // namespace tarvel::bake
