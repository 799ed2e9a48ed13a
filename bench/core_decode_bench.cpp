// Decoding speed of received messages: a large session (10,000 controls) against a bare simdjson
// DOM parse of the same bytes, and a stream of small property updates.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <functional>

#include "core/json/json_writer.h"
#include "core/protocol/frame_reader.h"
#include "core/protocol/message.h"

using namespace dorvo;

namespace {

// A text in a buffer with parse padding behind it, as the frame reader delivers it.
std::string padded(const std::string& text) {
  // Reserving before assigning keeps at least text.size() + kSpareCapacity bytes of capacity, and
  // callers pass text.capacity() to decodeMessage and rely on the spare bytes being there.
  std::string s;
  s.reserve(text.size() + FrameReader::kSpareCapacity);
  s = text;
  return s;
}

void writeControl(JsonWriter& w, const std::string& id, const std::string& parent, std::string_view type,
                  const std::vector<std::string>& children, int propertyCount, int seed) {
  static constexpr std::pair<std::string_view, std::string_view> kTextProps[] = {
      {"value", "Item label with some words"}, {"size", "14.0"}, {"weight", "w500"},
      {"color", "#ff336699"},                  {"max_lines", "2"}, {"tooltip", "More about this item"}};
  static constexpr std::pair<std::string_view, std::string_view> kBoxProps[] = {
      {"bgcolor", "surfaceVariant"}, {"padding", "{\"l\":8,\"t\":4,\"r\":8,\"b\":4}"}, {"border_radius", "8.0"},
      {"width", "120.0"},            {"height", "48.0"},                           {"alignment", "{\"x\":0,\"y\":0}"}};
  w.key(id).beginObject().field("i", id).field("p", parent).field("t", type);
  w.key("c").beginArray();
  for (const auto& c : children) w.string(c);
  w.endArray();
  // Every type except "text" (page, view, column, row, container) takes the box properties.
  const auto* props = type == "text" ? kTextProps : kBoxProps;
  // The index wraps over the six entries, so more than six properties would repeat a key; for
  // example, propertyCount 3 with seed 5 picks entries 5, 0 and 1.
  for (int k = 0; k < propertyCount; ++k) w.field(props[(k + seed) % 6].first, props[(k + seed) % 6].second);
  w.endObject();
}

// page → view → 50 columns → 10 rows each → 18–19 texts and containers per row: 10,000 controls.
std::string sessionResponse() {
  constexpr int kColumns = 50, kRowsPerColumn = 10, kTotal = 10000;
  // The leaves are 10000 − 2 − 50 − 500 = 9448 texts and containers, spread over 500 rows.
  const int leaves = kTotal - 2 - kColumns - kColumns * kRowsPerColumn;
  const int rows = kColumns * kRowsPerColumn;
  int nextId = 1;
  // Ids run "_1", "_2", …, so the view is "_1" and the columns are "_2" to "_51", allocated before
  // any row.
  auto newId = [&] { return "_" + std::to_string(nextId++); };

  JsonWriter w;
  w.beginObject().field("action", "registerWebClient").key("payload").beginObject();
  w.key("session").beginObject().field("id", "0f3c2a1e-session").key("controls").beginObject();
  const std::string view = newId();
  std::vector<std::string> columns;
  for (int c = 0; c < kColumns; ++c) columns.push_back(newId());
  writeControl(w, "page", "", "page", {view}, 3, 0);
  writeControl(w, view, "page", "view", columns, 3, 1);
  int leafCount = 0;
  for (int c = 0; c < kColumns; ++c) {
    std::vector<std::string> rowIds;
    for (int r = 0; r < kRowsPerColumn; ++r) rowIds.push_back(newId());
    writeControl(w, columns[c], view, "column", rowIds, 4, c);
    for (int r = 0; r < kRowsPerColumn; ++r) {
      const int rowIndex = c * kRowsPerColumn + r;
      // 9448 / 500 = 18 with remainder 448, so rows 0–447 get 19 leaves and rows 448–499 get 18:
      // 448·19 + 52·18 = 9448.
      const int perRow = leaves / rows + (rowIndex < leaves % rows ? 1 : 0);
      std::vector<std::string> leafIds;
      for (int k = 0; k < perRow; ++k) leafIds.push_back(newId());
      writeControl(w, rowIds[r], columns[c], "row", leafIds, 3, r);
      for (const auto& leaf : leafIds) {
        ++leafCount;
        // Two leaves in three are texts, and 3 + leafCount % 4 stays between 3 and 6, so no key
        // repeats.
        writeControl(w, leaf, rowIds[r], leafCount % 3 ? "text" : "container", {}, 3 + leafCount % 4, leafCount);
      }
    }
  }
  w.endObject().endObject();  // controls, session
  w.key("appInactive").boolean(false).key("error").null();
  w.endObject().endObject();  // payload, envelope
  return w.take();
}

const std::string& sessionText() {
  // Built once on first use and shared by both session benchmarks, so they work on identical
  // bytes.
  static const std::string text = padded(sessionResponse());
  return text;
}

// Returns the mean wall-clock seconds per call over `runs` calls.
double secondsPer(int runs, const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

void BM_DecodeSession(benchmark::State& state) {
  const std::string& text = sessionText();
  for (auto _ : state) {
    Message m = decodeMessage(text, text.capacity());
    benchmark::DoNotOptimize(m);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));

  // Same run, same bytes: how many bare parses one decode costs.
  simdjson::dom::parser parser;
  // This runs after the timed loop, so it is outside the benchmark's own timing; 20 runs each of
  // parse and decode feed the ratio.
  const double parse = secondsPer(20, [&] {
    simdjson::dom::element root;
    // Passing false for realloc_if_needed makes simdjson parse the string in place and read the
    // padding behind it instead of copying.
    if (parser.parse(text.data(), text.size(), false).get(root)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  });
  const double decode = secondsPer(20, [&] { benchmark::DoNotOptimize(decodeMessage(text, text.capacity())); });
  state.counters["controls"] = 10000;
  state.counters["MB"] = double(text.size()) / 1e6;
  state.counters["parse_ms"] = parse * 1e3;
  state.counters["decode_ms"] = decode * 1e3;
  // For example, 2.0 means one decode costs as much as two bare DOM parses of the same text.
  state.counters["decode/parse"] = decode / parse;
}
BENCHMARK(BM_DecodeSession)->Unit(benchmark::kMillisecond);

void BM_BareParseSession(benchmark::State& state) {
  const std::string& text = sessionText();
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size(), false).get(root)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_BareParseSession)->Unit(benchmark::kMillisecond);

// 100,000 "updateControlProps" messages, each one property of one control.
void BM_DecodeSmallUpdates(benchmark::State& state) {
  constexpr int kMessages = 100000;
  std::vector<std::string> texts;
  texts.reserve(kMessages);
  // Message i updates control "_(i % 10000)" with value i, so each of the 10,000 ids is hit ten
  // times; all texts are built before timing starts.
  for (int i = 0; i < kMessages; ++i)
    texts.push_back(padded(encodeUpdateControlProps({{{"_" + std::to_string(i % 10000), {{"value", std::to_string(i)}}}}})));
  for (auto _ : state) {
    for (const auto& t : texts) {
      Message m = decodeMessage(t, t.capacity());
      benchmark::DoNotOptimize(m);
    }
  }
  // Each iteration decodes all 100,000 messages, so items are counted per message.
  state.SetItemsProcessed(int64_t(state.iterations()) * kMessages);
}
BENCHMARK(BM_DecodeSmallUpdates)->Unit(benchmark::kMillisecond);

}  // namespace
