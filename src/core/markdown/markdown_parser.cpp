/*
 * Builds an MdDocument from Markdown text by driving md4c's callback parser. parseMarkdown
 * connects md4c's five callbacks to a Builder, which keeps a stack of open blocks and a stack of
 * inline vectors that receive new nodes. Raw text in code and HTML blocks goes into the block's
 * text, and text inside a code span goes into the span's text. All other text becomes inline
 * nodes, and a node merges with the one before it when both are of the same kind. Text in a tight
 * list item, which md4c gives without a paragraph, gets a paragraph that the next block event
 * closes.
 */
#include "core/markdown/markdown_parser.h"

#include <md4c.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/markdown/html_entities.h"

namespace dorvo {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD, for a NUL in the text

// Any value other than GitHub, None and CommonMark included, gives the plain CommonMark dialect.
unsigned flagsFor(MdExtensions extensions) {
  if (extensions != MdExtensions::GitHub) return MD_DIALECT_COMMONMARK;
  return MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS | MD_FLAG_PERMISSIVEAUTOLINKS;
}

// md4c gives an attribute as typed substrings. Entities are decoded, and an entity that
// decodeHtmlEntity does not know is kept as written. A null text, such as a link with no title,
// gives an empty string.
std::string attributeText(const MD_ATTRIBUTE& a) {
  std::string out;
  if (!a.text) return out;
  // The offset list ends with an entry equal to a.size, so the loop stops there and
  // substr_offsets[i + 1] is valid for each piece it reads.
  for (int i = 0; a.substr_offsets[i] < a.size; ++i) {
    const std::string_view piece(a.text + a.substr_offsets[i], a.substr_offsets[i + 1] - a.substr_offsets[i]);
    switch (a.substr_types[i]) {
      case MD_TEXT_ENTITY: out += decodeHtmlEntity(piece).value_or(std::string(piece)); break;
      case MD_TEXT_NULLCHAR: out += kReplacement; break;
      default: out += piece;
    }
  }
  return out;
}

MdAlign alignOf(MD_ALIGN align) {
  switch (align) {
    case MD_ALIGN_LEFT: return MdAlign::Left;
    case MD_ALIGN_CENTER: return MdAlign::Center;
    case MD_ALIGN_RIGHT: return MdAlign::Right;
    default: return MdAlign::Default;
  }
}

// Builds the model from the parser's callbacks. The open blocks and the open inline containers
// are stacks of pointers; each points at the last element of its parent's vector, and only the
// innermost one grows, so none of them moves while it is open.
class Builder {
 public:
  MdDocument document;

  // The bottom entry has a null block and stands for the document, so top-level blocks go into
  // document.blocks. leaveBlock never pops this entry because it does not pop for MD_BLOCK_DOC.
  Builder() { blocks_.push_back({nullptr, false}); }

  // Any implicit paragraph is closed first, because a new block ends a tight item's text. DOC,
  // THEAD and TBODY open no block; THEAD and TBODY only switch inHead_.
  int enterBlock(MD_BLOCKTYPE type, void* detail) {
    closeImplicitParagraph();
    switch (type) {
      case MD_BLOCK_DOC: return 0;
      case MD_BLOCK_THEAD: inHead_ = true; return 0;
      case MD_BLOCK_TBODY: inHead_ = false; return 0;
      default: break;
    }
    MdBlock& block = open(kindOf(type));
    switch (type) {
      case MD_BLOCK_UL: block.tight = static_cast<MD_BLOCK_UL_DETAIL*>(detail)->is_tight; break;
      case MD_BLOCK_OL: {
        const auto* d = static_cast<MD_BLOCK_OL_DETAIL*>(detail);
        block.tight = d->is_tight;
        block.start = d->start;
        break;
      }
      case MD_BLOCK_LI: {
        const auto* d = static_cast<MD_BLOCK_LI_DETAIL*>(detail);
        if (d->is_task) block.task = d->task_mark == ' ' ? MdTask::Unchecked : MdTask::Checked;
        break;
      }
      case MD_BLOCK_H: block.level = uint8_t(static_cast<MD_BLOCK_H_DETAIL*>(detail)->level); break;
      case MD_BLOCK_CODE: {
        const auto* d = static_cast<MD_BLOCK_CODE_DETAIL*>(detail);
        block.info = attributeText(d->info);
        block.language = attributeText(d->lang);
        break;
      }
      case MD_BLOCK_TR:
        // The row has just been pushed, so the entry below it is the table. Each row opened under
        // THEAD adds one header row.
        if (inHead_) ++blocks_[blocks_.size() - 2].block->headerRows;
        break;
      case MD_BLOCK_TH:
      case MD_BLOCK_TD: block.align = alignOf(static_cast<MD_BLOCK_TD_DETAIL*>(detail)->align); break;
      default: break;
    }
    // Only these kinds take inline content directly. A list item does not, so text inside one
    // reaches inlineTarget and gets an implicit paragraph.
    if (block.kind == MdBlock::Kind::Paragraph || block.kind == MdBlock::Kind::Heading ||
        block.kind == MdBlock::Kind::TableCell)
      inlines_.assign(1, &block.inlines);
    return 0;
  }

