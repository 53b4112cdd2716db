// Runs the scenes: steps game time, changes from one scene to the next and draws into the view.
#pragma once

#include <memory>

#include "engine/app/Backend.h"
#include "engine/core/Ref.h"

namespace tarvel {

class Scene;
class Painter;

class Director {
public:
    explicit Director(Backend& backend);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // Scenes.

    /// Shows the scene at once, in place of whatever is running or fading.
    void runScene(Scene* scene);

    /// Cross-fades to the scene. From this call until the fade ends no touch or key is delivered and the
    /// outgoing scene stands still. The incoming scene enters the stage with the next step and runs from
    /// then.
    void replaceScene(Scene* scene, float fadeSeconds);

    /// During a change of scene, the one that is coming in.
    Scene* runningScene() const { return scene_; }
    bool isChangingScene() const { return outgoing_ != nullptr; }

    // The view.

    /// For every view that is opened later.
    void setSurfaceAttributes(const SurfaceAttributes& attributes) { surface_ = attributes; }
    void openView(const ViewRequest& request);
    View* view() const { return view_.get(); }

    /// The area, in points, that is stretched to fill the view exactly.
    void setDesignResolution(Size size) { designSize_ = size; }
    Size designResolution() const { return designSize_; }

    // The frame loop, which the host drives.

    /// How often the host should draw at most. Game time moves in fixed steps whatever this is.
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }

    /// While the loop is stopped no time passes and no input is delivered; fingers that are down are
    /// cancelled.
    void stopLoop();
    void startLoop();
    bool isLoopRunning() const { return loopRunning_; }

    /// One fixed step of game time.
    void step();

    /// What the scenes look like now on a surface of that many pixels. Good until the next call.
    const Frame& compose(Size pixels);

    /// Presents the frame in the view, unless it equals the last one. Says whether it did.
    bool draw();
    /// The view has lost what it showed, so the next frame is drawn in any case.
    void invalidate();

private:
    void endFade();
    void updateInputGate() const;

    Backend& backend_;
    SurfaceAttributes surface_;
    std::unique_ptr<View> view_;
    Size designSize_;
    float frameInterval_;
    bool loopRunning_ = true;

    Ref<Scene> scene_;
    Ref<Scene> outgoing_;
    double fadeSeconds_ = 0;
    double fadeElapsed_ = 0;

    std::unique_ptr<Painter> painter_;
    std::unique_ptr<Frame> frame_;
    std::unique_ptr<Frame> presented_;
};

}  // namespace tarvel
