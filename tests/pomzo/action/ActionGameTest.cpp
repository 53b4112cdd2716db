/*
 * Plays ActionGame as a plain value, from a tap to the landing, the ending and the bonus, without
 * a scene. The generator is handed in with each call, so a preview can draw from another one than
 * the real shot.
 */
#include "pomzo/action/rules/ActionGame.h"

#include <gtest/gtest.h>

#include "Drawn.h"

namespace tarvel::pomzo {
namespace {

constexpr Vec2 kStraightUp{240, 500};

TEST(ActionGame, AWinTurnsTheShotsLeftAndTheClusterIntoPoints) {
    Random random;
    ActionGame game(drawnLevel("0....B...W0", 4), random);
    EXPECT_FALSE(game.shoot({240, 100}, random));
    EXPECT_EQ(game.board().shotsLeft(), 4);

    ASSERT_TRUE(game.shoot(kStraightUp, random));
    EXPECT_EQ(game.status(), ActionGame::Status::won);
    // The bird pops for 20, the 3 unused shots bring 150 each, and the 3 balls left in the cluster
    // fall for 30 each.
    EXPECT_EQ(game.board().score().points(), 20 + 3 * 150 + 3 * 30);
    EXPECT_EQ(game.board().score().stars(), 3);
    EXPECT_FALSE(game.shoot(kStraightUp, random));
}

TEST(ActionGame, AShotBouncesOffTheWallAndReachesALiftedCeiling) {
    Random random;
    std::string rows;
    // Thirteen rows would end at 685 - 12 * 37 = 241, so the cluster is lifted by 74 to 315, and
    // the ceiling row goes from 685 to 759.
    for (int line = 0; line < 13; ++line) rows += "W/";
    ActionGame game(drawnLevel("0" + rows), random);
    // At 30 degrees it meets the right wall at height 494, and the ceiling, at 759, near x = 305.
    EXPECT_EQ(game.shoot({340, 283.2f}, random).value().placed, (Placement{cellAt(0, 7), 0}));
}

TEST(ActionGame, APreviewTellsWhereAShotGoesAndChangesNothing) {
    Random random, scratch;
    const ActionGame game(drawnLevel("0123B0123BW/1oo2W3oo12/.o..o..o"), random);
    for (float x = 10; x < 480; x += 7) {
        const ActionGame::Path path = game.preview({x, 260}, scratch).value();
        ActionGame played = game;
        const ActionReport report = played.shoot({x, 260}, random).value();
        ASSERT_EQ(path.landing.has_value(), report.placed.has_value()) << x;
        if (path.landing) {
            EXPECT_EQ(path.landing, report.placed->cell) << x;
        }
        // The path lists what the shot clears on its way; the exits begin with the same cells and
        // may go on with what the landing removes.
        ASSERT_LE(path.cleared.size(), report.exits.size()) << x;
        for (std::size_t i = 0; i < path.cleared.size(); ++i)
            EXPECT_EQ(path.cleared[i], report.exits[i].cell);
    }
}

}  // namespace
}  // namespace tarvel::pomzo
