#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace tobrinzel {

// Sound and display libraries complain on stderr about every device that they try in vain. While
// one of these lives, nobody has to read that.
class MutedStderr {
 public:
  MutedStderr() : saved_(dup(STDERR_FILENO)) {
    if (saved_ < 0) return;  // there would be no way back
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStderr(const MutedStderr&) = delete;
  MutedStderr& operator=(const MutedStderr&) = delete;
  ~MutedStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace tobrinzel
