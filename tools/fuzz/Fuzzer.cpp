// libFuzzer's way into one of the targets, which the build names.

#include <cstddef>
#include <cstdint>

#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvel::fuzz::TARVEL_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
