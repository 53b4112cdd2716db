/*
 * Shows the mode buttons and leads from each to its level select or straight to play, using the
 * Mode tables for all three. Creating the menu first resets the chosen mode and the finished-level
 * count, then builds the screen and hides the ad banner; leaving for the hub shows the banner
 * again.
 */
#include "pomzo/menu/MenuScene_Pomzo.h"

#include <utility>

#include "engine/app/Services.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/common/Widgets.h"
#include "pomzo/popup/PopupLayer_Pomzo.h"
#include "shell/bridge/CallBackNativeAd.h"
#include "shell/hub/GameEntries.h"
#include "shell/hub/MenuSceneTotal.h"

// Lives in the outer namespace, so that code outside pomzo can open the game without knowing its
// menu class.
tarvel::Scene* tarvel::pomzoEntryScene() {
    return pomzo::MenuScene_Pomzo::scene();
}

namespace tarvel::pomzo {

MenuScene_Pomzo* MenuScene_Pomzo::create() {
    ManagerGame_Pomzo::resetTypeGame();
    ManagerGame_Pomzo::countFinishedLevelPlay = 0;
    ManagerGame_Pomzo::prepareFirstStart();
    auto* menu = make<MenuScene_Pomzo>();
    menu->initScene();
    CallBackNativeAd_Pomzo::getInstance()->hideAdBanner();
    return menu;
}

// Skips initScene and the resets in create, so there are no mode buttons behind the popup.
MenuScene_Pomzo* MenuScene_Pomzo::createUpdateGame() {
    auto* menu = make<MenuScene_Pomzo>();
    menu->addChild(PopupLayer_Pomzo::createPopup(TYPE_POPUP_UPDATE));
    return menu;
}

void MenuScene_Pomzo::initScene() {
    addBackground(this, kMenuBackground)->setOpacity(130);
    addPicture(this, kMenuGarden);
    addPicture(this, {"title_menu.png", {240, 690}, kButtonDepth});
    addScreenButton(this, {"button_classic.png", {240, 440}, kMenuButtonPriority},
                    [this] { callbackClassicGame(); });
    addScreenButton(this, {"button_puzzle.png", {240, 560}, kMenuButtonPriority},
                    [this] { callbackPuzzleGame(); });
    addScreenButton(this, {"button_survival.png", {240, 320}, kMenuButtonPriority},
                    [this] { callbackSurvivalGame(); });
    addScreenButton(this, {"back_level_puzzle.png", {49, 773.5f}, kMenuButtonPriority, 0.38f, 0.39f},
                    [this] { callbackMenuGame(); });
}

void MenuScene_Pomzo::startMode(const Mode& mode) {
    // The first tap sets the flag and goes on; later taps stop here, so a second one during the
    // fade cannot switch modes. The flag is not cleared, as each return to the menu makes a new
    // object.
    if (std::exchange(mIsChangeScene, true)) return;
    // Must come before the scene is built, because classic and survival share one play scene that
    // looks up which mode is on.
    ManagerGame_Pomzo::chooseMode(*mode.isChosen);
    director().replaceScene(mode.levelSelect ? mode.levelSelect() : mode.playScene(), kMenuFadeSeconds);
}

void MenuScene_Pomzo::callbackMenuGame() {
    CallBackNativeAd_Pomzo::getInstance()->showAdBanner();
    MenuSceneTotal::returnFromGame();
}

void MenuScene_Pomzo::callbackRateGame() {
    CallBackNativeAd_Pomzo::getInstance()->rateGame();
}

void MenuScene_Pomzo::callbackTopScore() {
    CallBackNativeAd_Pomzo::getInstance()->topScore();
}

void MenuScene_Pomzo::callbackQuitGame() {
    addChild(PopupLayer_Pomzo::createPopup(TYPE_POPUP_EXIT));
}

}  // namespace tarvel::pomzo
