/*
 * Uploads the picked files named by a list of entries, one at a time, through the upload port.
 * next skips entries with no matching picked file and starts the first one that matches. startOne
 * resolves the address, reports progress 0.0 and hands callbacks to the port. On a response or a
 * failure, done removes the file from the picked list and calls next. The alive_ token lets each
 * callback check whether report_ destroyed the run before it touches members again.
 */
#include "core/services/upload_run.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace dorvo {

UploadRun::UploadRun(FileUploadPort* port, std::vector<UploadEntry> entries, std::string pageUri,
                     std::vector<PickedFile>& picked, Report report, std::function<void(const std::string&)> log)
    : port_(port), entries_(std::move(entries)), pageUri_(std::move(pageUri)), picked_(picked),
      report_(std::move(report)), log_(std::move(log)) {}

void UploadRun::next() {
  // When startOne reports an error it leaves running_ empty, so the loop moves straight on to the
  // next entry.
  while (!running_ && at_ < entries_.size()) {
    // at_ is advanced before starting, so a nested next() from done continues after this entry.
    const UploadEntry entry = entries_[at_++];
    // Files are matched by name, and the first match wins.
    const auto file = std::find_if(picked_.begin(), picked_.end(), [&](const PickedFile& f) { return f.name == entry.name; });
    if (file == picked_.end()) continue;
    startOne(*file, entry);
  }
}

void UploadRun::startOne(const PickedFile& file, const UploadEntry& entry) {
  // The name is copied because done erases the picked file that `file` refers to.
  const std::string name = file.name;
  FileUploadPort::Request request;
  try {
    request.url = resolveUploadUrl(pageUri_, entry.uploadUrl);
    if (!port_) throw std::runtime_error("Uploads are not available here");
  } catch (const std::exception& e) {
    report_(uploadErrorJson(name, e.what()));
    return;  // the file stays picked: it never went out
  }
  request.method = entry.method;
  request.path = file.path;
  request.size = file.size;
  if (log_) log_("Uploading " + name);
  progress_ = std::make_unique<UploadProgress>(file.size);
  // The weak token is taken before report_ runs, since report_ may destroy the run.
  const std::weak_ptr<bool> alive = alive_;
  report_(uploadProgressJson(name, 0.0));
  if (alive.expired()) return;
  FileUploadPort::Callbacks callbacks;
  callbacks.sent = [this, name](int64_t sent) {
    if (const auto fraction = progress_->advance(sent)) report_(uploadProgressJson(name, *fraction));
  };
  callbacks.response = [this, name, alive](int status, const std::string& body) {
    // On success the final report is the fraction sent so far, which is 1 for an empty file.
    report_(isUploadSuccess(status) ? uploadProgressJson(name, progress_->fraction()) : uploadErrorJson(name, uploadStatusError(status, body)));
    if (!alive.expired()) done(name);
  };
  callbacks.failed = [this, name, alive](const std::string& error) {
    report_(uploadErrorJson(name, error));
    if (!alive.expired()) done(name);
  };
  // running_ owns the port's handle for this upload, and destroying it cancels the upload.
  running_ = port_->upload(request, std::move(callbacks));
}

void UploadRun::done(const std::string& name) {
  // The upload's own object may be the caller: it goes once its callback returns.
  retired_ = std::move(running_);
  // Only the first picked file with this name is removed.
  const auto file = std::find_if(picked_.begin(), picked_.end(), [&](const PickedFile& f) { return f.name == name; });
  if (file != picked_.end()) picked_.erase(file);
  // Goes on to the next matching entry, or ends the run when none is left.
  next();
}

}  // namespace dorvo
