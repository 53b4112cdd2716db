/*
 * Builds the hub, starts the chosen game and, on the way back, decides between a rating request
 * and an advertisement. A returning game leaves its wishes in static flags, which the next hub
 * reads and clears as it is created. Starting a game swaps the assets in memory and then fades to
 * the game's entry scene. The rating request is a round trip over the bridge: a delayed question,
 * a handler that waits for the answer, and the removal of that handler after the answer or when
 * the hub leaves the stage.
 */
#include "shell/hub/MenuSceneTotal.h"

#include "engine/app/Services.h"
#include "shell/bridge/Bridge.h"
#include "shell/bridge/Messages.h"
#include "shell/hub/GameEntries.h"
#include "shell/hub/ManagerGameTotal.h"
#include "shell/hub/RatingPrompt.h"
#include "shell/ui/PushButton.h"
#include "shell/ui/SoundSwitch.h"

namespace tarvel {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kSoundButtonTag = 125;
constexpr const char* kRatingGroup = "RateGameSelectors";

}  // namespace

void MenuSceneTotal::returnFromGame(Advertisement advertisement) {
    // The flags must be set before scene() is called below, because building the new hub uses them
    // up.
    isEnableRateGameTotal = true;
    if (advertisement == Advertisement::FullScreen) isEnableShowAdFullScreen = true;
    director().replaceScene(scene(), kFadeSeconds);
}

Scene* MenuSceneTotal::scene() {
    return Scene::with(create());
}

MenuSceneTotal* MenuSceneTotal::create() {
    auto* hub = make<MenuSceneTotal>();
    hub->initScene();
    // The rating request wins over the advertisement. At app launch both flags are false, so the
    // first hub does neither.
    if (isEnableRateGameTotal && isShowRateGame()) {
        hub->checkHandleRateGame();
    } else if (isEnableShowAdFullScreen) {
        hub->showAdFullScreen();
    }
    // Both flags are cleared whichever branch ran, so an advertisement that gave way to a rating
    // request is dropped and not saved for a later hub.
    isEnableRateGameTotal = false;
    isEnableShowAdFullScreen = false;
    return hub;
}

void MenuSceneTotal::initScene() {
    Sprite* background = addChild(Sprite::fromFile("bg_home_total.jpg"), -10);
    background->setAnchor({0, 0});
    background->setOpacity(150);
    addChildAt(Sprite::fromFrame("wordmark_total.png"), {240, 762});  // apart, so that it is not dimmed
    addGameButtons();
    addBottomRow();
}

void MenuSceneTotal::addGameButtons() {
    Node* list = addChildAt(Node::create(), {0, 5});
    list->setContentSize({480, 794});

    // The rows are 104 apart, from 672 down to 256, so a further game would go at 152.
    const auto add = [&](const char* frame, float y, void (MenuSceneTotal::*start)()) {
        auto* button =
            MButton_Tracel::addTo(list, {frame, {240, y}, -100, 1, 1}, std::bind_front(start, this));
        button->setGlobalZOrderButton(15);
        button->setSwallowTouchesButton(false);
        button->setEnableTouchOpacity(true);
    };
    add("button_game_Tracel.png", 672, &MenuSceneTotal::callbackStart_Tracel);
    add("button_game_Pomzo.png", 568, &MenuSceneTotal::callbackStart_Pomzo);
    add("button_game_Zirna.png", 464, &MenuSceneTotal::callbackStart_Zirna);
    add("button_game_Fusa.png", 360, &MenuSceneTotal::callbackStart_Fusa);
    add("button_game_Dubbla.png", 256, &MenuSceneTotal::callbackStart_Dubbla);
}

void MenuSceneTotal::addBottomRow() {
    // The second picture is for a button with two states; only the sound button passes one.
    const auto add = [this](const char* frame, float x, void (MenuSceneTotal::*action)(),
                            const char* second = "") {
        return MButton_Tracel::addTo(this, {frame, {x, 150}, -101, 1, 0.95f, second},
                                     std::bind_front(action, this));
    };
    add("button_topScore_total.png", 290, &MenuSceneTotal::callbackTopScore);
    add("button_rate_total.png", 190, &MenuSceneTotal::callbackRateGame);
    add("button_quit_total.png", 90, &MenuSceneTotal::callbackQuitGame);

    auto* sound = add("button_sound_on_total.png", 390, &MenuSceneTotal::callbackSoundGame,
                      "button_sound_off_total.png");
    // callbackSoundGame finds the button again by this tag.
    sound->setTag(kSoundButtonTag);
    SoundSwitch::attach(*sound);
}

