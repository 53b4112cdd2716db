// The log. Errors are lines on standard error; debug lines go to the platform's log, if the host has one.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace tarvel {

void logErrorLine(std::string_view line);

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logErrorLine(fmt::format(format, std::forward<Args>(args)...));
}

using DebugLog = void (*)(const char* tag, const char* text);

void setDebugLog(DebugLog log);
void logDebug(const char* tag, const char* text);

}  // namespace tarvel
