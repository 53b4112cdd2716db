// The places where bytes from outside enter the app, each as a function that a fuzzer can feed. A fault shows
// as a crash, a hang or an abort.
#pragma once

#include <string_view>

namespace tarvel::fuzz {

void propertyList(std::string_view bytes);
void bridgeCall(std::string_view bytes);

// These two take the bytes as a list of damages to a good file, and then play the screen that reads it.
void saveFile(std::string_view bytes);
void levelFile(std::string_view bytes);

}  // namespace tarvel::fuzz
