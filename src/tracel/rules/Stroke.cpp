/*
 * Tracks a stroke as a head, a history of moves and the passes still owed on each line. Drags go
 * through `moveTo` like single moves, and `undo` reverses its changes step by step, which keeps
 * counters and history in agreement. The counters are matched to the figure's `lines` by index, so
 * that list must not change while a stroke uses it.
 */
#include "tracel/rules/Stroke.h"

#include <algorithm>

namespace tarvel::tracel {

Stroke::Stroke(const Figure& figure) : figure_(&figure), linesLeft_(figure.lines.size()) {
    for (const Line line : figure.lines) passesLeft_.push_back(figure.passesNeeded(line));
}

int Stroke::passesLeft(Line line) const {
    const auto place = figure_->findLine(line);
    return place ? passesLeft_[*place] : 0;
}

bool Stroke::isLineCanDrawing(int from, int to) const {
    return passesLeft({from, to}) > 0 && !figure_->runsAgainstArrow({from, to});
}

bool Stroke::startAt(int dot) {
    if (!moves_.empty()) return false;
    head_ = dot;
    return true;
}

std::optional<Move> Stroke::moveTo(int dot) {
    if (!head_ || !isLineCanDrawing(*head_, dot)) return std::nullopt;

    const Line pass{*head_, dot};
    // The lookup cannot come back empty here, because `isLineCanDrawing` has just found a pass
    // left, and an unknown line has 0.
    const bool completesLine = --passesLeft_[*figure_->findLine(pass)] == 0;
    if (completesLine) --linesLeft_;
    head_ = dot;
    moves_.push_back({pass, completesLine});
    return moves_.back();
}

std::optional<Move> Stroke::undo() {
    if (moves_.empty()) return std::nullopt;

    const Move move = moves_.back();
    moves_.pop_back();
    ++passesLeft_[*figure_->findLine(move.pass)];
    if (move.completesLine) ++linesLeft_;
    // After moves 1 to 2 and 2 to 3, one undo puts the head on 2; the next empties the history and
    // clears the head.
    head_ = moves_.empty() ? std::nullopt : std::optional{move.pass.from};
    return move;
}

bool Stroke::touch(Vec2 finger) {
    if (!moves_.empty()) return true;
    const auto dot =
        std::ranges::find_if(figure_->dots, [finger](const Dot& d) { return d.isUnder(finger); });
    return dot != figure_->dots.end() && startAt(dot->number);
}

std::vector<Move> Stroke::dragTo(Vec2 finger) {
    std::vector<Move> made;
    for (const Dot& dot : figure_->dots) {
        const auto move = dot.isUnder(finger) ? moveTo(dot.number) : std::nullopt;
        if (!move) continue;
        made.push_back(*move);
        // Without this stop, a finger over both ends of a draw-twice line could run straight back
        // along it in the same call, if the dot it left is listed later.
        if (!move->completesLine) break;
    }
    return made;
}

}  // namespace tarvel::tracel
