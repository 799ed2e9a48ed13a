/*
 * Unpacks a zip archive into a target folder one entry at a time, streaming each entry from a
 * libarchive reader to a libarchive disk writer. For each entry it checks the entry count, the
 * entry type, the name (through ZipEntryRules) and the declared size before anything is written.
 * It then makes the parent folders with mode 0700, rewrites the entry's path under the target, and
 * copies the data while counting the bytes actually produced. Each Unpacker carries its name
 * rules, folder set and running totals across all entries of one run; unpackZip builds a fresh one
 * for every call.
 */
#include "host/archive/zip_unpacker.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>

#include "host/archive/archive_error.h"
#include "host/archive/zip_entry_rules.h"

namespace dorvo {
namespace {

// These deleters let unique_ptr free the libarchive handles on every exit path, including when an
// ArchiveError is thrown in the middle of unpacking.
struct ReaderDeleter {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct WriterDeleter {
  void operator()(archive* a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<archive, ReaderDeleter>;
using Writer = std::unique_ptr<archive, WriterDeleter>;

// Our own checks come first; these flags make libarchive refuse the same dangers once more
// while writing. (Its "no absolute paths" flag cannot be used: the names it sees are
// absolute because we put the target folder in front of them.)
constexpr int kWriteFlags = ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                            ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_NO_OVERWRITE;

// libarchive may leave no message set, so a fixed fallback text keeps the thrown messages
// readable.
std::string errorText(archive* a) {
  const char* text = archive_error_string(a);
  return text ? text : "unknown error";
}

// Prefers the UTF-8 name, then the raw bytes; an entry with neither gets an empty name, which
// ZipEntryRules::admit then judges.
std::string entryName(archive_entry* entry) {
  if (const char* utf8 = archive_entry_pathname_utf8(entry)) return utf8;
  if (const char* raw = archive_entry_pathname(entry)) return raw;
  return {};
}

// Refuses links, devices and the like before their names are even looked at.
void requirePlainEntry(archive_entry* entry, const std::string& name) {
  const char* what = nullptr;
  // The hard-link test comes first, so a hard link whose file type is regular is still refused.
  if (archive_entry_hardlink(entry)) {
    what = "a hard link";
  } else if (archive_entry_symlink(entry) || archive_entry_filetype(entry) == AE_IFLNK) {
    what = "a symbolic link";
  } else if (archive_entry_filetype(entry) != AE_IFREG && archive_entry_filetype(entry) != AE_IFDIR) {
    what = "a device, pipe or socket";
  }
  if (what) throw ArchiveError(unsafeEntryMessage(name, std::string("it is ") + what +
                                                            "; only plain files and folders are allowed"));
}

[[noreturn]] void failTooLarge(const UnpackLimits& limits) {
  throw ArchiveError("The app archive unpacks to more than " + std::to_string(limits.maxTotalBytes) +
                     " bytes; refused");
}

class Unpacker {
 public:
  Unpacker(const QString& targetFolder, const UnpackLimits& limits)
      : target_(QFile::encodeName(targetFolder).toStdString()), limits_(limits) {}

  UnpackStats run(const QString& zipPath) {
    Reader in(archive_read_new());
    Writer out(archive_write_disk_new());
    if (!in || !out) throw ArchiveError("Out of memory while opening the app archive");
    archive_read_support_format_zip(in.get());
    archive_write_disk_set_options(out.get(), kWriteFlags);
    // Reads the archive in blocks of 64 KiB; the name is converted with the local file-name
    // encoding, as the operating system expects.
    if (archive_read_open_filename(in.get(), QFile::encodeName(zipPath).constData(), 64 * 1024) != ARCHIVE_OK)
      throw ArchiveError("Cannot read the app archive " + zipPath.toStdString() + ": " + errorText(in.get()));

    archive_entry* entry = nullptr;
    while (true) {
      const int status = archive_read_next_header(in.get(), &entry);
      if (status == ARCHIVE_EOF) break;
      // Warnings are tolerated here; only ARCHIVE_FAILED or ARCHIVE_FATAL stop the run.
      if (status < ARCHIVE_WARN) throw ArchiveError("The app archive is damaged: " + errorText(in.get()));
      unpackEntry(in.get(), out.get(), entry);
    }
    if (archive_write_close(out.get()) != ARCHIVE_OK)
      throw ArchiveError("Cannot finish unpacking the app archive: " + errorText(out.get()));
    return stats_;
  }

 private:
  void unpackEntry(archive* in, archive* out, archive_entry* entry) {
    const std::string name = entryName(entry);
    // The count goes up before any other check. With maxEntries 100000, the 100001st header throws
    // before its name is looked at.
    if (++stats_.entries > limits_.maxEntries)
      throw ArchiveError("The app archive has more than " + std::to_string(limits_.maxEntries) +
                         " entries; refused");
    requirePlainEntry(entry, name);
    const bool isFolder = archive_entry_filetype(entry) == AE_IFDIR;
    const std::string relative =
        rules_.admit(name, isFolder ? ZipEntryRules::Kind::Folder : ZipEntryRules::Kind::File);
    // Comparing against the remaining budget cannot overflow, because stats_.bytes never exceeds
    // the maximum. With 2 GiB allowed and 1.5 GiB already written, an entry that declares 600 MiB
    // is refused before it is written.
    if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > limits_.maxTotalBytes - stats_.bytes)
      failTooLarge(limits_);

    makeParentFolders(relative);
    const bool executable = (archive_entry_perm(entry) & 0111) != 0;
    // The path becomes absolute under the target. It uses the name that admit returned, not the
    // archive's own name.
    archive_entry_copy_pathname(entry, (target_ + "/" + relative).c_str());
    archive_entry_set_perm(entry, isFolder || executable ? 0700 : 0600);
    if (archive_write_header(out, entry) != ARCHIVE_OK)
      throw ArchiveError("Cannot write app archive entry \"" + name + "\": " + errorText(out));
    if (!isFolder) copyContent(in, out, name);
    if (archive_write_finish_entry(out) != ARCHIVE_OK)
      throw ArchiveError("Cannot write app archive entry \"" + name + "\": " + errorText(out));
  }

  // Folders implied by an entry's name are made here, private like the explicit ones
  // (libarchive would make them with the default mode).
  void makeParentFolders(const std::string& relative) {
    // For "a/b/c.txt" this makes "a" and then "a/b"; the last component is left to the writer.
    for (size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', slash + 1)) {
      const std::string folder = target_ + "/" + relative.substr(0, slash);
      // Because insert reports a repeat, each folder gets at most one mkdir attempt per run.
      if (!madeFolders_.insert(folder).second) continue;
      if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw ArchiveError("Cannot create folder \"" + relative.substr(0, slash) + "\": " + std::strerror(errno));
    }
  }

  // Counts what is actually produced: the sizes an archive declares may lie.
  void copyContent(archive* in, archive* out, const std::string& name) {
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    // `end` holds the furthest byte reached, not a sum of block sizes. Blocks (offset 0, size 100)
    // and (offset 50, size 100) give 150.
    int64_t end = 0;
    while (true) {
      const int status = archive_read_data_block(in, &block, &size, &offset);
      if (status == ARCHIVE_EOF) break;
      if (status < ARCHIVE_WARN)
        throw ArchiveError("The app archive is damaged at entry \"" + name + "\": " + errorText(in));
      end = std::max<int64_t>(end, offset + static_cast<int64_t>(size));
      // The limit is checked before each block is written, so writing stops as soon as it would be
      // exceeded.
      if (end > limits_.maxTotalBytes - stats_.bytes) failTooLarge(limits_);
      // Unlike the read side, a warning from the writer counts as a failure here.
      if (archive_write_data_block(out, block, size, offset) < ARCHIVE_OK)
        throw ArchiveError("Cannot write app archive entry \"" + name + "\": " + errorText(out));
    }
    stats_.bytes += end;
  }

  std::string target_;
  UnpackLimits limits_;
  ZipEntryRules rules_;
  std::unordered_set<std::string> madeFolders_;
  // Running totals shared by every check in the run; run() returns them.
  UnpackStats stats_;
};

}  // namespace

UnpackStats unpackZip(const QString& zipPath, const QString& targetFolder, const UnpackLimits& limits) {
  return Unpacker(targetFolder, limits).run(zipPath);
}

}  // namespace dorvo
