// Preloaded into a program that is measured from outside: writes one byte to descriptor 3 for each frame
// shown.

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" __attribute__((visibility("default"))) void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present =
        reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    [[maybe_unused]] const auto written = write(3, "f", 1);
}
