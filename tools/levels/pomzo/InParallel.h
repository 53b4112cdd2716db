// Shares work on many levels between threads.
#pragma once

#include <atomic>
#include <concepts>
#include <thread>
#include <vector>

namespace tarvel::pomzo::levels {

/// What `work` gives for each of the levels `first` to `last`, in their order.
template <std::invocable<int> Work>
auto inParallel(int first, int last, int threads, Work work) {
    std::vector<std::invoke_result_t<Work, int>> results(static_cast<std::size_t>(last - first + 1));
    std::atomic<int> next = first;
    std::vector<std::jthread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            for (int level = next++; level <= last; level = next++) results[level - first] = work(level);
        });
    }
    workers.clear();
    return results;
}

}  // namespace tarvel::pomzo::levels
