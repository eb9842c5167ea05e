// The C++ half of the web host. page.js owns the loop: it calls the functions exported at the end
// of this file, and supplies the `Module.device` that the game calls back.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <optional>
#include <string>

#include "app/app.hpp"
#include "render/renderer.hpp"

// clang-format off
EM_JS(void, pagePlaySound, (const std::int16_t* samples, int count, int rate), {
  Module.device.playSound(HEAP16.subarray(samples / 2, samples / 2 + count), rate);
})
EM_JS(void, pageShare, (const char* title, const char* message), {
  Module.device.share(UTF8ToString(title), UTF8ToString(message));
})
EM_JS(void, pageOpenAddress, (const char* address, const char* windowName), {
  Module.device.openAddress(UTF8ToString(address), UTF8ToString(windowName));
})
EM_JS(void, pageExit, (), { Module.device.exit(); })
EM_JS(bool, pageHasShareSheet, (), { return Module.device.hasShareSheet(); })
EM_JS(bool, pageCopyText, (const char* text), { return Module.device.copyText(UTF8ToString(text)); })
// clang-format on

namespace tobrinzel {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Passes each request of the game on to the page. A string_view need not end in a null byte, which
// UTF8ToString looks for, so each text is first copied into a std::string. The copies live until
// the call returns, by which time the page has made its own strings.
class WebHost final : public Host {
 public:
  void playSound(const Sound& sound) override {
    // The page receives a byte address and halves it to index HEAP16. It gets a view of the game's
    // memory, not a copy.
    pagePlaySound(sound.samples.data(), static_cast<int>(sound.samples.size()), Sound::kSampleRate);
  }
  // A browser words its own prompt.
  void share(std::string_view title, std::string_view message,
             std::string_view /*prompt*/) override {
    pageShare(std::string(title).c_str(), std::string(message).c_str());
  }
  void openAddress(std::string_view address, std::string_view windowName) override {
    pageOpenAddress(std::string(address).c_str(), std::string(windowName).c_str());
  }
  void exit() override { pageExit(); }
  [[nodiscard]] bool hasShareSheet() const override { return pageHasShareSheet(); }
  bool copyText(std::string_view text) override { return pageCopyText(std::string(text).c_str()); }
};

WebHost host;
// Empty until startRun(). The exports that use it do not check, so the page must call startRun()
// before them.
std::optional<App> app;
std::optional<Renderer> renderer;  // none while the context is lost
Viewport viewport{kStageSize};
// Asks for a drawing even though the app itself has not changed, as after a resize or with a new
// context.
bool damaged = true;

}  // namespace

extern "C" {

// Makes the context on the #game canvas and makes it current; contextReady() must follow before
// anything is drawn. False means that one of the two steps failed, as a handle of zero or less is
// an error.
EMSCRIPTEN_KEEPALIVE bool createContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = attributes.depth = attributes.antialias = false;
  attributes.enableExtensionsByDefault = false;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
  const auto context = emscripten_webgl_create_context("#game", &attributes);
  return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

// Needs a current context, because the Renderer builds its shaders at once. It serves the first
// start and the return after a loss alike; a new context holds no picture yet, hence the forced
// drawing.
EMSCRIPTEN_KEEPALIVE void contextReady() {
  renderer.emplace();
  damaged = true;
}

// Only the graphics go. The app keeps its state, and draw() does nothing until contextReady().
EMSCRIPTEN_KEEPALIVE void contextLost() {
  renderer.reset();
}

// All in the canvas's own pixels.
EMSCRIPTEN_KEEPALIVE void resize(double width, double height, double safeX, double safeY,
                                 double safeWidth, double safeHeight) {
  viewport = Viewport({width, height}, {safeX, safeY, safeWidth, safeHeight});
  damaged = true;
}

// Called again, it destroys the old App before building the new one, so the game starts afresh.
EMSCRIPTEN_KEEPALIVE void startRun() {
  app.emplace(host);
}

EMSCRIPTEN_KEEPALIVE void advance(double milliseconds) {
  app->advance(std::chrono::duration_cast<Duration>(Milliseconds{milliseconds}));
}

// The action arrives from the page as a bare number, so the page must use the enum's values. The
// position is in canvas pixels and is mapped with the viewport of the latest resize().
EMSCRIPTEN_KEEPALIVE void handlePointer(PointerInput::Action action, int finger, double x,
                                        double y) {
  app->handlePointer({action, finger, viewport.toStage({x, y})});
}

EMSCRIPTEN_KEEPALIVE void loseFocus() {
  app->loseFocus();
}

EMSCRIPTEN_KEEPALIVE void releaseKey(Key key) {
  app->releaseKey(key);
}

EMSCRIPTEN_KEEPALIVE void draw() {
  // The order counts: without a renderer the app is not refreshed at all, and with one it is
  // refreshed even if the drawing is due anyway, so that drawList() is up to date.
  if (!renderer || (!app->refresh() && !damaged)) return;
  damaged = false;
  renderer->draw(app->drawList(), viewport);
}

// In milliseconds; negative if the game waits for input alone.
EMSCRIPTEN_KEEPALIVE double untilNextWake() {
  const std::optional<Duration> wake = app->untilNextWake();
  return wake ? Milliseconds{*wake}.count() : -1;
}

EMSCRIPTEN_KEEPALIVE bool showsHandCursor() {
  return app->showsHandCursor();
}

}  // extern "C"
}  // namespace tobrinzel