  // The implicit paragraph is closed first so that the pop removes the block being left. Clearing
  // the inline stack means any text that follows opens a fresh implicit paragraph.
  int leaveBlock(MD_BLOCKTYPE type) {
    closeImplicitParagraph();
    if (type == MD_BLOCK_DOC || type == MD_BLOCK_THEAD || type == MD_BLOCK_TBODY) return 0;
    blocks_.pop_back();
    inlines_.clear();
    return 0;
  }

  // The span is appended to the current inline target, and its children become the new target, so
  // nested spans nest in the model.
  int enterSpan(MD_SPANTYPE type, void* detail) {
    MdInline span;
    switch (type) {
      case MD_SPAN_EM: span.kind = MdInline::Kind::Emphasis; break;
      case MD_SPAN_STRONG: span.kind = MdInline::Kind::Strong; break;
      case MD_SPAN_DEL: span.kind = MdInline::Kind::Strikethrough; break;
      case MD_SPAN_CODE: span.kind = MdInline::Kind::Code; break;
      case MD_SPAN_A: {
        const auto* d = static_cast<MD_SPAN_A_DETAIL*>(detail);
        span.kind = MdInline::Kind::Link;
        span.target = attributeText(d->href);
        span.title = attributeText(d->title);
        break;
      }
      case MD_SPAN_IMG: {
        const auto* d = static_cast<MD_SPAN_IMG_DETAIL*>(detail);
        span.kind = MdInline::Kind::Image;
        span.target = attributeText(d->src);
        span.title = attributeText(d->title);
        break;
      }
      default: span.kind = MdInline::Kind::Emphasis; break;  // not enabled: never reported
    }
    auto& into = inlineTarget();
    into.push_back(std::move(span));
    inlines_.push_back(&into.back().children);
    // This is set or cleared on every span entry, so entering a non-code span clears it.
    codeSpan_ = type == MD_SPAN_CODE;
    return 0;
  }

  // The base entry, the block's own inlines, is never popped. After the pop, inlineTarget().back()
  // is the span just closed, which lets a link's target be completed.
  int leaveSpan(MD_SPANTYPE type) {
    if (inlines_.size() > 1) inlines_.pop_back();
    codeSpan_ = false;
    if (type == MD_SPAN_A) completeAutolink(inlineTarget().back());
    return 0;
  }

