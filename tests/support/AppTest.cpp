/*
 * Turns the driver's raw view of the app into what a player can see and do. Lookups start from
 * app.tree(), drop what lies off the screen and match by frame or text; press builds on them, taps
 * the match and waits out the fade. Messages are taken from the driver, so reading them also
 * removes them.
 */
#include "support/AppTest.h"

#include <algorithm>

#include "engine/storage/PropertyList.h"
#include "shell/bridge/Envelope.h"

namespace tarvel {
namespace {

std::vector<drive::NodeView> inSight(std::vector<drive::NodeView> nodes) {
    std::erase_if(nodes, [](const auto& node) { return !node.box.overlaps(Rect::at({}, kScreenSize)); });
    return nodes;
}

// Goes depth first and adds a node before its children, which gives nodesOf its order.
void gather(Node* node, std::vector<Node*>& nodes) {
    nodes.push_back(node);
    for (Node* child : node->children()) gather(child, nodes);
}

}  // namespace

AppTest::AppTest() : app({}) {}

AppTest::~AppTest() {
    EXPECT_THAT(app.takeMissing(), testing::IsEmpty()) << "A screen asked for assets that are missing.";
}

std::string AppTest::screen() const {
    // The scene must have at least one child; the first is taken as its layer.
    return drive::classNameOf(*director().runningScene()->children().front());
}

std::vector<drive::NodeView> AppTest::spritesOf(std::string_view frame) const {
    auto sprites = inSight(app.tree());
    std::erase_if(sprites, [&](const auto& node) { return node.frame != frame || node.opacity == 0; });
    // The sort has to be stable: sprites with equal globalZ keep their tree order, so the last one
    // is on top, and that is the one press taps.
    std::ranges::stable_sort(sprites, {}, [](const auto& sprite) { return sprite.node->globalZ(); });
    return sprites;
}

AppTest::Strings AppTest::texts() const {
    Strings found;
    for (const auto& node : inSight(app.tree())) {
        if (node.isLabel) found.push_back(node.text);
    }
    return found;
}

bool AppTest::showsText(std::string_view text) const {
    return std::ranges::count(texts(), text) > 0;
}

void AppTest::press(std::string_view frameOrText) {
    auto matches = spritesOf(frameOrText);
    // Labels are searched only if no sprite shows a frame of that name.
    if (matches.empty()) {
        matches = inSight(app.tree());
        std::erase_if(matches, [&](const auto& node) { return node.text != frameOrText; });
    }
    // A failed ASSERT leaves only this function; the calling test is marked as failed but runs on.
    ASSERT_FALSE(matches.empty()) << screen() << " does not show " << frameOrText;
    app.tap(matches.back().box.centre());
    app.finishFade();
}

AppTest::Strings AppTest::sentMessages() {
    Strings names;
    for (const drive::Message& message : app.takeMessages()) names.push_back(message.name);
    return names;
}

void AppTest::answer(std::string_view call, std::string_view key, std::string_view value) {
    app.call(Envelope{std::string(call), ValueMap{{std::string(key), std::string(value)}}}.format());
    // A handler bound to a node runs only with that node's next frame.
    app.frames(1);
}

void AppTest::replaceAsset(std::string_view name, std::string_view text) {
    // The first replacement puts an overlay over the current asset folder and points the app at
    // it; later ones reuse it.
    if (!overlay_) app.setAssetFolder(overlay_.emplace(app.assetFolder()).path());
    overlay_->replace(name, text);
}

void AppTest::replaceAsset(std::string_view name, const ValueMap& content) {
    replaceAsset(name, formatPropertyList(content));
}

std::vector<Node*> AppTest::allNodes() const {
    std::vector<Node*> nodes;
    gather(director().runningScene(), nodes);
    return nodes;
}

}  // namespace tarvel
