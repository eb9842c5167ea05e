// Prints, as JSON, where to drag and tap to get through the game. The tests that drive the real
// window and the real page read it, so that they repeat none of the game's tables.

#include <iostream>
#include <utility>

#include "stage/pairings.hpp"
#include "tests/support/player.hpp"

namespace tobrinzel {
namespace {

std::ostream& operator<<(std::ostream& out, Point point) {
  return out << '[' << point.x << ',' << point.y << ']';
}

void printWalkthrough() {
  Player player;
  player.waitUntilThePlayheadStops();
  std::cout << R"({"levels":)";
  for (char outer = '['; player.scene() != "Scene 200"; outer = ',') {
    std::cout << outer;
    char inner = '[';
    for (const Pairing& pairing : pairingsOf(player.scene())) {
      std::cout << std::exchange(inner, ',') << R"({"from":)" << player.on(pairing.piece)
                << R"(,"to":)" << pairing.rest << '}';
    }
    std::cout << ']';
    player.solveLevel();
    player.waitUntilThePlayheadStops();
  }
  std::cout << ']';

  const auto printButton = [&](const char* name) {
    std::cout << ",\"" << name << "\":" << player.on(name);
  };
  for (const char* name : {"SHARE", "BUY"}) printButton(name);
  player.host.offersShareSheet = false;
  player.tap("SHARE");
  printButton("COPY");
  player.openMenu();
  for (const char* name : {"BT14", "BT15"}) printButton(name);
  std::cout << "}\n";
}

}  // namespace
}  // namespace tobrinzel

int main() {  // NOLINT(bugprone-exception-escape): a failure should end the program loudly.
  tobrinzel::printWalkthrough();
}
