#pragma once
// Parsing Markdown text into the document model (MdDocument).
#include <string>
#include <string_view>

#include "core/markdown/markdown_document.h"

namespace dorvo {

// The syntax the parser accepts beyond CommonMark.
enum class MdExtensions {
  None,        // CommonMark alone
  CommonMark,  // CommonMark alone, asked for by name
  GitHub,      // CommonMark, tables, strikethrough, task lists and autolinks
};

// The extension set named `name` (compared case-insensitively): "commonmark" → CommonMark,
// "githubweb" and "githubflavored" → GitHub, anything else → None.
MdExtensions mdExtensionsNamed(std::string_view name);

// Parses `text`. Never fails: any text is some document.
MdDocument parseMarkdown(std::string_view text, MdExtensions extensions);

}  // namespace dorvo
