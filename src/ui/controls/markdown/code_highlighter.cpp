#include "ui/controls/markdown/code_highlighter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <memory>
#include <set>
#include <unordered_map>

namespace dorvo {
namespace {

// Flattens the highlighter's token tree into "start,length,class class…;" records, one per stretch
// of text inside the same classes (text outside every class has no record). A tiered scope "title.class" is named as the theme sheets
// name it, "title.class_" ("a.b.c" → "a.b_.c__"); an embedded language's own node adds no class.
constexpr const char* kFlattenScript = R"JS(
(function (root) {
  var out = [];
  var last = null;
  var stack = [];
  var at = 0;
  function nameOf(scope) {
    var pieces = scope.split(".");
    for (var i = 1; i < pieces.length; ++i) pieces[i] += "_".repeat(i);
    return pieces.join(".");
  }
  function walk(node) {
    var pushed = typeof node.scope === "string" && node.scope.indexOf("language:") !== 0;
    if (pushed) stack.push(nameOf(node.scope));
    for (var i = 0; i < node.children.length; ++i) {
      var child = node.children[i];
      if (typeof child === "string") {
        if (child.length && stack.length) {
          var classes = stack.join(" ");
          // Adjacent pieces of text in the same classes make one run.
          if (last && last.end === at && last.classes === classes) last.end += child.length;
          else out.push(last = {start: at, end: at + child.length, classes: classes});
        }
        at += child.length;
      } else {
        walk(child);
      }
    }
    if (pushed) stack.pop();
  }
  walk(root);
  return out.map(function (r) { return r.start + "," + (r.end - r.start) + "," + r.classes; }).join(";");
})
)JS";

// What the grammars need of the engine that it lacks or gets wrong, given the Unicode property
// classes the build spelled out (languages.json). Returns the RegExp the modules are given:
//  * Array sort is stable and sorts a fresh copy: the engine's own loses the order of an array
//    that had elements shifted or unshifted (the highlighter unshifts before it sorts).
//  * A unicode-mode pattern ("u") has its property escapes (\p{L}…) spelled out and is made
//    without that flag: the engine knows no property escapes, and in unicode mode it finds a
//    match only where the search starts.
constexpr const char* kEngineFixesScript = R"JS(
(function (classes) {
  var nativeSort = Array.prototype.sort;
  Array.prototype.sort = function (compare) {
    var items = [];
    var order = [];
    for (var i = 0; i < this.length; ++i) {
      items.push(this[i]);
      order.push(i);
    }
    var before = compare || function (a, b) {
      if (a === undefined) return b === undefined ? 0 : 1;
      if (b === undefined) return -1;
      var x = String(a), y = String(b);
      return x < y ? -1 : x > y ? 1 : 0;
    };
    nativeSort.call(order, function (p, q) { return before(items[p], items[q]) || p - q; });
    for (var j = 0; j < order.length; ++j) this[j] = items[order[j]];
    return this;
  };
  var Native = RegExp;
  function expand(source) {
    if (source.indexOf("\\p{") < 0 && source.indexOf("\\P{") < 0) return source;
    var out = "";
    var inClass = false;
    for (var i = 0; i < source.length; ++i) {
      var c = source.charAt(i);
      if (c === "\\") {
        var m = /^\\([pP])\{([\w=]+)\}/.exec(source.slice(i, i + 64));
        if (m && typeof classes[m[2]] === "string" && (m[1] === "p" || !inClass)) {
          var ranges = classes[m[2]];
          out += m[1] === "P" ? "[^" + ranges + "]" : inClass ? ranges : "[" + ranges + "]";
          i += m[0].length - 1;
        } else {
          out += source.substr(i, 2);
          ++i;
        }
        continue;
      }
      if (c === "[") inClass = true;
      else if (c === "]") inClass = false;
      out += c;
    }
    return out;
  }
  function RegExpWithoutUnicodeMode(pattern, flags) {
    // A regular expression's own text, as its modules read it (see the runtime's generator).
    var isRegExp = pattern instanceof Native;
    var source = isRegExp ? pattern.source.replace(/\\\//g, "/") : pattern === undefined ? "" : String(pattern);
    if (flags === undefined && isRegExp) flags = pattern.flags;
    if (flags && flags.indexOf("u") >= 0) {
      source = expand(source);
      flags = flags.replace("u", "");
    }
    return new Native(source, flags);
  }
  RegExpWithoutUnicodeMode.prototype = Native.prototype;
  return RegExpWithoutUnicodeMode;
})
)JS";

std::vector<HighlightRun> parseRuns(const QString& records) {
  std::vector<HighlightRun> runs;
  if (records.isEmpty()) return runs;
  const QStringList list = records.split(QLatin1Char(';'));
  runs.reserve(size_t(list.size()));
  for (const QString& record : list) {
    const int first = record.indexOf(QLatin1Char(',')), second = record.indexOf(QLatin1Char(','), first + 1);
    if (first < 0 || second < 0) continue;
    HighlightRun run;
    run.start = record.left(first).toULongLong();
    run.length = record.mid(first + 1, second - first - 1).toULongLong();
    for (const QString& name : record.mid(second + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      run.classes.push_back(name.toStdString());
    runs.push_back(std::move(run));
  }
  return runs;
}

QString readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

// Lives on the worker thread: the engine, loaded on the first request, and the grammars, each
// evaluated when a request first needs it.
class HighlightWorker : public QObject {
 public:
  // The runs of `code` as `language` (none for an unknown language or a grammar that fails).
  std::vector<HighlightRun> highlight(const QString& code, const QString& language) {
    if (!ensureEngine()) return {};
    const QString name = canonicalName(language);
    if (name.isEmpty() || !ensureLanguage(name)) return {};
    QJSValue options = engine_->newObject();
    options.setProperty(QStringLiteral("language"), name);
    options.setProperty(QStringLiteral("ignoreIllegals"), true);
    const QJSValue result =
        hljs_.property(QStringLiteral("highlight")).callWithInstance(hljs_, {QJSValue(code), options});
    if (result.isError() || result.property(QStringLiteral("errorRaised")).isObject()) {
      const QJSValue error = result.isError() ? result : result.property(QStringLiteral("errorRaised"));
      if (failed_.insert(name).second)
        qWarning("Highlighting %s failed: %s", qPrintable(name), qPrintable(error.toString()));
      return {};
    }
    const QJSValue records = flatten_.call({result.property(QStringLiteral("_emitter")).property(QStringLiteral("rootNode"))});
    if (records.isError()) {
      if (failed_.insert(name).second) qWarning("Highlighting %s failed: %s", qPrintable(name), qPrintable(records.toString()));
      return {};
    }
    return parseRuns(records.toString());
  }

 private:
  bool ensureEngine() {
    if (engine_) return hljs_.isObject();
    engine_ = std::make_unique<QJSEngine>();
    // The highlighter's own messages (deprecations, hints) are not the client's to print; a
    // grammar that fails is reported below.
    engine_->globalObject().setProperty(
        QStringLiteral("console"),
        engine_->evaluate(QStringLiteral("(function () { var quiet = function () {};"
                                         " return {log: quiet, info: quiet, warn: quiet, error: quiet, debug: quiet}; })()")));
    dir_ = QDir(CodeHighlighter::runtimeDir());
    const QJsonObject table = QJsonDocument::fromJson(readFile(dir_.filePath(QStringLiteral("languages.json"))).toUtf8()).object();
    const QJsonObject languages = table.value(QStringLiteral("languages")).toObject();
    for (auto it = languages.begin(); it != languages.end(); ++it) {
      const QJsonObject entry = it.value().toObject();
      names_[it.key()] = it.key();
      for (const QJsonValue alias : entry.value(QStringLiteral("aliases")).toArray()) names_.emplace(alias.toString().toLower(), it.key());
      const QJsonValue needs = entry.value(QStringLiteral("requires"));
      if (needs.isString()) requiresAll_.insert(it.key());
      for (const QJsonValue other : needs.toArray()) requires_[it.key()].push_back(other.toString());
    }
    QJSValue classes = engine_->newObject();
    const QJsonObject unicodeClasses = table.value(QStringLiteral("unicodeClasses")).toObject();
    for (auto it = unicodeClasses.begin(); it != unicodeClasses.end(); ++it) classes.setProperty(it.key(), it.value().toString());
    regExp_ = engine_->evaluate(QString::fromLatin1(kEngineFixesScript)).call({classes});
    hljs_ = regExp_.isCallable() ? evaluateModule(dir_.filePath(QStringLiteral("core.js"))) : QJSValue();
    flatten_ = engine_->evaluate(QString::fromLatin1(kFlattenScript));
    if (languages.isEmpty() || !hljs_.isObject() || !flatten_.isCallable()) {
      qWarning("The code highlighter did not load from %s", qPrintable(dir_.path()));
      hljs_ = QJSValue();
      return false;
    }
    return true;
  }

  // The exports of a CommonJS module (its source run with `module`, `exports` and the engine's
  // mended RegExp).
  QJSValue evaluateModule(const QString& path) {
    const QString source = readFile(path);
    if (source.isEmpty()) return {};
    QJSValue factory =
        engine_->evaluate(QStringLiteral("(function (module, exports, RegExp) {\n") + source + QStringLiteral("\n})"), path);
    if (!factory.isCallable()) return {};
    QJSValue module = engine_->newObject();
    module.setProperty(QStringLiteral("exports"), engine_->newObject());
    const QJSValue ran = factory.call({module, module.property(QStringLiteral("exports")), regExp_});
    if (ran.isError()) {
      qWarning("%s: %s", qPrintable(path), qPrintable(ran.toString()));
      return {};
    }
    return module.property(QStringLiteral("exports"));
  }

  QString canonicalName(const QString& language) const {
    auto found = names_.find(language.trimmed().toLower());
    return found == names_.end() ? QString() : found->second;
  }

  // Registers `name` and every language its grammar hands text to.
  bool ensureLanguage(const QString& name) {
    if (loaded_.contains(name)) return true;
    if (broken_.contains(name)) return false;
    loaded_.insert(name);  // first: grammars that embed each other
    const QJSValue definition = evaluateModule(dir_.filePath(QStringLiteral("languages/%1.js").arg(name)));
    const QJSValue registered = definition.isCallable()
        ? hljs_.property(QStringLiteral("registerLanguage")).callWithInstance(hljs_, {QJSValue(name), definition})
        : QJSValue(QJSValue::UndefinedValue);
    if (!definition.isCallable() || registered.isError()) {
      qWarning("Grammar %s did not load", qPrintable(name));
      loaded_.erase(name);
      broken_.insert(name);
      return false;
    }
    if (requiresAll_.contains(name)) {
      for (const auto& [alias, other] : names_) ensureLanguage(other);
    } else if (auto found = requires_.find(name); found != requires_.end()) {
      for (const QString& other : found->second)
        if (const QString canonical = canonicalName(other); !canonical.isEmpty()) ensureLanguage(canonical);
    }
    return true;
  }

  std::unique_ptr<QJSEngine> engine_;
  QJSValue regExp_;
  QJSValue hljs_;
  QJSValue flatten_;
  QDir dir_;
  std::unordered_map<QString, QString> names_;  // lower-cased name or alias → language
  std::unordered_map<QString, std::vector<QString>> requires_;
  std::set<QString> requiresAll_;
  std::set<QString> loaded_;
  std::set<QString> broken_;
  std::set<QString> failed_;
};

CodeHighlighter& CodeHighlighter::shared() {
  static CodeHighlighter* highlighter = new CodeHighlighter();
  return *highlighter;
}

CodeHighlighter::CodeHighlighter(QObject* parent) : QObject(parent) {}

CodeHighlighter::~CodeHighlighter() = default;

void CodeHighlighter::stop() {
  stopped_ = true;
  if (!thread_) return;
  // The script engine is deleted on its own thread, after the request it is running.
  QMetaObject::invokeMethod(worker_, [worker = worker_] { delete worker; }, Qt::BlockingQueuedConnection);
  worker_ = nullptr;
  thread_->quit();
  thread_->wait();
}

QString CodeHighlighter::runtimeDir() {
  const QString besideExecutable = QCoreApplication::applicationDirPath() + QStringLiteral("/highlight");
  if (QFile::exists(besideExecutable + QStringLiteral("/core.js"))) return besideExecutable;
#ifdef DORVO_BUILD_HIGHLIGHT_DIR
  return QStringLiteral(DORVO_BUILD_HIGHLIGHT_DIR);
#else
  return besideExecutable;
#endif
}

void CodeHighlighter::highlight(const QString& code, const QString& language, QObject* context, Done done) {
  if (!context || stopped_) return;
  if (!thread_) {
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("code highlighter"));
    worker_ = new HighlightWorker();
    worker_->moveToThread(thread_);
    thread_->start(QThread::LowPriority);
    // A thread still running script while the application object tears Qt down crashes the
    // process at exit: stop it first.
    qAddPostRoutine([] { shared().stop(); });
  }
  // The context dies on the GUI thread; the worker reads the flag before it starts the request.
  auto alive = std::make_shared<std::atomic<bool>>(true);
  connect(context, &QObject::destroyed, this, [alive] { alive->store(false); });
  QPointer<QObject> guard(context);
  HighlightWorker* worker = worker_;
  // The highlighter lives as long as the process: the worker may answer to it.
  QMetaObject::invokeMethod(worker_, [this, worker, alive, guard, code, language, done = std::move(done)]() mutable {
    if (!alive->load()) return;
    std::vector<HighlightRun> runs = worker->highlight(code, language);
    QMetaObject::invokeMethod(this, [guard, done = std::move(done), runs = std::move(runs)]() mutable {
      if (guard) done(std::move(runs));
    }, Qt::QueuedConnection);
  }, Qt::QueuedConnection);
}

}  // namespace dorvo
