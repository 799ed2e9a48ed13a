#pragma once
// The Markdown document model: blocks holding blocks or inline content, as the parser finds them
// in the text. The model keeps what the text says (the nesting of emphasis and links, the text of
// HTML as it stands); how it looks is the renderer's business.
#include <cstdint>
#include <string>
#include <vector>

namespace dorvo {

// A piece of inline content. Containers (emphasis, strong, strikethrough, link, image) hold their
// content in `children`; the others carry `text`.
struct MdInline {
  enum class Kind : uint8_t {
    Text,
    Code,           // a code span; `text` is its content
    Emphasis,
    Strong,
    Strikethrough,
    Link,           // `target` and `title`; the link text in `children`
    Image,          // `target` is the source, `title` its title; the alt text in `children`
    SoftBreak,      // a line break in the source that is not kept: shown as a space
    HardBreak,
    Html,           // inline HTML; `text` is the markup as written
  };
  Kind kind = Kind::Text;
  std::string text;
  std::string target, title;
  std::vector<MdInline> children;
};

enum class MdAlign : uint8_t { Default, Left, Center, Right };
enum class MdTask : uint8_t { None, Unchecked, Checked };

struct MdBlock {
  enum class Kind : uint8_t {
    Paragraph,      // `inlines`
    Heading,        // `level` 1–6, `inlines`
    Quote,          // `children`
    BulletList,     // `tight`; items in `children`
    OrderedList,    // `start`, `tight`; items in `children`
    ListItem,       // `task`; blocks in `children`
    CodeBlock,      // `info` (the info string), `language` (its first word), `text` (with its final
                    // line break)
    HtmlBlock,      // `text`: the markup as written
    Table,          // rows in `children`; the first `headerRows` are the header
    TableRow,       // cells in `children`
    TableCell,      // `align`, `inlines`
    ThematicBreak,
  };
  Kind kind = Kind::Paragraph;
  uint8_t level = 0;
  bool tight = false;
  MdTask task = MdTask::None;
  MdAlign align = MdAlign::Default;
  uint32_t start = 1;
  uint32_t headerRows = 0;
  std::string info, language, text;
  std::vector<MdInline> inlines;
  std::vector<MdBlock> children;
};

struct MdDocument {
  std::vector<MdBlock> blocks;
};

// The text of `inlines` without markup: what an image's alt text or a link's name says. Breaks
// become spaces; inline HTML is kept as written.
std::string plainTextOf(const std::vector<MdInline>& inlines);

}  // namespace dorvo
