// The two ways to play. Each has its own best score and saved game.
#pragma once

namespace tarvel::zirna {

enum class Mode { Classic, Survival };

}  // namespace tarvel::zirna
