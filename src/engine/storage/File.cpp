/*
 * Reads and replaces whole files through POSIX descriptors, which a small owner class closes on
 * every return path. Reading checks the opened file's type and size before filling a buffer of
 * that size. Replacing writes a neighbour file, syncs it, renames it over the target and then
 * syncs the folder, and that order is what keeps the old content intact until the new is complete.
 */
#include "engine/storage/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace tarvel {
namespace {

// 32 << 20 is 33,554,432 bytes; a file of exactly that size is still read.
constexpr off_t kLargestFile = 32 << 20;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// Must be called straight after the failing call, before another one can change errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(const std::string& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return lastError();
    // One write may take only part of the content, so the loop drops what was taken and goes on;
    // an interrupted call is simply repeated.
    while (!content.empty()) {
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.number()) == 0 ? std::error_code() : lastError();
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    // Without O_NONBLOCK a named pipe in the file's place would hang the open.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode) || status.st_size > kLargestFile) return std::nullopt;

    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t count = ::read(file.number(), content.data() + done, content.size() - done);
        // A count of zero means that the file became shorter after its size was taken, so the read
        // fails instead of returning padding.
        if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
        if (count > 0) done += static_cast<std::size_t>(count);
    }
    return content;
}

std::error_code replaceFile(const std::string& path, std::string_view content) {
    const std::string beside = path + ".new";
    std::error_code error = writeAndSync(beside, content);
    if (!error && std::rename(beside.c_str(), path.c_str()) != 0) error = lastError();
    // The error is already stored, so unlink() cannot disturb it.
    if (error) {
        ::unlink(beside.c_str());
        return error;
    }
    // The new name lasts through a power cut only once its folder is synced too.
    const Descriptor folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    // The rename is done by now, so a failed folder sync is not reported.
    if (folder.isOpen()) ::fsync(folder.number());
    return {};
}

}  // namespace tarvel
