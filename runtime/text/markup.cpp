/*
 * Reads markup into a tree of nodes and writes such a tree back as text. The reader descends
 * recursively over one string and shares a single position, `at_`: `sees` looks ahead, `take` also
 * moves past a match, and `expect` throws a `MarkupError` where there is none. Reader and writer
 * consult the same global settings while they run, so these must be set before the call. One table
 * of entities serves both directions.
 */
#include "runtime/text/markup.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tobrinzel {
namespace {

using Kind = MarkupNode::Kind;

constexpr std::string_view kWhitespace = " \t\r\n";
constexpr std::pair<char, std::string_view> kEntities[] = {
    {'<', "&lt;"}, {'>', "&gt;"}, {'&', "&amp;"}, {'"', "&quot;"}};

class Reader {
 public:
  explicit Reader(std::string_view markup) : markup_(markup) {}

  MarkupNode document() {
    skipWhitespace();
    MarkupNode root = element();
    skipWhitespace();
    if (!atEnd()) fail("the end");
    return root;
  }

 private:
  MarkupNode element() {
    expect("<");
    MarkupNode node{Kind::Element, name()};
    // What is neither end of the tag must be an attribute, so a malformed tag fails in `name` and
    // cannot keep the loop running.
    for (skipWhitespace(); !take(">"); skipWhitespace()) {
      if (take("/>")) return node;
      const std::string attribute = name();
      expect("=\"");
      node.attributes[attribute] = textUpTo('"');
      expect("\"");
    }
    while (!atEnd() && !sees("</")) readChildOf(node);
    // The closing tag must repeat the name exactly, with no space before its end. Closing an outer
    // element while an inner one is open fails here, with the inner name expected.
    expect("</" + node.value + ">");
    return node;
  }

  void readChildOf(MarkupNode& parent) {
    // Asked before the plain opening bracket, which would match as well and then fail for want of
    // a name.
    if (take("<?")) {
      std::string content;
      while (!atEnd() && !sees("?>")) content += markup_[at_++];
      expect("?>");
      if (markupSettings().dropProcessingInstructions) return;
      parent.children.push_back({Kind::ProcessingInstruction, content});
    } else if (sees("<")) {
      parent.children.push_back(element());
    } else {
      const std::string text = textUpTo('<');
      // Text that is not wholly blank keeps the whitespace around it.
      const bool blank = text.find_first_not_of(kWhitespace) == std::string::npos;
      if (blank && markupSettings().dropWhitespaceOnlyText) return;
      parent.children.push_back({Kind::Text, text});
    }
  }

  std::string name() {
    std::string result;
    while (!atEnd() && std::isalnum(static_cast<unsigned char>(markup_[at_]))) {
      result += markup_[at_++];
    }
    if (result.empty()) fail("a name");
    return result;
  }

  // Stops at the end of the input too, where the caller's next `expect` fails. A decoded character
  // is not compared with `end`, so an escaped quote does not close an attribute.
  std::string textUpTo(char end) {
    std::string result;
    while (!atEnd() && markup_[at_] != end) result += sees("&") ? entity() : markup_[at_++];
    return result;
  }

  char entity() {
    for (const auto& [character, spelling] : kEntities) {
      if (take(spelling)) return character;
    }
    fail("a known entity");
  }

  [[nodiscard]] bool atEnd() const { return at_ == markup_.size(); }
  [[nodiscard]] bool sees(std::string_view text) const {
    return markup_.substr(at_).starts_with(text);
  }

  bool take(std::string_view text) {
    const bool found = sees(text);
    if (found) at_ += text.size();
    return found;
  }

  void expect(std::string_view text) {
    if (!take(text)) fail("'" + std::string(text) + "'");
  }

  void skipWhitespace() {
    // With nothing but whitespace left the search gives `npos`, the largest value, which the
    // minimum turns into the end of the input.
    at_ = std::min(markup_.find_first_not_of(kWhitespace, at_), markup_.size());
  }

  [[noreturn]] void fail(const std::string& expected) const {
    const std::string_view read = markup_.substr(0, at_);
    const auto line = 1 + std::count(read.begin(), read.end(), '\n');
    const auto column = 1 + (std::find(read.rbegin(), read.rend(), '\n') - read.rbegin());
    throw MarkupError("line " + std::to_string(line) + ", column " + std::to_string(column) +
                      ": expected " + expected);
  }

  std::string_view markup_;
  std::size_t at_ = 0;
};

std::string write(const MarkupNode& node, const std::string& newLine) {
  if (node.kind == Kind::Text) return escapeMarkup(node.value);
  if (node.kind == Kind::ProcessingInstruction) return "<?" + node.value + "?>";

  std::string result = "<" + node.value;
  for (const auto& [name, value] : node.attributes) {
    result += " " + name + "=\"" + escapeMarkup(value) + "\"";
  }
  if (node.children.empty()) return result + "/>";

  result += ">";
  // A lone text stays between its tags, since a line break added there would be read back as part
  // of it.
  const bool onlyText = node.children.size() == 1 && node.children.front().kind == Kind::Text;
  const bool indent = markupSettings().indentWhenWriting && !onlyText;
  // Holds the line break together with the indentation, and grows by two spaces a level: children
  // of the root get two, their children four.
  const std::string inner = indent ? newLine + "  " : "";
  for (const MarkupNode& child : node.children) result += inner + write(child, inner);
  return result + (indent ? newLine : "") + "</" + node.value + ">";
}

}  // namespace

MarkupSettings& markupSettings() {
  static MarkupSettings settings;
  return settings;
}

ScopedMarkupSettings::ScopedMarkupSettings(MarkupSettings settings)
    : saved_(std::exchange(markupSettings(), settings)) {}

// Puts back what was in force before, so nested scopes must end in the reverse order of their
// start, as local variables do.
ScopedMarkupSettings::~ScopedMarkupSettings() {
  markupSettings() = saved_;
}

MarkupNode readMarkup(std::string_view markup) {
  return Reader(markup).document();
}

std::string writeMarkup(const MarkupNode& node) {
  return write(node, "\n");
}

std::string escapeMarkup(std::string_view text) {
  std::string result;
  // One pass over the source, so the ampersand of an entity just written is not escaped again.
  for (const char& character : text) {
    const auto* entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                      [&](const auto& each) { return each.first == character; });
    result += entity == std::end(kEntities) ? std::string_view(&character, 1) : entity->second;
  }
  return result;
}

}  // namespace tobrinzel
