/*
 * Plays the hub as a user would and reads the result from the screen, the settings, the sounds and
 * the messages sent. Starts of games are counted in the setting countplaygametotal, which outlives
 * a restart of the app, and on coming home that count decides whether a rating is requested. The
 * fixture's trip makes one start and return, tripsUntilAsked repeats it, and answer plays the Java
 * side's reply.
 */
#include "engine/render/PictureCache.h"
#include "shell/hub/MenuSceneTotal.h"
#include "support/AppTest.h"

namespace tarvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Advertisement = MenuSceneTotal::Advertisement;

class Hub : public AppTest {
protected:
    /// Starts a game, comes home, and returns what the new hub sends in its first seconds.
    Strings trip(Advertisement advertisement = Advertisement::None) {
        press("button_game_Tracel.png");
        // Drops everything sent so far, so that the result holds only what follows the return.
        sentMessages();
        MenuSceneTotal::returnFromGame(advertisement);
        // The rating request comes a full second after the return, so a shorter wait could miss
        // it.
        app.wait(2);
        return sentMessages();
    }

    /// How many trips it takes until a rating is asked for; 0 if ten are not enough.
    int tripsUntilAsked() {
        for (int trips = 1; trips <= 10; ++trips) {
            if (trip() == Strings{"requestRateGame"}) return trips;
        }
        return 0;
    }
};

TEST_F(Hub, EachButtonOpensItsGameWithOnlyThatGamesSheets) {
    const std::pair<const char*, const char*> games[] = {
        {"Tracel", "LevelScene_Tracel"},         {"Pomzo", "MenuScene_Pomzo"},
        {"Zirna", "TutorialScene_Zirna"},        {"Fusa", "GameTutorial_Fusa"},
        {"Dubbla", "SceneTypeBoardGame_Dubbla"},
    };
    for (const auto& [game, entry] : games) {
        press(std::string("button_game_") + game + ".png");
        EXPECT_EQ(screen(), entry);
        MenuSceneTotal::returnFromGame();
        app.finishFade();
    }
    EXPECT_THAT(app.takeMissing(), IsEmpty());
    // With the hub back, this frame is in no loaded sheet. The failed lookup is noted as missing,
    // and taking that note keeps the fixture from failing the test at its end.
    EXPECT_FALSE(pictures().frame("dot_item.png"));
    EXPECT_THAT(app.takeMissing(), ElementsAre("dot_item.png"));
}

TEST_F(Hub, ASecondTapDuringTheFadeDoesNothing) {
    // Finger 1 already rests on one button when another is tapped. Its release and the last tap
    // both fall into the fade, so only the tap in between starts a game and is counted.
    app.down({240, 573}, 1);
    app.tap({240, 677});
    app.up({240, 573}, 1);
    app.tap({240, 469});
    app.finishFade();
    EXPECT_EQ(screen(), "LevelScene_Tracel");
    EXPECT_EQ(settings().getInt("countplaygametotal"), 1);
}

TEST_F(Hub, AsksForARatingAfterSixStartsOverSeveralRunsUntilItIsGiven) {
    trip();
    trip();
    app.restart();
    // The two trips before the restart count as well: 2 + 4 = 6.
    EXPECT_EQ(tripsUntilAsked(), 4);
    // An unknown answer uses up the request but leaves the count as it is, which is why one trip
    // is enough after the next restart.
    answer("callBackRequestGame", "callbackRate", "something else");
    answer("callBackRequestGame", "callbackRate", "rate");  // too late: the first answer was the only one

    app.restart();
    app.wait(2);
    EXPECT_THAT(sentMessages(), IsEmpty()) << "never at launch";
    EXPECT_EQ(tripsUntilAsked(), 1);
    answer("callBackRequestGame", "callbackRate", "remind");
    app.restart();
    // "remind" starts the count over, so six more starts are needed.
    EXPECT_EQ(tripsUntilAsked(), 6);
    answer("callBackRequestGame", "callbackRate", "rate");
    app.restart();
    EXPECT_EQ(tripsUntilAsked(), 0);
}

