#include "host/python/embedded_python_runner.h"

// Python.h must come first: it sets feature macros for the system headers.
#include <Python.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "host/python/exit_code.h"

namespace dorvo {
namespace {

std::atomic<bool> interpreterClaimed{false};

// Owns a reference returned by the C API.
struct PyRef {
  PyObject* object = nullptr;
  explicit PyRef(PyObject* o = nullptr) : object(o) {}
  PyRef(const PyRef&) = delete;
  PyRef& operator=(const PyRef&) = delete;
  ~PyRef() { Py_XDECREF(object); }
  explicit operator bool() const { return object != nullptr; }
};

std::string statusText(const PyStatus& status) {
  std::string text = "Python could not start";
  if (status.func) text += std::string(": ") + status.func;
  if (status.err_msg) text += std::string(": ") + status.err_msg;
  return text;
}

// Initialises the interpreter on the calling thread, which then holds the GIL.
std::optional<KalderResult> initialiseInterpreter(const std::string& appPath, const EmbeddedPythonOptions& options) {
  PyConfig config;
  PyConfig_InitIsolatedConfig(&config);
  // Signals belong to the host's event loop; an isolated config still imports `site`, which
  // adds the system's dist-packages.
  config.install_signal_handlers = 0;
  PyStatus status = PyConfig_SetBytesString(&config, &config.program_name, options.programName.c_str());
  if (!PyStatus_Exception(status) && !options.home.empty()) {
    status = PyConfig_SetBytesString(&config, &config.home, options.home.c_str());
  }
  if (!PyStatus_Exception(status)) {
    char* argv[] = {const_cast<char*>(appPath.c_str())};
    status = PyConfig_SetBytesArgv(&config, 1, argv);
  }
  if (!PyStatus_Exception(status)) status = Py_InitializeFromConfig(&config);
  PyConfig_Clear(&config);
  if (PyStatus_IsExit(status)) return KalderResult::systemExit(processExitStatus(status.exitcode));
  if (PyStatus_Exception(status)) return KalderResult::failed(statusText(status));
  return std::nullopt;
}

std::string appDirectoryOf(const std::string& appPath) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(appPath, error);
  if (error) path = appPath;
  return path.parent_path().string();
}

// Puts the app directory first on sys.path (isolated mode adds no script directory), followed
// by any extra module paths.
bool prependSysPath(const std::vector<std::string>& directories) {
  PyObject* path = PySys_GetObject("path");  // borrowed
  if (!path || !PyList_Check(path)) return false;
  Py_ssize_t at = 0;
  for (const auto& directory : directories) {
    PyRef entry(PyUnicode_DecodeFSDefault(directory.c_str()));
    if (!entry || PyList_Insert(path, at++, entry.object) != 0) return false;
  }
  return true;
}

std::string utf8Of(PyObject* object) {
  if (!object) return {};
  PyRef text(PyObject_Str(object));
  const char* utf8 = text ? PyUnicode_AsUTF8(text.object) : nullptr;
  if (!utf8) {
    PyErr_Clear();
    return {};
  }
  return utf8;
}

// The traceback text Python itself would print for the exception.
std::string formatException(PyObject* type, PyObject* value, PyObject* traceback) {
  PyRef module(PyImport_ImportModule("traceback"));
  PyRef lines(module ? PyObject_CallMethod(module.object, "format_exception", "OOO", type, value ? value : Py_None,
                                           traceback ? traceback : Py_None)
                     : nullptr);
  PyRef empty(PyUnicode_FromString(""));
  PyRef joined(lines && empty ? PyUnicode_Join(empty.object, lines.object) : nullptr);
  if (joined) return utf8Of(joined.object);
  PyErr_Clear();
  std::string text = utf8Of(type);
  if (value) text += ": " + utf8Of(value);
  return text + "\n";
}

// SystemExit's code as a process status: None is 0, an integer is itself (0–255, else 1),
// anything else is 1, as the python executable does.
int systemExitStatus(PyObject* exception) {
  PyRef code(exception ? PyObject_GetAttrString(exception, "code") : nullptr);
  if (!code) {
    PyErr_Clear();
    return 0;
  }
  if (code.object == Py_None) return 0;
  if (!PyLong_Check(code.object)) return 1;
  int overflow = 0;
  const long long value = PyLong_AsLongLongAndOverflow(code.object, &overflow);
  if (overflow != 0 || (value == -1 && PyErr_Occurred())) {
    PyErr_Clear();
    return 1;
  }
  return processExitStatus(value);
}

// Runs the script in __main__ like PyRun_SimpleString, but reports the outcome instead of
// printing it (and instead of letting SystemExit end the process from this thread).
KalderResult runScript(const std::string& script) {
  PyObject* mainModule = PyImport_AddModule("__main__");  // borrowed
  if (!mainModule) return KalderResult::failed("Python has no __main__ module");
  PyObject* globals = PyModule_GetDict(mainModule);  // borrowed
  PyRef outcome(PyRun_StringFlags(script.c_str(), Py_file_input, globals, globals, nullptr));
  if (outcome) return KalderResult::replied();

  PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
  PyErr_Fetch(&type, &value, &traceback);
  PyErr_NormalizeException(&type, &value, &traceback);
  PyRef typeRef(type), valueRef(value), tracebackRef(traceback);
  if (value && traceback) PyException_SetTraceback(value, traceback);
  if (type && PyErr_GivenExceptionMatches(type, PyExc_SystemExit)) {
    return KalderResult::systemExit(systemExitStatus(value));
  }
  return KalderResult::failed(formatException(type, value, traceback));
}

// The bootstrap writes through a line-buffered file; push out a last unterminated line.
void flushStandardStreams() {
  for (const char* name : {"stdout", "stderr"}) {
    PyObject* stream = PySys_GetObject(name);  // borrowed
    if (!stream || stream == Py_None) continue;
    PyRef flushed(PyObject_CallMethod(stream, "flush", nullptr));
    if (!flushed) PyErr_Clear();  // closed by the bootstrap already
  }
}

void runInterpreter(const KalderRequest& request, const EmbeddedPythonOptions& options, const EmbeddedPythonEnd& onEnd) {
  const std::string appPath = request.text("appPath").value_or("");
  const std::optional<std::string> script = request.text("script");
  if (!script) {
    onEnd(KalderResult::failed("The run request carries no script"));
    return;
  }
  if (auto failure = initialiseInterpreter(appPath, options)) {
    onEnd(*failure);
    return;
  }
  std::vector<std::string> directories{appDirectoryOf(appPath)};
  for (const auto& path : request.modulePaths()) directories.push_back(path);
  KalderResult result = prependSysPath(directories) ? runScript(*script)
                                                    : KalderResult::failed("Python's sys.path could not be set");
  PyErr_Clear();
  flushStandardStreams();
  // Hand the GIL to the program's own threads; this thread state is never resumed.
  PyEval_SaveThread();
  onEnd(std::move(result));
}

}  // namespace

void startEmbeddedPython(const KalderRequest& request, const EmbeddedPythonOptions& options, EmbeddedPythonEnd onEnd) {
  // Writes to a closed socket must fail with EPIPE, not kill the client.
  std::signal(SIGPIPE, SIG_IGN);
  if (interpreterClaimed.exchange(true)) {
    onEnd(KalderResult::failed("The embedded Python interpreter runs only one program per process"));
    return;
  }
  // The environment is changed here, on the caller's thread, before Python starts: os.environ
  // is built from the process environment when the interpreter initialises.
  for (const auto& [name, value] : request.environmentVariables()) ::setenv(name.c_str(), value.c_str(), 1);
  std::thread(runInterpreter, request, options, std::move(onEnd)).detach();
}

}  // namespace dorvo
