// Preloaded into a program, it prints a line for every picture that the program shows.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto swap =
      reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  swap(window);
  std::puts("picture");
  std::fflush(stdout);
}
