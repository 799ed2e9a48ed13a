#include "ui/controls/markdown/code_highlighter.h"

#include <QMetaObject>

namespace dorvo {

CodeHighlighter& CodeHighlighter::shared() {
  static CodeHighlighter* highlighter = new CodeHighlighter();
  return *highlighter;
}

CodeHighlighter::CodeHighlighter(QObject* parent) : QObject(parent) {}

// Placeholder until the worker lands: no colours.
void CodeHighlighter::highlight(const QString&, const QString&, QObject* context, Done done) {
  QPointer<QObject> guard(context);
  QMetaObject::invokeMethod(
      this, [guard, done = std::move(done)] {
        if (guard) done({});
      },
      Qt::QueuedConnection);
}

}  // namespace dorvo
