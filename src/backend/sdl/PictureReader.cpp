/*
 * Opens a picture by its first byte, as JPEG or else as PNG, and hands back a reader only once its
 * header has been read. Both readers have their library turn whatever the file holds into four
 * bytes a pixel, red, green, blue and alpha, written straight into the caller's colours. Rows come
 * strictly from the top, so successive reads carry on where the last one stopped.
 */
#include "backend/sdl/PictureReader.h"

#include <csetjmp>
#include <cstdio>

// After <cstdio>, which they rely on.
#include <jpeglib.h>
#include <png.h>

// Both libraries report a fault by a long jump, so no function that sets one holds anything that needs
// destroying.

namespace tarvel {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, CloseFile>;

class PngReader : public PictureReader {
public:
    explicit PngReader(FileHandle file) : file_(std::move(file)) {}
    ~PngReader() override { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool readHeader() {
        if (!info_) return false;
        // Set anew in each method that calls the library, since a jump into a function that has
        // already returned is undefined.
        if (setjmp(png_jmpbuf(png_))) return false;
        png_init_io(png_, file_.get());
        png_read_info(png_, info_);
        // These settings bring palettes, grey, 16-bit channels and missing alpha to 8-bit RGBA.
        // Without them a row could differ in length from width() colours.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 255, PNG_FILLER_AFTER);
        png_read_update_info(png_, info_);
        // An interlaced picture needs several passes over all its rows, but read() takes each row
        // once, so such a file is refused.
        return png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
    }

    int width() const override { return static_cast<int>(png_get_image_width(png_, info_)); }
    int height() const override { return static_cast<int>(png_get_image_height(png_, info_)); }

    bool read(std::span<Color> rows) override {
        if (setjmp(png_jmpbuf(png_))) return false;
        // Steps by pixels, not bytes: with a width of 100, a span of 3200 colours takes 32 rows.
        for (std::size_t at = 0; at < rows.size(); at += width()) png_read_row(png_, &rows[at].r, nullptr);
        return true;
    }

private:
    FileHandle file_;
    png_structp png_ = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, const char*) { png_longjmp(png, 1); },
        [](png_structp, const char*) {});
    // Made from png_, which must therefore stay declared before it.
    png_infop info_ = png_create_info_struct(png_);
};

class JpegReader : public PictureReader {
public:
    explicit JpegReader(FileHandle file) : file_(std::move(file)) {
        jpeg_.err = jpeg_std_error(&errors_);
        // The error handler gets only the library's struct, and finds the reader, and so fault_,
        // through this pointer.
        jpeg_.client_data = this;
        errors_.error_exit = [](j_common_ptr jpeg) {
            std::longjmp(static_cast<JpegReader*>(jpeg->client_data)->fault_, 1);
        };
        errors_.output_message = [](j_common_ptr) {};
    }
    ~JpegReader() override { jpeg_destroy_decompress(&jpeg_); }

    bool readHeader() {
        if (setjmp(fault_)) return false;
        jpeg_create_decompress(&jpeg_);
        jpeg_stdio_src(&jpeg_, file_.get());
        jpeg_read_header(&jpeg_, TRUE);
        // Must come after the header, whose reading picks a default colour space, and before
        // decompression starts.
        jpeg_.out_color_space = JCS_EXT_RGBA;
        return jpeg_start_decompress(&jpeg_);
    }

    int width() const override { return static_cast<int>(jpeg_.output_width); }
    int height() const override { return static_cast<int>(jpeg_.output_height); }

    bool read(std::span<Color> rows) override {
        if (setjmp(fault_)) return false;
        for (std::size_t at = 0; at < rows.size(); at += width()) {
            JSAMPROW row = &rows[at].r;
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        // Damaged data often raises only a warning while the library fills in the gap. The count
        // runs on from the header, so one warning also fails the later reads.
        return errors_.num_warnings == 0;
    }

private:
    FileHandle file_;
    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf fault_{};
};

template <class Reader>
std::unique_ptr<PictureReader> start(FileHandle file) {
    auto reader = std::make_unique<Reader>(std::move(file));
    return reader->readHeader() ? std::move(reader) : nullptr;
}

}  // namespace

std::unique_ptr<PictureReader> PictureReader::open(const std::string& path) {
    FileHandle file(std::fopen(path.c_str(), "rbe"));
    if (!file) return nullptr;
    // The byte is put back for the decoder. An empty file gives EOF, which is not 0xFF, and so
    // fails later as a PNG.
    const bool isJpeg = std::ungetc(std::fgetc(file.get()), file.get()) == 0xFF;
    return isJpeg ? start<JpegReader>(std::move(file)) : start<PngReader>(std::move(file));
}

}  // namespace tarvel
