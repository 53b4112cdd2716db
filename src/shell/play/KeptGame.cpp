#include "shell/play/KeptGame.h"

#include "engine/app/Services.h"

namespace tarvel {

bool KeptGame::exists() const {
    return settings().getInt(flagKey_) == 1;
}

std::optional<ValueMap> KeptGame::load() const {
    if (!exists()) return std::nullopt;
    return saves().read(file_);
}

void KeptGame::keep(const ValueMap& game) const {
    // After a failed write the file may still hold a game that has ended, which must not come back.
    if (saves().write(file_, game)) settings().storeInt(flagKey_, 1);
}

void KeptGame::forget() const {
    settings().storeInt(flagKey_, 0);
}

}  // namespace tarvel
