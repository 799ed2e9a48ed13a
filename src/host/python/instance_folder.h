#pragma once
// The working folder of one running instance of an app: "run/<id>" beside the unpacked "app"
// folder, inside the app's private folder. The Python program and the client both use the
// relative names "dorvo.sock", "stdout.sock" and "out.log" in their working directory; with a
// working folder per instance, two instances of one app never share (or delete) each other's
// sockets or logs. The folder links to each top-level entry of the app folder, so the program
// still finds "main.pyc", its modules and its assets relative to its working directory.
//
// What a program writes at the top of its working directory lasts as long as the instance: the
// folder is removed when the instance ends. Writes inside a linked folder (such as "assets")
// land in the shared app folder, as before.
//
// While it lives, the instance holds a lock on "run/<id>.lock". A folder whose lock is free
// belongs to an instance that ended without cleaning up (a crash, a kill); the next start of
// the app removes it.
#include <QString>
#include <memory>

#include "host/files/file_lock.h"

namespace dorvo {

class InstanceFolder {
 public:
  // The names each instance keeps to itself; entries of the app folder with these names are
  // not linked.
  static constexpr const char* kOwnNames[] = {"dorvo.sock", "stdout.sock", "out.log"};

  // Creates the working folder for `appFolder` (".../<app>/app") and removes the folders of
  // instances that are gone. Throws ArchiveError.
  explicit InstanceFolder(const QString& appFolder);
  // Removes the folder.
  ~InstanceFolder();
  InstanceFolder(const InstanceFolder&) = delete;
  InstanceFolder& operator=(const InstanceFolder&) = delete;

  const QString& path() const { return path_; }
  // Removes the folder now, for a process about to end with _exit (which runs no destructors).
  void remove();

 private:
  QString path_;
  QString lockPath_;
  std::unique_ptr<FileLock> alive_;
};

}  // namespace dorvo
