/*
 * Keeps the application object in a function-local static, so that it outlives this call.
 */
#include "shell/app/StartUp.h"

#include <memory>

#include "engine/core/Log.h"
#include "shell/app/GameApplication.h"

void tarvel_start_up(void* /*javaEnvironment*/) {
    static std::unique_ptr<tarvel::GameApplication> application;
    tarvel::logDebug("main", __func__);
    // The new object is complete before the old one is destroyed.
    application = std::make_unique<tarvel::GameApplication>();
}
