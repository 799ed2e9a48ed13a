// fuzz_session_stream: a server's byte stream, cut into chunks, through the whole receiving
// side of a session: frame reassembly → message decoding → store action → reducer → element
// tree → one layout pass of an offscreen window after every message. The input format is in
// stream_format.h; the custom mutator below keeps the frame lengths right.
//
// Expected failures are the documented ones: DecodeError for a message that breaks the wire
// rules and TreeError for an action the store rejects. Anything else escaping is a fault.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <random>
#include <typeinfo>

#include "core/control_backend.h"
#include "core/fakes.h"
#include "core/protocol/frame_reader.h"
#include "core/protocol/message.h"
#include "core/session/session_logic.h"
#include "core/store/store.h"
#include "core/store/tree_ops.h"
#include "stream_format.h"
#include "ui/controls/families.h"
#include "ui/element/element_tree.h"
#include "ui/layout/layout_root.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using namespace dorvo;

// What the session does for the controls: local updates reach the store first (a rejected one
// is dropped, as the session drops it), method handlers go to the ports' registry.
class Backend : public DorvoControlBackend {
 public:
  Backend(Store& store, MethodHandlerRegistry& methods) : store_(store), methods_(methods) {}
  void triggerControlEvent(const std::string&, const std::string&, const std::string&) override {}
  void updateControlState(const std::string& id, const StringPairs& props, bool client, bool) override {
    if (!client) return;
    PropsUpdate update{id, {}};
    for (const auto& [name, value] : props) update.values.emplace_back(toLowerAscii(name), value);
    try {
      store_.dispatch(UpdateControlPropsAction{UpdateControlPropsPayload{{std::move(update)}}});
    } catch (const TreeError&) {
    }
  }
  void subscribeMethods(const std::string& id, MethodHandler handler) override {
    methods_.subscribe(id, std::move(handler));
  }
  void unsubscribeMethods(const std::string& id) override { methods_.unsubscribe(id); }

 private:
  Store& store_;
  MethodHandlerRegistry& methods_;
};

// What lives for the whole run: the application, one engine (its component cache is only a
// cache) and one window. Each input gets its own store, backend, element tree and layout root.
struct Rig {
  QQmlEngine engine;
  QQuickWindow window;
};
Rig* rig = nullptr;

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "qFatal: %s\n", qPrintable(message));
    std::abort();
  }
}

[[noreturn]] void unexpected(const char* where) {
  std::fprintf(stderr, "fuzz_session_stream: unexpected exception in %s", where);
  try {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, ": %s: %s\n", typeid(e).name(), e.what());
  } catch (...) {
    std::fprintf(stderr, " (not a std::exception)\n");
  }
  std::abort();
}

void handleMessage(std::string&& text, Store& store, LayoutRoot& root) {
  try {
    const size_t capacity = text.capacity();
    if (auto action = actionFromMessage(decodeMessage(text, capacity))) store.dispatch(*action);
  } catch (const DecodeError&) {
  } catch (const TreeError&) {
  } catch (...) {
    unexpected("decoding or dispatching a message");
  }
  root.layoutNow();
}

void runStream(std::string_view input) {
  fakes::FakePorts ports;
  Store store(ports.ports());
  Backend backend(store, ports.methodHandlers);
  auto* root = new LayoutRoot(rig->window.contentItem());
  root->setSize(QSizeF(rig->window.size()));
  {
    ElementTree tree(store, backend, rig->engine, builtInControls());
    tree.mountRoot(root);
    root->layoutNow();

    FrameReader reader;
    auto onMessage = [&](std::string&& text) { handleMessage(std::move(text), store, *root); };
    const std::string_view stream = fuzz::streamBytes(input);
    const std::vector<size_t> lengths = fuzz::chunkLengths(input);
    size_t at = 0;
    for (size_t i = 0; at < stream.size() && !reader.failed(); ++i) {
      const size_t n = lengths.empty() ? stream.size() : lengths[i % lengths.size()];
      reader.feed(stream.substr(at, n), onMessage);
      at += std::min(n, stream.size() - at);
    }
  }
  delete root;
  // Items released with deleteLater go now, so nothing of this input outlives it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quiet);
  // Neither the application nor the rig is ever destroyed: libFuzzer ends the process with
  // exit(), and Qt's objects must not be torn down by static destructors in arbitrary order.
  static QGuiApplication* app = new QGuiApplication(*argc, *argv);
  Q_UNUSED(app);
  rig = new Rig;
  rig->window.resize(400, 300);
  rig->window.show();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    runStream(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (...) {
    unexpected("the element tree");
  }
  return 0;
}

// ---- mutation that keeps the framing -----------------------------------------------------------

namespace {

// Mutates `bytes` in place with libFuzzer's own mutations, within `maxSize`.
void mutateBytes(std::string& bytes, size_t maxSize) {
  const size_t size = bytes.size();
  bytes.resize(std::max(size, maxSize));
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, std::max(size, maxSize)));
}

size_t encodedSize(const fuzz::StreamInput& in) {
  size_t n = 1 + in.chunkSizes.size() + in.tail.size();
  for (const auto& b : in.bodies) n += 4 + b.size();
  return n;
}

size_t emit(const fuzz::StreamInput& in, uint8_t* data, size_t maxSize) {
  const std::string out = fuzz::joinStream(in);
  if (out.size() > maxSize) return 0;
  std::memcpy(data, out.data(), out.size());
  return out.size();
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  std::minstd_rand rng(seed);
  fuzz::StreamInput in = fuzz::splitStream(std::string_view(reinterpret_cast<const char*>(data), size));
  auto pick = [&](size_t n) { return size_t(rng() % n); };
  const size_t frames = in.bodies.size();
  const size_t choice = pick(16);
  if (choice == 0 || frames == 0) return LLVMFuzzerMutate(data, size, maxSize);  // the framing too
  if (choice == 1) {  // other chunk sizes
    mutateBytes(in.chunkSizes, 15);
  } else if (choice == 2) {  // drop a frame
    in.bodies.erase(in.bodies.begin() + pick(frames));
  } else if (choice == 3) {  // repeat a frame somewhere
    std::string copy = in.bodies[pick(frames)];
    in.bodies.insert(in.bodies.begin() + pick(frames + 1), std::move(copy));
  } else if (choice == 4) {  // swap two frames
    std::swap(in.bodies[pick(frames)], in.bodies[pick(frames)]);
  } else {  // change one frame's body
    std::string& body = in.bodies[pick(frames)];
    const size_t others = encodedSize(in) - body.size();
    if (others >= maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    mutateBytes(body, maxSize - others);
  }
  const size_t n = emit(in, data, maxSize);
  return n ? n : LLVMFuzzerMutate(data, size, maxSize);
}

// Takes the frames of the first input and puts one frame of the second among them.
extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data1, size_t size1, const uint8_t* data2, size_t size2,
                                            uint8_t* out, size_t maxOutSize, unsigned seed) {
  std::minstd_rand rng(seed);
  fuzz::StreamInput a = fuzz::splitStream(std::string_view(reinterpret_cast<const char*>(data1), size1));
  const fuzz::StreamInput b = fuzz::splitStream(std::string_view(reinterpret_cast<const char*>(data2), size2));
  if (b.bodies.empty()) return 0;
  const std::string& frame = b.bodies[rng() % b.bodies.size()];
  const size_t at = rng() % (a.bodies.size() + 1);
  if (rng() % 2 && at < a.bodies.size())
    a.bodies[at] = frame;
  else
    a.bodies.insert(a.bodies.begin() + at, frame);
  return emit(a, out, maxOutSize);
}
