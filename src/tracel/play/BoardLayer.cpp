/*
 * Builds the board of one figure from separate nodes and repaints them to match the stroke it is
 * handed. handleLoadLevel must succeed first, as it creates the dots, dash groups and shape nodes
 * that the show methods use. showStroke works from the whole list of moves, so drawing, undoing
 * and starting over can all go through it. The rubber band has a shape node of its own and follows
 * the finger without disturbing the drawn lines.
 */
#include "tracel/play/BoardLayer.h"

#include "engine/actions/Actions.h"
#include "engine/app/Services.h"
#include "engine/core/Log.h"
#include "tracel/rules/StageFile.h"

namespace tarvel::tracel {
namespace {

// From the bottom up: lines, dot pictures, the dots with their pulses and numbers, then arrows.
constexpr int kLineZ = 8;
constexpr int kDotSpriteZ = 10;
constexpr int kDotZ = 20;
constexpr int kArrowZ = 100;

constexpr float kDotSpriteWidth = 37;
constexpr float kArrowOffset = 70;
constexpr int kThemeCount = static_cast<int>(kThemes.size());

std::optional<Figure> loadFigure(int pack, int stage) {
    const std::string path = stageFilePath(pack, stage);
    const auto root = assets().readPropertyList(path);
    // Both failures return nothing; `root` tells them apart in the log. No root means the file
    // could not be read, a root without a figure means its content is not enough.
    auto figure = root ? readStageFile(*root) : std::nullopt;
    if (!figure) logError("The stage file {} is {}", path, root ? "incomplete" : "missing or unreadable");
    return figure;
}

}  // namespace

template <class T>
T* BoardLayer::addToBoard(T* node, int localZ) {
    // The list holds plain pointers, so a node added here has to live as long as the board can
    // fade.
    fadingNodes_.push_back(node);
    return addChild(node, localZ);
}

bool BoardLayer::handleLoadLevel(int pack, int stage) {
    auto figure = loadFigure(pack, stage);
    if (!figure) return false;
    // The figure must be in place before the nodes are made, because their positions are looked up
    // in it by dot number.
    figure_ = std::move(*figure);

    for (const Dot& dot : figure_.dots) addDot(dot);
    guides_ = addToBoard(ShapeNode::create(), kLineZ);
    for (const Line line : figure_.lines) addGuide(line);
    for (const Line line : figure_.drawTwiceLines) {
        handleDrawLineNetDut(getPosWithIndexDot(line.from), getPosWithIndexDot(line.to), kGuideGrey);
    }
    drawnLines_ = addToBoard(ShapeNode::create(), kLineZ);
    rubberBand_ = addToBoard(ShapeNode::create(), kLineZ);
    for (const Line line : figure_.oneWayLines) {
        initAngleArrowWithIndex(getPosWithIndexDot(line.from), getPosWithIndexDot(line.to));
    }
    return true;
}

void BoardLayer::addDot(const Dot& dot) {
    dots_.push_back(addChild(DotGame_Tracel::createEntity(dot.position, dot.number, theme_.dot), kDotZ));
    // Only the label joins the fading nodes. A fade stops all actions of a node, and on the dot
    // itself that would drop hint numbers still waiting out their delay.
    fadingNodes_.push_back(dots_.back()->getLabelTextIndexTutorial());

    Sprite* sprite = addToBoard(Sprite::fromFrame("dot_item.png"), kDotSpriteZ);
    sprite->setPosition(dot.position);
    sprite->setScale(sprite->scaleForWidth(kDotSpriteWidth));
    sprite->setColor(theme_.dot);
    dotSprites_.push_back(sprite);
}

void BoardLayer::addGuide(Line line) {
    // Draw-twice lines get dash marks instead of a solid guide.
    if (!figure_.isDrawTwice(line)) addSegment(*guides_, line, kGuideGrey);
}

void BoardLayer::handleDrawLineNetDut(Vec2 first, Vec2 second, Color color) {
    dashGroups_.push_back(makeDashMarks(first, second, color));
    for (Sprite* mark : dashGroups_.back()) addToBoard(mark, kLineZ);
}

void BoardLayer::initAngleArrowWithIndex(Vec2 from, Vec2 to) {
    addToBoard(makeArrow(from, to, kArrowOffset), kArrowZ);
}

void BoardLayer::addSegment(ShapeNode& layer, Line line, Color color) const {
    layer.addSegment(getPosWithIndexDot(line.from), getPosWithIndexDot(line.to), kLineRadius, color);
}

DotGame_Tracel* BoardLayer::getDotWithIndex(int number) const {
    const auto place = figure_.findDot(number);
    return place ? dots_[*place] : nullptr;
}

void BoardLayer::randomColorLineDot(int theme) {
    if (theme < 1 || theme > kThemeCount) return;
    // Lines and dash marks already on the board keep their colour until the next showStroke.
    theme_ = kThemes[theme - 1];
    for (Sprite* sprite : dotSprites_) sprite->setColor(theme_.dot);
    for (DotGame_Tracel* dot : dots_) dot->resetColorDot(theme_.dot);
}

void BoardLayer::pickTheme() {
    randomColorLineDot(sharedRandom().below(kThemeCount) + 1);
}

// Wipes the board back to grey and replays every move, so nothing is left over from moves that
// were undone. A pass over a draw-twice line colours its dash marks even when it does not complete
// the line.
void BoardLayer::showStroke(const Stroke& stroke) {
    drawnLines_->clear();
    for (const DashGroup& marks : dashGroups_) tint(marks, kGuideGrey);
    for (const Move& move : stroke.moves()) {
        if (move.completesLine) addSegment(*drawnLines_, move.pass, theme_.drawn);
        if (const auto group = figure_.checkArrLineNetDutContainIndex(move.pass))
            setColorLineNetDut(*group, theme_.drawn);
    }

    // The pulse marks where to go on from, so there is none before the first move or after the
    // last.
    const bool isUnderWay = !stroke.moves().empty() && !stroke.isSolved();
    movePulseTo(isUnderWay ? getDotWithIndex(stroke.moves().back().pass.to) : nullptr);
}

void BoardLayer::movePulseTo(DotGame_Tracel* head) {
    // Ending comes before starting, so if the head is still the same dot its pulse begins again
    // instead of being switched off.
    if (pulsingDot_) pulsingDot_->finishedActionDotStartLine();
    pulsingDot_ = head;
    if (pulsingDot_) pulsingDot_->handleActionDotStartLine();
}

void BoardLayer::showRubberBand(int head, Vec2 finger) {
    rubberBand_->clear();
    rubberBand_->addSegment(getPosWithIndexDot(head), finger, kLineRadius, theme_.rubberBand);
}

void BoardLayer::showSolved() {
    for (DotGame_Tracel* dot : dots_) dot->handleActionDotFinishLevel();
}

void BoardLayer::fadeBoardOutAndIn(float seconds) {
    // With 0.5 the board is dark after half a second and back after one. Stopping earlier actions
    // keeps two blinks from working on the same opacity.
    const Action* blink = sequence(fadeTo(seconds, 0), fadeTo(seconds, 255));
    for (Node* node : fadingNodes_) {
        node->stopAllActions();
        node->run(blink);
    }
}

}  // namespace tarvel::tracel
