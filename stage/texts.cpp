/*
 * Produces the list of text fields for the whole game, which the root timeline registers in the
 * order given. Level texts come from a compact table with one row per level, and the other screens
 * list their fields singly. Both are brought into the same `Text` form, and `placementOf` then
 * merges words and style into finished markup.
 */
#include "stage/texts.hpp"

#include <array>
#include <string>

#include "runtime/text/markup.hpp"
#include "stage/layout.hpp"
#include "stage/scenes.hpp"

namespace tobrinzel {
namespace {

// A field's words take the place of the {} in its style's markup.
struct TextStyle {
  TextKind kind;
  // Needs a {} to be filled; without one, `placementOf` would fail with an exception.
  std::string_view markup;
};

// clang-format off
constexpr TextStyle kScoreStyle{TextKind::Paragraph,
    R"(<p align="right"><span font="Dimbo" size="24" colour="#fec200">{}</span></p>)"};
constexpr TextStyle kLevelLabelStyle{TextKind::Paragraph,
    R"(<p align="left"><span font="Dimbo" size="24" colour="#333333">{}</span></p>)"};
constexpr TextStyle kTitleStyle{TextKind::Paragraph,
    R"(<p align="centre"><span font="Dimbo" size="83" colour="#ff0033">{}</span></p>)"};
constexpr TextStyle kCaptionStyle{TextKind::SingleLine,
    R"(<p align="centre"><span font="Dimbo" size="51" colour="#ff0033">{}</span></p>)"};
constexpr TextStyle kLetterStyle{TextKind::SingleLine,
    R"(<p align="centre"><span font="Dimbo" size="31" colour="#000000">{}</span></p>)"};
// The button's words sit between blank and dotted spans of other sizes, so the words' span is not
// the whole line. The blanks count, and registration has to run with whitespace-only text kept.
constexpr TextStyle kMenuButtonStyle{TextKind::Paragraph,
    R"(<p align="centre">)"
    R"(<span font="Eras Bold ITC" size="28" colour="#ff0033" raised="yes">. </span>)"
    R"(<span font="Dimbo"         size="28" colour="#ff0033" raised="yes">  </span>)"
    R"(<span font="Dimbo"         size="24" colour="#ff0033">{}</span>)"
    R"(<span font="Dimbo"         size="33" colour="#ff0033"> </span>)"
    R"(<span font="Eras Bold ITC" size="28" colour="#ff0033" raised="yes">.</span>)"
    R"(</p>)"};
constexpr TextStyle kWideButtonStyle{TextKind::Paragraph,
    R"(<p align="centre">)"
    R"(<span font="Eras Bold ITC" size="28" colour="#ff0033" raised="yes">. </span>)"
    R"(<span font="Dimbo"         size="28" colour="#ff0033" raised="yes">  </span>)"
    R"(<span font="Dimbo"         size="33" colour="#ff0033">{} </span>)"
    R"(<span font="Eras Bold ITC" size="28" colour="#ff0033" raised="yes">. </span>)"
    R"(</p>)"};
// clang-format on

constexpr Size kLabelBox{102.65, 31.75};
constexpr Size kMenuButtonBox{92, 36};

using Order = std::array<std::size_t, 3>;
// The numbers are indices into the `texts` array in `textPlacements`: 0 is the score, 1 the label,
// 2 the button.
constexpr Order kScoreLabelMenu{0, 1, 2};
constexpr Order kMenuLabelScore{2, 1, 0};
constexpr Order kMenuScoreLabel{2, 0, 1};

// The score field `cislo`, the label `level` and the MENU button of one level.
struct LevelTexts {
  std::string_view scene;
  // The words the field starts with. Level 1's "1000" agrees with `RootTimeline::kStartingScore`,
  // so the two should change together.
  std::string_view score;
  std::string_view label;
  // Shared by score and label. The button has its own range because it can appear sooner: in
  // "Scene 4" it is there from frame 1, the other two from frame 2.
  FrameRange frames;
  // Only the instance name. The words on the button are "MENU" in every level.
  std::string_view button;
  FrameRange buttonFrames;
  // The sequence in which this level's three fields are registered.
  Order order;
};

struct Text {
  std::string_view scene;
  // Unique only together with the scene: "PLAYAGAIN" is on both the score and the time-out screen,
  // and "level" is also the name of the time-out title.
  std::string_view instance;
  TextStyle style;
  std::string_view words;
  Size box;
  Point corner;
  // The rows of `kScreenTexts` leave this out and so get frame 1, while level texts pass their own
  // range.
  FrameRange frames = {1, 1};
};

// clang-format off
constexpr LevelTexts kLevelTexts[] = {
    // scene     score   label    their frames button    its frames  registered
    {"Scene 1",  "1000", "01/40", {404, 421},  "MENU",   {404, 421}, kScoreLabelMenu},
    {"Scene 4",  "",     "04/40", {2, 2},      "MENU4",  {1, 2},     kMenuLabelScore},
    {"Scene 7",  "",     "07/40", {1, 2},      "MENU7",  {1, 2},     kScoreLabelMenu},
    {"Scene 10", "",     "10/40", {1, 2},      "MENU10", {1, 2},     kScoreLabelMenu},
    {"Scene 13", "",     "13/40", {1, 2},      "MENU13", {1, 2},     kScoreLabelMenu},
    {"Scene 16", "",     "16/40", {1, 2},      "MENU16", {1, 2},     kScoreLabelMenu},
    {"Scene 19", "",     "19/40", {2, 2},      "MENU19", {1, 2},     kMenuScoreLabel},
    {"Scene 22", "",     "22/40", {1, 2},      "MENU22", {1, 2},     kScoreLabelMenu},
    {"Scene 23", "",     "23/40", {1, 2},      "MENU23", {1, 2},     kScoreLabelMenu},
    {"Scene 25", "",     "25/40", {1, 2},      "MENU25", {1, 2},     kScoreLabelMenu},
    {"Scene 28", "",     "28/40", {1, 2},      "MENU28", {1, 2},     kScoreLabelMenu},
    {"Scene 31", "",     "31/40", {1, 2},      "MENU31", {1, 2},     kScoreLabelMenu},
    {"Scene 34", "",     "34/40", {1, 2},      "MENU34", {1, 2},     kScoreLabelMenu},
    {"Scene 37", "",     "37/40", {1, 2},      "MENU37", {1, 2},     kScoreLabelMenu},
};

constexpr Text kScreenTexts[] = {
    // scene            instance     style             words               box              corner
    {kScoreScene,       "cislo",     kTitleStyle,      "100",              {204.95, 83.15}, layout::kFinalScore},
    {kScoreScene,       "",          kCaptionStyle,    "SCORE:",           {123.95, 49.15}, layout::kScoreCaption},
    {kScoreScene,       "PLAYAGAIN", kWideButtonStyle, "PLAY AGAIN",       {450.1, 52.15},  layout::kScorePlayAgain},
    {kScoreScene,       "SHARE",     kWideButtonStyle, "SHARE",            {450.1, 62.05},  layout::kShare},
    {kScoreScene,       "MENU200",   kMenuButtonStyle, "MENU",             kMenuButtonBox,  layout::kScoreMenu},
    {kScoreScene,       "BUY",       kWideButtonStyle, "BUY FULL VERSION", {450.1, 52.15},  layout::kBuy},
    {kMenuScene,        "",          kLetterStyle,     "S",                {18, 31.45},     layout::kStartLetter},
    {kMenuOpeningScene, "",          kLetterStyle,     "S",                {18, 31.45},     layout::kStartLetter},
    {kTimeoutScene,     "level",     kTitleStyle,      "TIME OUT",         {450.1, 88.8},   layout::kTimeoutTitle},
    {kTimeoutScene,     "TIMEOUT",   kMenuButtonStyle, "MENU",             kMenuButtonBox,  layout::kTimeoutMenu},
    {kTimeoutScene,     "PLAYAGAIN", kWideButtonStyle, "PLAY AGAIN",       {450.1, 52.15},  layout::kTimeoutPlayAgain},
};
// clang-format on

TextPlacement placementOf(const Text& text) {
  std::string markup(text.style.markup);
  // The words are escaped first, so that a character such as & or < stays text and cannot break
  // the markup. Only the first {} is replaced, and the 2 is its length: "SCORE:" in the caption
  // style ends up directly between the span's tags.
  markup.replace(markup.find("{}"), 2, escapeMarkup(text.words));
  return {text.scene, text.frames, text.instance, text.style.kind, text.corner, text.box, markup};
}

}  // namespace

std::vector<TextPlacement> textPlacements() {
  std::vector<TextPlacement> placements;
  // The names bind by position, so they must follow the order of the fields in `LevelTexts`.
  // Swapping two fields of the same type there would compile and silently exchange their meaning.
  for (const auto& [scene, score, label, frames, button, buttonFrames, order] : kLevelTexts) {
    // The order constants count on this sequence. Score and label get the same box, from x = 155
    // to 257.65, and are kept apart by their styles' alignment.
    const Text texts[] = {
        {scene, "cislo", kScoreStyle, score, kLabelBox, layout::kLabelAndScore, frames},
        {scene, "level", kLevelLabelStyle, label, kLabelBox, layout::kLabelAndScore, frames},
        {scene, button, kMenuButtonStyle, "MENU", kMenuButtonBox, layout::kLevelMenu, buttonFrames},
    };
    // For "Scene 4" the order {2, 1, 0} yields "MENU4", then "level", then "cislo".
    for (const std::size_t index : order) placements.push_back(placementOf(texts[index]));
  }
  // The screens follow the levels: 14 levels with three texts each and 11 single ones make 53
  // placements.
  for (const Text& text : kScreenTexts) placements.push_back(placementOf(text));
  return placements;
}

}  // namespace tobrinzel
