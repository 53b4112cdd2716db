// tarvel-floor WIDTH HEIGHT: the bare SDL program that the budgets are measured against. It draws one
// full-screen picture and 200 sprites of 40 points, and prints the median milliseconds of a frame.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Makes a texture of varied pixels, filtered linearly when scaled.
SDL_Texture* makeTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blend) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    // The cast keeps the low 32 bits of the product. The factor is odd, so no two pixels here are
    // equal, and alpha varies as well as colour.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<Uint32>(i * 2654435761u);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // The last argument is the length of a row in bytes, at 4 for each pixel.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    // Set before the renderer is created, so that it applies from the start.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, width, height, SDL_WINDOW_OPENGL);
    // No flag asks for vertical sync, so the program does not request a wait for the display.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return EXIT_FAILURE;
    SDL_Texture* picture = makeTexture(renderer, 960, 1600, SDL_BLENDMODE_NONE);
    SDL_Texture* sprite = makeTexture(renderer, 80, 80, SDL_BLENDMODE_BLEND);

    std::vector<double> times;
    // A twelfth of the width, so 480 gives sprites of 40.
    const int side = width / 12;
    for (int frame = 0; frame < 120; ++frame) {
        // Events are handled before the clock starts and stay out of the measured time.
        SDL_PumpEvents();
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        for (int i = 0; i < 200; ++i) {
            // Eleven sprites to a row: number 25 is in column 3 of row 2. The shift stays below
            // one side, so a row of 11 fits the 12 sides of the width while it moves.
            const SDL_Rect place{i % 11 * side + frame % side, i / 11 * side, side, side};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        // Inside the measured time, because batched drawing may not be carried out until here.
        SDL_RenderPresent(renderer);
        times.push_back(1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
                        static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    std::ranges::sort(times);
    // The upper middle of 120 sorted times, at index 60; a few slow frames hardly move it, as they
    // would an average.
    std::printf("%f\n", times[times.size() / 2]);
    SDL_Quit();
}
