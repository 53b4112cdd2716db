/*
 * Plays stages by touch and checks what the board shows for it. A test writes a figure as the
 * stage's file with play(), moves fingers with slide(), draw() or app, then reads the result from
 * the scene's nodes, the stroke's moves or the sounds. Since sounds() empties the list that it
 * returns, a test calls it beforehand where earlier sounds would get in the way.
 */
#include "TracelTest.h"

namespace tarvel::tracel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class Play : public TracelTest {
protected:
    /// The segments on the board that are in one of the themes' colours for that role.
    int segmentsIn(Color Theme::*role) const {
        // A segment adds one for each theme whose colour for the role it has, so the themes'
        // colours for a role must differ for this to count segments.
        int count = 0;
        for (const ShapeNode* node : nodesOf<ShapeNode>()) {
            for (const ShapeNode::Shape& shape : node->shapes()) {
                count += static_cast<int>(std::ranges::count(kThemes, shape.color, role));
            }
        }
        return count;
    }
    int drawnLines() const { return segmentsIn(&Theme::drawn); }
    bool showsRubberBand() const { return segmentsIn(&Theme::rubberBand) > 0; }
    // Looks at the first mark alone, and at(0) needs one, so the figure must have a draw-twice
    // line.
    bool marksAreGrey() const { return spritesOf("item_line_netDut.png").at(0).node->color() == kGuideGrey; }

    bool isPulsing(int dot) const {
        return std::ranges::any_of(game().getDotWithIndex(dot)->children(),
                                   [](const Node* child) { return child->isVisible(); });
    }
    std::string numberOn(int dot) const {
        return game().getDotWithIndex(dot)->getLabelTextIndexTutorial()->text();
    }

    void pressWithSecondFinger(const char* frame) {
        const Vec2 button = spritesOf(frame).at(0).position;
        app.down(button, 1);
        app.up(button, 1);
    }
};

TEST_F(Play, MarksAndArrowsLieAlongTheirLines) {
    play({.dots = {{1, {100, 300}}, {2, {100, 500}}, {3, {300, 300}}, {4, {156, 500}}},
          .lines = {{1, 2}, {3, 1}, {4, 2}},
          .drawTwiceLines = {{4, 2}},
          .oneWayLines = {{1, 2}, {3, 1}}});

    // Both one-way lines are 200 long and carry their arrow 70 from the start: 300 + 70 = 370
    // upwards, and 300 - 70 = 230 to the left, where the upright picture is turned by -90.
    const auto arrows = spritesOf("arrow_line.png");
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_THAT(arrows[0].position, IsAt(100, 370));
    EXPECT_FLOAT_EQ(arrows[0].box.height(), 28);
    EXPECT_THAT(arrows[1].position, IsAt(230, 300));
    EXPECT_FLOAT_EQ(arrows[1].node->rotation(), -90);

    std::vector<Vec2> marks;
    for (const auto& mark : spritesOf("item_line_netDut.png")) {
        marks.push_back(mark.position);
        EXPECT_THAT((Vec2{mark.box.width(), mark.box.height()}), IsAt(8, 16));
    }
    // Marks begin 8 from dot 2 and follow every 16, so the 56 between x = 100 and 156 hold three;
    // the next would fall on dot 4.
    EXPECT_THAT(marks, ElementsAre(IsAt(108, 500), IsAt(124, 500), IsAt(140, 500)));
    EXPECT_EQ(nodeOf<ShapeNode>()->shapes().size(), 2u) << "a draw-twice line has no guide";
}

TEST_F(Play, ALiftedFingerGoesOnFromTheHeadAndTheLastLineWins) {
    play(triangle());
    draw({1, 2});
    EXPECT_FALSE(showsRubberBand());

    app.down({30, 650});
    EXPECT_TRUE(showsRubberBand());
    app.cancel();
    EXPECT_FALSE(showsRubberBand());

    app.tap(at(3));
    app.wait(1);
    EXPECT_FALSE(isPulsing(2));
    EXPECT_TRUE(isPulsing(3));

    app.tap(at(1));
    EXPECT_EQ(drawnLines(), 3);
    EXPECT_TRUE(isPulsing(2));
    // After the last line the buttons and the key must be dead: a click sound or a second popup
    // would show up in the checks below.
    for (const char* button : {kUndo, kReplay, kHint, kPause}) press(button);
    app.key();
    EXPECT_THAT(sounds(), ElementsAre("draw_line.wav", "draw_line.wav", "win_game.wav"));

    EXPECT_FALSE(showsFrame(kContinue));
    app.wait(1.5f);
    EXPECT_TRUE(showsFrame(kContinue));
    EXPECT_EQ(nodesOf<Popup>().size(), 1u);
    EXPECT_FALSE(isPulsing(1));
}

