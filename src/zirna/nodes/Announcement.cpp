#include "zirna/nodes/Announcement.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "zirna/Style.h"

namespace tarvel::zirna {

Label* createAnnouncement(std::string text, float fontSize, std::function<void()> done) {
    auto* label = Label::create(std::move(text), kFont, fontSize, Align::Left);
    label->setPosition({240, 460});
    label->setScale(0.1f);
    auto* band = label->addChildAt(Sprite::fromFrame("band_text.png"), label->drawnArea().centre(), -1);

    Action* const springUp = elasticOut(scaleTo(0.5f, 1), 0.6f);
    Action* const linger = sequence(delay(1), fadeTo(0.5f, 0));
    band->run(sequence(delay(springUp->duration()), linger));
    label->run(sequence(springUp, linger, call([label, done = std::move(done)] {
                            label->removeFromParent();
                            if (done) done();
                        })));
    return label;
}

}  // namespace tarvel::zirna
