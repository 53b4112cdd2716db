/*
 * Furnishes a blank shape with pieces, one band of lines after another from the ceiling down. For
 * each band, furnish() states a wish, add() picks among the pieces that suit it, and place() looks
 * for a spot where the piece and, in a symmetric shape, its mirror image fit. Every attempt works
 * on a copy, and cluster_ takes it over only when it is not too crowded. Pieces turn blank balls
 * into other ones but never add or remove a cell, so the outline stays as it was given.
 */
#include "levels/pomzo/action/SetPieces.h"

#include <algorithm>
#include <iterator>

#include "levels/pomzo/action/Curriculum.h"

namespace tarvel::pomzo::levels::action {
namespace {

/// In a piece: a cell that must be empty.
constexpr char kAir = '_';
/// A piece that is as wide as the board is a gate, and is cut to fit.
constexpr int kGateReach = kActionColumns - 2;
constexpr int kLeastGateWidth = 4;
// For each wish. The same piece may be drawn more than once.
constexpr int kTries = 60;
constexpr int kLinesPerPiece = 4;
constexpr int kMostBirds = 9;
constexpr double kMostSpecialShare = 0.3;

bool isGate(const Drawing& piece) {
    return std::ranges::any_of(piece, [](const auto& cell) { return cell.first.offset >= kGateReach; });
}

/// What is left of the gate, if it still bars the shape and has all that makes it work.
std::optional<Drawing> cutToFit(const Drawing& gate, const Drawing& cluster) {
    Drawing cut = gate;
    std::erase_if(cut, [&](const auto& cell) { return !cluster.contains(cell.first); });
    if (std::ssize(cut) < kLeastGateWidth * depthOf(moved(gate, {-gate.begin()->first.line, 0})) ||
        kindsOf(cut) != kindsOf(gate))
        return std::nullopt;
    return cut;
}

/// Pieces keep a plain ball between them, so that each can be read by itself.
bool fits(const Drawing& piece, const Drawing& cluster) {
    const auto isTaken = [&](Spot spot) { return cluster.contains(spot) && cluster.at(spot) != kBlank; };
    return std::ranges::all_of(piece, [&](const auto& cell) {
        const auto [spot, sign] = cell;
        if (sign == kAir) return spot.line >= 0 && !cluster.contains(spot);
        // A blank in the piece asks for a plain ball but may touch another piece. Only the cluster
        // is searched for neighbours, so the signs within one piece may touch each other.
        return signAt(cluster, spot) == kBlank &&
               (sign == kBlank || std::ranges::none_of(spot.around(), isTaken));
    });
}

void stamp(const Drawing& piece, Drawing& cluster) {
    for (const auto& [spot, sign] : piece) {
        if (sign != kAir) cluster[spot] = sign;
    }
}

/// In a symmetric cluster, a piece off the axis comes with its mirror image.
std::optional<Drawing> with(const Drawing& piece, Drawing cluster, bool symmetric) {
    if (!fits(piece, cluster)) return std::nullopt;
    stamp(piece, cluster);
    // A piece that is its own mirror image must not be set twice, for its own signs would then be
    // in the way. The twin is tested after the piece is stamped, which keeps the two apart as
    // well.
    if (const Drawing twin = mirrored(piece); symmetric && twin != piece) {
        if (!fits(twin, cluster)) return std::nullopt;
        stamp(twin, cluster);
    }
    return cluster;
}

class Furnisher {
public:
    Furnisher(const Drawing& shape, std::span<const Drawing> pieces, int level, Random& random)
        : cluster_(shape),
          pieces_(pieces),
          brief_(briefFor(level)),
          known_(kindsKnownAt(level)),
          symmetric_(shape == mirrored(shape)),
          random_(random) {}