TEST_F(Hub, TheRequestWaitsASecondAndItsAnswerIsDroppedOnceTheHubHasGone) {
    settings().setInt("countplaygametotal", 6);
    MenuSceneTotal::returnFromGame();
    // One frame short of a second; the 60th sends the request.
    app.frames(59);
    EXPECT_THAT(sentMessages(), IsEmpty());
    app.frames(1);
    EXPECT_THAT(sentMessages(), ElementsAre("requestRateGame"));

    press("button_game_Tracel.png");
    // The hub that asked has been replaced by the game's scene, so nothing takes the answer and
    // the setting stays 0.
    answer("callBackRequestGame", "callbackRate", "rate");
    EXPECT_EQ(settings().getInt("isenableshowratetotal"), 0);
}

TEST_F(Hub, AnAdvertisementComesOnceAndGivesWayToARatingRequest) {
    EXPECT_THAT(trip(Advertisement::FullScreen), ElementsAre("showAdFullScreen"));
    EXPECT_THAT(trip(), IsEmpty());
    // From here on the count is high enough for a request, which takes the place of the
    // advertisement.
    settings().setInt("countplaygametotal", 6);
    EXPECT_THAT(trip(Advertisement::FullScreen), ElementsAre("requestRateGame"));
    // With this setting no request is made, although the count has not gone back, so the
    // advertisement gets its turn again.
    settings().setInt("isrategame", 68);
    EXPECT_THAT(trip(Advertisement::FullScreen), ElementsAre("showAdFullScreen"));
}

TEST_F(Hub, TheBottomRowAndTheBackKeySendOneMessageEach) {
    press("button_rate_total.png");
    press("button_quit_total.png");
    app.key(Key::Back);
    app.key(Key::Other);
    EXPECT_THAT(sentMessages(), ElementsAre("rateGame", "exitGamePopup", "exitGamePopup"));

    int score = 0;
    // The keys get the values 1 to 7, so two swapped scores would show. Nothing is stored for 6x6,
    // which goes out as "0"; all scores travel as text.
    for (const char* key :
         {"KEY_HEIGHT_SCORE_GAME_PUZZLE1_ZIRNA", "SaveHeightScorePomzo", "KEY_HIGH_SCORE_GAME_FUSA",
          "HIGH_SCORE_TYPE_3", "HIGH_SCORE_TYPE_4", "HIGH_SCORE_TYPE_5", "HIGH_SCORE_TYPE_8"}) {
        settings().setInt(key, ++score);
    }
    press("button_topScore_total.png");
    const drive::Message message = app.takeMessages().at(0);
    EXPECT_EQ(message.name, "submitHighScoreLeaderboard");
    EXPECT_EQ(message.parameters.asMap(), (ValueMap{{"key_heigh_zirna", "1"},
                                                    {"key_heigh_pomzo", "2"},
                                                    {"key_heigh_Fusa", "3"},
                                                    {"key_dubbla_3x3", "4"},
                                                    {"key_dubbla_4x4", "5"},
                                                    {"key_dubbla_5x5", "6"},
                                                    {"key_dubbla_6x6", "0"},
                                                    {"key_dubbla_8x8", "7"}}));
}

TEST_F(Hub, TheSoundSwitchClicksOnlyOnItsWayOffAndLastsUntilARestart) {
    // The picture shows the present state, so pressing the "on" picture turns the sound off. The
    // click is still heard, though the volume is 0 afterwards.
    press("button_sound_on_total.png");
    EXPECT_THAT(app.takeSounds(), ElementsAre("Pomzo/sounds_pomzo/click_button.wav"));
    EXPECT_EQ(audio().musicVolume(), 0);
    // The switch must stay off across the scene changes, or the next press would not find its
    // picture.
    trip();
    press("button_sound_off_total.png");
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    EXPECT_EQ(audio().effectVolume(), 1);

    press("button_sound_on_total.png");
    app.restart();
    EXPECT_TRUE(showsFrame("button_sound_on_total.png"));
}

TEST_F(Hub, NoTimePassesInTheBackground) {
    app.tap({240, 677});
    app.background();
    // Far longer than the fade, which needs no more than the half second waited for below.
    app.wait(5);
    app.foreground();
    EXPECT_TRUE(director().isChangingScene());
    app.wait(0.5f);
    EXPECT_FALSE(director().isChangingScene());
}

}  // namespace
}  // namespace tarvel
