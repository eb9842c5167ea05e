/*
 * Covers the way from markup to drawn text. Markup is read into a tree or a paragraph and can be
 * written out again, with faults thrown as errors that name their place. A paragraph's spans are
 * then laid out into runs with a baseline start each, and a text field puts such runs into a draw
 * list. Fonts are looked up by name in a library that the fixture fills.
 */
#include <gmock/gmock.h>

#include "assets/assets.hpp"
#include "runtime/text/markup.hpp"
#include "runtime/text/text_field.hpp"

namespace tobrinzel {
namespace {

TEST(Markup, TheThreeSettingsDecideWhatSurvives) {
  const std::string markup = R"(<p a="&quot;"><?note?><b> </b><i>1 &lt; 2</i></p>)";
  // By default the note is dropped, the blank text in b vanishes and the output is indented; with
  // all three settings off, the text comes back unchanged.
  EXPECT_EQ(writeMarkup(readMarkup(markup)), "<p a=\"&quot;\">\n  <b/>\n  <i>1 &lt; 2</i>\n</p>");
  const ScopedMarkupSettings asWritten({false, false, false});
  EXPECT_EQ(writeMarkup(readMarkup(markup)), markup);
}

TEST(Markup, AFaultIsReportedWithItsPlace) {
  // Lines and columns count from 1, and columns start anew on each line: in the second case a
  // space and <b> fill columns 1 to 4. In the last two the markup itself is well formed, so the
  // message quotes the element instead of a place.
  const std::pair<const char*, const char*> cases[] = {
      {"", "line 1, column 1: expected '<'"},
      {"<p>\n <b></p>", "line 2, column 5: expected '</b>'"},
      {"<p a=\"1", "line 1, column 8: expected '\"'"},
      {"<p>&nope;</p>", "line 1, column 4: expected a known entity"},
      {"<p><?open", "line 1, column 10: expected '?>'"},
      {"<p/><p/>", "line 1, column 5: expected the end"},
      {R"(<p align="left"/>)", R"(expected a span in <p align="left"/>)"},
      {R"(<p align="left"><span colour="red" font="F" size="9"/></p>)",
       R"(expected a colour in <span colour="red" font="F" size="9"/>)"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { return readParagraph(each.first); },
                testing::ThrowsMessage<MarkupError>(testing::StrEq(each.second)));
  }
}

struct Layout : testing::Test {
  Layout() { fonts.registerFont(DimboText_6); }

  static Span span(const std::string& text, bool raised = false) {
    return {text, "Dimbo", 30, 0x123456, raised};
  }
  [[nodiscard]] double width(std::string_view text) const {
    return fonts.find("Dimbo")->width(text, 30);
  }

  FontLibrary fonts;
};

TEST_F(Layout, AlignsInsideThePaddingAndKeepsEverySpace) {
  // A padding of 2 on each side leaves 196 of the 200. All three spaces count towards the width,
  // the last one too.
  const double slack = 196 - width("ab") - 3 * width(" ");
  for (const auto& [alignment, x] : {std::pair{Alignment::Left, 2.0},
                                     {Alignment::Centre, 2 + slack / 2},
                                     {Alignment::Right, 2 + slack}}) {
    const auto runs =
        layOut({alignment, {span("  "), span("ab"), span(" ")}}, TextKind::Paragraph, 200, fonts);
    ASSERT_EQ(runs.size(), 3U);
    // The middle run starts after the two leading spaces.
    EXPECT_NEAR(runs[1].baselineStart.x, x + 2 * width(" "), 1e-6);
  }
}

TEST_F(Layout, KernsPairsAndLiftsRaisedSpans) {
  // Kerning draws this pair together, so it is narrower than its two letters apart.
  EXPECT_LT(width("AV"), width("A") + width("V") - 0.1);
  const auto runs =
      layOut({Alignment::Left, {span("a"), span("b", true)}}, TextKind::Paragraph, 200, fonts);
  // y grows downwards, so the raised span has the smaller value.
  EXPECT_LT(runs.at(1).baselineStart.y, runs.at(0).baselineStart.y);
}

TEST_F(Layout, OnlyParagraphFieldsWrap) {
  const struct {
    TextKind kind;
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {TextKind::Paragraph, "oo oo oo", {"oo oo ", "oo"}},
      {TextKind::Paragraph, "ooooooo", {"ooooo", "oo"}},
      {TextKind::SingleLine, "oo oo oo\no", {"oo oo oo", "o"}},
  };
  for (const auto& [kind, text, lines] : cases) {
    // The padding takes 4 of the extra 5, so five letters fit with 1 to spare and a sixth doesn't.
    // A line breaks after a space, or inside a word that is too long, while the single line runs
    // past the width and breaks only at its newline.
    const auto runs = layOut({Alignment::Left, {span(text)}}, kind, width("ooooo") + 5, fonts);
    ASSERT_EQ(runs.size(), 2U) << text;
    EXPECT_EQ((std::vector{runs[0].text, runs[1].text}), lines);
    EXPECT_NEAR(runs[1].baselineStart.y - runs[0].baselineStart.y, 40, 1e-6);
  }
}

TEST_F(Layout, AFieldShowsNewTextInItsStyleOnceItsFontIsThere) {
  FontLibrary late;
  // The empty span carries the font, size and colour that the new text takes on.
  TextField field(late, TextKind::Paragraph, {100, 40}, {Alignment::Left, {span("")}});
  field.setText("-7");
  DrawList list;
  field.draw(list);
  // An unknown font draws nothing and throws nothing; the same field then draws once the font is
  // registered.
  EXPECT_TRUE(list.empty());
  late.registerFont(DimboText_6);
  field.draw(list);
  EXPECT_EQ(std::get<TextRun>(list.at(0)).text, "-7");
  EXPECT_EQ(std::get<TextRun>(list.at(0)).colour, 0x123456U);
}

}  // namespace
}  // namespace tobrinzel
