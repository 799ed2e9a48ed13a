/*
 * Implements the formatters a field applies to each edit. These are the capitalisation modes, a
 * compiled regular-expression filter that either removes matches or keeps only matches, and
 * TextFormatters::format, which chains filter, capitalisation and length limit and then places the
 * caret. The filter compiles its pattern once, in its constructor, and throws there if the pattern
 * is invalid.
 */
#include "ui/controls/text_input/text_formatters.h"

#include <QStringList>
#include <algorithm>

#include "ui/element/control_behaviour.h"

namespace dorvo {
namespace {

// Upper-cases the first character of `piece` that is not a space.
QString upperFirstNonSpace(QString piece) {
  // Leading spaces are skipped. An empty or all-space piece comes back unchanged.
  for (int i = 0; i < piece.size(); ++i) {
    if (piece[i] == QLatin1Char(' ')) continue;
    piece.replace(i, 1, piece.mid(i, 1).toUpper());
    break;
  }
  return piece;
}

}  // namespace

QString capitalized(const QString& text, TextCapitalization mode) {
  switch (mode) {
    case TextCapitalization::None: return text;
    case TextCapitalization::Characters: return text.toUpper();
    case TextCapitalization::Words: {
      QString collapsed = text;
      // Runs of spaces collapse to one, so "a   b" becomes "A B". A leading space survives as a
      // single empty first piece.
      collapsed.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
      QStringList pieces = collapsed.split(QLatin1Char(' '));
      for (QString& piece : pieces) piece = upperFirstNonSpace(piece);
      return pieces.join(QLatin1Char(' '));
    }
    case TextCapitalization::Sentences: {
      // Splits on '.' only: "hi. there" becomes "Hi. There". Other punctuation does not start a
      // sentence.
      QStringList pieces = text.split(QLatin1Char('.'));
      for (QString& piece : pieces) piece = upperFirstNonSpace(piece);
      return pieces.join(QLatin1Char('.'));
    }
  }
  return text;
}

CompiledInputFilter::CompiledInputFilter(const InputFilter& filter)
    : filter_(filter),
      expression_(QString::fromStdString(filter.pattern)),
      replacement_(QString::fromStdString(filter.replacement)) {
  if (!expression_.isValid())
    throw ControlError("Invalid inputFilter pattern: " + filter.pattern, expression_.errorString().toStdString());
}

QString CompiledInputFilter::apply(const QString& text) const {
  // A deny filter replaces every match; for example, pattern [0-9] with an empty replacement turns
  // "a1b2" into "ab".
  if (!filter_.allow) {
    QString out = text;
    return out.replace(expression_, replacement_);
  }
  // Keep the matches; every stretch between them becomes the replacement.
  QString out;
  qsizetype at = 0;
  for (auto it = expression_.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    // Empty matches are skipped so they add nothing. For example, allow [a-z]+ with replacement
    // "-" over "ab12cd3" gives "ab-cd-".
    if (match.capturedLength() == 0) continue;
    if (match.capturedStart() > at) out += replacement_;
    out += match.captured();
    at = match.capturedEnd();
  }
  if (at < text.size()) out += replacement_;
  return out;
}

FormattedEdit TextFormatters::format(const QString& text, int cursor, const QString& previous) const {
  QString out = text;
  if (filter) out = filter->apply(out);
  out = capitalized(out, capitalization);
  if (maxLength > 0 && out.size() > maxLength) {
    // A full field refuses the edit; a shorter one takes what fits.
    if (previous.size() >= maxLength) return {previous, std::clamp(cursor - int(text.size() - previous.size()), 0, int(previous.size()))};
    out.truncate(maxLength);
  }
  // For example, "abcd" with cursor 2 formatted to "abc" puts the caret at 3 - 2 = 1.
  const int fromEnd = std::max(0, int(text.size()) - cursor);
  return {out, std::clamp(int(out.size()) - fromEnd, 0, int(out.size()))};
}

}  // namespace dorvo
