// The services of the engine that is running.
#pragma once

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/storage/Assets.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/Settings.h"

namespace tarvel {

class FontCache;
class PictureCache;

Director& director();
Settings& settings();
SaveFolder& saves();
Assets& assets();
Audio& audio();
PictureCache& pictures();
FontCache& fonts();

}  // namespace tarvel
