/*
 * Sets up the platform and the game's root, then lets time, pointer input and keys in and brings a
 * draw list out. What the game asks of the device comes back here and goes on to the host. Once
 * the game has asked to exit, time and input are dropped, but a refresh still draws.
 */
#include "app/app.hpp"

#include <utility>

#include "assets/assets.hpp"
#include "flow/game_flow.hpp"

namespace tobrinzel {

App::App(Host& host) : host_(host) {
  platform_.fonts.load(DimboText_6);
  platform_.fonts.load(Font_7);
  // Device is a private base, so the conversion must happen here; inside make_shared it would not
  // compile.
  root_ = std::make_shared<GameFlow>(platform_, static_cast<Device&>(*this));
  platform_.stage.addChild(root_);
  root_->start();
}

void App::advance(Duration elapsed) {
  if (!ended_) platform_.scheduler.advance(elapsed);
}

void App::handlePointer(const PointerInput& input) {
  if (!ended_) platform_.touches.handle(input);
}

void App::loseFocus() {
  if (!ended_) platform_.touches.cancelAll();
}

void App::releaseKey(Key key) {
  if (ended_) return;
  // As with a device's own sheet, Back dismisses the sheet and the game does not hear it.
  if (const auto sheet = shareSheet_.lock(); sheet && key != Key::Other) {
    sheet->close();
    // Menu or Home closes the sheet too, but still goes on to the stage.
    if (key == Key::Back) return;
  }
  platform_.stage.dispatchEvent(events::kKeyUp, key);
}

bool App::refresh() {
  DrawList list;
  list.reserve(drawList_.size());
  platform_.stage.draw(list);
  // An equal list leaves the old one in place, so the host can skip the redraw.
  if (list == drawList_) return false;
  drawList_ = std::move(list);
  return true;
}

std::optional<Duration> App::untilNextWake() const {
  return ended_ ? std::nullopt : platform_.scheduler.untilNextTick();
}

bool App::showsHandCursor() const {
  return platform_.stage.showsHandCursor();
}

void App::playSound(const Sound& sound) {
  host_.playSound(sound);
}

void App::share(std::string_view title, std::string_view message, std::string_view prompt) {
  if (host_.hasShareSheet()) return host_.share(title, message, prompt);
  auto sheet = std::make_shared<ShareSheet>(host_, platform_.fonts, title, message, prompt);
  // Held weakly, so that this pointer does not keep a closed sheet alive.
  shareSheet_ = sheet;
  platform_.stage.addChild(sheet);
}

void App::openAddress(std::string_view address, std::string_view windowName) {
  host_.openAddress(address, windowName);
}

void App::exit() {
  ended_ = true;
  host_.exit();
}

}  // namespace tobrinzel
