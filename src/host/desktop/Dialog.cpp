/*
 * Builds modal popups from a framed picture, labels and buttons. The constructor prepares the
 * dimmed background and the panel, the factories fill the panel, and show puts the result into the
 * running scene. addFrame has to come before addButton, because it measures the height from which
 * the buttons are placed.
 */
#include "host/desktop/Dialog.h"

#include "engine/app/Services.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "shell/ui/PushButton.h"

namespace tarvel {
namespace {

// Above, and before, everything of any game.
constexpr int kGlobalZ = 100'000;
constexpr int kPriority = -100'000;
// Lets show find a dialog that is already in the scene.
constexpr int kTag = 100'000;

constexpr std::string_view kFont = "fonts/HoboStd.ttf";
constexpr Color kInk{52, 42, 110};
constexpr Color kFigures{124, 58, 200};

}  // namespace

Dialog* Dialog::question(const std::string& title, const std::string& text, std::function<void()> onYes) {
    auto* dialog = make<Dialog>();
    dialog->addFrame("dialog_small.png", title);
    dialog->addText(text, {0, 20}, 25, 0.5f, kInk);
    dialog->addButton("dialog_stay.png", -86, [dialog] { dialog->close(); });
    // This button runs onYes and nothing else, so closing the dialog is not part of it.
    dialog->addButton("dialog_leave.png", 86, std::move(onYes));
    return dialog;
}

Dialog* Dialog::notice(const std::string& title, const std::string& text) {
    auto* dialog = make<Dialog>();
    dialog->addFrame("dialog_small.png", title);
    dialog->addText(text, {0, 20}, 25, 0.5f, kInk);
    dialog->addButton("dialog_ok.png", 0, [dialog] { dialog->close(); });
    return dialog;
}

// Names align left at -150 and values right at 150. Rows start at 168 and step down by 44, which
// puts the eighth at 168 - 7 * 44 = -140.
Dialog* Dialog::table(const std::string& title, const std::vector<Row>& rows) {
    auto* dialog = make<Dialog>();
    dialog->addFrame("dialog_table.png", title);
    float y = 168;
    for (const Row& row : rows) {
        dialog->addText(row.name, {-150, y}, 24, 0, kInk);
        dialog->addText(row.value, {150, y}, 24, 1, kFigures);
        y -= 44;
    }
    dialog->addButton("dialog_ok.png", 0, [dialog] { dialog->close(); });
    return dialog;
}

// The sheet is loaded first, for the frames the factories then ask for by name. The priority has
// to be set before addButton passes it on.
Dialog::Dialog() : Popup(kTag) {
    pictures().addSheet("Desktop/Dialogs.plist");
    setPriority(kPriority);
    addDimLayer(kGlobalZ, {10, 6, 36, 190});
    addPanel();
    springOpen();
}

// With another dialog open this one is dropped, not queued. Back closes a question without running
// onYes.
void Dialog::show() {
    Scene* scene = director().runningScene();
    if (scene->childWithTag(kTag)) return;
    scene->addChild(this);
    addKeyListener({0, [this](Key key) {
                        if (key == Key::Back) close();
                    }});
}

template <class T>
T* Dialog::addOnTop(T* node, Vec2 position) {
    node->setGlobalZ(kGlobalZ);
    return panel()->addChildAt(node, position);
}

// Positions count from the panel's centre. A picture 300 high gives a half height of 150, so the
// title sits at 106 and the buttons at 82 - 150 = -68.
void Dialog::addFrame(std::string_view picture, const std::string& title) {
    halfHeight_ = addOnTop(Sprite::fromFrame(picture), {})->contentSize().height / 2;
    addText(title, {0, halfHeight_ - 44}, 32, 0.5f, kWhite);
}

void Dialog::addText(const std::string& text, Vec2 position, float size, float anchorX, Color color) {
    Label* label = addOnTop(Label::create(text, kFont, size), position);
    label->setAnchor({anchorX, 0.5f});
    label->setColor(color);
}

void Dialog::addButton(const std::string& frame, float x, std::function<void()> action) {
    MButton_Tracel::addTo(panel(), {frame, {x, 82 - halfHeight_}, priority()}, std::move(action))
        ->setGlobalZOrderButton(kGlobalZ);
}

}  // namespace tarvel
