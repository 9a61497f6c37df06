// lumora-bare-window: the smallest program that shows a window the way the game does (the same size, the
// same accelerated renderer, cleared and presented, then waiting on events until closed or signalled).
// tools/measure_process.py measures the game's memory against it, so that what SDL, the display's
// driver and the C++ runtime cost on their own is not counted as the game's.
#include <SDL.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int WAIT_MS = 100;

volatile std::sig_atomic_t stopping = 0;

void OnStop(int) { stopping = 1; }

void Show(SDL_Renderer* display) {
    SDL_SetRenderDrawColor(display, 0, 0, 0, 255);
    SDL_RenderClear(display);
    SDL_RenderPresent(display);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 3;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* display =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!display) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        SDL_Quit();
        return 3;
    }
    std::signal(SIGTERM, OnStop);
    std::signal(SIGINT, OnStop);
    Show(display);
    bool open = true;
    while (open && !stopping) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, WAIT_MS)) continue;
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Show(display);
    }
    SDL_DestroyRenderer(display);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