TEST_F(Play, UndoPeelsADrawTwiceLinePassByPass) {
    play(trickyTriangle());
    draw({1, 2, 1});
    EXPECT_EQ(drawnLines(), 1);

    press(kUndo);
    // The line counts as drawn only with both passes, so the first undo takes it off while its
    // marks stay coloured.
    EXPECT_EQ(drawnLines(), 0);
    EXPECT_FALSE(marksAreGrey());
    press(kUndo);
    EXPECT_TRUE(marksAreGrey());

    sounds();
    press(kUndo);
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(Play, AResetEndsTheStrokeOfAFingerThatStaysDown) {
    for (const char* button : {kUndo, kReplay, kHint}) {
        SCOPED_TRACE(button);
        play(triangle());
        slide({1, 2});
        app.move({300, 420});
        pressWithSecondFinger(button);
        // Two seconds see out the replay's fade and the hint's three numbers, which come half a
        // second apart. A stroke that was merely paused would go on at the next move.
        app.wait(2);
        app.move(at(3));
        EXPECT_EQ(moveCount(), 0u);
        EXPECT_EQ(drawnLines(), 0);
        EXPECT_FALSE(showsRubberBand());

        app.up(at(3));
        solve();
        EXPECT_TRUE(game().stroke().isSolved());
    }
}

TEST_F(Play, OnlyOneFingerDrawsAndNoneUnderAPopup) {
    play(triangle());
    slide({1, 2});
    app.down(at(3), 1);
    app.move(at(3), 1);
    app.up(at(3), 1);
    EXPECT_EQ(moveCount(), 1u);
    app.move(at(3));
    EXPECT_EQ(moveCount(), 2u);

    app.key();
    app.move(at(1));
    EXPECT_EQ(moveCount(), 2u);
}

TEST_F(Play, ReplayClearsTheBoardWhileItIsFadedOut) {
    play(trickyTriangle());
    draw({1, 2, 3});
    const Node* dot = spritesOf("dot_item.png").at(0).node;
    sounds();

    press(kReplay);
    press(kReplay);
    EXPECT_THAT(sounds(), ElementsAre("click_button.wav"));
    for (int frame = 0; frame < 60 && moveCount() > 0; ++frame) app.frames(1);
    EXPECT_LT(dot->opacity(), 10);

    app.wait(0.6f);
    EXPECT_EQ(dot->opacity(), 255);
    EXPECT_TRUE(marksAreGrey());
    EXPECT_FALSE(isPulsing(3));

    const Color first = dot->color();
    // A replay may keep the colour, so up to ten are tried. The same node pointer is read
    // throughout, so a replay must recolour the dots and not rebuild them.
    for (int replay = 0; replay < 10 && dot->color() == first; ++replay) {
        press(kReplay);
        app.wait(0.5f);
    }
    EXPECT_NE(dot->color(), first);
}

TEST_F(Play, HintsNumberTheSolutionStepByStepUntilItIsAllShown) {
    play(trickyTriangle());  // 2 1 2, then 3 1
    press(kHint);
    // The second press falls while the first hint is being shown and must cost nothing: 25 - 1 =
    // 24.
    press(kHint);
    EXPECT_TRUE(showsText("24"));
    draw({1, 2});
    EXPECT_EQ(moveCount(), 0u);

    app.wait(0.5f);
    EXPECT_THAT((Strings{numberOn(1), numberOn(2)}), ElementsAre("", "1"));
    app.wait(0.5f);
    EXPECT_EQ(numberOn(1), "2");
    // Dot 2 is both first and third in 2 1 2, so its label alternates between the two numbers.
    for (const char* number : {"3", "1", "3"}) {
        app.wait(0.5f);
        EXPECT_EQ(numberOn(2), number);
    }

    press(kHint);
    app.wait(1);
    EXPECT_THAT((Strings{numberOn(3), numberOn(1)}), ElementsAre("4", "5"));
    draw({1, 2});
    // The five dots have been shown by now, so this press neither clears the line nor lowers the
    // count from 23.
    press(kHint);
    EXPECT_EQ(moveCount(), 1u);

    app.restart();
    EXPECT_EQ(ManagerGame_Tracel::hintCount(), 23);
}

TEST_F(Play, WithoutHintsTheButtonDoesNothing) {
    app.open("tracel-packs");
    ManagerGame_Tracel::saveHintCount(0);
    play(triangle());
    draw({1, 2});
    // A hint that ran would clear the board, so the surviving move shows that nothing was started.
    press(kHint);
    EXPECT_EQ(moveCount(), 1u);
    EXPECT_TRUE(showsText("0"));
}

TEST_F(Play, AnUnusableStageFileLeadsBackToTheGridWithOneLineOfComplaint) {
    Figure noLines = triangle();
    noLines.lines.clear();
    for (const bool missing : {false, true}) {
        putStage(2, 1, noLines);
        if (missing) replaceAsset(stageFilePath(2, 1), "");

        testing::internal::CaptureStderr();
        app.open("tracel-stage", {2, 1});
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
        EXPECT_TRUE(showsText("Level Pack 2"));
        EXPECT_THAT(sentMessages(), IsEmpty());
        EXPECT_THAT(solvedCounts(), Each(0));
    }
    app.takeMissing();
}

}  // namespace
}  // namespace tarvel::tracel
