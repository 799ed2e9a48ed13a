// Clipboard and URL launcher services.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <optional>
#include <string>
#include <vector>

#include "host/services/clipboard_service.h"
#include "host/services/url_launcher_service.h"

using namespace dorvo;

namespace {

// Runs the event loop until `done` holds (or a generous time-out, to never hang).
bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  // Each pass lets queued events run for up to 20 ms and then sleeps 1 ms, so a flag set by a
  // queued callback becomes visible. The loop gives up once 10000 ms have elapsed.
  while (!done() && timer.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  // The condition is checked once more, so one that turned true during the last pass still counts
  // as success.
  return done();
}

// answered tells a call that gave neither text nor error apart from no call at all, since the two
// optionals are empty in both cases.
struct ClipboardRead {
  bool answered = false;
  std::optional<std::string> text;
  std::optional<std::string> error;
};

ClipboardRead readClipboard(ClipboardService& clipboard) {
  ClipboardRead read;
  clipboard.getText([&](std::optional<std::string> text, std::optional<std::string> error) {
    read = {true, std::move(text), std::move(error)};
  });
  // The callback must not run inside getText. This check fails if the service answers
  // synchronously.
  EXPECT_FALSE(read.answered);  // answers come through the event loop
  EXPECT_TRUE(waitFor([&] { return read.answered; }));
  return read;
}

TEST(ClipboardServiceTest, TextRoundTripsAndAnEmptyClipboardHasNoText) {
  ClipboardService clipboard;
  // Mixes a newline with two-byte and four-byte UTF-8 sequences, so the round trip checks that
  // multi-byte text survives unchanged.
  const std::string text = "line one\nline \xc3\xa9 two \xf0\x9f\x98\x80";
  EXPECT_EQ(clipboard.setText(text), std::nullopt);
  const ClipboardRead read = readClipboard(clipboard);
  EXPECT_EQ(read.text, text);
  EXPECT_EQ(read.error, std::nullopt);

  // The clipboard is cleared through Qt, not through the service. Reading it back must give no
  // text and still no error, so an empty clipboard is not reported as a failure.
  QGuiApplication::clipboard()->clear();
  const ClipboardRead empty = readClipboard(clipboard);
  EXPECT_EQ(empty.text, std::nullopt);
  EXPECT_EQ(empty.error, std::nullopt);
}

// A stand-in for xdg-mime that knows a handler for "mailto" only.
QString writeFakeHandlerQuery(const QTemporaryDir& dir) {
  // The script prints a handler name only for the exact arguments query default
  // x-scheme-handler/mailto and always exits with status 0. An empty answer is therefore what
  // marks a scheme without a handler.
  const QString path = dir.path() + "/fake-xdg-mime";
  QFile script(path);
  EXPECT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\n[ \"$1 $2 $3\" = \"query default x-scheme-handler/mailto\" ] && echo mail.desktop\nexit 0\n");
  script.close();
  ::chmod(QFile::encodeName(path).constData(), 0700);
  return path;
}

TEST(UrlLauncherServiceTest, CanLaunchAnswersByScheme) {
  QTemporaryDir dir;
  const QString existing = dir.path() + "/exists.txt";
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  UrlLauncherService::Options options;
  options.handlerQueryProgram = writeFakeHandlerQuery(dir);
  UrlLauncherService launcher(options);

  // Scheme case does not matter. A file address is accepted only when the file exists. mailto and
  // tel differ only in what the fake query prints. Text without a scheme, a bare scheme and
  // addresses with spaces are refused.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.com/path?q=1", true},
      {"http://localhost:8550", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"file://" + existing.toStdString(), true},
      {"file://" + dir.path().toStdString() + "/missing.txt", false},
      {"mailto:someone@example.com", true},  // the desktop has a handler
      {"tel:+123456", false},                // it has none
      {"", false},
      {"   ", false},
      {"not a url", false},
      {"relative/path.html", false},
      {"/absolute/path", false},
      {"http://", false},
      {"ht tp://example.com", false},
      {"http://exa mple.com", false},
  };
  for (const auto& [url, expected] : cases) {
    std::optional<bool> answer;
    launcher.canLaunch(url, [&](bool value) { answer = value; });
    EXPECT_FALSE(answer) << url << ": answered before returning";
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); })) << url;
    EXPECT_EQ(*answer, expected) << url;
  }
}

