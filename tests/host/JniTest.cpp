// The bridge against a real Java machine. A process can start only one, and each test has a process of its
// own.

#include <SDL.h>
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "drive/BuildAssets.h"
#include "drive/TemporaryFolder.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/Settings.h"
#include "host/jni/JniTransport.h"
#include "shell/bridge/Envelope.h"

namespace tarvel {
namespace {

// JNI class names use slashes where Java source has dots.
constexpr const char* kClass = "app/tarvel/NativeBridge";

JNIEnv* startJava() {
    // The jar path is a string macro, joined to the option by the compiler. The checking option
    // makes the machine report wrong use of JNI, which could otherwise pass unnoticed.
    JavaVMOption options[] = {{const_cast<char*>("-Djava.class.path=" TARVEL_TEST_JAR)},
                              {const_cast<char*>("-Xcheck:jni")}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
    JavaVM* machine = nullptr;
    JNIEnv* java = nullptr;
    JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&java), &arguments);
    return java;
}

class Jni : public testing::Test {
protected:
    // The static local starts the machine on first use and keeps the one environment for the
    // process. A JNIEnv is valid only on its own thread, so other threads must not use this one.
    static JNIEnv& java() {
        static JNIEnv* environment = startJava();
        return *environment;
    }

    template <class... Args>
    void callJava(const char* method, const char* signature, const char* text, Args... more) {
        // A null text goes to Java as a null reference, which lets a test send no envelope at all.
        jstring argument = text ? java().NewStringUTF(text) : nullptr;
        java().CallStaticVoidMethod(javaSide, java().GetStaticMethodID(javaSide, method, signature), argument,
                                    more...);
        // Most JNI calls are not allowed while an exception is pending. The assertion leaves only
        // this helper, so the calling test runs on after a failure.
        ASSERT_FALSE(java().ExceptionCheck());
    }

    // The receiving test counts its messages right afterwards, so it relies on this call returning
    // once the Java threads have made theirs.
    void callFromThreads(const char* envelope, int threads) {
        callJava("callFromThreads", "(Ljava/lang/String;I)V", envelope, threads);
    }

    /// The next message that Java has received, or one with no name.
    Envelope take() {
        jmethodID method = java().GetStaticMethodID(javaSide, "take", "()Ljava/lang/String;");
        auto* text = static_cast<jstring>(java().CallStaticObjectMethod(javaSide, method));
        if (java().ExceptionCheck() || !text) return {};
        const char* bytes = java().GetStringUTFChars(text, nullptr);
        Envelope envelope = Envelope::parse(bytes).value();
        // The characters are on loan from the machine and have to be given back, but only after
        // parsing has read them.
        java().ReleaseStringUTFChars(text, bytes);
        return envelope;
    }

