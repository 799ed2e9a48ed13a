// "filepicker": each dialog opens on a new "state" (Qt's built-in one here: no desktop portal
// runs under the test display), its answer comes back as "result" with "state" written back "",
// a cancelled dialog reports nulls; then picked files go to a local HTTP endpoint
// (upload_server.py) with progress, errors, relative addresses and a 100 MiB file.
// The answers are given at the dialogs' item, as the Quick Dialogs objects give them when they
// close; the built-in dialog itself is driven with the keyboard by the end-to-end tests
// (tests/e2e/test_markdown_files.py).
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "host/services/file_uploader.h"
#include "ui/controls/services/file_picker_control.h"
#include "ui/controls/services/upload_server.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// Each test gets a fresh temporary folder holding "a.txt" (5 bytes), "b.png" (2000 bytes) and an
// empty "sub" folder, and a real FileUploader wired into the store's ports.
class FilePickerTest : public UiFixture {
 protected:
  FilePickerTest() { windowSize = QSize(800, 600); }
  // Runs after UiFixture::SetUp so that the fake ports exist. It copies them, swaps in the
  // uploader for file uploads, and installs the result with `setPorts`.
  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_TRUE(folder.isValid());
    write("a.txt", QByteArray("hello"));
    write("b.png", QByteArray(2000, 'b'));
    QDir(folder.path()).mkdir("sub");
    Ports p = ports.ports();
    p.fileUpload = &uploader;
    store.setPorts(p);
  }
  QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
  // The ASSERT returns only from this helper, so a failed open still lets the calling SetUp go on.
  void write(const QString& name, const QByteArray& data) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
  }
  // "initialdirectory" is always the temporary folder, passed as a JSON string; extra `props` are
  // appended as further members.
  void mountPicker(const std::string& props) {
    loadView({R"({"i":"fp","p":"v","t":"filepicker","initialdirectory":)" + quoted(folder.path()) +
              (props.empty() ? "" : "," + props) + "}"});
  }
  // Builds a one-element JSON array and strips its brackets, leaving the text as an escaped JSON
  // string. For example, /tmp/x becomes ["/tmp/x"], which becomes "/tmp/x" with its quotes.
  static std::string quoted(const QString& text) { return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1).toStdString(); }
  FilePickerControl* picker() const { return static_cast<FilePickerControl*>(element("fp")->behaviour()); }

  // Qt's built-in dialog of class `className` once the open request made it (its making and its
  // settings are checked here), found among the dialogs' item's objects or through the items of
  // the scene (a popup's item is a QObject child of the popup).
  QObject* openDialog(const char* className) {
    // Polls for up to 5 s; the assignment inside the lambda keeps the last lookup. On failure, the
    // message lists the classes found under the dialogs' item.
    QObject* found = nullptr;
    (void)QTest::qWaitFor([&] { return (found = builtInDialog(className)) != nullptr; }, 5000);
    if (!found) ADD_FAILURE() << "no " << className << " among: " << sceneClasses().toStdString();
    return found;
  }
  // Looks first among all QObject descendants of the dialogs' item. Then it walks the scene's
  // items depth-first with an explicit stack, returning an item's QObject parent when that parent
  // is of `className`.
  QObject* builtInDialog(const char* className) const {
    for (QObject* o : picker()->dialogs()->findChildren<QObject*>())
      if (o->inherits(className)) return o;
    // The walk starts at the content item's parent when one exists, so that popup items outside
    // the content item are reached too.
    std::vector<QQuickItem*> pending{window.contentItem()->parentItem() ? window.contentItem()->parentItem() : window.contentItem()};
    while (!pending.empty()) {
      QQuickItem* item = pending.back();
      pending.pop_back();
      if (item->parent() && item->parent()->inherits(className)) return item->parent();
      for (QQuickItem* child : item->childItems()) pending.push_back(child);
    }
    return nullptr;
  }
  QString sceneClasses() const {
    QStringList names;
    for (QObject* o : picker()->dialogs()->findChildren<QObject*>()) names << o->metaObject()->className();
    return names.join(", ");
  }
  // True while either kind of built-in dialog exists and reports itself visible.
  bool dialogShowing() const {
    for (const char* name : {"QQuickFileDialogImpl", "QQuickFolderDialogImpl"})
      if (QObject* d = builtInDialog(name); d && d->property("visible").toBool()) return true;
    return false;
  }
  // The Quick Dialogs object of class `className` in the dialogs' item.
  QObject* quickDialog(const char* className) const {
    // Only direct children are searched, unlike `builtInDialog`: the Quick Dialogs objects sit
    // right under the dialogs' item.
    for (QObject* o : picker()->dialogs()->children())
      if (o->inherits(className)) return o;
    return nullptr;
  }
  std::vector<std::string> results() const { return eventData("result"); }
  // Returns the data of the picker's events with this name, in the order they were sent.
  std::vector<std::string> eventData(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& e : backend.events)
      if (e.id == "fp" && e.name == name) out.push_back(e.data);
    return out;
  }
  // Waits until at least `n` results exist, so results from earlier steps count toward `n`.
  bool waitForResults(size_t n) {
    return QTest::qWaitFor([&] { return results().size() >= n; }, 5000);
  }
  // Key order and spacing must match the control's output exactly, since results are compared as
  // strings. For example, ("a.txt", 5) gives {"name":"a.txt","path":"<folder>/a.txt","size":5}.
  std::string fileJson(const QString& name, int size) const {
    return R"({"name":")" + name.toStdString() + R"(","path":")" + path(name).toStdString() + R"(","size":)" +
           std::to_string(size) + "}";
  }
  // Answers the open dialog as its Quick Dialogs object does when it closes (see the file's
  // head comment): accepted with `names` (paths in the folder), or cancelled.
  void answer(bool accepted, const QStringList& names = {}) {
    // Copying "request" into "answered" ties this answer to the current open request. A second
    // answer for the same request therefore produces no second result, which the capitals test
    // relies on.
    QQuickItem* skin = picker()->dialogs();
    QVariantList urls;
    for (const QString& name : names) urls << QUrl::fromLocalFile(path(name));
    skin->setProperty("answered", skin->property("request"));
    skin->setProperty("accepted", accepted);
    skin->setProperty("chosen", urls);
    QMetaObject::invokeMethod(skin, "closed");
    // Closing the built-in dialogs afterwards lets `dialogShowing` report false once the answer is
    // in.
    for (const char* name : {"QQuickFileDialogImpl", "QQuickFolderDialogImpl"})
      if (QObject* d = builtInDialog(name)) QMetaObject::invokeMethod(d, "close");
  }
  // Picks `names` as the desktop's own dialog would answer a request for several files (Qt's
  // built-in dialog picks one): the answer goes through the dialogs' item as theirs does.
  void pickSeveral(const QStringList& names) {
    update("fp", {{"state", "pickfiles"}});
    // Qt's built-in dialog must have opened before the answer is given, so that the answer belongs
    // to a real request.
    QObject* dialog = openDialog("QQuickFileDialogImpl");
    ASSERT_TRUE(dialog);
    answer(true, names);
  }

  QTemporaryDir folder;
  FileUploader uploader;
};

