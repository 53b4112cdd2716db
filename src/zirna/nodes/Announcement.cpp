/*
 * Builds a label whose single sequence springs it up, holds it, fades it out and removes it.
 * Adding it to a parent is left to the caller.
 */
#include "zirna/nodes/Announcement.h"

#include "engine/actions/Actions.h"
#include "zirna/Style.h"

namespace tarvel::zirna {

Label* createAnnouncement(std::string text, float fontSize, std::function<void()> done) {
    auto* label = Label::create(std::move(text), kFont, fontSize, Align::Left);
    label->setPosition({240, 460});
    label->setScale(0.1f);
    label->setOutline(kMidnight, 3.5f);
    label->run(sequence(elasticOut(scaleTo(0.5f, 1), 0.6f), delay(1), fadeTo(0.5f, 0),
                        call([label, done = std::move(done)] {
                            label->removeFromParent();
                            // `done` is empty by default, and calling an empty function object
                            // would throw.
                            if (done) done();
                        })));
    return label;
}

}  // namespace tarvel::zirna
