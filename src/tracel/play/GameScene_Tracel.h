// The play screen of one stage: turns a finger into a stroke, and runs undo, replay, hints, the end of the
// stage and the video that earns a hint.
#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "engine/storage/Value.h"
#include "shell/play/SingleInstance.h"
#include "tracel/play/BoardLayer.h"
#include "tracel/popups/PopupLayer_Tracel.h"

namespace tarvel::tracel {

class GameScene_Tracel : public BoardLayer, public SingleInstance<GameScene_Tracel> {
public:
    /// Forgets the play screen and stops the Java side's calls to it. Comes before every `createScene`.
    static void clearInstance();
    /// Plays the current stage, or shows the pack's stage grid if the stage's file cannot be used.
    static Scene* createScene();

    const Stroke& stroke() const { return *stroke_; }

private:
    bool initScene();
    void addDisplay();
    void addButton(const char* frame, Vec2 position, void (GameScene_Tracel::*action)());
    void setTextInfoLevel();
    /// A count of 0 or less only refreshes the label.
    void setTextCountHintsGame(int count);
    void introduceStage();
    void showPopup(ccTypePopup kind);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void onKeyReleased(Key key) override;

    void handleDrawingLine(Vec2 point);
    /// Whatever that finger does from now on is ignored.
    void releaseFinger();
    void handleBackTurnGame();

    void handleReplayGame();
    void callbackResetGame();
    void resetGame(bool newTheme);

    void handleTutorialLevel();
    void showHintStep(const HintStep& step);
    void callbackFinishedTutorial() { isShowingHint_ = false; }
    void handlePauseGame();

    void handleFinishedLevel();
    void backLevelSceneUnlockLevelPack();
    void handleIapFromNative(const Value& answer);

    std::optional<Stroke> stroke_;  // from the moment that the stage is loaded
    std::optional<int> drawingFinger_;
    bool isReplaying_ = false;

    bool isShowingHint_ = false;
    std::size_t nextHintStep_ = 0;
    int hintNumbersGiven_ = 0;
    int hintCount_ = 0;

    Label* stageLabel_ = nullptr;
    Label* hintCountLabel_ = nullptr;
};

}  // namespace tarvel::tracel