TEST_F(FilePickerTest, PickOneFileReportsItsNamePathAndSize) {
  mountPicker(R"("dialogtitle":"Choose a picture","filetype":"image")");
  update("fp", {{"state", "pickfiles"}});
  QObject* dialog = openDialog("QQuickFileDialogImpl");
  ASSERT_TRUE(dialog);
  // The built-in dialog opens in "initialdirectory".
  EXPECT_EQ(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(folder.path()));
  QObject* files = quickDialog("QQuickFileDialog");
  ASSERT_TRUE(files);
  EXPECT_EQ(files->property("title").toString(), "Choose a picture");
  // An "image" file type gives a first filter starting with "Images (*.png *.PNG"; each extension
  // is listed in both cases.
  EXPECT_TRUE(files->property("nameFilters").toStringList().value(0).startsWith("Images (*.png *.PNG"));
  answer(true, {"b.png"});
  ASSERT_TRUE(waitForResults(1));
  // Picking files leaves "path" null; saving and choosing a folder do the reverse.
  EXPECT_EQ(results()[0], R"({"path":null,"files":[)" + fileJson("b.png", 2000) + "]}");
  // "state" goes back to "" (locally and to the server) before the result is sent.
  const auto at = std::find(backend.log.begin(), backend.log.end(), "update fp state=");
  ASSERT_NE(at, backend.log.end());
  EXPECT_EQ(*(at + 1), "event fp result " + results()[0]);
  EXPECT_FALSE(store.state().control("fp")->attrString("state"));
  EXPECT_FALSE(dialogShowing());
}

