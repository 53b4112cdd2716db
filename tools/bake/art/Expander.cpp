/*
 * Expands SVG sources with loops, conditions and computed attributes into a self-contained
 * document for each picture. collect walks down from a file's root, carrying variables and the
 * sheet's name, until it meets a frame or a file, and a PictureWriter then writes that element.
 * Attributes and contents are evaluated in the scope of their instance, and what they refer to is
 * expanded into the document's own definitions. Scopes live on the stack and point outwards, so a
 * visitor must not keep the one it gets.
 */
#include "bake/art/Expander.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>

#include "bake/Fonts.h"
#include "bake/art/Expression.h"

namespace tarvel::bake {
namespace {

using Attributes = std::map<std::string, std::string, std::less<>>;
using Visitor = std::function<void(const Scope&)>;

/// The t: attributes that steer the baker. Any other one computes the SVG attribute of its name.
constexpr std::string_view kDirectives[] = {"for",  "let",   "if",    "with", "params",
                                            "text", "sheet", "frame", "file"};

/// Elements that draw nothing where they stand. They are copied when something refers to them.
constexpr std::string_view kUndrawn[] = {"defs",     "symbol", "linearGradient", "radialGradient",
                                         "clipPath", "mask",   "filter",         "pattern",
                                         "marker",   "title",  "desc",           "metadata"};

// Parts may refer to parts, but a circle would recurse without end. This limit turns it into an
// error.
constexpr int kDeepestReference = 40;

bool isAmong(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

/// Editors keep notes in namespaces of their own.
bool isForeign(std::string_view name) {
    return name.find(':') != std::string_view::npos;
}

bool isDrawn(pugi::xml_node node) {
    return node.type() == pugi::node_element && !isAmong(kUndrawn, node.name()) && !isForeign(node.name());
}

// Writes the letters that would end a text or a quoted attribute as numbers: "<" becomes "&#60;".
std::string escape(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        if (letter == '<' || letter == '>' || letter == '&' || letter == '"') {
            result += fmt::format("&#{};", static_cast<int>(letter));
        } else {
            result += letter;
        }
    }
    return result;
}

// Values are escaped here, but `content` must be finished markup. The map sorts the attributes, so
// elements that differ only in their order give the same text and can share a definition.
std::string markupOf(std::string_view name, const Attributes& attributes, std::string_view content) {
    std::string markup = fmt::format("<{}", name);
    for (const auto& [key, value] : attributes) markup += fmt::format(R"( {}="{}")", key, escape(value));
    return fmt::format("{}>{}</{}>", markup, content, name);
}

// Nests the loops, the first one outermost: lists of 2 and 3 items give 6 visits. Without loops
// there is a single visit, and an empty list gives none. A later loop's list may use the variables
// of the earlier ones.
void repeat(std::span<const Binding> loops, const Scope& outer, const Visitor& visit) {
    if (loops.empty()) return visit(outer);
    // `items` keeps the list alive while the loop refers to its items.
    for (const Datum items = loops.front().value(outer); const Datum& item : items.list()) {
        // A new scope for each item, so nothing set for one leaks into the next.
        Scope scope(&outer);
        loops.front().assign(item, scope);
        repeat(loops.subspan(1), scope, visit);
    }
}

/// Applies t:for, t:let and t:if, in this order, and gives any fault inside the element its place.
void forEachInstance(const ArtElement& element, const Scope& outer, const Visitor& visit) {
    const pugi::xml_node node = element.node;
    try {
        repeat(parseBindings(node.attribute("t:for").value(), "in"), outer, [&](const Scope& loop) {
            Scope scope(&loop);
            // The root's variables are the file's, and are there already.
            if (node.parent() != node.root()) define(node.attribute("t:let").value(), scope);
            const auto condition = node.attribute("t:if");
            if (!condition || evaluate(condition.value(), scope).isTrue()) visit(scope);
        });
    } catch (const ArtError& error) {
        // Only an ArtError gets a place here. A nested element has already turned its own into a
        // BakeError, which passes through, so the innermost place is the one reported.
        throw BakeError(element.place(), error.what());
    }
}

/// Gives a part its t:params: the caller's t:with where it names one, else the default.
void bindParameters(const ArtElement& part, std::string_view with, const Scope& caller, Scope& scope) {
    std::map<std::vector<std::string>, Datum> given;
    // Arguments are evaluated where the caller stands, not with the part's variables.
    for (const Binding& argument : parseBindings(with, "=")) given[argument.names] = argument.value(caller);
    for (const Binding& parameter : parseBindings(part.node.attribute("t:params").value(), "=")) {
        // Takes the argument out of `given`, so whatever is left after the loop matches no
        // parameter.
        const auto argument = given.extract(parameter.names);
        // A default is evaluated in the part's scope and may use the parameters bound before it.
        parameter.assign(argument ? argument.mapped() : parameter.value(scope), scope);
    }
    if (given.empty()) return;
    throw ArtError(fmt::format("'#{}' has no parameter '{}'", part.node.attribute("id").value(),
                               given.begin()->first.front()));
}

/// Width and height in points. The viewBox stands in for either.
std::pair<double, double> sizeOf(Attributes attributes) {
    double left = 0, top = 0, width = 0, height = 0;
    // `attributes` is the function's own copy, so this edit and the empty entries that `[]` adds
    // don't reach the caller.
    std::ranges::replace(attributes["viewBox"], ',', ' ');
    std::istringstream(attributes["viewBox"]) >> left >> top >> width >> height;
    // A missing width leaves the stream empty and the viewBox's value in place. So viewBox "0 0 40
    // 30" with a width of 80 gives 80 by 30.
    std::istringstream(attributes["width"]) >> width;
    std::istringstream(attributes["height"]) >> height;
    return {width, height};
}

int toPixels(double points) {
    const double pixels = std::round(points * kPixelsPerPoint);
    // A picture without any size arrives as 0 and fails here. So does NaN, for which both
    // comparisons are false.
    if (pixels >= 1 && pixels <= kLargestSide) return static_cast<int>(pixels);
    throw ArtError(fmt::format("a picture needs a viewBox, or a width and a height, of at most {} points",
                               kLargestSide / kPixelsPerPoint));
}

/// Writes the document of one picture.
class PictureWriter {
public:
    // Made anew for each picture, because ids and definitions pile up in the writer.
    explicit PictureWriter(ArtLibrary& library) : library_(library) {}

