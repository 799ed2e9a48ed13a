/*
 * Builds rich-text spans from a control tree. Each "textspan" child becomes a TextSpan with its
 * text, style and nested spans, and, when it reacts, tap, enter and exit handlers. spanAt and
 * spansAt call each other: spanAt filters by type and depth, and spansAt collects siblings in tree
 * order. Both public functions start at depth 0. The handlers are lambdas that capture the
 * callbacks and ids by value, so they do not refer back to the tree they were built from.
 */
#include "core/decode/text_span.h"

#include "core/decode/text_style_decoder.h"
#include "core/log.h"

namespace dorvo {
namespace {

std::function<void()> eventHandler(const SpanCallbacks& callbacks, const std::string& id, const char* event,
                                   const char* logSuffix) {
  // Only sendEvent is captured, not the whole callbacks struct, because enter and exit never open
  // a URL.
  return [send = callbacks.sendEvent, id, event, logSuffix] {
    debugLog("TextSpan " + id + logSuffix);
    send(id, event, "");
  };
}

std::function<void()> tapHandler(const SpanCallbacks& callbacks, const std::string& id, bool onClick,
                                 const std::string& url, const std::optional<std::string>& urlTarget) {
  // The URL is opened before the click is sent, so a span with both does both. An empty openUrl
  // silently skips the link.
  return [callbacks, id, onClick, url, urlTarget] {
    debugLog("TextSpan " + id + " clicked!");
    if (!url.empty() && callbacks.openUrl) callbacks.openUrl(url, urlTarget);
    if (onClick) callbacks.sendEvent(id, "click", "");
  };
}

// Spans nested deeper than this are left out: no text needs them, and each level recurses.
constexpr int kMaxSpanDepth = 100;

std::vector<TextSpan> spansAt(const ColorRoles* theme, const ControlTreeViewModel& viewModel, bool parentDisabled,
                              const SpanCallbacks& callbacks, int depth);

std::optional<TextSpan> spanAt(const ColorRoles* theme, const ControlTreeViewModel& child, bool parentDisabled,
                               const SpanCallbacks& callbacks, int depth) {
  const Control& c = *child.control;
  // Depth is 0 at the top level, so 101 levels of nesting are kept (depths 0 to 100). A deeper
  // span is dropped along with everything inside it.
  if (c.type != "textspan" || depth > kMaxSpanDepth) return std::nullopt;
  // A span reacts only when neither it nor its parent is disabled and sendEvent is set. Without
  // sendEvent, even a "url" gets no tap handler.
  const bool reacts = !(c.attrBool("disabled", false) || parentDisabled) && bool(callbacks.sendEvent);
  const bool onClick = c.attrBool("onClick", false);
  const std::string url = c.attrString("url", "");

  TextSpan span;
  span.controlId = c.id;
  span.text = c.attrString("text");
  span.style = parseTextStyle(theme, c, "style");
  // Children are decoded one level deeper through spansAt, before any handler is attached to this
  // span.
  span.children = spansAt(theme, child, parentDisabled, callbacks, depth + 1);
  // Either onClick or a non-empty url makes the span tappable, and only then does the cursor
  // change to Click.
  if (reacts && (onClick || !url.empty())) {
    span.onTap = tapHandler(callbacks, c.id, onClick, url, c.attrString("urlTarget"));
    span.cursor = MouseCursor::Click;
  }
  if (reacts && c.attrBool("onEnter", false)) span.onEnter = eventHandler(callbacks, c.id, "enter", " entered!");
  if (reacts && c.attrBool("onExit", false)) span.onExit = eventHandler(callbacks, c.id, "exit", " exited!");
  return span;
}

std::vector<TextSpan> spansAt(const ColorRoles* theme, const ControlTreeViewModel& viewModel, bool parentDisabled,
                              const SpanCallbacks& callbacks, int depth) {
  std::vector<TextSpan> spans;
  for (const auto& child : viewModel.children)
    if (auto span = spanAt(theme, child, parentDisabled, callbacks, depth)) spans.push_back(std::move(*span));
  return spans;
}

}  // namespace

std::optional<TextSpan> parseInlineSpan(const ColorRoles* theme, const ControlTreeViewModel& child, bool parentDisabled,
                                        const SpanCallbacks& callbacks) {
  return spanAt(theme, child, parentDisabled, callbacks, 0);
}

std::vector<TextSpan> parseTextSpans(const ColorRoles* theme, const ControlTreeViewModel& viewModel,
                                     bool parentDisabled, const SpanCallbacks& callbacks) {
  return spansAt(theme, viewModel, parentDisabled, callbacks, 0);
}

}  // namespace dorvo