  // Text takes one of three routes: raw text of a code or HTML block, text of an open code span,
  // or inline nodes.
  int text(MD_TEXTTYPE type, const char* data, unsigned size) {
    const std::string_view piece(data, size);
    MdBlock* block = blocks_.back().block;
    if (block && (block->kind == MdBlock::Kind::CodeBlock || block->kind == MdBlock::Kind::HtmlBlock)) {
      if (type == MD_TEXT_NULLCHAR) block->text += kReplacement;
      else block->text += piece;
      return 0;
    }
    if (codeSpan_) {
      // A code span's text lives in the span itself; line ends within it are spaces.
      auto& code = *inlines_[inlines_.size() - 2];
      std::string& into = code.back().text;
      if (type == MD_TEXT_SOFTBR || type == MD_TEXT_BR) into += ' ';
      else if (type == MD_TEXT_NULLCHAR) into += kReplacement;
      else if (block && block->kind == MdBlock::Kind::TableCell) appendUnescapingPipes(into, piece);
      else into += piece;
      return 0;
    }
    switch (type) {
      // Breaks are always separate nodes. Other text goes through appendText, so "a &amp; b",
      // given as three pieces, becomes one Text node "a & b".
      case MD_TEXT_BR: inlineTarget().push_back({MdInline::Kind::HardBreak, {}, {}, {}, {}}); break;
      case MD_TEXT_SOFTBR: inlineTarget().push_back({MdInline::Kind::SoftBreak, {}, {}, {}, {}}); break;
      case MD_TEXT_HTML: appendText(MdInline::Kind::Html, piece); break;
      case MD_TEXT_NULLCHAR: appendText(MdInline::Kind::Text, kReplacement); break;
      case MD_TEXT_ENTITY: appendText(MdInline::Kind::Text, decodeHtmlEntity(piece).value_or(std::string(piece))); break;
      default: appendText(MdInline::Kind::Text, piece); break;
    }
    return 0;
  }

 private:
  struct OpenBlock {
    MdBlock* block;  // null: the document
    bool implicit;   // a paragraph of a tight list item, which the parser does not report
  };

  // MD_BLOCK_P falls through to Paragraph. DOC, THEAD and TBODY never reach this function.
  static MdBlock::Kind kindOf(MD_BLOCKTYPE type) {
    switch (type) {
      case MD_BLOCK_QUOTE: return MdBlock::Kind::Quote;
      case MD_BLOCK_UL: return MdBlock::Kind::BulletList;
      case MD_BLOCK_OL: return MdBlock::Kind::OrderedList;
      case MD_BLOCK_LI: return MdBlock::Kind::ListItem;
      case MD_BLOCK_HR: return MdBlock::Kind::ThematicBreak;
      case MD_BLOCK_H: return MdBlock::Kind::Heading;
      case MD_BLOCK_CODE: return MdBlock::Kind::CodeBlock;
      case MD_BLOCK_HTML: return MdBlock::Kind::HtmlBlock;
      case MD_BLOCK_TABLE: return MdBlock::Kind::Table;
      case MD_BLOCK_TR: return MdBlock::Kind::TableRow;
      case MD_BLOCK_TH:
      case MD_BLOCK_TD: return MdBlock::Kind::TableCell;
      default: return MdBlock::Kind::Paragraph;
    }
  }

  // The new block is added to the innermost open block, or to the document, and becomes the
  // innermost itself. An implicit block is popped by the next closeImplicitParagraph.
  MdBlock& open(MdBlock::Kind kind, bool implicit = false) {
    MdBlock* parent = blocks_.back().block;
    auto& siblings = parent ? parent->children : document.blocks;
    siblings.emplace_back().kind = kind;
    blocks_.push_back({&siblings.back(), implicit});
    return siblings.back();
  }

  // Inline content outside a paragraph (the text of a tight list item) opens a paragraph.
  std::vector<MdInline>& inlineTarget() {
    // The stack is empty only when no paragraph, heading or cell is open. For "- item" in a tight
    // list, md4c reports the item's text with no paragraph, so one is opened under the item.
    if (inlines_.empty()) {
      MdBlock& paragraph = open(MdBlock::Kind::Paragraph, true);
      inlines_.push_back(&paragraph.inlines);
    }
    return *inlines_.back();
  }

  // This runs at the start of every block entry and exit, so the list item is back on top when its
  // next child or its own end arrives.
  void closeImplicitParagraph() {
    if (!blocks_.back().implicit) return;
    blocks_.pop_back();
    inlines_.clear();
  }

