/*
 * Sets up SDL video, a window and its OpenGL ES 2 context, and wraps the few window calls that the
 * host needs. The members are built in the order video, window, context, cursor and destroyed in
 * reverse, so nothing outlives what it depends on. This also holds when the constructor throws
 * halfway.
 */
#include "hosts/desktop/window.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "hosts/desktop/muted_stderr.hpp"

namespace tobrinzel {
namespace {

Size sizeBy(void (*ask)(SDL_Window*, int*, int*), SDL_Window* window) {
  int width = 0;
  int height = 0;
  ask(window, &width, &height);
  return {1.0 * width, 1.0 * height};
}

// Finding no display, SDL falls back on a driver that shows nothing.
bool drawsNowhere() {
  // SDL gives a null name before video has started, so this may run only after a successful init.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // Whoever sets SDL_VIDEODRIVER has chosen such a driver on purpose and gets it.
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

// A software driver keeps its textures on our heap. Left to itself, glibc serves ever larger blocks
// from there, and the holes that they leave grow the process by 4 MB a level.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
  // Setting the threshold also stops glibc from raising it by itself. Blocks from 128 KiB up are
  // then mapped separately and go back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");  // through EGL: GLX has no ES on many servers
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const MutedStderr muted;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !drawsNowhere()) return;
  // A constructor that throws gets no destructor call, so the subsystem is shut down here.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("no display found; start the game from a desktop, or use ./run web");
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Size size) {
  returnLargeBlocksToTheSystem();
  const MutedStderr muted;
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The renderer relies on drawing order alone and needs no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  window_.reset(
      SDL_CreateWindow("Tobrinzel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.width), static_cast<int>(size.height),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  // Covers both failures: without a window, no context was even tried.
  if (!context_) {
    throw std::runtime_error(
        std::string("no OpenGL ES 2; install a graphics driver, such as libegl-mesa0 with "
                    "libgl1-mesa-dri (") +
        SDL_GetError() + ")");
  }
  SDL_GL_SetSwapInterval(1);
  // SDL may start with text input on, which would pass key presses through an input method.
  SDL_StopTextInput();
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

Size Window::size() const {
  return sizeBy(SDL_GetWindowSize, window_.get());
}

Size Window::pixels() const {
  return sizeBy(SDL_GL_GetDrawableSize, window_.get());
}

bool Window::hidden() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void Window::showHandCursor(bool hand) {
  SDL_Cursor* wanted = hand ? hand_.get() : SDL_GetDefaultCursor();
  // Asked for the cursor that is already showing, it does nothing, so calling it often is cheap.
  if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

void Window::present() {
  SDL_GL_SwapWindow(window_.get());
}

}  // namespace tobrinzel
