// Counted objects. A factory returns a plain pointer that stays good to the end of the frame; whoever keeps
// the object longer holds it in a Ref (a parent does so for its children).
#pragma once

#include <utility>

namespace tarvel {

class Counted {
public:
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

protected:
    Counted() = default;
    Counted(const Counted& /*other*/) {}

private:
    template <class T>
    friend class Ref;

    void retain() const { ++references_; }
    void release() const;

    mutable int references_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

void keepUntilFrameEnd(Counted* object);

/// Lets go of everything that was kept for this frame. The director calls it.
void releaseFrameObjects();

/// How every counted object is made.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepUntilFrameEnd(object);
    return object;
}

}  // namespace tarvel
