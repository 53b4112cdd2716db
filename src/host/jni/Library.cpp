// What libtarvel exports to the app that embeds it, besides the start-up hook. See docs/embedding.md.

#include <cstdlib>
#include <random>

#include "backend/sdl/SdlBackend.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "host/jni/JniTransport.h"
#include "shell/app/StartUp.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace {

/// Never destroyed: a Java thread may call in at any time, and at exit there may be no machine left to tell.
tarvel::JniTransport* transport = nullptr;

void writeDebugLine(const char* tag, const char* text) {
#ifdef __ANDROID__
    __android_log_write(ANDROID_LOG_DEBUG, tag, text);
#else
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", tag, text);
#endif
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    JNIEnv* java = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    transport = new tarvel::JniTransport(*java, "app/tarvel/NativeBridge");
    tarvel::setDebugLog(writeDebugLine);
    tarvel_start_up(java);
    return JNI_VERSION_1_6;
}

/// The incoming entry point: `static native void receive(String envelope)`.
JNIEXPORT void JNICALL Java_app_tarvel_NativeBridge_receive(JNIEnv* java, jclass /*owner*/,
                                                            jstring envelope) {
    transport->enqueue(*java, envelope);
}

/// Runs the games until they end, on the calling thread, which is thereby the main thread. Its two arguments
/// are the asset folder and the writable folder.
JNIEXPORT int tarvel_main(int argc, char** argv) {
    if (argc != 3 || !transport) {
        tarvel::logErrorLine(
            "tarvel_main needs the library loaded by Java, an asset folder and a writable folder.");
        return EXIT_FAILURE;
    }
    tarvel::bridge().setTransport(transport);
    tarvel::SdlBackend backend;
    tarvel::Engine engine(backend,
                          {.assetFolder = argv[1], .dataFolder = argv[2], .seed = std::random_device()()});
    if (!engine.launch()) return EXIT_FAILURE;
    backend.run(engine, [] { transport->deliverQueued(); });
    return EXIT_SUCCESS;
}

}  // extern "C"
