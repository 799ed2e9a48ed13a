#pragma once
// CodeHighlighter: colours source code on a worker thread (the highlighter's grammars run in a
// JavaScript engine of their own), so that a code block can show its text at once and take its
// colours when they arrive.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "core/highlight/highlight_run.h"

class QThread;

namespace dorvo {

class HighlightWorker;

class CodeHighlighter : public QObject {
  Q_OBJECT
 public:
  using Done = std::function<void(std::vector<HighlightRun>)>;

  // The process-wide highlighter (its worker thread starts on first use).
  static CodeHighlighter& shared();

  // Highlights `code` as `language` ("" or an unknown language: the highlighter's automatic
  // detection is not used; the result is no runs). Requests are served in order; one whose
  // `context` is gone by its turn is skipped. `done` runs on the GUI thread, and only while
  // `context` is alive.
  void highlight(const QString& code, const QString& language, QObject* context, Done done);

  // Where the highlighter's scripts are: <executable dir>/highlight, else the build tree's copy.
  static QString runtimeDir();

 private:
  explicit CodeHighlighter(QObject* parent = nullptr);
  ~CodeHighlighter() override;

  // Ends the worker thread (after the request it is running) for good.
  void stop();

  QThread* thread_ = nullptr;
  HighlightWorker* worker_ = nullptr;
  bool stopped_ = false;
};

}  // namespace dorvo
