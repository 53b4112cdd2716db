#include "host/jni/JniTransport.h"

#include <span>

#include "engine/core/Utf8.h"

namespace tarvel {
namespace {

/// The calling thread's Java environment. A thread that Java does not know is attached for the while.
class Attachment {
public:
    explicit Attachment(JavaVM& machine) : machine_(machine) {
        if (machine.GetEnv(reinterpret_cast<void**>(&java_), JNI_VERSION_1_6) != JNI_EDETACHED) return;
#ifdef __ANDROID__
        attached_ = machine.AttachCurrentThread(&java_, nullptr) == JNI_OK;
#else
        attached_ = machine.AttachCurrentThread(reinterpret_cast<void**>(&java_), nullptr) == JNI_OK;
#endif
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment() {
        if (attached_) machine_.DetachCurrentThread();
    }

    JNIEnv* java() const {
        return java_;
    }

private:
    JavaVM& machine_;
    JNIEnv* java_ = nullptr;
    bool attached_ = false;
};

/// JNI's own "UTF" is not UTF-8 beyond the basic plane, so the text is converted from its 16-bit units. A
/// lone surrogate becomes U+FFFD, and so does a NUL, which would hide the rest of the text from the parser.
std::string toUtf8(std::span<const jchar> units) {
    const auto isHigh = [](jchar unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isLow = [](jchar unit) { return (unit & 0xFC00) == 0xDC00; };
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const jchar unit = units[i];
        if (isHigh(unit) && i + 1 < units.size() && isLow(units[i + 1])) {
            appendUtf8(text, 0x10000 + ((unit & 0x3FF) << 10 | (units[++i] & 0x3FF)));
        } else {
            appendUtf8(text, isHigh(unit) || isLow(unit) || unit == 0 ? U'\uFFFD' : unit);
        }
    }
    return text;
}

}  // namespace

JniTransport::JniTransport(JNIEnv& java, const char* className) {
    java.GetJavaVM(&machine_);
    if (jclass found = java.FindClass(className)) {
        class_ = static_cast<jclass>(java.NewGlobalRef(found));
        java.DeleteLocalRef(found);
        onMessage_ = java.GetStaticMethodID(class_, "onMessage", "(Ljava/lang/String;)V");
    }
    java.ExceptionClear();
}

JniTransport::~JniTransport() {
    const Attachment thread(*machine_);
    if (class_ && thread.java()) thread.java()->DeleteGlobalRef(class_);
}

void JniTransport::send(const std::string& envelope) {
    if (!onMessage_) return;
    const Attachment thread(*machine_);
    JNIEnv* java = thread.java();
    if (!java) return;
    // An envelope is all ASCII, which every encoding of JNI's agrees on.
    if (jstring text = java->NewStringUTF(envelope.c_str())) {
        java->CallStaticVoidMethod(class_, onMessage_, text);
        java->DeleteLocalRef(text);
    }
    if (java->ExceptionCheck()) {
        java->ExceptionDescribe();
        java->ExceptionClear();
    }
}

void JniTransport::enqueue(JNIEnv& java, jstring envelope) {
    if (!envelope) return;
    const jsize length = java.GetStringLength(envelope);
    std::vector<jchar> units(length);
    java.GetStringRegion(envelope, 0, length, units.data());
    std::string text = toUtf8(units);

    const std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(text));
}

void JniTransport::deliverQueued() {
    std::vector<std::string> calls;
    {
        const std::lock_guard lock(queueMutex_);
        calls.swap(queue_);
    }
    for (const std::string& envelope : calls) bridge().receive(envelope.c_str());
}

}  // namespace tarvel
