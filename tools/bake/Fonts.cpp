/*
 * Supplies the fonts under the names that the games ask for, using a few faces from installed
 * Debian packages, and puts a licence text beside each. Most are copied byte for byte. A font with
 * another scale goes through FontEditor, which changes the units per em, renames the family and
 * then brings the checksums up to date; finish() must come last for that reason. The files are
 * read while the jobs are being planned, so a missing package is noticed before baking starts.
 */
#include "bake/Fonts.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarvel::bake {
namespace {

struct Face {
    std::string_view family;
    std::string_view package;
    std::string_view file;
};

constexpr Face kDosis{"Dosis", "fonts-dosis", "opentype/dosis/Dosis-ExtraBold.otf"};
constexpr Face kSpartan{"League Spartan", "fonts-league-spartan",
                        "opentype/league-spartan/LeagueSpartan-Bold.otf"};
constexpr Face kRoboto{"Roboto Condensed", "fonts-roboto-unhinted",
                       "truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"};
// faceFiles() and isProjectFamily() go by this list, so a face used in kFonts has to be entered
// here too.
constexpr Face kFaces[] = {kDosis, kSpartan, kRoboto};

struct Font {
    std::string_view name;
    Face face;
    double scale = 1;  ///< Of the size that a label asks for.
};

constexpr Font kFonts[] = {
    {"HoboStd", kDosis}, {"Magle Sans", kDosis}, {"blockfont", kSpartan},
    {"IMPACT", kRoboto}, {"arial", kRoboto},     {"VavuDozi", kDosis, 0.75},
};

/// The licence of Dosis reserves that name for the unchanged font. This one is as long, so no offset moves.
constexpr std::string_view kScaledFamily = "Petit";

/// Edits an OpenType file in place.
class FontEditor {
public:
    explicit FontEditor(std::string bytes) : bytes_(std::move(bytes)) {}

    /// More units to the em make every glyph smaller.
    void scale(double factor) {
        // The units per em are a 16-bit number 18 bytes into the head table. With a factor of
        // 0.75, 1000 units become 1333, so an unchanged outline of 1000 units covers about three
        // quarters of the em.
        const std::size_t unitsPerEm = table("head") + 18;
        write(unitsPerEm, 2, static_cast<std::uint32_t>(std::lround(read(unitsPerEm, 2) / factor)));
    }

    /// Leaves the copyright and licence notices as they are.
    void rename(std::string_view from, std::string_view to) {
        constexpr std::uint32_t kNamingIds[] = {1, 3, 4, 6, 16, 18, 21};
        const std::size_t names = table("name");
        for (std::size_t i = 0; i < read(names + 2, 2); ++i) {
            // The table starts with a 6-byte header, followed by records of 12 bytes. A record
            // holds the kind at 6, the length at 8 and the offset of its text at 10, counted from
            // the storage area whose start the header gives.
            const std::size_t record = names + 6 + 12 * i;
            if (std::ranges::count(kNamingIds, read(record + 6, 2)) == 0) continue;
            const std::size_t text = names + read(names + 4, 2) + read(record + 10, 2);
            // Names are stored in one byte a letter or in UTF-16, depending on the platform. The
            // record's encoding is not looked at; both forms are tried, and the one that does not
            // occur changes nothing.
            replace(text, read(record + 8, 2), from, to);
            replace(text, read(record + 8, 2), widen(from), widen(to));
        }
        // The outlines repeat the PostScript name at their start.
        replace(table("CFF "), 64, from, to);
    }

    std::string finish() {
        constexpr std::uint32_t kWholeFileSum = 0xB1B0AFBA;
        const std::size_t adjustment = table("head") + 8;
        // The format defines the sum of the head table with this field at zero, so it is cleared
        // before any sum is taken.
        write(adjustment, 4, 0);
        for (const std::size_t record : records()) {
            write(record + 4, 4, checksum(read(record + 8, 4), read(record + 12, 4)));
        }
        // Comes after the table sums, because they are part of the file and count towards the
        // total. The unsigned subtraction may wrap, as the format intends.
        write(adjustment, 4, kWholeFileSum - checksum(0, bytes_.size()));
        return bytes_;
    }

private:
    // UTF-16 with the high byte first, which for ASCII letters is a zero.
    static std::string widen(std::string_view ascii) {
        std::string utf16;
        for (const char letter : ascii) utf16 += {'\0', letter};
        return utf16;
    }

