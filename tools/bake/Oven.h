// Brings the asset folder up to date with a list of jobs. A ledger remembers which game each asset belongs to
// and what it was made from.
#pragma once

#include <map>

#include "bake/Job.h"
#include "bake/Source.h"

namespace tarvel::bake {

using JobsByGame = std::map<std::string, std::vector<Job>>;

struct Oven {
    fs::path assets;
    fs::path ledger;
    std::string version;  ///< Of the baker: another one bakes everything again.
    int threads = 1;

    /// Runs the jobs that are out of date and removes what these games no longer make. Returns how many ran.
    int bake(const JobsByGame& games) const;
};

}  // namespace tarvel::bake