// When the handler query program cannot be run, the launcher still answers, and the answer is
// false.
TEST(UrlLauncherServiceTest, MissingHandlerQueryProgramMeansNo) {
  UrlLauncherService::Options options;
  options.handlerQueryProgram = "/nonexistent/xdg-mime";
  UrlLauncherService launcher(options);
  std::optional<bool> answer;
  launcher.canLaunch("mailto:a@b.c", [&](bool value) { answer = value; });
  ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
  EXPECT_FALSE(*answer);
}

TEST(UrlLauncherServiceTest, LaunchHandsOnlyAbsoluteAddressesToTheDesktop) {
  std::vector<QUrl> opened;
  UrlLauncherService::Options options;
  options.opener = [&](const QUrl& url) {
    opened.push_back(url);
    return true;
  };
  UrlLauncherService launcher(options);
  // Of these only the https address reaches the opener. The empty, relative, absolute-path,
  // dash-leading and space-containing strings are dropped.
  for (const char* url : {"https://example.com/a?b=c", "", "relative/page", "/etc/passwd", "-x", "ht tp://bad"})
    launcher.launch(url, false, "");
  launcher.launch("mailto:someone@example.com", true, "_blank");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QUrl("https://example.com/a?b=c"));
  EXPECT_EQ(opened[1], QUrl("mailto:someone@example.com"));
}

// For a server on another machine only web and mail addresses are opened or answered "yes";
// the same launcher for a local server opens and answers everything it can.
TEST(UrlLauncherServiceTest, RemoteServerReachesOnlyWebAndMailAddresses) {
  QTemporaryDir dir;
  const std::string existing = "file://" + dir.path().toStdString() + "/exists.txt";
  QFile file(dir.path() + "/exists.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  struct Case {
    std::string url;
    bool localAnswer;  // what a local server is told; a remote one only ever hears yes for web and mail
    bool remoteAllowed;
  };
  const Case cases[] = {
      {"https://example.com/", true, true},
      {"mailto:someone@example.com", true, true},
      {existing, true, false},
      {"tel:+123456", false, false},
  };
  // The first pass is local and the second remote. Each builds a fresh launcher with the script
  // rewritten in the same directory.
  for (const bool remote : {false, true}) {
    std::vector<QUrl> opened;
    UrlLauncherService::Options options;
    options.handlerQueryProgram = writeFakeHandlerQuery(dir);
    options.remoteServer = remote;
    options.opener = [&](const QUrl& url) {
      opened.push_back(url);
      return true;
    };
    UrlLauncherService launcher(options);
    for (const auto& c : cases) {
      opened.clear();
      launcher.launch(c.url, false, "");
      // A local launcher opens every case, even tel, which its handler query rejects. A remote one
      // opens only rows marked remoteAllowed, so tel gives 1 locally and 0 remotely.
      EXPECT_EQ(opened.size(), !remote || c.remoteAllowed ? 1u : 0u) << c.url << (remote ? " remote" : " local");
      std::optional<bool> answer;
      launcher.canLaunch(c.url, [&](bool value) { answer = value; });
      ASSERT_TRUE(waitFor([&] { return answer.has_value(); })) << c.url;
      // For the file row, for example, the expected answer is true locally and true && false,
      // which is false, remotely.
      EXPECT_EQ(*answer, c.localAnswer && (!remote || c.remoteAllowed)) << c.url << (remote ? " remote" : " local");
    }
  }
}

}  // namespace
