// The code highlighter against the highlighter's own output under node, sample by sample.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QTest>
#include <memory>

#include "ui/controls/markdown/code_highlighter.h"

using namespace dorvo;

namespace {

// Records a failed open as a test failure naming the path, but does not stop the test, so the
// caller still gets whatever the unopened file reads back.
QString readAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

// The runs of `code` as `language`, waiting for the worker's answer.
std::vector<HighlightRun> highlighted(const QString& code, const QString& language) {
  // The request's context lives only for this call; the wait below keeps it alive until the answer
  // is delivered or the wait gives up.
  QObject context;
  // The optional tells "no answer yet" apart from an answer with no runs, which is a real answer
  // for an unknown language.
  std::optional<std::vector<HighlightRun>> result;
  CodeHighlighter::shared().highlight(code, language, &context, [&](std::vector<HighlightRun> runs) { result = std::move(runs); });
  // Spins the event loop until the callback has run or 30 seconds pass; on a timeout the failure
  // names the language and an empty vector is returned.
  EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000)) << language.toStdString();
  return result.value_or(std::vector<HighlightRun>{});
}

// One text line per run, "start+length [classes ] slice", so comparing two descriptions shows the
// differing run as readable text; a run at 0 of length 3 with class "keyword" over "def f()" gives
// "0+3 [keyword ] def".
std::string describe(const std::vector<HighlightRun>& runs, const QString& code) {
  std::string out;
  for (const HighlightRun& r : runs) {
    out += std::to_string(r.start) + "+" + std::to_string(r.length) + " [";
    for (const auto& c : r.classes) out += c + " ";
    out += "] " + code.mid(qsizetype(r.start), qsizetype(r.length)).toStdString() + "\n";
  }
  return out;
}

}  // namespace

// The reference maps each language name to its runs, each run an array of start, length and
// space-separated class names, and each language has a sample file of the same name; the size
// check keeps a near-empty reference from passing.
TEST(CodeHighlighter, RunsEqualTheReferenceHighlighter) {
  const QJsonObject reference = QJsonDocument::fromJson(readAll(QStringLiteral(DORVO_HIGHLIGHT_REFERENCE)).toUtf8()).object();
  ASSERT_GE(reference.size(), 10);
  for (auto it = reference.begin(); it != reference.end(); ++it) {
    const QString language = it.key();
    QString code = readAll(QStringLiteral(DORVO_HIGHLIGHT_SAMPLES "/%1.txt").arg(language));
    // Only one final newline is dropped, and the same chopped text is sliced for both
    // descriptions, so their slices line up.
    if (code.endsWith(QLatin1Char('\n'))) code.chop(1);
    std::vector<HighlightRun> expected;
    for (const QJsonValue run : it.value().toArray()) {
      const QJsonArray r = run.toArray();
      HighlightRun h{size_t(r.at(0).toInt()), size_t(r.at(1).toInt()), {}};
      // Splits on single spaces: "a b" gives the classes "a" and "b".
      for (const QString& c : r.at(2).toString().split(QLatin1Char(' '))) h.classes.push_back(c.toStdString());
      expected.push_back(std::move(h));
    }
    // A language listed with no runs fails here.
    ASSERT_FALSE(expected.empty()) << language.toStdString();
    const std::vector<HighlightRun> runs = highlighted(code, language);
    EXPECT_EQ(describe(runs, code), describe(expected, code)) << language.toStdString();
  }
}

// The same code under "python", the alias "py" and the capitalised "Python" must describe alike;
// the non-empty check keeps two empty results from passing as equal.
TEST(CodeHighlighter, AliasesAndCaseFindTheLanguage) {
  const QString code = QStringLiteral("def f(): return 1");
  const std::string python = describe(highlighted(code, QStringLiteral("python")), code);
  EXPECT_FALSE(python.empty());
  EXPECT_EQ(describe(highlighted(code, QStringLiteral("py")), code), python);
  EXPECT_EQ(describe(highlighted(code, QStringLiteral("Python")), code), python);
}

// Each name still gets an answer, only with no runs, because highlighted() waits for the callback
// and a timeout would fail.
TEST(CodeHighlighter, UnknownOrEmptyLanguageGivesNoRuns) {
  for (const char* language : {"", "no-such-language", "language-python"})
    EXPECT_TRUE(highlighted(QStringLiteral("def f(): return 1"), QString::fromLatin1(language)).empty()) << language;
}

// The callback must never run once its request's context is destroyed, even though the request was
// already queued.
TEST(CodeHighlighter, ARequestWhoseContextDiedIsSkipped) {
  int answered = 0;
  auto context = std::make_unique<QObject>();
  CodeHighlighter::shared().highlight(QStringLiteral("x = 1"), QStringLiteral("python"), context.get(),
                                      [&](std::vector<HighlightRun>) { ++answered; });
  // Destroyed before the event loop has run, so the answer cannot have been delivered yet.
  context.reset();
  // A later request's answer comes after the dead one's would have.
  highlighted(QStringLiteral("y = 2"), QStringLiteral("python"));
  // Flushes anything still queued after the later answer before counting.
  QCoreApplication::processEvents();
  EXPECT_EQ(answered, 0);
}
