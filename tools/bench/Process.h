// Another program of this build, run with the probe in it and watched from outside.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tarvel::bench {

class Process {
public:
    /// The first word names a program beside this one.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    /// Kills it if it is still running.
    ~Process();

    void waitForFrame() const;
    /// The frames that it has shown since the last look.
    int takeFrames() const;
    /// The processor time of all its threads so far.
    double cpuSeconds() const;

    struct Result {
        std::string output;
        double peakMebibytes;
    };
    Result waitForEnd();

private:
    pid_t id_ = 0;
    int frames_ = -1;
    int output_ = -1;
};

}  // namespace tarvel::bench
