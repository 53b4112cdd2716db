/*
 * Sends errors to standard error and debug lines to a replaceable hook.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace tarvel {
namespace {

DebugLog debugLog = nullptr;

}  // namespace

void logErrorLine(std::string_view line) {
    // A string_view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "tarvel: %.*s\n", static_cast<int>(line.size()), line.data());
}

void setDebugLog(DebugLog log) {
    debugLog = log;
}

void logDebug(const char* tag, const char* text) {
    if (debugLog) debugLog(tag, text);
}

}  // namespace tarvel
