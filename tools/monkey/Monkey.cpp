/*
 * Drives the app with random commands, written as text and run through a Protocol. next() hands
 * out the commands queued in plan_ and plans more only when none are left: a gesture while the
 * visit lasts, otherwise a visit to another screen. Gestures aim at what the running scene shows
 * when they are planned, so commands should be executed in the order they are handed out, before
 * the next is asked for. wildness_, set for each visit, governs how often mischief breaks in.
 */
#include "monkey/Monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/Services.h"
#include "engine/scene/Scene.h"
#include "shell/bridge/Envelope.h"
#include "shell/bridge/Messages.h"

namespace tarvel::drive {
namespace {

constexpr Rect kScreen = Rect::at({}, kScreenSize);
constexpr Rect kBoard{20, 230, 460, 720};
constexpr int kFingers = 3;

}  // namespace

// Loops because a plan can come out empty, as when planMischief() finds no popup to open. Once
// gesturesLeft_ runs out, planVisit() sets it anew.
std::string Monkey::next() {
    while (plan_.empty()) gesturesLeft_-- > 0 ? planGesture() : planVisit();
    std::string command = std::move(plan_.front());
    plan_.pop_front();
    return command;
}

// An event is one command, not one gesture, so play can end in the middle of a drag. The rest
// stays in plan_ for the next call.
void Monkey::play(int events) {
    Protocol protocol(app_);
    for (int event = 0; event < events; ++event) protocol.execute(next());
}

// Every screen gets its turn, the unreached ones included. A calm visit is long enough to end a game.
void Monkey::planVisit() {
    const bool calm = oneIn(2);
    wildness_ = calm ? 100 : 2;
    gesturesLeft_ = calm ? 150 : 40;
    // Going to the hub takes no screen off unvisited_, so none loses its turn.
    if (oneIn(6)) {
        plan_.emplace_back("open hub");
        return;
    }
    if (unvisited_.empty()) {
        for (const Game& game : app_.games()) {
            for (const Screen& screen : game.screens) unvisited_.push_back(&screen);
        }
    }
    // Swapping the pick to the back lets pop_back() remove it, so no screen is drawn twice before
    // the list is refilled.
    std::swap(unvisited_[random_.below(static_cast<int>(unvisited_.size()))], unvisited_.back());
    std::string command = fmt::format("open {}", unvisited_.back()->name);
    for (const Numbers& choices : unvisited_.back()->choices) {
        const int count = static_cast<int>(choices.size());
        // The first two choices come up more often, as some draws are limited to them. Each list
        // must hold at least one number.
        command += fmt::format(" {}", choices[random_.below(oneIn(2) ? count : std::min(count, 2))]);
    }
    unvisited_.pop_back();
    plan_.push_back(command);
}

void Monkey::planGesture() {
    if (oneIn(wildness_)) {
        // Mischief comes first, so it can also strike while a popup is open; ordinary play cannot.
        planMischief();
    } else if (!placesOf("Popup").empty() || oneIn(3 * wildness_)) {
        planTap(oneOf(placesOf("MButton")));
        planFrames(60);
    } else {
        planPlay();
        planFrames(wildness_ > 2 ? 70 : 15);
    }
}

void Monkey::planPlay() {
    if (const auto dots = placesOf("DotGame"); !dots.empty()) {
        // Between 2 and 9 points, and the same dot may come up repeatedly.
        std::vector<Vec2> path(2 + random_.below(8));
        for (Vec2& point : path) point = oneOf(dots);
        planDrag(path, 1);
    } else if (const auto pieces = placesOf("ItemShapeGame"); !pieces.empty() && !oneIn(8)) {
        const Vec2 piece = oneOf(pieces);
        planDrag({piece, piece + Vec2{0, 40}, anywhere({20, 130, 460, 700})}, 4);
    } else if (oneIn(3)) {
        planTap(pieces.empty() ? anywhere(kBoard) : oneOf(pieces));
    } else {
        planDrag({anywhere(kBoard), anywhere(kBoard)}, 1);
    }
}

void Monkey::planMischief() {
    const Vec2 button = oneOf(placesOf("MButton"));
    const int finger = random_.below(kFingers);
    const Vec2 point = oneIn(2)   ? button
                       : oneIn(2) ? oneOf(placesOf("Item"))
                                  : anywhere({-30, -30, 510, 830});
    // Touches here need not pair up: a finger may go down twice or lift without having been down.
    // In the middle of a drag, that finger can be the drag's own.
    switch (random_.below(14)) {
        case 0:
        case 1: planTouch("down", point, finger); break;
        case 2: planTouch("move", point, finger); break;
        case 3:
        case 4: planTouch("up", point, finger); break;
        case 5: plan_.push_back(fmt::format("cancel {}", finger)); break;
        case 6:
            planTap(button);
            planTap(button);
            break;
        case 7:  // two buttons at once
            planTouch("down", button, 1);
            planTouch("down", point, 2);
            planTouch("up", button, 1);
            planTouch("up", point, 2);
            break;
        case 8: plan_.emplace_back(oneIn(4) ? "key other" : "key back"); break;
        case 9:
            plan_.emplace_back("background");
            if (oneIn(2)) planTap(point);
            plan_.emplace_back("foreground");
            break;
        case 10: planCall(); break;
        case 11: plan_.emplace_back("stats"); break;  // which also builds the draw list
        case 12:
            if (const Game* game = app_.currentGame();
                game && !game->popupKinds.empty() && placesOf("Popup").empty() && oneIn(2)) {
                const int kind = game->popupKinds[random_.below(static_cast<int>(game->popupKinds.size()))];
                plan_.push_back(fmt::format("open popup {}", kind));
            }
            break;
        default: planFrames(600); break;
    }
}

void Monkey::planCall() {
    using namespace message;
    const Value texts[] = {kRated, kRemindLater, kVideoReady, kVideoWatched, 7, ValueList{}};
    const Value& text = texts[random_.below(std::size(texts))];
    // Both keys carry the same value, so either call finds its own. The bare value, the 7 and the
    // empty list try parameters of another shape.
    const Value parameters = oneIn(5) ? text : ValueMap{{kRatingAnswerKey, text}, {kVideoAnswerKey, text}};
    plan_.push_back("call " + Envelope{oneIn(2) ? kRatingAnswer : kVideoAnswer, parameters}.format());
}

void Monkey::planTap(Vec2 point) {
    plan_.push_back(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
}

void Monkey::planDrag(const std::vector<Vec2>& path, int pace) {
    planTouch("down", path.front(), 0);
    for (const Vec2 point : path) {
        planTouch("move", point, 0);
        plan_.push_back(fmt::format("frames {}", pace));
        // This cannot recurse, because planMischief() never plans a drag.
        if (oneIn(4 * wildness_)) planMischief();
    }
    planTouch("up", path.back(), 0);
}

void Monkey::planFrames(int most) {
    // At least one frame, and at most `most`.
    plan_.push_back(fmt::format("frames {}", 1 + random_.below(most)));
}

void Monkey::planTouch(std::string_view phase, Vec2 point, int finger) {
    plan_.push_back(fmt::format("{} {:.0f} {:.0f} {}", phase, point.x, point.y, finger));
}

Vec2 Monkey::anywhere(const Rect& area) {
    const auto x = static_cast<float>(random_.below(static_cast<int>(area.width())));
    const auto y = static_cast<float>(random_.below(static_cast<int>(area.height())));
    return {area.left + x, area.bottom + y};
}

std::vector<Vec2> Monkey::placesOf(std::string_view classPrefix) const {
    std::vector<Vec2> places;
    const auto look = [&](const auto& lookFurther, const Node& node) -> void {
        // A hidden node hides its whole subtree, so its children are not searched.
        if (!node.isVisible()) return;
        if (classNameOf(node).starts_with(classPrefix)) places.push_back(node.toScreen({}));
        for (const Node* child : node.children()) lookFurther(lookFurther, *child);
    };
    look(look, *director().runningScene());
    // A place off the screen is dropped only here, since a node outside it may have children
    // inside.
    std::erase_if(places, [](Vec2 place) { return !kScreen.contains(place); });
    return places;
}

Vec2 Monkey::oneOf(const std::vector<Vec2>& places) {
    // With nothing to aim at, any point of the screen will do, so callers may pass an empty list.
    return places.empty() ? anywhere(kScreen) : places[random_.below(static_cast<int>(places.size()))];
}

}  // namespace tarvel::drive
