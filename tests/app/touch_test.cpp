// Hands as small children hold them: a thumb or a palm on the glass while a finger plays.

#include <map>
#include <sstream>

#include "tests/support/playing.hpp"

namespace tobrinzel {
namespace {

using Action = PointerInput::Action;

// Plays a script such as "thumb lands lion, finger lands fourth, finger slides fourthMatch". A hand
// `lands` on or `slides` to an instance; it `wobbles` 20 px or `strays` 30 px from where it landed;
// it `lifts` or is `cancelled`. "focus lost" is for all hands.
void play(Player& player, const std::string& script) {
  struct Hand {
    std::int64_t finger;
    Point landedAt = {};
    Point at = {};
  };
  std::map<std::string, Hand> hands{{"thumb", {1}}, {"finger", {2}}, {"palm", {3}}};
  std::istringstream steps(script);
  for (std::string step; std::getline(steps, step, ',');) {
    std::string name, verb, instance;
    std::istringstream(step) >> name >> verb >> instance;
    if (name == "focus") {
      player.app.loseFocus();
      continue;
    }
    Hand& hand = hands.at(name);
    if (!instance.empty()) hand.at = player.on(instance);
    if (verb == "lands") hand.landedAt = hand.at;
    if (verb == "wobbles") hand.at = hand.landedAt + Point{-16, 12};
    if (verb == "strays") hand.at = hand.landedAt + Point{30, 0};
    const std::map<std::string, Action> actions{
        {"lands", Action::Press}, {"slides", Action::Move},   {"wobbles", Action::Move},
        {"strays", Action::Move}, {"lifts", Action::Release}, {"cancelled", Action::Cancel}};
    player.app.handlePointer({actions.at(verb), hand.finger, hand.at});
  }
}

// What the device was asked for, the scene if it is another, and the pieces that have moved.
std::string outcomeOf(Player& player, const std::string& script) {
  const std::string_view scene = player.scene();
  std::vector<std::pair<Pairing, Point>> before;
  for (const Pairing& each : pairingsOf(scene)) before.emplace_back(each, player.on(each.piece));
  player.host.requests.clear();
  play(player, script);

  std::ostringstream outcome;
  for (const std::string& request : player.host.requests) outcome << request << "; ";
  if (player.scene() != scene) return outcome.str() + std::string(player.scene());
  for (const auto& [pairing, waited] : before) {
    const Point at = player.on(pairing.piece);
    if (at == pairing.rest) outcome << pairing.piece << " placed; ";
    if (at != pairing.rest && at != waited) outcome << pairing.piece << " by " << at - waited;
  }
  return outcome.str();
}

TEST(Hands, OnlyWhatTheChildMeansCounts) {
  using Screen = void (*)(Player&);
  const Screen level = [](Player& player) { player.enterLevel(1); };
  const Screen menu = [](Player& player) { player.openMenu(); };
  const Screen score = [](Player& player) { player.reachScoreScreen(); };
  const Screen timeOut = [](Player& player) { player.reachTimeoutScreen(); };
  const std::string holds = "finger lands fourth, finger slides fourthMatch";
  const std::string drags = holds + ", finger lifts";
  const std::string placed = "sound match; fourth placed; ";

  // clang-format off
  const std::tuple<Screen, std::string, std::string> cases[] = {
      // A lone finger.
      {level,   "finger lands lion, finger wobbles",                                        "lion by (-16, 12)"},
      {level,   "finger lands lion, finger wobbles, finger lifts",                          "sound flub; "},
      {level,   "finger lands MENU, finger strays, finger lifts",                           "Scene MENU"},
      // A resting touch blocks nobody, and then does nothing.
      {level,   "thumb lands lion, finger lands fourth, finger wobbles",                    "fourth by (-16, 12)"},
      {level,   "thumb lands lion, thumb wobbles, " + drags + ", thumb lifts",              placed},
      {level,   "thumb lands lion, " + drags + ", thumb wobbles",                           placed},
      {level,   "thumb lands fourth, " + drags + ", thumb strays, thumb lifts",             placed},
      {level,   "thumb lands MENU, thumb strays, " + drags + ", thumb lifts",               placed},
      {level,   "thumb lands lion, finger lands fourth, finger lifts, thumb lifts",         "sound flub; "},
      {level,   "thumb lands lion, finger lands MENU, finger lifts, thumb lifts",           "Scene MENU"},
      {menu,    "thumb lands BT15, finger lands BT02, finger lifts, thumb lifts",           "Scene 4"},
      {score,   "thumb lands BUY, finger lands PLAYAGAIN, finger lifts, thumb lifts",       "Scene 1"},
      {score,   "finger lands BUY, palm lands MENU200, finger lifts, palm lifts",           "open " STORE_PAGE_ADDRESS " in _blank; "},
      {timeOut, "thumb lands PLAYAGAIN, finger lands TIMEOUT, finger lifts, thumb lifts",   "Scene MENU"},
      // Its piece is still free, even for itself.
      {level,   "thumb lands lion, " + drags + ", thumb slides lionMatch, thumb lifts",     "sound match; sound match; lion placed; fourth placed; "},
      // A drag is never stolen.
      {level,   "finger lands fourth, palm lands lion, palm wobbles, "
                "finger slides fourthMatch, finger lifts, palm lifts",                      placed},
      {level,   holds + ", palm lands MENU, palm lifts, finger lifts",                      placed},
      {level,   holds + ", palm lands lion, palm strays, finger lifts, palm lifts",         placed},
      {level,   holds + ", palm lands fourth, finger cancelled, palm strays",               ""},
      {level,   "thumb lands MENU, " + holds + ", thumb lifts, finger lifts",               placed},
      {level,   "thumb lands lion, " + holds + ", thumb cancelled, finger lifts",           placed},
      // An interruption is no drop, even over the right target.
      {level,   holds + ", finger cancelled, finger lifts",                                 ""},
      {level,   "thumb lands MENU, " + holds + ", finger cancelled, thumb lifts",           ""},
      {level,   holds + ", focus lost, finger lifts",                                       ""},
      {level,   holds + ", focus lost, " + drags,                                           placed},
      {menu,    "thumb lands BT15, finger lands BT02, focus lost, finger lifts, thumb lifts", ""},
      // Nor is a release that never came.
      {level,   holds + ", finger lands lion, finger wobbles",                              "lion by (-16, 12)"},
      {level,   holds + ", finger lands cislo",                                             ""},
  };
  // clang-format on
  for (const auto& [reach, script, outcome] : cases) {
    Player player;
    reach(player);
    EXPECT_EQ(outcomeOf(player, script), outcome) << script;
  }
}

}  // namespace
}  // namespace tobrinzel
