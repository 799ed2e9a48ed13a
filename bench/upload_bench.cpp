// The file picker's upload path: a 100 MiB file sent by FileUploader to a local endpoint
// (tests/ui/controls/services/upload_server.py, which hashes and writes what it receives).
// Figures: throughput, and how much the client's resident memory grows during the upload —
// the file is streamed from disk, so the growth should stay at a few MiB whatever the size.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QDir>
#include <algorithm>
#include <fstream>
#include <unistd.h>

#include "host/services/file_uploader.h"
#include "resident_memory.h"

using namespace dorvo;

namespace {

void BM_Upload100MiB(benchmark::State& state) {
  const qint64 size = qint64(100) << 20;
  QTemporaryDir folder, received;
  const QString path = QDir(folder.path()).filePath("large.bin");
  {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray block(1 << 20, '\x5a');
    for (int i = 0; i < 100; ++i) f.write(block);
  }
  QProcess server;
  server.start("/usr/bin/python3", {DORVO_SOURCE_DIR "/tests/ui/controls/services/upload_server.py", received.path()});
  if (!server.waitForReadyRead(10000)) {
    state.SkipWithError("the upload endpoint did not start");
    return;
  }
  const int port = server.readLine().trimmed().toInt();
  FileUploader uploader;
  double growth = 0;
  for (auto _ : state) {
    const double before = residentMiB();
    double peak = before;
    QEventLoop loop;
    bool ok = false;
    FileUploadPort::Callbacks callbacks;
    callbacks.sent = [&](int64_t) { peak = std::max(peak, residentMiB()); };
    callbacks.response = [&](int status, const std::string&) {
      ok = status == 200;
      loop.quit();
    };
    callbacks.failed = [&](const std::string&) { loop.quit(); };
    auto upload = uploader.upload({"http://127.0.0.1:" + std::to_string(port) + "/put", "PUT", path.toStdString(), size},
                                  std::move(callbacks));
    loop.exec();
    peak = std::max(peak, residentMiB());
    if (!ok) state.SkipWithError("the upload failed");
    growth = std::max(growth, peak - before);
    upload.reset();
    QDir(received.path()).removeRecursively();
    QDir().mkpath(received.path());
  }
  state.SetBytesProcessed(state.iterations() * size);
  state.counters["rss_growth_MiB"] = growth;
  server.kill();
  server.waitForFinished();
}

}  // namespace

BENCHMARK(BM_Upload100MiB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
