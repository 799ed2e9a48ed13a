/*
 * Turns the process arguments into a CommandLine, skipping argument 0; the assets folder defaults
 * to an "assets" folder beside the executable. Parsing stops at the first unknown or incomplete
 * argument and returns with error set, keeping the options read before it. usage() supplies the
 * text the caller prints for help and errors.
 */
#include "app/command_line.h"

#include <QDir>

namespace dorvo {

CommandLine CommandLine::parse(const QStringList& arguments, const QString& executableDir) {
  CommandLine c;
  c.assetsDir = QDir(executableDir).filePath(QStringLiteral("assets"));
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    // Accepts both "--name=value" and "--name value". The second form advances i, so the loop
    // skips the argument it consumed. It returns nullopt when the name is the last argument with
    // nothing after it.
    auto value = [&](const QString& name) -> std::optional<QString> {
      if (a.startsWith(name + QLatin1Char('='))) return a.mid(name.size() + 1);
      if (a == name && i + 1 < arguments.size()) return arguments[++i];
      return std::nullopt;
    };
    if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      c.help = true;
    } else if (a.startsWith(QLatin1String("--assets"))) {
      auto v = value(QStringLiteral("--assets"));
      // The comma operator sets the error and then returns c.
      if (!v || v->isEmpty()) return c.error = QStringLiteral("--assets needs a folder"), c;
      // A relative folder is resolved against the current folder at parse time, before start-up
      // changes the current folder.
      c.assetsDir = QDir(*v).absolutePath();
    } else if (a.startsWith(QLatin1String("--url"))) {
      auto v = value(QStringLiteral("--url"));
      if (!v || v->isEmpty()) return c.error = QStringLiteral("--url needs an address"), c;
      // A repeated --url replaces the earlier one. Giving both --assets and --url is accepted
      // here, and --url then decides what start-up does.
      c.url = *v;
    } else {
      c.error = QStringLiteral("unknown argument: ") + a;
      return c;
    }
  }
  return c;
}

QString CommandLine::usage() {
  return QStringLiteral(
      "Usage: dorvo [--assets DIR | --url ADDRESS]\n"
      "\n"
      "Runs a Python program with a native user interface.\n"
      "\n"
      "  (no option)      unpack and run the app packaged beside the executable\n"
      "                   (<executable dir>/assets/app/app.zip and app.zip.hash)\n"
      "  --assets DIR     unpack and run the app of another assets folder\n"
      "                   (DIR/app/app.zip and DIR/app/app.zip.hash)\n"
      "  --url ADDRESS    attach to a server that is already running; starts no Python.\n"
      "                   ADDRESS is a Unix socket path, tcp://host:port, or\n"
      "                   http(s)://host:port/path for a WebSocket server\n"
      "  --help           show this text\n"
      "\n"
      "Environment:\n"
      "  DORVO_HIDE_WINDOW_ON_START  when set (any value) the window stays hidden until\n"
      "                              the app shows it\n"
      "  DORVO_DEBUG=1               write the debug log to standard error\n"
      "  DORVO_SCREEN_REPORT=FILE    write each screen change (blank, running, error with\n"
      "                              its title and text) to FILE as JSON\n");
}

}  // namespace dorvo
