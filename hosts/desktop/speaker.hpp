#pragma once

#include <SDL.h>

#include "hosts/desktop/mixer.hpp"

namespace tobrinzel {

// Plays sounds on the default sound device. Without one, it plays nothing and says nothing.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  void play(const Sound& sound);

 private:
  Mixer mixer_;  // shared with SDL's sound thread, under the device's lock
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace tobrinzel
