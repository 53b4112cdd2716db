#include "engine/core/Ref.h"

#include <vector>

namespace tarvel {
namespace {

std::vector<Ref<Counted>>& frameObjects() {
    // Never destroyed, so that no object dies at exit after the services it refers to.
    static auto* objects = new std::vector<Ref<Counted>>;
    return *objects;
}

}  // namespace

void Counted::release() const {
    if (--references_ == 0) delete this;
}

void keepUntilFrameEnd(Counted* object) {
    frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
    // One at a time: a destructor may add to the list.
    auto& objects = frameObjects();
    while (!objects.empty()) {
        const Ref<Counted> last = std::move(objects.back());
        objects.pop_back();
    }
}

}  // namespace tarvel
