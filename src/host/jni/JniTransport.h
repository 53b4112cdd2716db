// The bridge's way to and from a Java class. Messages go out through its `static void onMessage(String)`;
// calls come in on any Java thread and wait for the main thread.
#pragma once

#include <jni.h>

#include <mutex>
#include <vector>

#include "shell/bridge/Bridge.h"

namespace tarvel {

class JniTransport : public Transport {
public:
    /// Make it on a thread whose class loader knows the class. If the class or its method is missing,
    /// messages go nowhere.
    JniTransport(JNIEnv& java, const char* className);
    JniTransport(const JniTransport&) = delete;
    JniTransport& operator=(const JniTransport&) = delete;
    ~JniTransport() override;

    /// Returns after the Java method has. What that throws is printed and dropped.
    void send(const std::string& envelope) override;

    /// From any thread.
    void enqueue(JNIEnv& java, jstring envelope);
    /// On the main thread: hands the calls that have come in to the bridge, oldest first.
    void deliverQueued();

private:
    JavaVM* machine_ = nullptr;
    jclass class_ = nullptr;
    jmethodID onMessage_ = nullptr;

    std::mutex queueMutex_;
    std::vector<std::string> queue_;
};

}  // namespace tarvel
