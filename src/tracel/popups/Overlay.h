// What Tracel's popups and tutorials share: the dimmed screen, the board on its panel, titles and text
// buttons. Of several overlays on one screen only the newest shows; the others wait until it has gone.
#pragma once

#include <string>

#include "shell/ui/Popup.h"
#include "shell/ui/PushButton.h"

namespace tarvel::tracel {

class Overlay : public Popup {
protected:
    static constexpr int kBoardZ = 60;
    static constexpr int kContentZ = 80;
    static constexpr Color kUpperButtonTint{174, 124, 223};
    static constexpr Color kLowerButtonTint{242, 123, 127};

    struct TextButton {
        const char* caption;
        float size;
        float y;
        Color tint = kLowerButtonTint;
    };

    using Popup::Popup;

    /// Dims the screen and adds the empty panel.
    void addFrame();
    void addBoard(float stretch = 1, float y = 0);
    void addTitle(std::string text, float y);
    void addMessage(std::string text, float y, float size);
    void addTextButton(const TextButton& layout, PushButton::Callback action);

    void onEnter() override;
    void onExit() override;

private:
    void showNewest(const Overlay* leaving) const;
};

}  // namespace tarvel::tracel