    // Numbers in the file have their high byte first. Going past the end throws std::out_of_range,
    // which scaledCopy() reports as a damaged font.
    std::uint32_t read(std::size_t at, std::size_t size) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value = value << 8 | static_cast<std::uint8_t>(bytes_.at(at + i));
        return value;
    }

    void write(std::size_t at, std::size_t size, std::uint32_t value) {
        for (std::size_t i = size; i-- > 0; value >>= 8) bytes_.at(at + i) = static_cast<char>(value);
    }

    // Both texts must have the same length, or every later offset in the file would be wrong.
    // Without a match, find returns npos, which lies beyond the range and ends the loop.
    void replace(std::size_t at, std::size_t size, std::string_view from, std::string_view to) {
        for (auto hit = bytes_.find(from, at); hit < at + size; hit = bytes_.find(from, hit + to.size())) {
            bytes_.replace(hit, from.size(), to);
        }
    }

    std::uint32_t checksum(std::size_t at, std::size_t size) const {
        std::uint32_t sum = 0;
        // Adds up 32-bit words, with a last incomplete word filled up with zeros: the bytes 1 2 3
        // 4 5 give 0x01020304 + 0x05000000 = 0x06020304. Overflow wraps, as the format expects.
        for (std::size_t i = 0; i < size; ++i) sum += read(at + i, 1) << (24 - i % 4 * 8);
        return sum;
    }

    std::vector<std::size_t> records() const {
        std::vector<std::size_t> offsets;
        // The file header takes 12 bytes and each table record 16, so the second record starts at
        // 28. Within a record come the tag, the checksum at 4, the offset at 8 and the length at
        // 12.
        for (std::size_t i = 0; i < read(4, 2); ++i) offsets.push_back(12 + 16 * i);
        return offsets;
    }

    // Throws when the table is absent. As rename() asks for "CFF ", a font with TrueType outlines
    // cannot be scaled here.
    std::size_t table(std::string_view tag) const {
        for (const std::size_t record : records()) {
            if (bytes_.compare(record, 4, tag) == 0) return read(record + 8, 4);
        }
        throw std::out_of_range("no such table");
    }

    std::string bytes_;
};

fs::path locate(const fs::path& file, const Face& face) {
    // Names the package to install, since the path alone would not tell where the file comes from.
    if (!fs::exists(file)) throw BakeError(file.string(), fmt::format("missing; install {}", face.package));
    return file;
}

fs::path fileOf(const Face& face, const fs::path& root) {
    return locate(root / "fonts" / face.file, face);
}

std::string scaledCopy(const fs::path& file, const Font& font) {
    try {
        FontEditor editor(readSource(file));
        editor.scale(font.scale);
        editor.rename(font.face.family, kScaledFamily);
        return editor.finish();
    } catch (const std::out_of_range&) {
        throw BakeError(file.string(), "this is not a whole OpenType font");
    }
}

std::string licenceOf(const Font& font, const fs::path& root) {
    // For example, the text for arial starts with "arial.ttf is RobotoCondensed-Bold.ttf."
    std::string text = fmt::format("{}.ttf is {}", font.name, fs::path(font.face.file).filename().string());
    if (font.scale != 1) text += fmt::format(", scaled by {} and renamed \"{}\"", font.scale, kScaledFamily);
    text += ".\n\n" + readSource(locate(root / "doc" / font.face.package / "copyright", font.face));
    // Debian's copyright files only point at this licence.
    if (text.find("common-licenses/Apache-2.0") != std::string::npos) {
        text += "\n" + readSource(root / "common-licenses/Apache-2.0");
    }
    return text;
}

}  // namespace

// Throws at the first face that is not installed.
std::vector<fs::path> faceFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const Face& face : kFaces) files.push_back(fileOf(face, root));
    return files;
}

std::vector<Job> fontJobs(const fs::path& root) {
    std::vector<Job> jobs;
    for (const Font& font : kFonts) {
        const fs::path file = fileOf(font.face, root);
        // A scale of exactly 1 passes the file on untouched, so it keeps its own name and
        // checksums.
        jobs.push_back(readyJob(file.string(), fmt::format("fonts/{}.ttf", font.name),
                                font.scale == 1 ? readSource(file) : scaledCopy(file, font)));
        jobs.push_back(
            readyJob(file.string(), fmt::format("fonts/{}.licence.txt", font.name), licenceOf(font, root)));
    }
    return jobs;
}

// Compares with the families of the faces themselves, so neither a name from kFonts such as
// "arial" nor the renamed copy's family matches.
bool isProjectFamily(std::string_view family) {
    return std::ranges::count(kFaces, family, &Face::family) > 0;
}

}  // namespace tarvel::bake
