/*
 * Builds the title screen and starts a mode from it. Both buttons end in `start`, which names the
 * running mode and then switches to the mode's entry scene. Creating the menu first wipes the
 * traces of an earlier game, while the update screen is a bare layer with one popup and touches
 * none of that state.
 */
#include "zirna/scenes/MenuScene_Zirna.h"

#include "engine/app/Services.h"
#include "shell/bridge/CallBackNativeAd.h"
#include "shell/ui/SoundSwitch.h"
#include "zirna/Style.h"
#include "zirna/scenes/GameScene_Zirna.h"
#include "zirna/scenes/Modes.h"
#include "zirna/scenes/PopupLayer_Zirna.h"
#include "zirna/scenes/Scenery.h"
#include "zirna/scenes/SurvivalScene_Zirna.h"

namespace tarvel::zirna {
namespace {

constexpr int kSoundButtonTag = 18;

}  // namespace

MenuScene_Zirna* MenuScene_Zirna::create() {
    setRunningMode(std::nullopt);
    // With these cleared `currentScore` answers 0 and does not ask for an instance.
    GameScene_Zirna::isGamePlaying = false;
    SurvivalScene_Zirna::isGamePlaying = false;

    auto* menu = make<MenuScene_Zirna>();
    menu->initScene();
    return menu;
}

MenuScene_Zirna* MenuScene_Zirna::createUpdateGame() {
    auto* menu = make<MenuScene_Zirna>();
    menu->addChild(PopupLayer_Zirna::createPopup(TYPE_POPUP_UPDATE, false));
    return menu;
}

void MenuScene_Zirna::initScene() {
    addBackground(*this, 165);
    MButton_Zirna::addTo(this, {"button_classic.png", {240, 435}, priority::kMenuButtons, 1, 0.98f},
                         [this] { callbackStartGame(); });
    MButton_Zirna::addTo(this, {"button_survival.png", {240, 300}, priority::kMenuButtons, 1.1f, 1.07f},
                         [this] { callbackStartGameSurvival(); });
    addChildAt(Sprite::fromFrame("title_zirna.png"), {240, 625});
}

void MenuScene_Zirna::start(Mode mode) {
    // The change of scene takes half a second, and a second tap in that time must not build
    // another scene.
    if (std::exchange(hasStarted_, true)) return;
    audio().playEffect(sound::kButton);
    setRunningMode(mode);
    changeScene(createEntryScene(mode));
}

void MenuScene_Zirna::callbackRateGame() {
    audio().playEffect(sound::kButton);
    CallBackNativeAd_Zirna::getInstance()->rateGame();
}

void MenuScene_Zirna::callbackTopScore() {
    audio().playEffect(sound::kButton);
    CallBackNativeAd_Zirna::getInstance()->topScore();
}

void MenuScene_Zirna::callbackQuitGame() {
    audio().playEffect(sound::kButton);
    addChild(PopupLayer_Zirna::createPopup(TYPE_POPUP_EXIT, false));
}

void MenuScene_Zirna::callbackSoundGame() {
    audio().playEffect(sound::kButton);
    if (auto* button = childWithTag<PushButton>(kSoundButtonTag)) {
        SoundSwitch::toggle(*button);
    } else {
        // When no child carries the tag, only the setting itself is flipped.
        SoundSwitch::set(!SoundSwitch::isOn());
    }
}

}  // namespace tarvel::zirna
