// Where the hub meets the games. Each game defines its entry function, which builds the scene that a player
// starts in; the game's assets are loaded by then.
#pragma once

namespace tarvel {

class Scene;

Scene* tracelEntryScene();
Scene* pomzoEntryScene();
Scene* zirnaEntryScene();
Scene* fusaEntryScene();
Scene* dubblaEntryScene();

}  // namespace tarvel