TEST_F(FilePickerTest, SeveralFilesAreAskedForAndReported) {
  // "allowedextensions" is a JSON array inside a JSON string. Mixed-case entries come out in both
  // lower and upper case, and they replace the "image" filter.
  mountPicker(R"("allowmultiple":"true","allowedextensions":"[\"TXT\",\"png\"]","filetype":"image")");
  update("fp", {{"state", "pickfiles"}});
  QObject* dialog = openDialog("QQuickFileDialogImpl");
  ASSERT_TRUE(dialog);
  QObject* fileDialog = quickDialog("QQuickFileDialog");
  ASSERT_TRUE(fileDialog);
  // The extensions win over the file type.
  EXPECT_EQ(fileDialog->property("nameFilters").toStringList().value(0), "Files (*.txt *.TXT *.png *.PNG)");
  EXPECT_EQ(fileDialog->property("fileMode").toInt(), 1) << "FileDialog.OpenFiles";
  answer(true, {"a.txt", "b.png"});  // as the desktop's dialog answers with several files
  ASSERT_TRUE(waitForResults(1));
  EXPECT_EQ(results().back(), R"({"path":null,"files":[)" + fileJson("a.txt", 5) + "," + fileJson("b.png", 2000) + "]}");
}

TEST_F(FilePickerTest, CancelReportsNullsAndEscapeCancels) {
  mountPicker("");
  // Every state must clear itself after the cancel; otherwise setting the next state would not
  // count as a change.
  for (const char* state : {"pickfiles", "savefile", "getdirectorypath"}) {
    SCOPED_TRACE(state);
    const size_t before = results().size();
    update("fp", {{"state", state}});
    // "getdirectorypath" opens the folder dialog; the other two open the file dialog.
    QObject* dialog = openDialog(std::string(state) == "getdirectorypath" ? "QQuickFolderDialogImpl" : "QQuickFileDialogImpl");
    ASSERT_TRUE(dialog);
    answer(false);
    ASSERT_TRUE(waitForResults(before + 1));
    EXPECT_EQ(results().back(), R"({"path":null,"files":null})");
    EXPECT_FALSE(store.state().control("fp")->attrString("state"));
  }
}

TEST_F(FilePickerTest, SaveAndDirectoryReportTheirPath) {
  mountPicker(R"("filename":"report.txt")");
  // State names are matched without regard to case: "SaveFile" and "getDirectoryPath" both open
  // their dialogs.
  update("fp", {{"state", "SaveFile"}});
  QObject* save = openDialog("QQuickFileDialogImpl");
  ASSERT_TRUE(save);
  // The proposed "filename" is preselected inside the initial folder.
  EXPECT_EQ(quickDialog("QQuickFileDialog")->property("selectedFile").toUrl(), QUrl::fromLocalFile(path("report.txt")))
      << "the proposed name, in the initial folder";
  answer(true, {"report.txt"});
  ASSERT_TRUE(waitForResults(1));
  EXPECT_EQ(results()[0], R"({"path":")" + path("report.txt").toStdString() + R"(","files":null})");

  update("fp", {{"state", "getDirectoryPath"}});
  QObject* folderDialog = openDialog("QQuickFolderDialogImpl");
  ASSERT_TRUE(folderDialog);
  answer(true, {"sub"});
  ASSERT_TRUE(waitForResults(2));
  EXPECT_EQ(results()[1], R"({"path":")" + path("sub").toStdString() + R"(","files":null})");
}

TEST_F(FilePickerTest, CapitalsOpenAndTheSameStateAgainDoesNothing) {
  mountPicker("");
  update("fp", {{"state", "PICKFILES"}});
  QObject* dialog = openDialog("QQuickFileDialogImpl");
  ASSERT_TRUE(dialog);
  // Until the answer clears "state", the same value again is no change, and neither is a change to
  // another prop, so no second dialog opens.
  update("fp", {{"state", "PICKFILES"}});  // not cleared yet: the same value again
  update("fp", {{"dialogtitle", "Another"}});
  // The dialogs' item counts open requests in "request".
  EXPECT_EQ(picker()->dialogs()->property("request").toInt(), 1) << "one dialog opened";
  answer(true, {"a.txt"});
  ASSERT_TRUE(waitForResults(1));
  answer(true, {"a.txt"});  // a dialog answers once
  EXPECT_EQ(results().size(), 1u);
  // An unknown state opens nothing; after the clearing, the same state opens the dialog again.
  update("fp", {{"state", "open"}});
  EXPECT_EQ(picker()->dialogs()->property("request").toInt(), 1);
  update("fp", {{"state", "pickfiles"}});
  EXPECT_EQ(picker()->dialogs()->property("request").toInt(), 2);
}

// ---- uploads ---------------------------------------------------------------------------------

class FileUploadTest : public FilePickerTest {
 protected:
  // Loading a page whose address is the local server's lets relative "upload_url" values resolve
  // against it.
  void SetUp() override {
    FilePickerTest::SetUp();
    ASSERT_TRUE(server.running());
    store.dispatch(PageLoadAction{(server.address() + "/app").toStdString(), ""});
  }
  std::vector<std::string> uploads() const { return eventData("upload"); }
  bool waitForUploads(const std::function<bool(const std::vector<std::string>&)>& done, int ms = 10000) {
    return QTest::qWaitFor([&] { return done(uploads()); }, ms);
  }
  // A file's final report has either progress 1.0 (success) or a null progress (failure); either
  // one counts as done for that name.
  static bool endsWithFinal(const std::vector<std::string>& events, const std::string& name) {
    for (const auto& e : events)
      if (e.find(R"("file_name":")" + name + "\"") != std::string::npos &&
          (e.find(R"("progress":1.0)") != std::string::npos || e.find(R"("progress":null)") != std::string::npos))
        return true;
    return false;
  }
  UploadServer server;
};

