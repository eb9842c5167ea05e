/*
 * Runs the game and turns an escaping std::exception into one line on stderr and a failing exit
 * status.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "hosts/desktop/desktop_host.hpp"

int main() {
  try {
    tobrinzel::DesktopHost().run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Tobrinzel: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