    jclass javaSide = java().FindClass(kClass);
};

TEST_F(Jni, MessagesCrossWholeFromAnyThreadWhateverJavaThrows) {
    JniTransport transport(java(), kClass);
    // Java throws on this message. The transport has to clear the exception, or it would stay
    // pending for the next JNI call of this thread.
    transport.send(Envelope{"fail", {}}.format());
    EXPECT_FALSE(java().ExceptionCheck());
    // A new native thread is unknown to Java until it is attached. Joining it at once fixes the
    // order in which the messages are taken. The text has characters of two, three and four UTF-8
    // bytes, the last needing two UTF-16 units in Java.
    std::thread([&] { transport.send(Envelope{"text", "é€😀"}.format()); }).join();
    EXPECT_EQ(take().name, "fail");
    EXPECT_EQ(take().parameters, "é€😀");
}

TEST_F(Jni, AMissingClassOrMethodDoesNoHarm) {
    // The first class does not exist, the second exists but lacks the method. Both failed lookups
    // raise a Java exception that must not be left pending.
    for (const char* name : {"app/tarvel/Nothing", "java/lang/Object"}) {
        JniTransport(java(), name).send("{}");
        EXPECT_FALSE(java().ExceptionCheck()) << name;
    }
}

TEST_F(Jni, CallsFromJavaThreadsWaitForTheMainThread) {
    // The native callback is a plain function without captures, so it can reach the transport only
    // through a static.
    static auto* transport = new JniTransport(java(), kClass);
    const auto receive =
        +[](JNIEnv* environment, jclass, jstring text) { transport->enqueue(*environment, text); };
    const JNINativeMethod native{const_cast<char*>("receive"), const_cast<char*>("(Ljava/lang/String;)V"),
                                 reinterpret_cast<void*>(receive)};
    // Binds the function to the Java method directly, with no exported symbol to look up.
    java().RegisterNatives(javaSide, &native, 1);
    std::vector<std::string> heard;
    bridge().registerHandler(
        "group", "ping", [&](Node*, const Value& text) { heard.push_back(text.asString()); }, nullptr);

    // A null text from Java must neither crash nor count as a message: the total below stays at
    // 16.
    callFromThreads(nullptr, 1);
    callFromThreads(R"({"calling_method_name":"ping","calling_method_params":"$TEXT"})", 16);
    // The Java threads only queue. The handler runs inside deliverQueued on this thread, which is
    // why the vector needs no lock.
    EXPECT_THAT(heard, testing::IsEmpty());
    transport->deliverQueued();
    EXPECT_EQ(heard, std::vector<std::string>(16, "é€😀\uFFFD"));
}

void tap(float x, float y) {
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        // SDL wants finger positions from 0 to 1 with y downwards, while the tests use a 480 by
        // 800 screen with y upwards. A tap at (240, 677) becomes (0.5, 0.15375).
        SDL_Event event{.tfinger = {.type = type, .x = x / 480, .y = 1 - y / 800}};
        SDL_PushEvent(&event);
    }
}

TEST_F(Jni, TheLibraryAsksJavaForARatingAndStoresItsAnswer) {
    const drive::TemporaryFolder data;
    SaveFolder folder(data.path());
    // Written before the app starts, because the stored count decides whether leaving a game asks
    // for a rating.
    folder.write("settings.plist", {{"countplaygametotal", 6}});

    callJava("load", "(Ljava/lang/String;)V", TARVEL_LIBRARY);
    // Java has loaded the library already. RTLD_NOLOAD only fetches a handle to that copy, so the
    // entry point found here shares its state with Java's natives.
    void* library = dlopen(TARVEL_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    const auto run = reinterpret_cast<int (*)(int, char**)>(dlsym(library, "tarvel_main"));
    ASSERT_TRUE(run);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Brings up the event queue before the other thread starts, so that the first taps have
    // somewhere to go.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // The app blocks its thread until it quits, so it gets one of its own while this thread keeps
    // the Java environment and plays the user.
    auto status = std::async(std::launch::async, [&] {
        std::string arguments[] = {"tarvel", drive::buildAssetFolder(), data.path()};
        char* pointers[] = {arguments[0].data(), arguments[1].data(), arguments[2].data()};
        return run(3, pointers);
    });

    // Into Tracel, and out by its back button, where the hub has nothing.
    tap(240, 677);
    // Messages other than the request are dropped, and each miss taps the back button again, since
    // the app may not have been ready for the last tap.
    for (int tries = 0; tries < 300 && take().name != "requestRateGame"; ++tries) tap(40, 764);
    callFromThreads(
        R"({"calling_method_name":"callBackRequestGame","calling_method_params":{"callbackRate":"rate"}})",
        1);
    // Builds new Settings for each look, as the app writes the value from its own objects.
    const auto stored = [&] { return Settings(folder).getInt("isenableshowratetotal"); };
    for (int tries = 0; tries < 300 && stored() == 0; ++tries) SDL_Delay(100);

    SDL_Event quit{SDL_QUIT};
    SDL_PushEvent(&quit);
    // Waits for the app to end, so the last check sees what it left behind.
    EXPECT_EQ(status.get(), 0);
    EXPECT_EQ(stored(), 88);
}

}  // namespace
}  // namespace tarvel
