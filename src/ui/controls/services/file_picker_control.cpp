/*
 * Drives file dialogs from the control's attributes, reports their answers and then uploads the
 * picked files. update opens a dialog whenever the state attribute changes to a known dialog kind,
 * which it does by setting the skin's properties and raising a request number. When the skin
 * signals closed, dialogClosed checks that the answer belongs to the latest request. It then
 * records the picked files or a path, clears state through writeBack, emits "result" and may start
 * uploads. Uploads start when the upload attribute holds a new value and something is picked;
 * finished runs are pruned, and unmount drops them all.
 */
#include "ui/controls/services/file_picker_control.h"

#include <QDir>
#include <QFileInfo>
#include <QJSValue>
#include <QSequentialIterable>
#include <QUrl>

#include "core/log.h"
#include "ui/controls/toggles/skin_relay.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

// These are indices into kDialogsSkin's property list, so their order must match the order of the
// names there.
enum DialogsProperty {
  kKind, kMultiple, kTitle, kFolder, kProposedFile, kNameFilters, kRequest, kAnswered, kAccepted, kChosen
};
enum DialogsSignal { kClosed };
const SkinType kDialogsSkin("impl/FileDialogs.qml",
                            {"kind", "multiple", "title", "folder", "proposedFile", "nameFilters", "request", "answered",
                             "accepted", "chosen"},
                            {"closed()"});

// The number the skin reads from kind; the final return covers a value outside the enum.
int kindNumber(FileDialogKind kind) {
  switch (kind) {
    case FileDialogKind::PickFiles: return 0;
    case FileDialogKind::SaveFile: return 1;
    case FileDialogKind::DirectoryPath: return 2;
  }
  return 0;
}

QString text(const Control& c, const char* name) { return QString::fromStdString(c.attrString(name, "")); }

// The local paths of the dialog's answer (a list of URLs, as JavaScript or as a variant list).
std::vector<std::string> chosenPaths(const QVariant& chosen) {
  // A QJSValue coming from QML is turned into a plain variant first, so both shapes are iterated
  // the same way.
  const QVariant list =
      chosen.metaType() == QMetaType::fromType<QJSValue>() ? chosen.value<QJSValue>().toVariant() : chosen;
  std::vector<std::string> paths;
  if (!list.canConvert<QSequentialIterable>()) return paths;
  for (const QVariant& item : list.value<QSequentialIterable>()) {
    const QUrl url = item.toUrl();
    // A local file URL gives a path and any other URL keeps its text; empty results are skipped.
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (!path.isEmpty()) paths.push_back(path.toStdString());
  }
  return paths;
}

PickedFile pickedFile(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  // The file name, the absolute path and the size in bytes are taken from the file system at the
  // moment of the pick.
  return {info.fileName().toStdString(), info.absoluteFilePath().toStdString(), info.size()};
}

}  // namespace

void FilePickerControl::mount(Element& element) {
  dialogs_ = element.createSkin(kDialogsSkin);
  element.host()->setContent(dialogs_.item());
  // The closed signal reaches dialogClosed through element.guard, with the element's address
  // captured.
  SkinRelay::connect(dialogs_, kClosed, dialogs_.item(), element.guard([this, e = &element] { dialogClosed(*e); }));
}

void FilePickerControl::update(Element& element, const UpdateReason& reason) {
  if (reason.kind != UpdateReason::Kind::Mounted && reason.kind != UpdateReason::Kind::Changed) return;
  const Control& c = element.control();
  const std::optional<std::string> state = c.attrString("state");
  debugLog("FilePicker build: " + element.id());
  debugLog("FilePicker _state: " + lastState_.value_or("null") + ", state: " + state.value_or("null"));
  // Any change of state, whether to a dialog kind or to nothing, clears the previous path and
  // pick, but only a name that fileDialogKindOf accepts opens a dialog.
  if (state != lastState_) {
    path_.reset();
    hasPicked_ = false;
    picked_.clear();
    lastState_ = state;
    if (const auto kind = fileDialogKindOf(state.value_or(""))) openDialog(element, *kind);
  }
  // A dialog's answer is reported before the uploads it makes possible start.
  if (!reporting_) maybeStartUploads(element);
}

void FilePickerControl::maybeStartUploads(Element& element) {
  // For example, upload "X" set before any pick does nothing, and once something is picked the
  // same "X" starts the uploads.
  const std::optional<std::string> upload = element.control().attrString("upload");
  // While nothing is picked the value is not remembered: setting it again later still uploads.
  if (upload && upload != lastUpload_ && hasPicked_) startUploads(element, *upload);
}