  // Consecutive pieces of the same kind are joined into one node instead of making one node per
  // callback.
  void appendText(MdInline::Kind kind, std::string_view piece) {
    auto& into = inlineTarget();
    if (!into.empty() && into.back().kind == kind) {
      into.back().text += piece;
      return;
    }
    into.push_back({kind, std::string(piece), {}, {}, {}});
  }

  // In a table cell "\\|" is an escaped pipe even inside a code span (the cell's text is split at
  // its pipes before the inline syntax is read); the parser leaves the backslash in code.
  static void appendUnescapingPipes(std::string& into, std::string_view piece) {
    // "a\\|b" gives "a|b". A backslash before any other character, or at the end of the piece, is
    // kept.
    for (size_t i = 0; i < piece.size(); ++i)
      if (!(piece[i] == '\\' && i + 1 < piece.size() && piece[i + 1] == '|')) into += piece[i];
  }

  // The parser gives an address found in plain text ("www.example.com", "me@example.com") as
  // written; it is opened with the scheme it implies.
  static void completeAutolink(MdInline& link) {
    if (link.kind != MdInline::Kind::Link || link.target.empty()) return;
    if (link.target.find(':') != std::string::npos) return;
    if (link.target.rfind("www.", 0) == 0) link.target = "http://" + link.target;
    else if (link.target.find('@') != std::string::npos) link.target = "mailto:" + link.target;
  }

  std::vector<OpenBlock> blocks_;
  // The top entry receives new inline nodes. The stack is empty when no inline container is open.
  std::vector<std::vector<MdInline>*> inlines_;
  // This is true from THEAD entry until TBODY entry, which decides whether a row counts in
  // headerRows.
  bool inHead_ = false;
  bool codeSpan_ = false;
};

}  // namespace

MdExtensions mdExtensionsNamed(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char keeps std::tolower's argument in its valid range for bytes above
  // 0x7F.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (lower == "commonmark") return MdExtensions::CommonMark;
  if (lower == "githubweb" || lower == "githubflavored") return MdExtensions::GitHub;
  return MdExtensions::None;
}

// The captureless lambdas convert to the function pointers md4c expects, and the builder goes
// through the user-data pointer. Every callback returns 0, so md4c is never told to stop.
// md_parse's result is ignored and whatever was built is returned.
MdDocument parseMarkdown(std::string_view text, MdExtensions extensions) {
  Builder builder;
  MD_PARSER parser{};
  parser.flags = flagsFor(extensions);
  parser.enter_block = [](MD_BLOCKTYPE t, void* d, void* u) { return static_cast<Builder*>(u)->enterBlock(t, d); };
  parser.leave_block = [](MD_BLOCKTYPE t, void*, void* u) { return static_cast<Builder*>(u)->leaveBlock(t); };
  parser.enter_span = [](MD_SPANTYPE t, void* d, void* u) { return static_cast<Builder*>(u)->enterSpan(t, d); };
  parser.leave_span = [](MD_SPANTYPE t, void*, void* u) { return static_cast<Builder*>(u)->leaveSpan(t); };
  parser.text = [](MD_TEXTTYPE t, const MD_CHAR* s, MD_SIZE n, void* u) { return static_cast<Builder*>(u)->text(t, s, n); };
  md_parse(text.data(), MD_SIZE(text.size()), &parser, &builder);
  return std::move(builder.document);
}

// Breaks become single spaces and Text, Code and Html add their text. Other kinds add their
// children's text, so link and image targets are left out. For example, [Text "Hi ", Strong[Text
// "there"], SoftBreak, Code "x"] gives "Hi there x".
std::string plainTextOf(const std::vector<MdInline>& inlines) {
  std::string out;
  for (const auto& piece : inlines) {
    switch (piece.kind) {
      case MdInline::Kind::SoftBreak:
      case MdInline::Kind::HardBreak: out += ' '; break;
      case MdInline::Kind::Text:
      case MdInline::Kind::Code:
      case MdInline::Kind::Html: out += piece.text; break;
      default: out += plainTextOf(piece.children); break;
    }
  }
  return out;
}

}  // namespace dorvo
