/*
 * Gives out views that hold only the size asked for and drop the frames handed to them, and
 * answers a sound load by whether a regular file lies at the path.
 */
#include "backend/null/NullBackend.h"

#include <filesystem>

namespace tarvel {
namespace {

class NullView : public View {
public:
    explicit NullView(Size size) : size_(size) {}

    Size pixelSize() const override { return size_; }
    void prepare(const std::shared_ptr<Texture>& /*texture*/) override {}
    void present(const Frame& /*frame*/) override {}

private:
    Size size_;
};

}  // namespace

bool NullAudio::load(const std::string& path) {
    std::error_code error;
    // Taking an error code makes a missing or unreachable path give false instead of an exception.
    return std::filesystem::is_regular_file(path, error);
}

std::unique_ptr<View> NullBackend::createView(const ViewRequest& request,
                                              const SurfaceAttributes& /*surface*/) {
    return std::make_unique<NullView>(request.size);
}

}  // namespace tarvel
