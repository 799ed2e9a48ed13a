#pragma once
// UploadRun: the uploads of one "upload" value, one after another in the order of its entries.
// An entry whose name matches no picked file is skipped. Each file that goes out is taken from
// the picked files when its upload ends, whether it arrived or not; its progress, its final
// report and any error are told through `report` as "upload" event data. Destroying the run
// cancels the upload under way.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ports.h"
#include "core/services/file_picker.h"
#include "core/services/upload_plan.h"

namespace dorvo {

class UploadRun {
 public:
  using Report = std::function<void(const std::string& eventData)>;
  // `picked` is the picker's list of picked files; it must outlive the run.
  UploadRun(FileUploadPort* port, std::vector<UploadEntry> entries, std::string pageUri,
            std::vector<PickedFile>& picked, Report report, std::function<void(const std::string&)> log = {});

  void start() { next(); }
  bool finished() const { return at_ >= entries_.size() && !running_; }

 private:
  void next();
  void startOne(const PickedFile& file, const UploadEntry& entry);
  void done(const std::string& name);

  FileUploadPort* port_;
  std::vector<UploadEntry> entries_;
  std::string pageUri_;
  std::vector<PickedFile>& picked_;
  Report report_;
  std::function<void(const std::string&)> log_;
  size_t at_ = 0;
  std::unique_ptr<UploadProgress> progress_;
  std::unique_ptr<Running> running_;
  std::unique_ptr<Running> retired_;  // the upload that just ended, kept until the next one ends
  // Lets a callback that ends the upload under way go on safely when the run was destroyed by it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dorvo
