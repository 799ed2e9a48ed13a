#pragma once
// The formatters a text field runs over each edit the user makes (never during input-method
// composition): the input filter, then capitalisation, then the length limit.
#include <QRegularExpression>
#include <QString>
#include <optional>

#include "core/decode/text_input.h"

namespace dorvo {

// `text` in capitalisation `mode`: "words" collapses runs of spaces and upper-cases the first
// letter of each word; "sentences" upper-cases the first non-space character after each ".";
// "characters" upper-cases everything.
QString capitalized(const QString& text, TextCapitalization mode);

// An input filter with its pattern compiled.
class CompiledInputFilter {
 public:
  // Throws ControlError when the pattern is not a valid regular expression.
  explicit CompiledInputFilter(const InputFilter& filter);
  QString apply(const QString& text) const;
  const InputFilter& filter() const { return filter_; }

 private:
  InputFilter filter_;
  QRegularExpression expression_;
  QString replacement_;
};

// What the formatters make of an edit, and where the caret goes.
struct FormattedEdit {
  QString text;
  int cursor = 0;
};

struct TextFormatters {
  std::optional<CompiledInputFilter> filter;
  TextCapitalization capitalization = TextCapitalization::None;
  int maxLength = 0;  // 0: no limit

  bool any() const { return filter || capitalization != TextCapitalization::None || maxLength > 0; }
  // `text` with the caret at `cursor`, formatted; the caret keeps its distance from the end.
  // `previous` is the text before the edit (a full field refuses a longer one).
  FormattedEdit format(const QString& text, int cursor, const QString& previous) const;
};

}  // namespace dorvo