    std::optional<Drawing> furnish() {
        const int depth = depthOf(cluster_);
        // Rounds up or down at random: a depth of 10 gives two or three bands with equal chance.
        const int bands = std::max(2, (depth + random_.below(kLinesPerPiece)) / kLinesPerPiece);
        const int leadBand = random_.below(bands);
        for (int band = 0; band < bands; ++band) {
            const Wish wish{.firstLine = depth * band / bands,
                            .lastLine = band == 0 ? 1 : depth * (band + 1) / bands - 1,
                            .needsBird = band == 0,
                            .needsLead = band == leadBand};
            // Other bands may stay without a piece.
            if (!add(wish) && (wish.needsBird || wish.needsLead)) return std::nullopt;
        }
        return cluster_;
    }

private:
    /// The lines are those on which the piece may start.
    struct Wish {
        int firstLine = 0;
        int lastLine = 0;
        bool needsBird = false;
        bool needsLead = false;
    };

    bool add(const Wish& wish) {
        std::vector<const Drawing*> choice;
        for (const Drawing& piece : pieces_) {
            if (suits(piece, wish)) choice.push_back(&piece);
        }
        for (int i = 0; i < kTries && !choice.empty(); ++i) {
            const Drawing& piece = *choice[random_.below(static_cast<int>(choice.size()))];
            if (place(random_.below(2) == 0 ? piece : mirrored(piece), wish)) return true;
        }
        return false;
    }

    bool suits(const Drawing& piece, const Wish& wish) const {
        std::set<char> kinds = kindsOf(piece);
        if (wish.needsBird && countOf(piece, kBird) == 0) return false;
        if (wish.needsLead && !kinds.contains(brief_.lead)) return false;
        kinds.merge(kindsOf(cluster_));
        // Counts the lead even before it is placed, so that earlier pieces cannot use up its share
        // of mostKinds.
        kinds.insert(brief_.lead);
        return std::ranges::includes(known_, kinds) && std::ssize(kinds) <= brief_.mostKinds;
    }

    /// Takes any of the places where the piece fits.
    bool place(const Drawing& piece, const Wish& wish) {
        const bool gate = isGate(piece);
        const Spot handle = piece.begin()->first;
        std::vector<Spot> shifts;
        for (int line = wish.firstLine; line <= wish.lastLine; ++line) {
            for (int offset = gate ? 0 : -kGateReach; offset <= (gate ? 0 : kGateReach); ++offset) {
                const Spot shift{line, offset};
                // A shift of the wrong parity would put the piece between the cells.
                if ((handle + shift).parity() == cluster_.begin()->first.parity()) shifts.push_back(shift);
            }
        }
        while (!shifts.empty()) {
            const auto shift = shifts.begin() + random_.below(static_cast<int>(shifts.size()));
            // The copy has to be made before the shift is erased. Erasing means that no shift is
            // tried twice and that the loop ends.
            std::optional<Drawing> placed = moved(piece, *shift);
            shifts.erase(shift);
            if (gate) placed = cutToFit(*placed, cluster_);
            if (placed) placed = with(*placed, cluster_, symmetric_);
            if (placed && !isCrowded(*placed)) {
                cluster_ = std::move(*placed);
                return true;
            }
        }
        return false;
    }

    static bool isCrowded(const Drawing& cluster) {
        // Birds count towards the special share too: in a cluster of 50 balls, 16 that are not
        // blank are too many.
        const auto size = static_cast<double>(cluster.size());
        return countOf(cluster, kBird) > kMostBirds ||
               size - countOf(cluster, kBlank) > kMostSpecialShare * size;
    }

    Drawing cluster_;
    std::span<const Drawing> pieces_;
    Brief brief_;
    std::set<char> known_;
    bool symmetric_;
    Random& random_;
};

}  // namespace

std::optional<Drawing> furnish(const Drawing& shape, std::span<const Drawing> pieces, int level,
                               Random& random) {
    return Furnisher(shape, pieces, level, random).furnish();
}

}  // namespace tarvel::pomzo::levels::action
