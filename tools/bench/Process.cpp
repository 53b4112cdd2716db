/*
 * Starts a program with two pipes back to this one: one carries a byte per shown frame, the other
 * its standard output. The frame calls consume the first; waitForEnd() drains the second and then
 * reaps the child, leaving id_ at 0. The destructor thus has nothing to kill, and cpuSeconds() has
 * to be called before that.
 */
#include "bench/Process.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace tarvel::bench {

Process::Process(std::vector<std::string> command) {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    command[0] = programs / command[0];
    const std::string probe = programs / "../lib/libtarvel_probe.so";
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int frames[2];
    int output[2];
    // Exec closes these four ends; the copies that dup2 makes lack the flag and stay open.
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(frames, O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
    if (id_ == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(frames[1], 3);
        setenv("LD_PRELOAD", probe.c_str(), 1);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    // While this process held the write ends, its reads would never see the end of the stream.
    close(frames[1]);
    close(output[1]);
    frames_ = frames[0];
    output_ = output[0];
}

Process::~Process() {
    if (id_ > 0) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(frames_);
    close(output_);
}

void Process::waitForFrame() const {
    if (char byte = 0; read(frames_, &byte, 1) != 1)
        throw std::runtime_error("a program ended before its first frame");
}

int Process::takeFrames() const {
    int count = 0;
    // Gives the bytes already waiting, one per frame, so the reads below do not block.
    ioctl(frames_, FIONREAD, &count);
    for (int frame = 0; frame < count; ++frame) waitForFrame();
    return count;
}

double Process::cpuSeconds() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("cannot read a program's processor time");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

Process::Result Process::waitForEnd() {
    std::string output;
    char buffer[256];
    // Read to the end before waiting, as a program blocked on a full pipe would never exit.
    for (ssize_t count = 0; (count = read(output_, buffer, sizeof buffer)) > 0;) output.append(buffer, count);
    int status = 0;
    rusage usage{};
    if (wait4(std::exchange(id_, 0), &status, 0, &usage) < 0 || status != 0)
        throw std::runtime_error("a program failed");
    // Linux counts ru_maxrss in kibibytes: 204800 is 200 MiB.
    return {output, static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace tarvel::bench
