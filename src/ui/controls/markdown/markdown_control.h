#pragma once
// MarkdownControl ("markdown"): Markdown text, parsed once per change of "value" (or of the
// extension set), laid out by our text engine in the theme's style sheet, with fenced code blocks
// shown by HighlightView in the "codeTheme" colours. Links send "tap_link" with their target and,
// with "autoFollowLinks", open in the browser first. Images come from the page's assets or its
// server, or from web addresses.
#include <QPointer>
#include <memory>
#include <string>

#include "core/markdown/markdown_parser.h"
#include "ui/controls/markdown/markdown_style.h"
#include "ui/controls/markdown/markdown_view.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class MarkdownControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element&, const AppState&) const override { return {}; }
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  MarkdownView* view() const { return view_; }
  const MdDocument* document() const { return document_.get(); }
  // How many times the text was parsed, and the rows made (laid out anew) — tests.
  int parseCount() const { return parses_; }
  int restyleCount() const { return restyles_; }
  // A link was activated: the debug line, the browser (with "autoFollowLinks"), then "tap_link".
  void tapLink(const Element& element, uint32_t link) const;

 private:
  void loadPicture(const Element& element, const std::string& source,
                   std::function<void(std::optional<PictureData>)> done) const;

  QPointer<MarkdownView> view_;
  std::string value_;
  MdExtensions extensions_ = MdExtensions::None;
  std::shared_ptr<const MdDocument> document_;
  std::optional<MarkdownStyleSheet> sheet_;
  int parses_ = 0, restyles_ = 0;
};

}  // namespace dorvo
