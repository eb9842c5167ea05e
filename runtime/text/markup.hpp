#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The small part of XML that styled texts are written in: elements, double-quoted attributes, text,
// processing instructions and the entities &lt; &gt; &amp; &quot;.
namespace tobrinzel {

struct MarkupSettings {
  bool dropProcessingInstructions = true;
  bool dropWhitespaceOnlyText = true;
  bool indentWhenWriting = true;

  friend bool operator==(const MarkupSettings&, const MarkupSettings&) = default;
};

// The settings in force, for the whole process.
[[nodiscard]] MarkupSettings& markupSettings();

// Puts settings in force, and the earlier ones back however its scope is left.
class ScopedMarkupSettings {
 public:
  explicit ScopedMarkupSettings(MarkupSettings settings);
  ScopedMarkupSettings(const ScopedMarkupSettings&) = delete;
  ScopedMarkupSettings& operator=(const ScopedMarkupSettings&) = delete;
  ~ScopedMarkupSettings();

 private:
  MarkupSettings saved_;
};

struct MarkupNode {
  enum class Kind { Element, Text, ProcessingInstruction };

  Kind kind;
  std::string value;  // an element's name; otherwise the content
  std::map<std::string, std::string> attributes = {};
  std::vector<MarkupNode> children = {};
};

struct MarkupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads exactly one element. Throws a MarkupError that gives the line and column of the fault.
[[nodiscard]] MarkupNode readMarkup(std::string_view markup);
[[nodiscard]] std::string writeMarkup(const MarkupNode& node);
// Makes any text safe to stand between tags or in an attribute.
[[nodiscard]] std::string escapeMarkup(std::string_view text);

}  // namespace tobrinzel