TEST_F(FileUploadTest, FilesGoOneAfterAnotherWithProgressAndErrors) {
  write("big.bin", QByteArray(1 << 20, 'x'));
  mountPicker("");
  pickSeveral({"a.txt", "b.png", "big.bin"});
  ASSERT_TRUE(waitForResults(1));
  // The plan covers four cases: a relative PUT with a query string, a name that was never picked,
  // an endpoint answering 500, and an absolute address. It is listed in a different order from the
  // pick, and "a.txt" is last.
  const std::string plan = R"([{"name":"big.bin","upload_url":"/put/big.bin?sig=1","method":"PUT"},)"
                           R"({"name":"nobody.txt","upload_url":"/put/x","method":"PUT"},)"
                           R"({"name":"b.png","upload_url":"/status/500","method":"POST"},)"
                           R"({"name":"a.txt",")" "upload_url\":\"" + server.address().toStdString() + R"(/post/a","method":"POST"}])";
  update("fp", {{"upload", plan}});
  // Files go one after another, so "a.txt" reaching its final report means every earlier entry has
  // finished.
  ASSERT_TRUE(waitForUploads([](const auto& e) { return endsWithFinal(e, "a.txt"); }));

  const std::vector<std::string> events = uploads();
  // big.bin: 0.0 first, 1.0 last, tenths between, in order; then b.png's error; then a.txt.
  std::vector<std::string> big;
  for (const auto& e : events)
    if (e.find("big.bin") != std::string::npos) big.push_back(e);
  ASSERT_GE(big.size(), 2u);
  EXPECT_EQ(big.front(), R"({"file_name":"big.bin","progress":0.0,"error":null})");
  EXPECT_EQ(big.back(), R"({"file_name":"big.bin","progress":1.0,"error":null})");
  // The bound of 12 allows a 0.0 first report, a 1.0 last report, and at most one report per tenth
  // in between.
  EXPECT_LE(big.size(), 12u) << "at most one report per tenth";
  EXPECT_NE(std::find(events.begin(), events.end(),
                      R"({"file_name":"b.png","progress":null,"error":"Upload endpoint returned code 500: 500 from the endpoint"})"),
            events.end());
  EXPECT_EQ(events.back(), R"({"file_name":"a.txt","progress":1.0,"error":null})");
  for (const auto& e : events) EXPECT_EQ(e.find("nobody"), std::string::npos) << "an unknown name is skipped";

  const QVector<QJsonObject> received = server.requests();
  // Three requests reached the server: "big.bin", the failing "b.png" (the 500 endpoint still
  // records it) and "a.txt". The unknown "nobody.txt" sent nothing.
  ASSERT_EQ(received.size(), 3);
  EXPECT_EQ(received[0]["method"].toString(), "PUT");
  EXPECT_EQ(received[0]["path"].toString(), "/put/big.bin?sig=1") << "relative to the page address, query kept";
  EXPECT_EQ(received[0]["received"].toInt(), 1 << 20);
  EXPECT_EQ(received[0]["headers"].toObject()["content-length"].toString(), QString::number(1 << 20));
  EXPECT_EQ(received[1]["method"].toString(), "POST");
  EXPECT_EQ(received[2]["path"].toString(), "/post/a");
  // The body that arrived for "a.txt" hashes the same as its five bytes "hello".
  EXPECT_EQ(received[2]["sha256"].toString(),
            QString::fromLatin1(QCryptographicHash::hash("hello", QCryptographicHash::Sha256).toHex()));
  // Files are removed from the picked files as they go out, failures included.
  EXPECT_TRUE(picker()->pickedFiles().empty()) << "every file that went out left the picked files";
}

