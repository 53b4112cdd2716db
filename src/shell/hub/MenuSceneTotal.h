// The hub: the first screen, and the one that every game returns to.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Value.h"
#include "engine/ui/ScrollView.h"

namespace tarvel {

class MenuSceneTotal : public Layer {
public:
    enum class Advertisement { None, FullScreen };

    /// A game's way home: sets the flags below and fades to a new hub.
    static void returnFromGame(Advertisement advertisement = Advertisement::None);

    static Scene* scene();
    static MenuSceneTotal* create();

    /// Lets the next hub ask for a rating, if one is due.
    static inline bool isEnableRateGameTotal = false;
    /// Makes the next hub show an advertisement, unless it asks for a rating.
    static inline bool isEnableShowAdFullScreen = false;

    static bool isShowRateGame();
    void checkHandleRateGame();

    /// Keeps a drag of a scrolling game list from starting a game. Five games need no such list.
    void ScrollViewTouchEventMainItem(TouchPhase phase);

private:
    void initScene();
    void addGameButtons();
    void addBottomRow();

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(Key key) override;

    void callbackStart_Tracel();
    void callbackStart_Pomzo();
    void callbackStart_Zirna();
    void callbackStart_Fusa();
    void callbackStart_Dubbla();
    void startGame(void (*loadAssets)(), Scene* (*entryScene)());
    void handleInfoPlayGame();

    void callbackTopScore();
    void callbackRateGame();
    void callbackQuitGame();
    void callbackSoundGame();
    void showAdFullScreen();

    void handleRequestRateGame();
    static void callBackRequestGame(Node* node, const Value& answer);

    ScrollView* gameList = nullptr;
    bool canTap = true;
    float dragStartY = 0;
    bool isLaunching = false;
};

}  // namespace tarvel