    void write(const ArtElement& element, const Scope& scope, Picture& picture) {
        Attributes attributes = attributesOf(element, scope);
        const auto [width, height] = sizeOf(attributes);
        picture.width = toPixels(width);
        picture.height = toPixels(height);

        // These go on the outer svg element. With the aspect ratio off, the viewBox fills the
        // whole picture even where the size in pixels was rounded or has other proportions.
        Attributes root{{"xmlns", "http://www.w3.org/2000/svg"},
                        {"font-family", "Dosis"},
                        {"preserveAspectRatio", "none"}};
        // Without a viewBox the drawing's units are points. From here on the entry exists, so
        // `extract` finds it.
        attributes.try_emplace("viewBox", fmt::format("0 0 {} {}", width, height));
        root.insert(attributes.extract("viewBox"));
        // The picture's x and y only lay it out among its neighbours for an editor.
        for (const char* name : {"x", "y", "width", "height", "xmlns"}) attributes.erase(name);
        // The remaining attributes go on a group around the content. This must come before the
        // next line, because expanding the content is what fills `definitions_`.
        const std::string body = markupOf("g", attributes, contentOf(element, scope));
        picture.svg = markupOf("svg", root, markupOf("defs", {}, definitions_) + body);
    }

private:
    // One element for each pass of its t:for, and an empty text when there is none or t:if refuses
    // them all.
    std::string instancesOf(const ArtElement& element, const Scope& outer) {
        const std::string_view name = element.node.name();
        std::string markup;
        forEachInstance(element, outer, [&](const Scope& scope) {
            const Attributes attributes = attributesOf(element, scope);
            // A symbol draws nothing by itself, so its copy becomes a plain group.
            markup += markupOf(name == "symbol" ? "g" : name, attributes, contentOf(element, scope));
        });
        return markup;
    }

    std::string contentOf(const ArtElement& element, const Scope& scope) {
        // A t:text replaces the children altogether.
        if (const auto text = element.node.attribute("t:text"))
            return escape(evaluate(text.value(), scope).text());
        std::string markup;
        for (const pugi::xml_node child : element.node.children()) {
            // Text nodes aren't drawn elements, so their value is escaped and kept. For an undrawn
            // element the value is empty, and it vanishes.
            markup += isDrawn(child) ? instancesOf({element.file, child}, scope) : escape(child.value());
        }
        return markup;
    }

    Attributes attributesOf(const ArtElement& element, const Scope& scope) {
        Attributes attributes;
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            std::string_view name = attribute.name();
            // Must come before the test for foreign names, which would drop it for its colon.
            if (name == "xlink:href") name = "href";
            const bool isComputed = name.starts_with("t:");
            if (isComputed) name.remove_prefix(2);
            // Ids are dropped because a looped or copied element would repeat them. What is
            // referred to gets a new one in `add`.
            if (name == "id" || isForeign(name) || (isComputed && isAmong(kDirectives, name))) continue;
            // The computed attribute wins: beside a t:fill, a plain fill is ignored wherever it
            // stands.
            if (!isComputed && element.node.attribute(fmt::format("t:{}", name).c_str())) continue;

            const Datum value = isComputed ? evaluate(attribute.value(), scope) : Datum{attribute.value()};
            attributes[std::string(name)] = resolve(name, value, element, scope);
        }
        return attributes;
    }