TEST_F(FileUploadTest, UploadWaitsForPickedFilesAndRefusesOtherSchemes) {
  mountPicker("");
  const std::string plan = R"([{"name":"a.txt","upload_url":"file:///tmp/x","method":"PUT"}])";
  // Nothing is picked yet, so no upload events are sent now.
  update("fp", {{"upload", plan}});  // nothing picked yet: not remembered
  EXPECT_TRUE(uploads().empty());
  pickSeveral({"a.txt"});
  // Once files are picked, the waiting value starts — after the result is reported.
  ASSERT_TRUE(waitForUploads([](const auto& e) { return !e.empty(); }));
  // The first upload event must follow the result event directly, so the result is reported before
  // any upload progress.
  const auto result = std::find(backend.log.begin(), backend.log.end(), "event fp result " + results().at(0));
  ASSERT_NE(result, backend.log.end());
  EXPECT_EQ((result + 1)->rfind("event fp upload ", 0), 0u);
  // A "file" address is refused with an error event before any request is made.
  EXPECT_EQ(uploads()[0].rfind(R"({"file_name":"a.txt","progress":null,"error":"Cannot upload to \"file:///tmp/x\")", 0), 0u)
      << uploads()[0];
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(FileUploadTest, A100MiBFileArrivesWhole) {
  const qint64 size = qint64(100) << 20;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  {
    QFile f(path("large.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < 100; ++i) {
      // A byte every 4096 is set per block so that the 100 blocks differ. `char` wraps the value,
      // which the hash follows exactly because it reads the same bytes.
      for (int j = 0; j < block.size(); j += 4096) block[j] = char(i * 31 + j / 4096);
      f.write(block);
      hash.addData(block);
    }
  }
  mountPicker("");
  pickSeveral({"large.bin"});
  ASSERT_TRUE(waitForResults(1));
  update("fp", {{"upload", R"([{"name":"large.bin","upload_url":"/put/large","method":"PUT"}])"}});
  // The timeout is 120 s, for 100 MiB through a local endpoint.
  ASSERT_TRUE(waitForUploads([](const auto& e) { return endsWithFinal(e, "large.bin"); }, 120000));
  EXPECT_EQ(uploads().back(), R"({"file_name":"large.bin","progress":1.0,"error":null})");
  std::vector<double> progress;
  for (const auto& e : uploads()) progress.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(e))["progress"].toDouble());
  // Progress never goes backwards and starts at 0.0; error events would parse as 0.0 and break the
  // order.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()) && progress.front() == 0.0);
  EXPECT_GE(progress.size(), 3u);
  EXPECT_LE(progress.size(), 12u) << "about one report per tenth";
  const QVector<QJsonObject> received = server.requests();
  ASSERT_EQ(received.size(), 1);
  // "received" is read as a double because JSON numbers arrive that way, and it is then compared
  // as a byte count.
  EXPECT_EQ(qint64(received[0]["received"].toDouble()), size);
  EXPECT_EQ(received[0]["sha256"].toString(), QString::fromLatin1(hash.result().toHex()));
}

TEST_F(FileUploadTest, RemovingThePickerCancelsTheUpload) {
  // 8 MiB is large enough that the upload is still running when the picker is removed.
  write("big.bin", QByteArray(8 << 20, 'x'));
  mountPicker("");
  pickSeveral({"big.bin"});
  ASSERT_TRUE(waitForResults(1));
  update("fp", {{"upload", R"([{"name":"big.bin","upload_url":"/put/big","method":"PUT"}])"}});
  ASSERT_TRUE(waitForUploads([](const auto& e) { return !e.empty(); }));
  remove({"fp"});
  // The wait gives any late progress report time to arrive before the check.
  QTest::qWait(200);
  for (const auto& e : uploads()) EXPECT_EQ(e.find(R"("progress":1.0)"), std::string::npos) << "nothing after the removal";
}

}  // namespace

