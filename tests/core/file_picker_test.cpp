/*
 * Checks the file picker's helpers and the upload pipeline that follows a pick. It covers dialog
 * kinds and file filters decoded from control attributes, the JSON result sent back, and the
 * upload plan: entry parsing, URL resolution against the page address, tenth-step progress and
 * event texts. The UploadRun tests run through FakeUploads, which records each request and holds
 * it until the test fires its sent, response or failed callback. That lets each step be checked:
 * the order in which uploads start, the reports pushed through the run's callback, and
 * cancellation when the run is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "core/json/json_value.h"
#include "core/services/file_picker.h"
#include "core/services/upload_plan.h"
#include "core/services/upload_run.h"
#include "fakes.h"

using namespace dorvo;

// Matching ignores letter case but is otherwise exact: an empty string, a prefix such as "pick"
// and a leading space all give no dialog kind rather than a default one.
TEST(FilePicker, DialogKindFromStateIgnoresLetterCase) {
  const std::vector<std::pair<std::string, std::optional<FileDialogKind>>> cases = {
      {"pickfiles", FileDialogKind::PickFiles},          {"PICKFILES", FileDialogKind::PickFiles},
      {"saveFile", FileDialogKind::SaveFile},            {"getDirectoryPath", FileDialogKind::DirectoryPath},
      {"", std::nullopt},                                {"pick", std::nullopt},
      {" pickfiles", std::nullopt},
  };
  for (const auto& [state, kind] : cases) EXPECT_EQ(fileDialogKindOf(state), kind) << state;
}

// An unknown filetype such as "spreadsheets" falls back to Any. A non-empty allowedextensions list
// overrides the type with Custom, and its entries come back lowercased, without a leading dot and
// without duplicates: PDF, .txt, pdf give pdf, txt. An empty list leaves the type as it was.
TEST(FilePicker, FileTypeAndExtensions) {
  using Attrs = std::vector<AttrMap::Entry>;
  struct Case {
    Attrs attrs;
    FileTypeFilter expected;
  };
  const std::vector<Case> cases = {
      {{}, {FileType::Any, {}}},
      {{{"filetype", "IMAGE"}}, {FileType::Image, {}}},
      {{{"filetype", "Media"}}, {FileType::Media, {}}},
      {{{"filetype", "video"}}, {FileType::Video, {}}},
      {{{"filetype", "audio"}}, {FileType::Audio, {}}},
      {{{"filetype", "spreadsheets"}}, {FileType::Any, {}}},
      // A non-empty list forces the custom kind, whatever the type says.
      {{{"filetype", "image"}, {"allowedextensions", R"(["PDF", ".txt", "pdf"])"}}, {FileType::Custom, {"pdf", "txt"}}},
      {{{"filetype", "image"}, {"allowedextensions", "[]"}}, {FileType::Image, {}}},
      {{{"filetype", "custom"}}, {FileType::Custom, {}}},
  };
  // fakes::ctl builds a filepicker control named f carrying the case's attributes; the kind and
  // the extension list are compared together.
  for (const auto& c : cases) EXPECT_EQ(fileTypeFilterOf(*fakes::ctl("f", "", "filepicker", {}, c.attrs)), c.expected);
  // (The property decoders' DecodeError shares its name with the protocol's: not named here.)
  EXPECT_ANY_THROW(fileTypeFilterOf(*fakes::ctl("f", "", "filepicker", {}, {{"allowedextensions", R"({"a":1})"}})));
  // An array holding a non-string is a JsonTypeError, while an object where an array is expected
  // only has to throw something.
  EXPECT_THROW(fileTypeFilterOf(*fakes::ctl("f", "", "filepicker", {}, {{"allowedextensions", "[1]"}})), JsonTypeError);
}

TEST(FilePicker, NameFilters) {
  // Any needs no filter, so the list is empty rather than holding a catch-all entry.
  EXPECT_EQ(nameFiltersOf({FileType::Any, {}}), std::vector<std::string>{});
  // Each extension appears in lower and upper case under one Files label, so pdf and 7z give four
  // patterns.
  EXPECT_EQ(nameFiltersOf({FileType::Custom, {"pdf", "7z"}}), std::vector<std::string>{"Files (*.pdf *.PDF *.7z *.7Z)"});
  // Custom with no extensions also yields no filter at all.
  EXPECT_EQ(nameFiltersOf({FileType::Custom, {}}), std::vector<std::string>{});
  // Built-in kinds are checked only by label prefix and a few sample patterns, so their lists can
  // grow without breaking this; at(0) also requires at least one filter.
  const std::string images = nameFiltersOf({FileType::Image, {}}).at(0);
  EXPECT_EQ(images.rfind("Images (", 0), 0u);
  EXPECT_NE(images.find("*.png *.PNG"), std::string::npos);
  EXPECT_NE(images.find("*.jpeg"), std::string::npos);
  // Media spans image and video patterns alike.
  const std::string media = nameFiltersOf({FileType::Media, {}}).at(0);
  EXPECT_NE(media.find("*.jpg"), std::string::npos);
  EXPECT_NE(media.find("*.mp4"), std::string::npos);
  EXPECT_NE(nameFiltersOf({FileType::Audio, {}}).at(0).find("*.mp3"), std::string::npos);
  EXPECT_NE(nameFiltersOf({FileType::Video, {}}).at(0).find("*.mov"), std::string::npos);
}

// path and files are independent optional fields, each written as null when absent; an empty file
// list stays [] instead of null, and quotes inside a path are escaped.
TEST(FilePicker, ResultJson) {
  EXPECT_EQ(filePickerResultJson(std::nullopt, std::nullopt), R"({"path":null,"files":null})");
  EXPECT_EQ(filePickerResultJson("/tmp/a \"b\".txt", std::nullopt), R"({"path":"/tmp/a \"b\".txt","files":null})");
  EXPECT_EQ(filePickerResultJson(std::nullopt, std::vector<PickedFile>{{"a.txt", "/d/a.txt", 12}, {"b", "/d/b", 0}}),
            R"({"path":null,"files":[{"name":"a.txt","path":"/d/a.txt","size":12},{"name":"b","path":"/d/b","size":0}]})");
  EXPECT_EQ(filePickerResultJson(std::nullopt, std::vector<PickedFile>{}), R"({"path":null,"files":[]})");
}

// Key order inside an entry does not matter. Entries missing method, a non-string name, a top
// level that is not an array, a non-object element and truncated JSON all throw.
TEST(UploadPlan, Entries) {
  EXPECT_EQ(parseUploadEntries(R"([{"name":"a.txt","upload_url":"/up?x=1","method":"PUT"},
                                   {"method":"POST","upload_url":"http://h/u","name":"b"}])"),
            (std::vector<UploadEntry>{{"a.txt", "/up?x=1", "PUT"}, {"b", "http://h/u", "POST"}}));
  EXPECT_TRUE(parseUploadEntries("[]").empty());
  for (const char* bad : {R"({"name":"a"})", R"([{"name":"a","upload_url":"/u"}])",
                          R"([{"name":1,"upload_url":"/u","method":"PUT"}])", R"(["a"])", "[", "null"})
    EXPECT_ANY_THROW(parseUploadEntries(bad)) << bad;
}

// A relative upload URL takes the page's scheme and authority, keeps its own path and query, and
// loses its fragment. An absolute http(s) URL is used as is, even when the page address is a
// socket name.
TEST(UploadPlan, UrlResolution) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"http://localhost:8550/app", "/upload/a.txt?sig=1&b=2", "http://localhost:8550/upload/a.txt?sig=1&b=2"},
      {"https://example.com/", "upload", "https://example.com/upload"},
      {"http://[::1]:9000/", "/u", "http://[::1]:9000/u"},
      {"http://localhost:8550/", "https://files.example.com:8443/put?x", "https://files.example.com:8443/put?x"},
      {"dorvo.sock", "http://127.0.0.1:9/u", "http://127.0.0.1:9/u"},
      {"http://localhost:8550/app", "/u#frag", "http://localhost:8550/u"},
  };
  // Refused pairs follow: a relative URL with no web page to resolve against, or a non-http
  // target, throws invalid_argument.
  for (const auto& [page, upload, full] : cases) EXPECT_EQ(resolveUploadUrl(page, upload), full) << page << " + " << upload;
  // Nowhere to go, or not a web address: refused.
  for (const auto& [page, upload] : std::vector<std::pair<std::string, std::string>>{
           {"dorvo.sock", "/upload"}, {"tcp://localhost:8550", "/upload"}, {"http://h/", "file:///etc/passwd"},
           {"http://h/", "ftp://h/x"}, {"http://h/", "http:///nohost"}})
    EXPECT_THROW(resolveUploadUrl(page, upload), std::invalid_argument) << page << " + " << upload;
}

// Reaching the full size is never reported by advance; the 1.0 comes only from fraction() once the
// upload is done. The bar starts at zero and rises one tenth per report. Size 1000: 1 byte reports
// 0.001, 50 and 99 stay under 0.1, 100 reports, 200 reports. Jumping to 45 of 100 lets each
// following byte report until the bar passes 0.5. Totals that do not exceed the last one report
// nothing.
TEST(UploadPlan, ProgressReportsEachTenthButNeverAnEarlyOne) {
  struct Case {
    std::string name;
    int64_t size;
    std::vector<int64_t> sent;  // running totals
    // Values advance returned, in order.
    std::vector<double> reports;
    // What fraction() gives after the last total; an empty file counts as complete at 1.0.
    double final;
  };
  const std::vector<Case> cases = {
      {"ten equal chunks", 100, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
       {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}, 1.0},
      {"small chunks report once per tenth", 1000, {1, 50, 99, 100, 150, 200, 1000}, {0.001, 0.1, 0.2}, 1.0},
      {"one chunk: nothing before the response", 7, {7}, {}, 1.0},
      {"a jump past several tenths lets the threshold catch up", 100, {45, 46, 47, 48, 49, 50},
       {0.45, 0.46, 0.47, 0.48, 0.49, 0.5}, 0.5},
      {"an empty file", 0, {}, {}, 1.0},
      {"reports of nothing new are no progress", 100, {0, 10, 10, 5, 20}, {0.1, 0.2}, 0.2},
  };
  for (const auto& c : cases) {
    UploadProgress progress(c.size);
    std::vector<double> reports;
    for (int64_t s : c.sent)
      if (auto f = progress.advance(s)) reports.push_back(*f);
    EXPECT_EQ(reports, c.reports) << c.name;
    EXPECT_EQ(progress.fraction(), c.final) << c.name;
  }
}

// Progress events carry a null error and error events a null progress, with fractions always
// written with a decimal point. Success is not the whole 2xx range: 205 and 199 fail alongside
// redirects and errors.
TEST(UploadPlan, EventTexts) {
  EXPECT_EQ(uploadProgressJson("a.txt", 0.0), R"({"file_name":"a.txt","progress":0.0,"error":null})");
  EXPECT_EQ(uploadProgressJson("a.txt", 1.0), R"({"file_name":"a.txt","progress":1.0,"error":null})");
  EXPECT_EQ(uploadErrorJson("a.txt", "boom"), R"({"file_name":"a.txt","progress":null,"error":"boom"})");
  EXPECT_EQ(uploadStatusError(500, "disk full"), "Upload endpoint returned code 500: disk full");
  for (int status : {200, 201, 204}) EXPECT_TRUE(isUploadSuccess(status)) << status;
  for (int status : {199, 205, 301, 404, 500}) EXPECT_FALSE(isUploadSuccess(status)) << status;
}

namespace {

// Holds each upload until the test ends it.
class FakeUploads : public FileUploadPort {
 public:
  // One upload as the port received it; cancelled turns true when the run drops its handle.
  struct Pending {
    Request request;
    Callbacks callbacks;
    bool cancelled = false;
  };
  // Shared with each handle, so a cancelled flag stays readable after the run has destroyed the
  // handle.
  std::vector<std::shared_ptr<Pending>> started;

  // Nothing progresses on its own: the test calls the stored callbacks to move an upload forward,
  // and the returned handle's destructor only marks the upload cancelled.
  std::unique_ptr<Running> upload(const Request& request, Callbacks callbacks) override {
    auto pending = std::make_shared<Pending>(Pending{request, std::move(callbacks)});
    started.push_back(pending);
    struct Handle : Running {
      std::shared_ptr<Pending> p;
      ~Handle() override { p->cancelled = true; }
    };
    auto handle = std::make_unique<Handle>();
    handle->p = pending;
    return handle;
  }
};

struct RunFixture {
  FakeUploads port;
  // UploadRun removes each file it sent from this list, which names() reads back.
  std::vector<PickedFile> picked{{"a.txt", "/d/a.txt", 100}, {"b.txt", "/d/b.txt", 10}, {"c.txt", "/d/c.txt", 5}};
  std::vector<std::string> reports;
  std::unique_ptr<UploadRun> run;

  // Each call replaces the run, destroying any previous one and so cancelling its upload in
  // flight.
  void start(const std::string& json, const std::string& page = "http://localhost:8550/") {
    run = std::make_unique<UploadRun>(&port, parseUploadEntries(json), page, picked,
                                      [this](const std::string& data) { reports.push_back(data); });
    // start launches only the first upload; each later one begins from the previous one's response
    // or failure.
    run->start();
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& f : picked) out.push_back(f.name);
    return out;
  }
};

}  // namespace

// b.txt goes first with /b resolved against the page; nobody.txt matches no picked file and is
// skipped without any report; a.txt keeps its absolute URL and method.
TEST(UploadRun, OneAfterAnotherInOrderSkippingUnknownNames) {
  RunFixture f;
  f.start(R"([{"name":"b.txt","upload_url":"/b","method":"PUT"},
              {"name":"nobody.txt","upload_url":"/x","method":"PUT"},
              {"name":"a.txt","upload_url":"http://other:81/a?k=v","method":"POST"}])");
  ASSERT_EQ(f.port.started.size(), 1u) << "the second waits for the first";
  EXPECT_EQ(f.port.started[0]->request.url, "http://localhost:8550/b");
  EXPECT_EQ(f.port.started[0]->request.method, "PUT");
  EXPECT_EQ(f.port.started[0]->request.path, "/d/b.txt");
  EXPECT_EQ(f.port.started[0]->request.size, 10);
  // 10 of 10 bytes is the full size, so it adds no report; b.txt's 1.0 comes from the 201
  // response.
  f.port.started[0]->callbacks.sent(10);
  f.port.started[0]->callbacks.response(201, "");
  ASSERT_EQ(f.port.started.size(), 2u);
  EXPECT_EQ(f.port.started[1]->request.url, "http://other:81/a?k=v");
  EXPECT_EQ(f.port.started[1]->request.method, "POST");
  // 100 bytes in steps of 10 give reports 0.1 through 0.9; the final 100 waits for the response.
  for (int64_t sent = 10; sent <= 100; sent += 10) f.port.started[1]->callbacks.sent(sent);
  f.port.started[1]->callbacks.response(200, "ok");
  EXPECT_TRUE(f.run->finished());
  const std::vector<std::string> expected = {
      R"({"file_name":"b.txt","progress":0.0,"error":null})", R"({"file_name":"b.txt","progress":1.0,"error":null})",
      R"({"file_name":"a.txt","progress":0.0,"error":null})", R"({"file_name":"a.txt","progress":0.1,"error":null})",
      R"({"file_name":"a.txt","progress":0.2,"error":null})", R"({"file_name":"a.txt","progress":0.3,"error":null})",
      R"({"file_name":"a.txt","progress":0.4,"error":null})", R"({"file_name":"a.txt","progress":0.5,"error":null})",
      R"({"file_name":"a.txt","progress":0.6,"error":null})", R"({"file_name":"a.txt","progress":0.7,"error":null})",
      R"({"file_name":"a.txt","progress":0.8,"error":null})", R"({"file_name":"a.txt","progress":0.9,"error":null})",
      R"({"file_name":"a.txt","progress":1.0,"error":null})"};
  EXPECT_EQ(f.reports, expected);
  // c.txt was picked but not in the plan, so it stays.
  EXPECT_EQ(f.names(), std::vector<std::string>{"c.txt"}) << "uploaded files leave the picked files";
}

TEST(UploadRun, FailuresAreReportedPerFileAndTheOthersContinue) {
  RunFixture f;
  f.start(R"([{"name":"a.txt","upload_url":"/a","method":"PUT"},
              {"name":"b.txt","upload_url":"file:///etc/passwd","method":"PUT"},
              {"name":"c.txt","upload_url":"/c","method":"PUT"}])");
  f.port.started[0]->callbacks.response(500, "disk full");
  ASSERT_EQ(f.port.started.size(), 2u) << "b.txt has nowhere to go; c.txt goes next";
  EXPECT_EQ(f.port.started[1]->request.path, "/d/c.txt");
  f.port.started[1]->callbacks.failed("Connection refused");
  ASSERT_EQ(f.reports.size(), 5u);
  EXPECT_EQ(f.reports[1], R"({"file_name":"a.txt","progress":null,"error":"Upload endpoint returned code 500: disk full"})");
  EXPECT_EQ(f.reports[2].rfind(R"({"file_name":"b.txt","progress":null,"error":"Cannot upload to)", 0), 0u) << f.reports[2];
  EXPECT_EQ(f.reports[4], R"({"file_name":"c.txt","progress":null,"error":"Connection refused"})");
  // a.txt and c.txt leave the list even though they failed, because both were sent.
  EXPECT_EQ(f.names(), std::vector<std::string>{"b.txt"}) << "only the file that never went out stays picked";
}

// Resetting the run destroys the handle of a.txt's upload, marking it cancelled, and b.txt is
// never started.
TEST(UploadRun, DestroyingTheRunCancelsTheUploadUnderWay) {
  RunFixture f;
  f.start(R"([{"name":"a.txt","upload_url":"/a","method":"PUT"},{"name":"b.txt","upload_url":"/b","method":"PUT"}])");
  ASSERT_EQ(f.port.started.size(), 1u);
  f.run.reset();
  EXPECT_TRUE(f.port.started[0]->cancelled);
  EXPECT_EQ(f.port.started.size(), 1u);
}
