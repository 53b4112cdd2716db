/*
 * Shows the tutorial pages and starts the game from the last one. Turning a page calls
 * pageViewEvent, which takes caption, dot position and button state from that page's entry in
 * kPages. The start button brings back the banner that createPopup hid and goes to the game.
 */
#include "dubbla/PopupTutorial_Dubbla.h"

#include "dubbla/Navigation.h"
#include "dubbla/view/Widgets.h"
#include "engine/scene/ColorLayer.h"
#include "shell/bridge/CallBackNativeAd.h"

namespace tarvel::dubbla {
namespace {

struct Page {
    const char* picture;
    std::array<std::string_view, 3> caption;  // from the top
    Vec2 dot;
};

constexpr std::array<Page, 2> kPages{{
    {"Dubbla/tutorial_1.jpg", {"", "Swipe to move all tiles!", ""}, {225, 40}},
    {"Dubbla/tutorial_2.jpg",
     {"When two tiles", "with same number touch!", "the merge into one!"},
     {255, 40}},
}};

// The marker lies above the dots, so the gold one covers the grey dot of the current page.
enum Depth { kDotZ = 30, kMarkerZ = 35, kStartButtonZ = 40, kPagesZ = 100 };

constexpr Vec2 kStartButton{240, 123};
/// A hidden button still takes touches, so it is moved here as well.
constexpr float kOutOfReachX = -1000;

}  // namespace

PopupTutorial_Dubbla* PopupTutorial_Dubbla::createPopup() {
    auto* layer = make<PopupTutorial_Dubbla>();
    layer->initScene();
    CallBackNativeAd_Dubbla::getInstance()->hideAdBanner();
    return layer;
}

void PopupTutorial_Dubbla::initScene() {
    addChild(ColorLayer::create({255, 250, 240}), kBackgroundZ);
    addPages();
    addCaption();
    for (const Page& page : kPages) addDot(page.dot, {81, 81, 81}, kDotZ);
    marker_ = addDot(kPages.front().dot, {255, 215, 0}, kMarkerZ);
    startButton_ = MButton_Dubbla::addTo(
        this, {"tutorial_play_game.png", kStartButton, kScreenButtonPriority},
        [this] { callBackStartGame(); }, kStartButtonZ);
    // No page has been turned yet, so the first state is set by hand. It touches the pages,
    // caption lines, marker and button, and so comes after all of them.
    pageViewEvent();
}

void PopupTutorial_Dubbla::addPages() {
    pageView_ = addChildAt(PagedView::create(kScreenSize), kScreenCentre, kPagesZ);
    pageView_->setAnchor({0.5f, 0.5f});
    pageView_->setScrollThreshold(50);
    pageView_->setPageTurnHandler([this] { pageViewEvent(); });
    for (const Page& page : kPages) {
        Sprite* picture = pageView_->addPage()->addChildAt(Sprite::fromFile(page.picture), {240, 425});
        picture->setScale(picture->scaleForWidth(455));
    }
}

void PopupTutorial_Dubbla::addCaption() {
    constexpr float kLineHeight = 29;
    Vec2 position{240, 759};
    for (Label*& line : captionLines_) {
        line = addChildAt(makeLabel("", kLineHeight, {255, 0, 0}), position, kControlZ);
        // The three lines sit at heights 759, 730 and 701.
        position.y -= kLineHeight;
    }
}

Sprite* PopupTutorial_Dubbla::addDot(Vec2 position, Color color, int depth) {
    Sprite* dot = addChildAt(Sprite::fromFrame("dot.png"), position, depth);
    dot->setColor(color);
    return dot;
}

void PopupTutorial_Dubbla::pageViewEvent() {
    const Page& page = kPages[pageView_->currentPage()];
    for (std::size_t line = 0; line < captionLines_.size(); ++line) {
        captionLines_[line]->setText(std::string(page.caption[line]));
        // Empty lines are hidden: the first page shows only its middle line, the second all three.
        captionLines_[line]->setVisible(!page.caption[line].empty());
    }
    marker_->setPosition(page.dot);

    // Comparing addresses works because the page is a reference into kPages, not a copy.
    const bool isLastPage = &page == &kPages.back();
    startButton_->setVisible(isLastPage);
    startButton_->setX(isLastPage ? kStartButton.x : kOutOfReachX);
}

void PopupTutorial_Dubbla::callBackStartGame() {
    // The button stays on screen during the fade. A second tap would build another play screen and
    // clear the instance of the first.
    if (started_) return;
    started_ = true;
    CallBackNativeAd_Dubbla::getInstance()->showAdBanner();
    goToGame(0.35f);
}

}  // namespace tarvel::dubbla
