// The library's start-up hook, which a host calls once it has loaded the library and before it launches the
// engine.
#pragma once

/// Makes the application object, in place of any earlier one. The Java environment is not used.
extern "C" __attribute__((visibility("default"))) void tarvel_start_up(void* javaEnvironment);