void MenuSceneTotal::onEnter() {
    listenToKeys(-20);
}

void MenuSceneTotal::onExit() {
    // The registered handler has this hub as its target, so it must not outlast it. If no question
    // was asked, there is nothing to remove and the call does nothing.
    bridge().removeGroup(kRatingGroup);
}

void MenuSceneTotal::onKeyReleased(Key key) {
    if (key == Key::Back) callbackQuitGame();
}

void MenuSceneTotal::callbackStart_Tracel() {
    startGame(ManagerGameTotal::loadImageSound_Tracel, tracelEntryScene);
}

void MenuSceneTotal::callbackStart_Pomzo() {
    startGame(ManagerGameTotal::loadImageSound_Pomzo, pomzoEntryScene);
}

void MenuSceneTotal::callbackStart_Zirna() {
    startGame(ManagerGameTotal::loadImageSound_Zirna, zirnaEntryScene);
}

void MenuSceneTotal::callbackStart_Fusa() {
    startGame(ManagerGameTotal::loadImageSound_Fusa, fusaEntryScene);
}

void MenuSceneTotal::callbackStart_Dubbla() {
    startGame(ManagerGameTotal::loadImageSound_Dubbla, dubblaEntryScene);
}

void MenuSceneTotal::startGame(void (*loadAssets)(), Scene* (*entryScene)()) {
    // isLaunching is not reset, so further taps during the fade are ignored; the player comes back
    // to a new hub with a fresh flag.
    if (isLaunching || !canTap) return;
    // This unloads every game's assets, so it has to come before loadAssets, or it would throw out
    // what was just loaded. The entry scene is built last because it needs those assets.
    handleInfoPlayGame();
    loadAssets();
    director().replaceScene(entryScene(), kFadeSeconds);
}

void MenuSceneTotal::handleInfoPlayGame() {
    isLaunching = true;
    ManagerGameTotal::unLoadImageSoundTotalGame();
    RatingPrompt::countGameStart();
}

void MenuSceneTotal::ScrollViewTouchEventMainItem(TouchPhase phase) {
    // Without a list there is no drag to watch, and canTap keeps its initial true.
    if (!gameList) return;
    if (phase == TouchPhase::Began) {
        dragStartY = gameList->scrollPosition();
    } else if (phase != TouchPhase::Moved) {
        canTap = true;
    } else if (std::abs(gameList->scrollPosition() - dragStartY) > 5) {
        canTap = false;
    }
}

void MenuSceneTotal::callbackTopScore() {
    ManagerGameTotal::submitShowHighScoreTotalGame();
}

void MenuSceneTotal::callbackRateGame() {
    bridge().send(message::kOpenRating);
}

void MenuSceneTotal::callbackQuitGame() {
    bridge().send(message::kAskToLeave);
}

void MenuSceneTotal::callbackSoundGame() {
    // This path is in none of ManagerGameTotal's lists, so the sound loads on first use.
    audio().playEffect("Pomzo/sounds_pomzo/click_button.wav");
    SoundSwitch::toggle(*childWithTag<PushButton>(kSoundButtonTag));
}

void MenuSceneTotal::showAdFullScreen() {
    bridge().send(message::kShowFullScreenAd);
}

bool MenuSceneTotal::isShowRateGame() {
    return RatingPrompt::isDue();
}

void MenuSceneTotal::checkHandleRateGame() {
    // The method is public, so it makes the check itself and does not count on the one in
    // create().
    if (isShowRateGame()) scheduleOnce(&MenuSceneTotal::handleRequestRateGame, 1.0f);
}

void MenuSceneTotal::handleRequestRateGame() {
    // The handler is in place before the question goes out, so even an answer that arrives during
    // send() finds it.
    bridge().registerHandler(kRatingGroup, message::kRatingAnswer, callBackRequestGame, this);
    bridge().send(message::kRequestRating);
}

void MenuSceneTotal::callBackRequestGame(Node* /*node*/, const Value& answer) {
    // Any other text stores nothing: the request stays due, and the next return from a game can
    // ask again.
    const std::string choice = answer[message::kRatingAnswerKey].asString();
    if (choice == message::kRated) RatingPrompt::rated();
    if (choice == message::kRemindLater) RatingPrompt::remindLater();
    // Without this, the next question from the same hub would add a second entry under the same
    // name.
    bridge().removeGroup(kRatingGroup);
}

}  // namespace tarvel
