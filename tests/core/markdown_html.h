/*
 * Turns a parsed MdDocument into HTML text, and normalises HTML text so two versions can be
 * compared. toHtml passes the top-level blocks to writeBlocks, which recurses through writeBlock
 * for quotes, lists and tables. Inline runs recurse the same way through writeInlines and
 * writeInline. Text goes through escaped and addresses through encodedAddress. A list's tight flag
 * travels down to its items and their paragraphs and decides whether <p> tags and line breaks
 * appear. normalizedHtml uses tagNameAt and isBlockTag to drop white space around block tags.
 */
#pragma once
// A small model → HTML writer for the Markdown conformance tests: it writes a parsed document the
// way the reference examples are written, so that comparing the two checks the parser-to-model
// layer. Also the normalisation both sides pass through before they are compared.
#include <cctype>
#include <string>
#include <string_view>

#include "core/markdown/markdown_document.h"

namespace dorvo::mdtest {

// Only &, <, > and " become entities; single quotes and UTF-8 bytes are copied, so a<"b" becomes
// a&lt;&quot;b&quot;.
inline std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Addresses as the reference writes them: characters outside the URI set percent-encoded (as
// UTF-8 bytes), existing "%XX" escapes kept, "&" written as an entity.
inline std::string encodedAddress(std::string_view url) {
  // '%' is not in this set, so a '%' without two hex digits after it becomes %25. '&' is in the
  // set, but the branch before the set check turns it into an entity.
  static constexpr std::string_view kSafe = ";/?:@&=+$,-_.!~*'()#";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < url.size(); ++i) {
    const unsigned char c = url[i];
    // Example with the default C locale: "a b%20é" gives "a%20b%20%C3%A9". The space is encoded,
    // the existing %20 is copied as three characters with i moved past them, and each UTF-8 byte
    // of é is encoded on its own.
    if (c == '%' && i + 2 < url.size() && std::isxdigit(url[i + 1]) && std::isxdigit(url[i + 2])) {
      out += url.substr(i, 3);
      i += 2;
    } else if (c == '&') {
      out += "&amp;";
    } else if (std::isalnum(c) || kSafe.find(char(c)) != std::string_view::npos) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Declared ahead because writeInline and writeInlines call each other for nested children.
inline void writeInlines(std::string& out, const std::vector<MdInline>& inlines);

inline void writeInline(std::string& out, const MdInline& piece) {
  auto wrap = [&](const char* tag) {
    out += std::string("<") + tag + ">";
    writeInlines(out, piece.children);
    out += std::string("</") + tag + ">";
  };
  switch (piece.kind) {
    case MdInline::Kind::Text: out += escaped(piece.text); break;
    case MdInline::Kind::Code: out += "<code>" + escaped(piece.text) + "</code>"; break;
    case MdInline::Kind::Emphasis: wrap("em"); break;
    case MdInline::Kind::Strong: wrap("strong"); break;
    case MdInline::Kind::Strikethrough: wrap("del"); break;
    case MdInline::Kind::Link:
      out += "<a href=\"" + encodedAddress(piece.target) + "\"";
      if (!piece.title.empty()) out += " title=\"" + escaped(piece.title) + "\"";
      out += ">";
      writeInlines(out, piece.children);
      out += "</a>";
      break;
    case MdInline::Kind::Image:
      // Images hold no child markup in HTML, so plainTextOf flattens their children into the
      // escaped alt text.
      out += "<img src=\"" + encodedAddress(piece.target) + "\" alt=\"" + escaped(plainTextOf(piece.children)) + "\"";
      if (!piece.title.empty()) out += " title=\"" + escaped(piece.title) + "\"";
      out += " />";
      break;
    case MdInline::Kind::SoftBreak: out += "\n"; break;
    case MdInline::Kind::HardBreak: out += "<br />\n"; break;
    case MdInline::Kind::Html: out += piece.text; break;
  }
}

inline void writeInlines(std::string& out, const std::vector<MdInline>& inlines) {
  for (const auto& piece : inlines) writeInline(out, piece);
}

// The attribute comes with its leading space so it can follow the tag name directly; Default adds
// nothing.
inline const char* alignAttribute(MdAlign align) {
  switch (align) {
    case MdAlign::Left: return " align=\"left\"";
    case MdAlign::Center: return " align=\"center\"";
    case MdAlign::Right: return " align=\"right\"";
    case MdAlign::Default: break;
  }
  return "";
}

inline void writeBlocks(std::string& out, const std::vector<MdBlock>& blocks, bool tight = false);

inline void writeBlock(std::string& out, const MdBlock& block, bool tight) {
  using K = MdBlock::Kind;
  switch (block.kind) {
    case K::Paragraph:
      // In a tight list a paragraph is written bare, with no <p> and no trailing newline;
      // writeBlocks adds the newline when another block follows.
      if (tight) return writeInlines(out, block.inlines);
      out += "<p>";
      writeInlines(out, block.inlines);
      out += "</p>\n";
      return;
    case K::Heading: {
      const std::string level = std::to_string(block.level);
      out += "<h" + level + ">";
      writeInlines(out, block.inlines);
      out += "</h" + level + ">\n";
      return;
    }
    case K::Quote:
      out += "<blockquote>\n";
      // Called without tight, so a quote inside a tight item still wraps its paragraphs in <p>.
      writeBlocks(out, block.children);
      out += "</blockquote>\n";
      return;
    case K::BulletList:
    case K::OrderedList: {
      const bool ordered = block.kind == K::OrderedList;
      out += ordered ? (block.start == 1 ? std::string("<ol>\n") : "<ol start=\"" + std::to_string(block.start) + "\">\n")
                     : std::string("<ul>\n");
      // Items get this list's own tight flag, not the one passed in, so a nested list decides for
      // itself.
      for (const auto& item : block.children) writeBlock(out, item, block.tight);
      out += ordered ? "</ol>\n" : "</ul>\n";
      return;
    }
    case K::ListItem:
      out += "<li>";
      if (block.task != MdTask::None)
        out += block.task == MdTask::Checked ? "<input type=\"checkbox\" checked=\"\" disabled=\"\" /> "
                                             : "<input type=\"checkbox\" disabled=\"\" /> ";
      // A tight item gives <li>foo</li>, a loose one <li>, newline, <p>foo</p>, newline, </li>,
      // and an item with no children <li></li>.
      if (!block.children.empty() && !(tight && block.children.front().kind == K::Paragraph)) out += "\n";
      writeBlocks(out, block.children, tight);
      out += "</li>\n";
      return;
    case K::CodeBlock:
      out += block.language.empty() ? std::string("<pre><code>")
                                    : "<pre><code class=\"language-" + escaped(block.language) + "\">";
      out += escaped(block.text) + "</code></pre>\n";
      return;
    case K::HtmlBlock: out += block.text; return;
    case K::Table: {
      out += "<table>\n";
      // Rows are the children, and the first headerRows of them form the head. With headerRows 1
      // and three rows, row 0 opens and closes <thead> with <th> cells, row 1 opens <tbody>, and
      // <tbody> closes after the loop. With headerRows 0, row 0 opens <tbody>. When every row is a
      // header row, no <tbody> is written.
      for (size_t r = 0; r < block.children.size(); ++r) {
        const bool head = r < block.headerRows;
        if (r == 0 && head) out += "<thead>\n";
        if (r == block.headerRows) out += "<tbody>\n";
        out += "<tr>\n";
        for (const auto& cell : block.children[r].children) {
          const char* tag = head ? "th" : "td";
          out += std::string("<") + tag + alignAttribute(cell.align) + ">";
          writeInlines(out, cell.inlines);
          out += std::string("</") + tag + ">\n";
        }
        out += "</tr>\n";
        if (head && r + 1 == block.headerRows) out += "</thead>\n";
      }
      if (block.children.size() > block.headerRows) out += "</tbody>\n";
      out += "</table>\n";
      return;
    }
    case K::TableRow:
    case K::TableCell: return;  // written by their table
    case K::ThematicBreak: out += "<hr />\n"; return;
  }
}

// The newline goes only between blocks, so a tight item's last paragraph runs straight into </li>.
inline void writeBlocks(std::string& out, const std::vector<MdBlock>& blocks, bool tight) {
  for (size_t i = 0; i < blocks.size(); ++i) {
    writeBlock(out, blocks[i], tight);
    // A tight item's paragraph is written bare: a block after it starts on a line of its own.
    if (tight && blocks[i].kind == MdBlock::Kind::Paragraph && i + 1 < blocks.size()) out += "\n";
  }
}

inline std::string toHtml(const MdDocument& document) {
  std::string out;
  writeBlocks(out, document.blocks);
  return out;
}

// The name of the tag that starts at `html[at]` ("<p>", "</li>", "<hr />" → "p", "li", "hr").
inline std::string_view tagNameAt(std::string_view html, size_t at) {
  size_t begin = at + 1;
  if (begin < html.size() && html[begin] == '/') ++begin;
  size_t end = begin;
  while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) ++end;
  return html.substr(begin, end - begin);
}

// Matched exactly and in lower case only; inline tags such as a, em or code are absent, so spaces
// next to them survive.
inline bool isBlockTag(std::string_view name) {
  static constexpr std::string_view kBlocks[] = {"p",  "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "li",
                                                 "blockquote", "pre", "hr", "table", "thead", "tbody", "tr", "th",
                                                 "td", "div"};
  for (const auto block : kBlocks)
    if (name == block) return true;
  return false;
}

// Both sides of a comparison, made indifferent to line breaks and spaces where HTML ignores them:
// outside <pre>, runs of white space become one space, and white space next to a block tag is
// dropped.
inline std::string normalizedHtml(std::string_view html) {
  std::string out;
  // inPre holds inside <pre>, where white space is copied as is. pendingSpace means a run of white
  // space still owes one space. afterBlockTag starts true, so leading white space is dropped.
  bool inPre = false, pendingSpace = false, afterBlockTag = true;
  for (size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    // A whole run only sets a flag, so any mix of spaces, tabs and newlines becomes at most one
    // space, and none right after a block tag.
    if (!inPre && (c == ' ' || c == '\n' || c == '\t')) {
      pendingSpace = !afterBlockTag;
      continue;
    }
    bool blockTag = false;
    if (c == '<') {
      const auto name = tagNameAt(html, i);
      blockTag = isBlockTag(name);
      if (name == "pre") inPre = html[i + 1] != '/';
    }
    // A pending space before a block tag is dropped, so white space on both sides of block tags
    // vanishes.
    if (pendingSpace && !blockTag) out += ' ';
    pendingSpace = false;
    out += c;
    if (c == '<') afterBlockTag = false;
    // A block tag is copied whole up to its '>' and the loop jumps past it, so "<p>a\n
    // b</p>\n<ul>" becomes "<p>a b</p><ul>". A non-block tag goes character by character, so runs
    // of spaces inside it collapse.
    if (blockTag) {
      const size_t close = html.find('>', i);
      out += html.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i);
      i = close == std::string_view::npos ? html.size() : close;
      afterBlockTag = true;
    } else {
      afterBlockTag = false;
    }
  }
  return out;
}

}  // namespace dorvo::mdtest