    /// The attribute's text, with its references pointing into this document.
    std::string resolve(std::string_view name, const Datum& value, const ArtElement& element,
                        const Scope& scope) {
        // Must come before `text()`, which throws for a definition. The result reads like
        // "url(#d3)".
        if (const auto* definition = value.as<Definition>())
            return fmt::format("url({})", add(definition->markup));
        std::string text = value.text();
        // Catches an expression in an attribute that lacks the prefix and would otherwise be
        // copied as it is.
        if (text.find('{') != std::string::npos)
            throw ArtError(fmt::format("braces need 't:{0}', not '{0}'", name));
        if (name == "font-family" && !isProjectFamily(text)) {
            throw ArtError(fmt::format("'{}' is not one of the project's fonts", text));
        }
        // The whole value is one reference, and the one place where t:with passes arguments to a
        // part.
        if (name == "href") return copy(text, element, element.node.attribute("t:with").value(), scope);

        constexpr std::string_view kUrl = "url(";
        // Handles several references in one value. "url(#glow)" becomes "url(#d0)", and the search
        // goes on from the new reference, which has no "url(" in it.
        for (auto at = text.find(kUrl); at != std::string::npos; at = text.find(kUrl, at)) {
            at += kUrl.size();
            const auto length = text.find(')', at) - at;
            text.replace(at, length, copy(text.substr(at, length), element, "", scope));
        }
        return text;
    }

    /// Expands what `reference` names into the definitions. It sees the variables of a caller in its own
    /// file.
    std::string copy(std::string_view reference, const ArtElement& caller, std::string_view with,
                     const Scope& callerScope) {
        // Counts the references being expanded inside one another. An error leaves the count
        // raised, which does no harm since it ends the bake.
        if (++depth_ > kDeepestReference) throw ArtError(fmt::format("'{}' refers to itself", reference));
        const ArtElement part = library_.find(reference, *caller.file);
        // A part in the same file sees the caller's variables, loop variables included. One from
        // another file sees just that file's own, so other values must come as parameters.
        Scope scope(part.file == caller.file ? &callerScope : &part.file->variables);
        // Comes before the part is expanded, since its t:let, t:if and attributes may use the
        // parameters.
        bindParameters(part, with, callerScope, scope);
        std::string markup = instancesOf(part, scope);
        // `add` puts the id on a single element. A loop may give several and a false t:if none, so
        // a group is put around them.
        if (markup.empty() || part.node.attribute("t:for")) markup = markupOf("g", {}, markup);
        --depth_;
        return add(std::move(markup));
    }

    /// Defines an element, once however often it is asked for, and returns "#its-id".
    std::string add(std::string markup) {
        // The key is the markup without its id, so equal copies share one definition. The number
        // is the count of definitions before this one: d0, then d1.
        const auto [entry, isNew] = ids_.try_emplace(markup, fmt::format("d{}", ids_.size()));
        // The id goes in right after the element's name, so "<g>" becomes "<g id="d0">". Parts
        // inside the markup were added earlier and have their ids by now.
        if (isNew)
            definitions_ +=
                markup.insert(markup.find_first_of(" >"), fmt::format(R"( id="{}")", entry->second));
        return "#" + entry->second;
    }

    ArtLibrary& library_;
    // From an element's markup to its id.
    std::map<std::string, std::string> ids_;
    // The content of the document's defs element, in the order in which expansion finished.
    std::string definitions_;
    int depth_ = 0;
};

void collect(ArtLibrary& library, const ArtElement& element, const Scope& outer, std::string sheet,
             std::vector<Picture>& pictures) {
    forEachInstance(element, outer, [&](const Scope& scope) {
        // Holds for everything below until an element names another sheet. `sheet` is this call's
        // own copy, so the element's neighbours don't see the change.
        if (const auto named = element.node.attribute("t:sheet")) sheet = interpolate(named.value(), scope);
        const auto frame = element.node.attribute("t:frame");
        const auto file = element.node.attribute("t:file");
        // A mere group: the search goes on inside, with the variables of this instance. Inside a
        // picture there is no further search, so pictures don't nest.
        if (!frame && !file) {
            for (const pugi::xml_node child : element.node.children()) {
                if (isDrawn(child)) collect(library, {element.file, child}, scope, sheet, pictures);
            }
            return;
        }
        if (frame && file) throw ArtError("a picture has a t:frame or a t:file, not both");
        if (frame && !sheet.ends_with(".plist"))
            throw ArtError("a frame needs a t:sheet that ends in .plist");
        // A file gets an empty sheet even below a t:sheet, and artJobs tells files from frames by
        // that.
        Picture picture{element.place(), frame ? sheet : "",
                        interpolate((frame ? frame : file).value(), scope)};
        // `scope` already has this instance's loop and t:let variables, so the writer doesn't
        // apply them to the element again.
        PictureWriter(library).write(element, scope, picture);
        pictures.push_back(std::move(picture));
    });
}

}  // namespace

// Pictures come in the order of the sorted files, and within a file in document order.
std::vector<Picture> expandPictures(ArtLibrary& library, const std::string& game) {
    std::vector<Picture> pictures;
    for (const ArtFile* file : library.filesOf(game)) {
        collect(library, {file, file->document.document_element()}, file->variables, "", pictures);
    }
    return pictures;
}

}  // namespace tarvel::bake