void FilePickerControl::openDialog(Element& element, FileDialogKind kind) {
  const Control& c = element.control();
  QStringList filters;
  if (kind != FileDialogKind::DirectoryPath)
    for (const std::string& filter : nameFiltersOf(fileTypeFilterOf(c))) filters << QString::fromStdString(filter);
  const QString folder = text(c, "initialDirectory");
  openKind_ = kind;
  dialogs_.set(kKind, kindNumber(kind));
  dialogs_.set(kMultiple, kind == FileDialogKind::PickFiles && c.attrBool("allowMultiple", false));
  dialogs_.set(kTitle, text(c, "dialogTitle"));
  // A relative initial folder is made absolute against the current directory, and an empty one
  // gives no folder URL.
  dialogs_.set(kFolder, folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir(folder).absolutePath()));
  // A proposed name lies in the initial folder, or else in the home folder.
  const QString fileName = text(c, "fileName");
  dialogs_.set(kProposedFile, kind == FileDialogKind::SaveFile && !fileName.isEmpty()
                                  ? QUrl::fromLocalFile(QDir(folder.isEmpty() ? QDir::homePath() : folder).absoluteFilePath(fileName))
                                  : QUrl());
  dialogs_.set(kNameFilters, filters);
  // The request number is set last and rises by one for each dialog; dialogClosed compares the
  // skin's answered number with it.
  dialogs_.set(kRequest, ++request_);
}

void FilePickerControl::dialogClosed(Element& element) {
  // An answer to a dialog that a newer one replaced says nothing, and a dialog answers once.
  if (dialogs_.get(kAnswered).toInt() != request_ || answered_ == request_) return;
  // The request is marked answered first, so a second closed signal for it returns at once.
  answered_ = request_;
  const bool accepted = dialogs_.get(kAccepted).toBool();
  const std::vector<std::string> paths = accepted ? chosenPaths(dialogs_.get(kChosen)) : std::vector<std::string>{};
  switch (openKind_) {
    case FileDialogKind::PickFiles:
      debugLog("pickFiles() completed");
      // A cancelled dialog, or one that chose nothing, clears the pick.
      hasPicked_ = accepted && !paths.empty();
      picked_.clear();
      for (const std::string& path : paths) picked_.push_back(pickedFile(path));
      break;
    case FileDialogKind::SaveFile:
      debugLog("saveFile() completed");
      // A save dialog changes path_ only when a path came back, and path_ was reset when state
      // last changed.
      if (!paths.empty()) path_ = paths.front();
      break;
    case FileDialogKind::DirectoryPath:
      debugLog("getDirectoryPath() completed");
      if (!paths.empty()) path_ = paths.front();
      break;
  }
  // The result carries path_ and, when something is picked, the picked files.
  const std::string result = filePickerResultJson(path_, hasPicked_ ? std::optional(picked_) : std::nullopt);
  // Forgetting lastState_ lets the next state value open a new dialog, even one of the same kind.
  lastState_.reset();
  // reporting_ is held true around writeBack so that any update it brings about does not start
  // uploads before "result" is emitted; the uploads are tried after the emit instead.
  reporting_ = true;
  element.writeBack({{"state", ""}});
  reporting_ = false;
  element.emit("result", result);
  maybeStartUploads(element);
}

void FilePickerControl::startUploads(Element& element, const std::string& upload) {
  std::vector<UploadEntry> entries = parseUploadEntries(upload);
  // lastUpload_ is recorded before the run starts, so a repeat of the same value does not upload
  // twice.
  lastUpload_ = upload;
  // Finished runs are pruned here, while running ones stay owned until they end or unmount clears
  // them.
  std::erase_if(uploads_, [](const auto& run) { return run->finished(); });
  auto run = std::make_unique<UploadRun>(
      element.services().fileUpload(), std::move(entries), element.services().state().pageUri.value_or(""), picked_,
      element.guard([e = &element](const std::string& data) { e->emit("upload", data); }),
      [](const std::string& line) { debugLog(line); });
  // A reference is taken before the pointer moves into the vector, so start runs only after the
  // run is stored.
  UploadRun& started = *run;
  uploads_.push_back(std::move(run));
  started.start();
}

std::vector<std::string> FilePickerControl::childIds(const Element&, const AppState&) const { return {}; }

// Clearing the vector destroys every upload run this control still owns.
void FilePickerControl::unmount(Element&) { uploads_.clear(); }

// Nothing of it is seen; the dialogs are windows (or popups) of their own.
AccessibleNode FilePickerControl::accessibility(const Element&) const { return {}; }

}  // namespace dorvo
