/*
 * Converts between property list text and value maps. Parsing loads the text with pugixml and then
 * descends by mutual recursion: readValue() hands containers to readDictionary() and readArray(),
 * which call it for their entries at one level deeper. One entry that cannot be read makes the
 * whole parse fail. Writing runs the same descent the other way, with Writer appending indented
 * lines to a single string and skipping values that the format cannot hold.
 */
#include "engine/storage/PropertyList.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace tarvel {
namespace {

constexpr std::size_t kLargestText = 4 << 20;
// The root is at depth 0, so a value at depth 64 is read and one at 65 is refused. This bounds the
// recursion.
constexpr int kDeepestNesting = 64;

std::optional<Value> readValue(pugi::xml_node element, int depth);

std::optional<double> readNumber(std::string_view text) {
    // A leading plus is skipped with the white space, because std::from_chars does not accept it:
    // " +12 " gives 12.
    const auto first = text.find_first_not_of(" \t\r\n+");
    if (first == std::string_view::npos) return std::nullopt;
    // A character that is not blank was found above, so this search succeeds too.
    const char* end = text.data() + text.find_last_not_of(" \t\r\n") + 1;
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // Text left over, as in "12px", is an error, and so are "inf" and "nan", which std::from_chars
    // would accept.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Between the tags of an empty container there may be white space, which the parser hands over as text.
pugi::xml_node firstElement(pugi::xml_node parent) {
    const pugi::xml_node first = parent.first_child();
    const bool blank = first.type() == pugi::node_pcdata &&
                       std::string_view(first.value()).find_first_not_of(" \t\r\n") == std::string_view::npos;
    return blank ? first.next_sibling() : first;
}

std::optional<ValueMap> readDictionary(pugi::xml_node element, int depth) {
    ValueMap map;
    // Keys and values alternate as siblings, hence the double step. A key without a value hands
    // readValue() an empty node, whose name matches no kind, and the dictionary fails.
    for (auto key = firstElement(element); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key") return std::nullopt;
        auto value = readValue(key.next_sibling(), depth + 1);
        if (!value) return std::nullopt;
        // The end is a good hint when keys come sorted, as Writer leaves them. For a repeated key
        // the last value wins.
        map.insert_or_assign(map.end(), key.child_value(), std::move(*value));
    }
    return map;
}

std::optional<ValueList> readArray(pugi::xml_node element, int depth) {
    ValueList list;
    for (auto child = firstElement(element); child; child = child.next_sibling()) {
        auto value = readValue(child, depth + 1);
        if (!value) return std::nullopt;
        list.push_back(std::move(*value));
    }
    return list;
}

std::optional<Value> readValue(pugi::xml_node element, int depth) {
    if (depth > kDeepestNesting) return std::nullopt;
    const std::string_view kind = element.name();
    if (kind == "integer" || kind == "real") {
        const auto number = readNumber(element.child_value());
        if (!number) return std::nullopt;
        // asInt() clamps and truncates, so comparing it with the number shows whether an int can
        // hold it: 3000000000 becomes 2147483647, differs and stays a real.
        const Value real(*number);
        // An integer too large for an int stays a real, so that it cannot pass for a small one.
        return kind == "integer" && real.asInt() == *number ? Value(real.asInt()) : real;
    }
    // Dates and data are kept as plain text, so they would be written back as strings.
    if (kind == "string" || kind == "date" || kind == "data") return Value(element.child_value());
    if (kind == "true" || kind == "false") return Value(kind == "true");
    // An empty optional from a container stays empty through the conversion, which carries the
    // failure upwards.
    if (kind == "dict") return readDictionary(element, depth);
    if (kind == "array") return readArray(element, depth);
    return std::nullopt;
}

class Writer {
public:
    std::string write(const ValueMap& root) {
        text_ =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<plist version=\"1.0\">\n";
        dictionary(root, 0);
        return std::move(text_) + "</plist>\n";
    }

private:
    static bool writable(const Value& value) { return !value.isNone() && !value.is<ValueIntMap>(); }

    // For fixed markup only, since nothing is escaped here; text from values goes through
    // element().
    void line(std::string_view markup, int depth) { text_.append(depth, '\t').append(markup) += '\n'; }

    void element(std::string_view name, std::string_view content, int depth) {
        text_.append(depth, '\t').append("<").append(name) += '>';
        for (const char c : content) {
            switch (c) {
                case '&': text_ += "&amp;"; break;
                case '<': text_ += "&lt;"; break;
                case '>': text_ += "&gt;"; break;
                // XML parsers turn a bare carriage return into a newline, so only the character
                // reference brings it back unchanged.
                case '\r': text_ += "&#13;"; break;
                default: text_ += c;
            }
        }
        text_.append("</").append(name) += ">\n";
    }

    void dictionary(const ValueMap& map, int depth) {
        line("<dict>", depth);
        for (const auto& [key, entry] : map) {
            // The key has to be skipped together with its value, or the alternation that
            // readDictionary() relies on would break.
            if (!writable(entry)) continue;
            element("key", key, depth + 1);
            value(entry, depth + 1);
        }
        line("</dict>", depth);
    }

    void array(const ValueList& list, int depth) {
        line("<array>", depth);
        for (const Value& entry : list) {
            // Leaving an entry out moves the later ones down by one index.
            if (writable(entry)) value(entry, depth + 1);
        }
        line("</array>", depth);
    }

    void value(const Value& held, int depth) {
        if (held.is<ValueMap>()) {
            dictionary(held.asMap(), depth);
        } else if (held.is<ValueList>()) {
            array(held.asList(), depth);
        } else if (held.is<bool>()) {
            // A bool reads as 1 or 0 through asInt().
            line(held.asInt() ? "<true/>" : "<false/>", depth);
        } else if (held.is<std::string>()) {
            element("string", held.asString(), depth);
        } else if (held.is<float>() || held.is<double>()) {
            // The reader refuses what is not finite, and would give up the whole file over it.
            element("real", std::isinf(held.asDouble()) || held.asDouble() == 0 ? "0" : held.asString(),
                    depth);
        } else {
            // What remains are the integer kinds. An unsigned such as 4000000000 is written as an
            // integer but comes back as a real, being too large for an int.
            element("integer", held.asString(), depth);
        }
    }

    std::string text_;
};

}  // namespace

std::optional<ValueMap> parsePropertyList(std::string_view text) {
    if (text.size() > kLargestText) return std::nullopt;
    pugi::xml_document document;
    // By default pugixml drops text that is only white space. This option keeps it where it is an
    // element's sole content, so a string of spaces survives; firstElement() deals with the same
    // effect in empty containers.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)) return std::nullopt;
    const pugi::xml_node root = document.child("plist").first_child();
    if (std::string_view(root.name()) != "dict") return std::nullopt;
    return readDictionary(root, 0);
}

std::string formatPropertyList(const ValueMap& root) {
    return Writer().write(root);
}

}  // namespace tarvel
