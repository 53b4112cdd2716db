/*
 * Builds a scene around one layer and closes it, calling exit() before endActivity().
 */
#include "engine/scene/Scene.h"

namespace tarvel {

Scene* Scene::with(Node* layer) {
    auto* scene = make<Scene>();
    scene->addChild(layer);
    return scene;
}

void Scene::close() {
    keepUntilFrameEnd(this);
    exit();
    endActivity();
}

}  // namespace tarvel
