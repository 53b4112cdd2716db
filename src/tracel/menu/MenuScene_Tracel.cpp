/*
 * Builds the title menu, and a second form of the same layer that holds just the update popup. The
 * local addButton ties a button to a member function; most of these play the click sound and then
 * hand over to navigation or to the native side, while the sound button works its switch instead.
 * The Back key does not leave at once but opens the exit popup.
 */
#include "tracel/menu/MenuScene_Tracel.h"

#include "shell/bridge/CallBackNativeAd.h"
#include "shell/ui/SoundSwitch.h"
#include "tracel/ManagerGame_Tracel.h"
#include "tracel/Navigation.h"
#include "tracel/SoundGame_Tracel.h"
#include "tracel/Style.h"
#include "tracel/popups/PopupLayer_Tracel.h"

namespace tarvel::tracel {
namespace {

constexpr int kSoundButtonTag = 101;

}  // namespace

MenuScene_Tracel* MenuScene_Tracel::create() {
    auto* layer = make<MenuScene_Tracel>();
    layer->initScene();
    ManagerGame_Tracel::runFirstRunStep();
    ManagerGame_Tracel::mIsPlayingGame = false;
    return layer;
}

MenuScene_Tracel* MenuScene_Tracel::createUpdateGame() {
    auto* layer = make<MenuScene_Tracel>();
    // initScene is not called here, so this form has no paper, title picture or buttons beneath
    // the popup.
    layer->addChild(PopupLayer_Tracel::createPopup(TYPE_POPUP_UPDATE));
    return layer;
}

void MenuScene_Tracel::initScene() {
    addPaper(*this);
    addPicture(*this, "name_game.png", {240, kScreenSize.height + 210});  // it hangs down into view

    addButton({"button_play.png", {240, 410}, -100, 1, 0.95f}, &MenuScene_Tracel::callbackPlayGame);
    addButton({"button_high_score.png", {165, 350}, -101, 0.65f, 0.7f}, &MenuScene_Tracel::callbackTopScore);
    addButton({"button_like.png", {315, 350}, -101, 0.65f, 0.7f}, &MenuScene_Tracel::callbackRateGame);

    PushButton* sound =
        addButton({"button_sound_on.png", {44, 350}, -200, 0.65f, 0.7f, "button_sound_off.png"},
                  &MenuScene_Tracel::callbackSoundGame);
    // No field keeps the sound button. callbackSoundGame finds it by this tag, so no other child
    // of the layer may carry the same one.
    sound->setTag(kSoundButtonTag);
    SoundSwitch::attach(*sound);
}

PushButton* MenuScene_Tracel::addButton(const ButtonLayout& layout, void (MenuScene_Tracel::*action)()) {
    PushButton* button = MButton_Tracel::addTo(this, layout, [this, action] { (this->*action)(); });
    button->setGlobalZOrderButton(10);
    return button;
}

void MenuScene_Tracel::onEnter() {
    listenToKeys(-20);
}

void MenuScene_Tracel::onKeyReleased(Key key) {
    // While a popup is showing, Back does nothing here; otherwise repeated presses would stack
    // exit popups on each other.
    if (key == Key::Back && !PopupLayer_Tracel::isShowingOn(*this)) {
        addChild(PopupLayer_Tracel::createPopup(TYPE_POPUP_EXIT));
    }
}

void MenuScene_Tracel::callbackPlayGame() {
    SoundGame_Tracel::playSoundClickButton();
    goToPackList();
}

void MenuScene_Tracel::callbackTopScore() {
    SoundGame_Tracel::playSoundClickButton();
    CallBackNativeAd_Tracel::getInstance()->topScore();
}

void MenuScene_Tracel::callbackRateGame() {
    SoundGame_Tracel::playSoundClickButton();
    CallBackNativeAd_Tracel::getInstance()->rateGame();
}

void MenuScene_Tracel::callbackShareGame() {
    SoundGame_Tracel::playSoundClickButton();
    CallBackNativeAd_Tracel::getInstance()->shareGame();
}

void MenuScene_Tracel::callbackSoundGame() {
    SoundSwitch::toggle(*childWithTag<PushButton>(kSoundButtonTag));
}

}  // namespace tarvel::tracel
