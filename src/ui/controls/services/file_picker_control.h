#pragma once
// FilePickerControl ("filepicker"): the platform's file dialogs and uploads of picked files,
// for the server. A new "state" ("pickfiles", "savefile", "getdirectorypath", letter case
// ignored) opens that dialog; when it closes, "state" is written back as "" and "result" tells
// the path or the picked files (nulls for a cancelled dialog). A new "upload" sends picked files
// to the addresses it names, one after another, reporting through "upload" events. It shows
// nothing; uploads under way stop when it goes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/file_picker.h"
#include "core/services/upload_run.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class FilePickerControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  // The dialogs' item (tests drive the dialogs through it).
  QQuickItem* dialogs() const { return dialogs_.item(); }
  const std::vector<PickedFile>& pickedFiles() const { return picked_; }

 private:
  void openDialog(Element& element, FileDialogKind kind);
  void dialogClosed(Element& element);
  void maybeStartUploads(Element& element);
  void startUploads(Element& element, const std::string& upload);

  Skin dialogs_;
  int request_ = 0;   // the dialog opened last
  int answered_ = 0;  // the dialog whose answer was reported last
  FileDialogKind openKind_ = FileDialogKind::PickFiles;
  std::optional<std::string> lastState_;
  std::optional<std::string> lastUpload_;
  std::optional<std::string> path_;
  bool reporting_ = false;  // writing "state" back after a dialog closed
  bool hasPicked_ = false;  // the last dialog was a pick dialog that was not cancelled
  std::vector<PickedFile> picked_;
  std::vector<std::unique_ptr<UploadRun>> uploads_;
};

}  // namespace dorvo
