/*
 * Feeds SDL's default sound device from the mixer: play() adds sounds on the caller's thread,
 * while SDL's own thread pulls samples through the callback. A device_ of 0 means that there is no
 * sound.
 */
#include "hosts/desktop/speaker.hpp"

#include "hosts/desktop/muted_stderr.hpp"

namespace tobrinzel {

Speaker::Speaker() {
  SDL_AudioSpec format{};
  format.freq = Sound::kSampleRate;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  format.samples = 512;
  format.userdata = &mixer_;
  format.callback = [](void* mixer, Uint8* bytes, int length) {
    // The length is in bytes, so 1024 of them make 512 samples.
    static_cast<Mixer*>(mixer)->fill(
        {reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)});
  };

  const MutedStderr muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  // SDL opens a device paused; without this the callback would never run.
  if (device_) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::play(const Sound& sound) {
  if (!device_) return;
  // SDL holds this lock during the callback, so the list of voices cannot change in the middle of
  // fill().
  SDL_LockAudioDevice(device_);
  mixer_.play(sound);
  SDL_UnlockAudioDevice(device_);
}

}  // namespace tobrinzel
