/*
 * Builds the services, hands life-cycle events to the application object and gives global access
 * to the services through one pointer. The Registration member sets that pointer before the
 * services are built and clears it after they are gone, so the accessors below may be called only
 * while an Engine exists.
 */
#include "engine/app/Engine.h"

#include "engine/app/Application.h"

namespace tarvel {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Registration::Registration(Engine* engine) {
    running = engine;
}

Engine::Registration::~Registration() {
    running = nullptr;
}

Engine::Engine(Backend& backend, const Options& options)
    : assets_(options.assetFolder),
      saves_(options.dataFolder),
      audio_(backend.audioDevice(), assets_),
      director_(backend) {
    sharedRandom() = Random(options.seed);
}

bool Engine::launch() {
    Application* application = Application::current();
    if (!application) return false;
    application->chooseSurfaceAttributes();
    // The view is checked after the call, which gives the application its chance to open one.
    return application->didFinishLaunching() && director_.view() != nullptr;
}

void Engine::enterBackground() {
    if (Application* application = Application::current()) application->didEnterBackground();
    settings_.flush();  // a phone may end the process without another word
}

void Engine::enterForeground() {
    if (Application* application = Application::current()) application->willEnterForeground();
}

void Engine::quit() {
    // The scene closes first, so that settings changed while it closes are still written.
    director_.runScene(nullptr);
    settings_.flush();
}

Director& director() {
    return running->director_;
}

Settings& settings() {
    return running->settings_;
}

SaveFolder& saves() {
    return running->saves_;
}

Assets& assets() {
    return running->assets_;
}

Audio& audio() {
    return running->audio_;
}

PictureCache& pictures() {
    return running->pictures_;
}

FontCache& fonts() {
    return running->fonts_;
}

}  // namespace tarvel
