/*
 * Turns markup into a Paragraph in two stages: readMarkup() builds a tree of nodes, then the
 * functions here check that tree and copy it into spans. readParagraph() deals with the root and
 * hands its child elements to spanOf(), which reads attributes through attribute() and number().
 * Whatever does not fit ends in fail(), so a caller gets a whole paragraph or an exception.
 */
#include "runtime/text/paragraph.hpp"

#include <charconv>

#include "runtime/text/markup.hpp"

namespace tobrinzel {
namespace {

[[noreturn]] void fail(const std::string& expected, const MarkupNode& node) {
  throw MarkupError("expected " + expected + " in " + writeMarkup(node));
}

std::string attribute(const MarkupNode& node, const std::string& name) {
  const auto found = node.attributes.find(name);
  if (found == node.attributes.end()) fail("the attribute " + name, node);
  return found->second;
}

unsigned number(const MarkupNode& node, const std::string& name, std::string_view prefix,
                int base) {
  const std::string text = attribute(node, name);
  if (!text.starts_with(prefix)) fail("a " + name, node);
  const char* end = text.data() + text.size();
  unsigned value = 0;
  const auto [stop, error] = std::from_chars(text.data() + prefix.size(), end, value, base);
  // The digits must run to the very end: "24" gives 24, but "24px" and "24.5" stop early and fail,
  // as does a value with no digits after its prefix. In base 16, "#ff0033" gives 16711731.
  if (error != std::errc{} || stop != end) fail("a " + name, node);
  return value;
}

Alignment alignmentOf(const MarkupNode& node) {
  const std::string align = attribute(node, "align");
  if (align == "left") return Alignment::Left;
  if (align == "centre") return Alignment::Centre;
  if (align == "right") return Alignment::Right;
  fail("left, centre or right", node);
}

Span spanOf(const MarkupNode& node) {
  if (node.value != "span") fail("a span", node);
  Span span{.text = "",
            .family = attribute(node, "font"),
            .size = static_cast<double>(number(node, "size", "", 10)),
            .colour = number(node, "colour", "#", 16),
            .raised = node.attributes.contains("raised") && attribute(node, "raised") == "yes"};
  for (const MarkupNode& child : node.children) {
    if (child.kind == MarkupNode::Kind::Element) fail("only text", node);
    // Processing instructions match neither test and are skipped, so the text on both sides of one
    // is joined.
    if (child.kind == MarkupNode::Kind::Text) span.text += child.value;
  }
  return span;
}

}  // namespace

Paragraph readParagraph(std::string_view markup) {
  const MarkupNode root = readMarkup(markup);
  if (root.value != "p") fail("a paragraph", root);
  Paragraph paragraph{alignmentOf(root), {}};
  for (const MarkupNode& child : root.children) {
    // Whitespace between spans fails here too if the reader has kept it as a text node.
    if (child.kind == MarkupNode::Kind::Text) fail("only spans", root);
    if (child.kind == MarkupNode::Kind::Element) paragraph.spans.push_back(spanOf(child));
  }
  if (paragraph.spans.empty()) fail("a span", root);
  return paragraph;
}

}  // namespace tobrinzel
