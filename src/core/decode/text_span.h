#pragma once
// Rich text spans built from the "textspan" children of a text control, with their styles,
// links and pointer handlers.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/decode/color_roles.h"
#include "core/decode/mouse_cursor.h"
#include "core/decode/text_style.h"
#include "core/store/view_models.h"

namespace dorvo {

struct SpanCallbacks {
  // Sends a control event (id, event name, event data) to the server; when empty, spans get
  // no handlers at all (text painted on a canvas, for instance).
  std::function<void(const std::string& controlId, const std::string& event, const std::string& data)> sendEvent;
  // Opens a URL in the window named by the target ("_blank": the default browser).
  std::function<void(const std::string& url, const std::optional<std::string>& target)> openUrl;
};

struct TextSpan {
  std::string controlId;
  std::optional<std::string> text;
  std::optional<TextStyle> style;
  std::vector<TextSpan> children;
  // Set only when the span reacts: not disabled, callbacks given, and the matching property on.
  std::function<void()> onTap;              // opens "url" when set, then sends "click" when "onClick"
  std::function<void()> onEnter;            // sends "enter"
  std::function<void()> onExit;             // sends "exit"
  MouseCursor cursor = MouseCursor::Defer;  // Click when the span can be tapped
};

// One span per child of type "textspan", in tree order; other children are skipped, and so
// are spans nested more than 100 deep.
std::vector<TextSpan> parseTextSpans(const ColorRoles* theme, const ControlTreeViewModel& viewModel,
                                     bool parentDisabled, const SpanCallbacks& callbacks);
// The span of one child, or nullopt when its type is not "textspan". Its own children get
// `parentDisabled` as it stands: a disabled span does not disable the spans inside it.
std::optional<TextSpan> parseInlineSpan(const ColorRoles* theme, const ControlTreeViewModel& child, bool parentDisabled,
                                        const SpanCallbacks& callbacks);

}  // namespace dorvo
