// A content folder of the test's own, and the assets that it bakes into.
#pragma once

#include <gmock/gmock.h>
#include <stb_image.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "bake/Bake.h"
#include "bake/Fonts.h"
#include "bake/art/Image.h"
#include "bake/art/Rasterizer.h"

namespace tarvel::bake {

/// Matches a function that fails with all of these in its message.
template <class... Texts>
auto FailsWith(Texts... texts) {
    // The matcher takes a callable, not a value: it runs it and expects a std::runtime_error, or a
    // type derived from it, whose message holds each of the texts in any order.
    return testing::ThrowsMessage<std::runtime_error>(testing::AllOf(testing::HasSubstr(texts)...));
}

// The constructor makes a fresh folder for every test and the destructor deletes it, so tests
// share no files.
class BakeTest : public testing::Test {
protected:
    BakeTest() {
        // mkdtemp overwrites the six X's in place, so it needs a mutable string that ends in them.
        std::string pattern = testing::TempDir() + "tarvel-bake-XXXXXX";
        root = mkdtemp(pattern.data());
        fs::create_directory(root / "content");
        useOnlyFonts(faceFiles(TARVEL_FONT_ROOT));
    }

    ~BakeTest() override { fs::remove_all(root); }

    void write(const std::string& path, std::string_view text) { writeOutput(root / "content" / path, text); }

    /// The body starts on line 2, and its frames go to "Sheet.plist".
    void writeArt(const std::string& path, const std::string& body, const std::string& variables = "") {
        // The variables stand inside a double-quoted attribute, so they must not hold a double
        // quote themselves.
        write("art/" + path, R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:t="urn:tarvel:bake" )"
                             R"(t:sheet="Sheet.plist" t:let=")" +
                                 variables + "\">\n" + body + "</svg>");
    }

    // Each call builds a new Oven, so what one bake knows of the last comes from the disk under
    // `root`.
    int bake(const std::vector<std::string>& games = {"zirna"}, const std::string& version = "1") {
        return Oven{asset(""), root / "ledger", version, 2}.bake(
            planJobs(root / "content", TARVEL_FONT_ROOT, games));
    }

    fs::path asset(const std::string& path) const { return root / "assets" / path; }

    Image decode(const std::string& path) const {
        int width = 0, height = 0;
        // Asking for sizeof(Pixel) channels, whatever the file holds, gives the buffer the layout
        // that the memcpy below relies on.
        stbi_uc* bytes = stbi_load(asset(path).c_str(), &width, &height, nullptr, sizeof(Pixel));
        if (!bytes) throw BakeError(path, stbi_failure_reason());
        Image image{width, height};
        std::memcpy(static_cast<void*>(image.pixels.data()), bytes, image.pixels.size() * sizeof(Pixel));
        stbi_image_free(bytes);
        return image;
    }

    fs::path root;
};

}  // namespace tarvel::bake
