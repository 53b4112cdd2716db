/*
 * Opens the view and the hub at launch, and stops the frame loop while the app is in the
 * background.
 */
#include "shell/app/GameApplication.h"

#include "engine/app/Services.h"
#include "engine/render/PictureCache.h"
#include "shell/hub/MenuSceneTotal.h"

namespace tarvel {

void GameApplication::chooseSurfaceAttributes() {
    director().setSurfaceAttributes({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool GameApplication::didFinishLaunching() {
    // A view that exists already is kept as it is.
    if (!director().view()) director().openView({.title = "Tarvel", .size = kScreenSize, .zoom = 0.75f});
    director().setDesignResolution(kScreenSize);
    // The hub builds sprites from named frames, so its sheet has to be loaded before scene() runs.
    pictures().addSheet("MainGame_Total.plist");
    director().setFrameInterval(1.0f / 60);
    director().runScene(MenuSceneTotal::scene());
    return true;
}

void GameApplication::didEnterBackground() {
    director().stopLoop();
}

void GameApplication::willEnterForeground() {
    director().startLoop();
}

}  // namespace tarvel
