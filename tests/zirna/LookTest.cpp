// Looks at real pixels of Zirna's screens, drawn by the game's renderer.

#include "ZirnaTest.h"
#include "backend/sdl/SdlCamera.h"

namespace tarvel::zirna {
namespace {

/// Every cell but two in each row and column is taken, and no two free cells touch: only single cells fit.
Board boardOfSingleHoles() {
    return boardWhere(
        [](Cell cell) { return cell.column != cell.row && cell.column != (cell.row + 5) % 10; });
}

class Look : public ZirnaTest {
protected:
    Look() { settings().setInt(kTutorialKey, 6); }

    static SurfaceHandle photograph() {
        // It lasts as long as the process. Unloaded, the graphics driver would leave what it still holds to
        // look like a leak of ours.
        static SdlCamera& camera = *new SdlCamera;
        return camera.photograph(director().compose(kScreenSize));
    }

    /// The share of the pixels in the rows of the board where the texts come up that differ between the two.
    static double shareChanged(const SDL_Surface& before, const SDL_Surface& after) {
        const auto* a = static_cast<const std::uint8_t*>(before.pixels);
        const auto* b = static_cast<const std::uint8_t*>(after.pixels);
        int changed = 0, all = 0;
        for (int y = 800 - 495; y < 800 - 425; ++y) {
            for (int x = 30; x < 450; ++x, ++all) {
                const int at = y * before.pitch + x * 3;
                int difference = 0;
                for (int channel = 0; channel < 3; ++channel)
                    difference += std::abs(a[at + channel] - b[at + channel]);
                changed += difference > 30;
            }
        }
        return static_cast<double>(changed) / all;
    }
};

TEST_F(Look, TheBoardShowsBetweenTheLettersOfTheTextsThatComeUpOverIt) {
    const auto expectTheBoardShowsThrough = [&](const SDL_Surface& before, const std::string& text) {
        ASSERT_TRUE(showsText(text));
        const SurfaceHandle after = photograph();
        const double share = shareChanged(before, *after);
        EXPECT_GT(share, 0.15) << text << " is too faint";
        EXPECT_LT(share, 0.5) << text << " hides the board";
    };

    resume({boardOfSingleHoles(), trayOf(Type::Single, Type::Row2, Type::Square3), 480});
    const SurfaceHandle classic = photograph();
    play(0, {0, 0});
    app.wait(0.75f);
    expectTheBoardShowsThrough(*classic, "No More Move");

    Board withBomb = boardOfSingleHoles();
    withBomb[{7, 3}] = Bomb{1};
    resume({withBomb, singles(), 200}, Mode::Survival);
    const SurfaceHandle survival = photograph();
    play(0, {0, 0});
    app.wait(1.95f);
    expectTheBoardShowsThrough(*survival, "Bomber Explode");

    // A best to beat and a game that was not resumed.
    settings().setInt(kClassicKept, 0);
    settings().setInt(kClassicBest, 1);
    app.open("zirna");
    app.wait(0.8f);
    const SurfaceHandle fresh = photograph();
    playAnyMove();
    app.wait(0.6f);
    expectTheBoardShowsThrough(*fresh, "New High Score");
}

}  // namespace
}  // namespace tarvel::zirna
