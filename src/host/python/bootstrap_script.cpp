/*
 * Holds the Python bootstrap as a raw string constant; bootstrapScript copies it and substitutes
 * the module name into the copy. The script routes stdout and stderr to "out.log" and connects to
 * the address in DORVO_PYTHON_CALLBACK_SOCKET_ADDR, over TCP when the address contains ":" and
 * over a Unix socket otherwise. It replaces sys.exit so the exit code is sent over that socket,
 * and it reports 100 after an uncaught exception.
 */
#include "host/python/bootstrap_script.h"

namespace dorvo {
namespace {

// Must match the placeholder text inside the template exactly, or no substitution happens.
constexpr std::string_view kModulePlaceholder = "{module_name}";

constexpr std::string_view kScriptTemplate = R"PY(import certifi, os, runpy, socket, sys, traceback

os.environ["REQUESTS_CA_BUNDLE"] = certifi.where()
os.environ["SSL_CERT_FILE"] = certifi.where()

# the next line works around a threading issue in the runner
os.environ["OPENBLAS_NUM_THREADS"] = "1"

if os.getenv("DORVO_PLATFORM") == "android":
    import ssl

    def create_default_context(
        purpose=ssl.Purpose.SERVER_AUTH, *, cafile=None, capath=None, cadata=None
    ):
        return ssl.create_default_context(
            purpose=purpose, cafile=certifi.where(), capath=capath, cadata=cadata
        )

    ssl._create_default_https_context = create_default_context

out_file = open("out.log", "w+", buffering=1)

callback_socket_addr = os.getenv("DORVO_PYTHON_CALLBACK_SOCKET_ADDR")
if ":" in callback_socket_addr:
    addr, port = callback_socket_addr.split(":")
    callback_socket = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    callback_socket.connect((addr, int(port)))
else:
    callback_socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    callback_socket.connect(callback_socket_addr)

sys.stdout = sys.stderr = out_file


def dorvo_exit(code=0):
    callback_socket.sendall(str(code).encode())
    out_file.close()
    callback_socket.close()


sys.exit = dorvo_exit

ex = None
try:
    runpy.run_module("{module_name}", run_name="__main__")
except Exception as e:
    ex = e
    traceback.print_exception(e)

sys.exit(0 if ex is None else 100)
)PY";

}  // namespace

std::string bootstrapScript(std::string_view moduleName) {
  std::string script(kScriptTemplate);
  // The search resumes after the inserted text, so a module name that itself contains the
  // placeholder is not substituted again and the loop ends. With "main", 13 characters are
  // replaced by 4 and the next search starts 4 characters past the insertion point.
  for (auto at = script.find(kModulePlaceholder); at != std::string::npos;
       at = script.find(kModulePlaceholder, at + moduleName.size())) {
    script.replace(at, kModulePlaceholder.size(), moduleName);
  }
  return script;
}

}  // namespace dorvo
