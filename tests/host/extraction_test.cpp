// App-archive extraction against real zip files: archives written at test time by Python's
// zipfile module and by the `zip` tool, and the hostile archives that tools/gen_hostile_zips.py
// writes at build time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/json/json_writer.h"
#include "core/log.h"
#include "host/archive/app_archive.h"
#include "host/archive/archive_error.h"
#include "host/archive/zip_entry_rules.h"

using namespace dorvo;

namespace {

// One archive member to write. mode holds only the permission bits; the writer script adds the
// file-or-folder type.
struct ZipEntry {
  std::string name;  // a trailing "/" makes a folder entry
  std::string data;
  int mode = 0644;
};

// The script reads a JSON list of entries on stdin and deflates each one. It puts the type bits
// and mode in the top 16 bits of external_attr, where zip readers look for a Unix mode.
constexpr char kPythonZipWriter[] = R"(
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    for e in json.load(sys.stdin):
        info = zipfile.ZipInfo(e['name'])
        kind = 0o040000 if e['name'].endswith('/') else 0o100000
        info.external_attr = (kind | e['mode']) << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        z.writestr(info, e['data'])
)";

// Runs a program, optionally in workDir with input on stdin. Any failure is recorded with the
// program's stderr and also returned as false.
bool run(const QString& program, const QStringList& args, const QString& workDir = {},
         const QByteArray& input = {}) {
  QProcess process;
  if (!workDir.isEmpty()) process.setWorkingDirectory(workDir);
  process.start(program, args);
  process.write(input);
  // Closing the write channel lets a child that reads stdin to the end see end of input, for
  // example json.load in the writer script.
  process.closeWriteChannel();
  // Waits up to 60000 ms; success needs a normal exit with code 0.
  const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                  process.exitCode() == 0;
  if (!ok) ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
  return ok;
}

// The entries are sent as JSON on stdin and the zip path as argv[1]. A failure is already recorded
// by run(), so the result is not checked here.
void writeZipWithPython(const QString& zipPath, const std::vector<ZipEntry>& entries) {
  JsonWriter json;
  json.beginArray();
  for (const auto& e : entries)
    json.beginObject().field("name", e.name).field("data", e.data).key("mode").integer(e.mode).endObject();
  json.endArray();
  run("/usr/bin/python3", {"-c", kPythonZipWriter, zipPath}, {}, QByteArray::fromStdString(json.text()));
}

// chmod after close sets the exact mode whatever the umask, so sources can carry 0755 or 0666 into
// the zip tool.
void writeFile(const QString& path, const QByteArray& data, int mode = 0644) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(data);
  file.close();
  ::chmod(QFile::encodeName(path).constData(), mode);
}

std::string readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll().toStdString();
}

// The mask 07777 keeps the setuid, setgid and sticky bits so tests can see them dropped. lstat
// reports on links themselves, and -1 means the path is missing.
int modeOf(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Every path below `root`, relative, sorted.
std::set<std::string> tree(const QString& root) {
  std::set<std::string> paths;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) paths.insert(QDir(root).relativeFilePath(it.next()).toStdString());
  return paths;
}

// Hostile archives aim files at names beginning with "evil" in /tmp; this lists any such entries
// there.
QStringList evilFilesInTmp() { return QDir("/tmp").entryList({"evil*"}, QDir::AllEntries | QDir::System); }

class ExtractionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    // The sink stays installed for the whole test, and TearDown removes it so it does not outlive
    // log_.
    setLogSink([this](std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override { setLogSink(nullptr); }

  QString assets() const { return temp_.path() + "/assets"; }
  QString cacheRoot() const { return temp_.path() + "/cache"; }
  QString zipPath() const { return assets() + "/app/app.zip"; }
  // canonicalFilePath makes the expected path match what extractAssetZip returns, even if the
  // temporary folder is reached through a link.
  QString versionFolder() const { return QFileInfo(temp_.path()).canonicalFilePath() + "/cache/demo-1.2.0-7"; }
  QString appFolder() const { return versionFolder() + "/app"; }

  // Packs the app; no digest asset when `digest` is nullopt.
  void pack(const std::vector<ZipEntry>& entries, std::optional<std::string> digest) {
    QDir().mkpath(assets() + "/app");
    QFile::remove(zipPath());
    writeZipWithPython(zipPath(), entries);
    setDigest(digest);
  }
  void packFile(const QString& zip, std::optional<std::string> digest) {
    QDir().mkpath(assets() + "/app");
    QFile::remove(zipPath());
    ASSERT_TRUE(QFile::copy(zip, zipPath()));
    setDigest(digest);
  }
  // Removes the old ".hash" asset first, so nullopt really means no digest asset.
  void setDigest(std::optional<std::string> digest) {
    QFile::remove(zipPath() + ".hash");
    if (digest) writeFile(zipPath() + ".hash", QByteArray::fromStdString(*digest));
  }

  // Each call builds a new AppArchive over the same assets and cache, as a new start would. The
  // log is cleared so logged() sees only this run.
  QString extract(UnpackLimits limits = {}) {
    log_.clear();
    return AppArchive({assets(), cacheRoot(), "demo-1.2.0-7", limits}).extractAssetZip();
  }
  // The error text of an extraction that must fail.
  std::string extractError(UnpackLimits limits = {}) {
    try {
      extract(limits);
    } catch (const ArchiveError& e) {
      return e.what();
    }
    ADD_FAILURE() << "extraction succeeded";
    return {};
  }

  // Matches whole log lines exactly, not substrings.
  bool logged(const std::string& line) const { return std::find(log_.begin(), log_.end(), line) != log_.end(); }

  // Nothing but the lock and (when given) the finished folder beside it: no staging folders.
  void expectNoLeftovers(bool withAppFolder) const {
    std::set<std::string> expected{".lock"};
    if (withAppFolder) expected.insert("app");
    // The entry count plus the existence checks together prove nothing else is there, such as a
    // staging folder.
    EXPECT_EQ(QDir(versionFolder())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              qsizetype(expected.size()));
    for (const auto& name : expected) EXPECT_TRUE(QFileInfo::exists(versionFolder() + "/" + name.c_str()));
  }

  QTemporaryDir temp_;
  std::vector<std::string> log_;
};

// Members are listed without folder entries for their parents, and "pkg/" comes after a file
// inside it, so extraction must create folders on demand and accept a late folder entry.
const std::vector<ZipEntry> kSmallApp = {
    {"main.py", "print('hi')\n"},
    {"assets/icons/a.png", "PNG"},  // two folders deep, without folder entries
    {"pkg/mod.py", "x = 1\n"},
    {"pkg/", ""},  // a folder entry after a file inside it
};

TEST_F(ExtractionTest, FirstStartUnpacksEverythingAndRecordsTheDigest) {
  // The trailing newline of the digest asset is trimmed before it is written to ".hash".
  pack(kSmallApp, "abc123\n");
  EXPECT_EQ(extract(), appFolder());

  EXPECT_EQ(tree(appFolder()), (std::set<std::string>{".hash", "assets", "assets/icons", "assets/icons/a.png",
                                                      "main.py", "pkg", "pkg/mod.py"}));
  EXPECT_EQ(readFile(appFolder() + "/main.py"), "print('hi')\n");
  EXPECT_EQ(readFile(appFolder() + "/assets/icons/a.png"), "PNG");
  EXPECT_EQ(readFile(appFolder() + "/.hash"), "abc123");
  EXPECT_TRUE(logged("Start unpacking app archive"));
  EXPECT_TRUE(logged("Finished unpacking application archive."));
  expectNoLeftovers(true);

  // Everything is the user's alone.
  EXPECT_EQ(modeOf(cacheRoot()), 0700);
  // Folders become 0700 and files 0600, even though the archive stored 0644.
  EXPECT_EQ(modeOf(versionFolder()), 0700);
  EXPECT_EQ(modeOf(appFolder()), 0700);
  EXPECT_EQ(modeOf(appFolder() + "/pkg"), 0700);
  EXPECT_EQ(modeOf(appFolder() + "/main.py"), 0600);
  EXPECT_EQ(modeOf(appFolder() + "/.hash"), 0600);
}

TEST_F(ExtractionTest, SameDigestUnpacksNothing) {
  pack(kSmallApp, "abc123");
  extract();
  // A deleted file reappears only if the archive is unpacked again.
  ASSERT_TRUE(QFile::remove(appFolder() + "/main.py"));
  EXPECT_EQ(extract(), appFolder());
  EXPECT_FALSE(QFileInfo::exists(appFolder() + "/main.py"));
  EXPECT_TRUE(logged("Application archive already unpacked."));
  EXPECT_FALSE(logged("Start unpacking app archive"));
}

TEST_F(ExtractionTest, DigestsAreComparedWithoutSurroundingBlanks) {
  pack(kSmallApp, "  abc123 \n");
  extract();
  // The recorded digest is rewritten with other blanks around it. Both sides are trimmed, so it
  // still matches "abc123".
  writeFile(appFolder() + "/.hash", "\n abc123\t\n\n");
  ASSERT_TRUE(QFile::remove(appFolder() + "/main.py"));
  extract();
  EXPECT_FALSE(QFileInfo::exists(appFolder() + "/main.py"));
  EXPECT_TRUE(logged("Application archive already unpacked."));
}

TEST_F(ExtractionTest, ChangedDigestReplacesTheWholeFolder) {
  pack({{"main.py", "v1"}, {"old/stale.txt", "stale"}}, "1");
  extract();
  // A file the running app wrote inside the folder does not survive an update.
  writeFile(appFolder() + "/out.log", "written by the running app");

  pack({{"main.py", "v2"}}, "2");
  EXPECT_EQ(extract(), appFolder());
  // Only the new archive's members and ".hash" remain; "old/" and "out.log" are gone with the old
  // folder.
  EXPECT_EQ(tree(appFolder()), (std::set<std::string>{".hash", "main.py"}));
  EXPECT_EQ(readFile(appFolder() + "/main.py"), "v2");
  EXPECT_EQ(readFile(appFolder() + "/.hash"), "2");
  expectNoLeftovers(true);
}

TEST_F(ExtractionTest, WithoutDigestAssetTheFolderIsUnpackedOnceAndKept) {
  pack({{"main.py", "v1"}}, std::nullopt);
  extract();
  // Without a digest asset, ".hash" holds an empty digest. The next run's empty digest matches it,
  // so the changed archive is not unpacked.
  EXPECT_EQ(readFile(appFolder() + "/.hash"), "");

  pack({{"main.py", "v2"}}, std::nullopt);
  extract();
  EXPECT_EQ(readFile(appFolder() + "/main.py"), "v1");
  EXPECT_TRUE(logged("Application archive already unpacked."));
}

TEST_F(ExtractionTest, ArchiveFromZipToolKeepsFoldersAndExecutableBitForTheUserOnly) {
  const QString source = temp_.path() + "/source";
  writeFile(source + "/main.py", "print(1)");
  writeFile(source + "/assets/img/logo.txt", "logo");
  writeFile(source + "/bin/tool.sh", "#!/bin/sh\n", 0755);
  writeFile(source + "/public.txt", "shared", 0666);
  QDir().mkpath(assets() + "/app");
  // Running zip in the source folder with "." gives relative names and includes folder entries.
  ASSERT_TRUE(run("zip", {"-q", "-r", zipPath(), "."}, source));
  setDigest("z");

  extract();
  EXPECT_EQ(tree(appFolder()), (std::set<std::string>{".hash", "assets", "assets/img", "assets/img/logo.txt", "bin",
                                                      "bin/tool.sh", "main.py", "public.txt"}));
  EXPECT_EQ(readFile(appFolder() + "/assets/img/logo.txt"), "logo");
  // Only the owner's bits are kept: 0755 becomes 0700 and 0666 becomes 0600.
  EXPECT_EQ(modeOf(appFolder() + "/bin/tool.sh"), 0700);
  EXPECT_EQ(modeOf(appFolder() + "/public.txt"), 0600);
  EXPECT_EQ(modeOf(appFolder() + "/assets/img"), 0700);
}

TEST_F(ExtractionTest, StagingFoldersLeftByAnInterruptedStartAreRemoved) {
  // The folder is named like a staging folder that an interrupted extraction would leave behind.
  writeFile(temp_.path() + "/cache/demo-1.2.0-7/app.tmp-AbCdEf/main.py", "half");
  ::chmod(QFile::encodeName(cacheRoot()).constData(), 0700);
  ::chmod(QFile::encodeName(temp_.path() + "/cache/demo-1.2.0-7").constData(), 0700);
  // The chmod calls above bring mkpath's default modes to 0700; otherwise a cache root open to
  // others is refused, as CacheRootOpenToOthersIsRefused shows.
  pack(kSmallApp, "1");
  extract();
  expectNoLeftovers(true);
}

struct HostileCase {
  const char* file;
  const char* entry;  // the entry the error must name
};

// Makes gtest print the archive's file name for a failing parameter instead of raw bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.file; }

class HostileArchiveTest : public ExtractionTest, public ::testing::WithParamInterface<HostileCase> {};

// Each hostile archive arrives as an update over a good folder: it is refused naming the
// entry, nothing lands outside, and the good folder stays as it was.
TEST_P(HostileArchiveTest, IsRefusedAndChangesNothing) {
  // A snapshot, not an emptiness check, so files other processes left in /tmp do not fail the
  // test.
  const QStringList evilBefore = evilFilesInTmp();
  pack(kSmallApp, "good");
  extract();

  packFile(QStringLiteral(DORVO_HOSTILE_ZIPS_DIR "/") + GetParam().file, "hostile");
  const std::string error = extractError();
  // The error must quote the offending member's name.
  EXPECT_NE(error.find(std::string("\"") + GetParam().entry + "\""), std::string::npos) << error;

  EXPECT_EQ(readFile(appFolder() + "/.hash"), "good");
  EXPECT_EQ(readFile(appFolder() + "/main.py"), "print('hi')\n");
  expectNoLeftovers(true);
  // No path anywhere under the test folder may contain "evil", so nothing from the hostile archive
  // landed even inside the cache.
  for (const auto& path : tree(temp_.path())) EXPECT_EQ(path.find("evil"), std::string::npos) << path;
  EXPECT_EQ(evilFilesInTmp(), evilBefore);
}

INSTANTIATE_TEST_SUITE_P(HostileZips, HostileArchiveTest,
                         ::testing::Values(HostileCase{"abs-path.zip", "/tmp/evil-abs.txt"},
                                           HostileCase{"nested-dotdot.zip", "a/b/../../../evil-nested.txt"},
                                           HostileCase{"drive-letter.zip", "C:/Temp/evil-drive.txt"},
                                           // libarchive turns the backslashes of zip names into "/".
                                           HostileCase{"backslash.zip", "a/../../evil-backslash.txt"},
                                           HostileCase{"symlink-escape.zip", "link"},
                                           HostileCase{"duplicate-names.zip", "main.py"},
                                           HostileCase{"dir-and-file-clash.zip", "x/y.txt"}),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                           // Turns "nested-dotdot.zip" into "nested_dotdot", because gtest test
                           // names accept only letters, digits and underscores.
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST_F(ExtractionTest, LookAlikeDotsAreOrdinaryNamesInsideTheFolder) {
  packFile(DORVO_HOSTILE_ZIPS_DIR "/unicode-dots.zip", "u");
  extract();
  // U+2025 is a single character and makes an ordinary folder. "..∕" with U+2215 is one file name
  // containing no real slash.
  EXPECT_EQ(readFile(appFolder() + "/\u2025/evil-twodot.txt").size(), 5u);
  EXPECT_EQ(readFile(appFolder() + "/..\u2215evil-slash.txt").size(), 5u);
  const std::string inside = QDir(temp_.path()).relativeFilePath(appFolder()).toStdString() + "/";
  for (const auto& path : tree(temp_.path())) {
    if (path.find("evil") != std::string::npos) {
      // rfind with position 0 acts as a starts-with test: every "evil" path must lie inside the
      // app folder.
      EXPECT_EQ(path.rfind(inside, 0), 0u) << path;
    }
  }
}

TEST_F(ExtractionTest, SetUidAndGroupBitsAreDropped) {
  packFile(DORVO_HOSTILE_ZIPS_DIR "/exec-bit.zip", "x");  // run.sh is 04755
  extract();
  // Setuid and group bits are stripped, leaving only the owner's 0700.
  EXPECT_EQ(modeOf(appFolder() + "/run.sh"), 0700);
  EXPECT_EQ(readFile(appFolder() + "/run.sh"), "#!/bin/sh\necho hi\n");
}

TEST_F(ExtractionTest, HighlyCompressedArchiveUnpacksWithinTheLimitAndIsRefusedAboveIt) {
  packFile(DORVO_HOSTILE_ZIPS_DIR "/ratio-bomb-50MiB.zip", "b");
  // 10 << 20 is 10485760, the figure the message reports. The 50 MiB of output exceeds it.
  EXPECT_NE(extractError(UnpackLimits{.maxTotalBytes = 10 << 20}).find("more than 10485760 bytes"),
            std::string::npos);
  // A refusal on first unpack leaves no app folder, and no staging folder either.
  EXPECT_FALSE(QFileInfo::exists(appFolder()));
  expectNoLeftovers(false);

  extract();  // the default limit is 2 GiB
  // 50 << 20 is 52428800 bytes, fully written once the limit allows it.
  EXPECT_EQ(QFileInfo(appFolder() + "/zeros.bin").size(), 50 << 20);
}

TEST_F(ExtractionTest, TooManyEntriesAreRefused) {
  pack({{"a", ""}, {"b", ""}, {"c", ""}}, "n");
  // Three members against a limit of 2 entries.
  EXPECT_NE(extractError(UnpackLimits{.maxEntries = 2}).find("more than 2 entries"), std::string::npos);
  expectNoLeftovers(false);
}

TEST_F(ExtractionTest, DamagedOrMissingArchiveKeepsThePreviousFolder) {
  pack(kSmallApp, "good");
  extract();

  // A new digest forces an unpack attempt, which fails on the damaged archive.
  writeFile(zipPath(), "this is not a zip file");
  setDigest("damaged");
  EXPECT_FALSE(extractError().empty());
  expectNoLeftovers(true);

  QFile::remove(zipPath());
  // A missing archive gets its own error, naming the problem as "missing".
  EXPECT_NE(extractError().find("missing"), std::string::npos);
  expectNoLeftovers(true);
  EXPECT_EQ(readFile(appFolder() + "/.hash"), "good");
  EXPECT_EQ(readFile(appFolder() + "/main.py"), "print('hi')\n");
}

TEST_F(ExtractionTest, CacheRootOpenToOthersIsRefused) {
  pack(kSmallApp, "1");
  QDir().mkpath(cacheRoot());
  ::chmod(QFile::encodeName(cacheRoot()).constData(), 0750);
  // The message shows the offending mode in octal.
  EXPECT_NE(extractError().find("can be accessed by other users (mode 0750)"), std::string::npos);
  // The check comes before anything is created inside the cache root.
  EXPECT_TRUE(QDir(cacheRoot()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(ExtractionTest, CacheRootOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the folder away";
  pack(kSmallApp, "1");
  QDir().mkpath(cacheRoot());
  ::chmod(QFile::encodeName(cacheRoot()).constData(), 0700);
  // Handing the folder to a non-root id means the root user running the test no longer owns it.
  ASSERT_EQ(::chown(QFile::encodeName(cacheRoot()).constData(), 65534, 65534), 0);
  EXPECT_NE(extractError().find("not owned by the current user"), std::string::npos);
  EXPECT_TRUE(QDir(cacheRoot()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(ExtractionTest, FolderNamesThatAreNotOnePlainComponentAreRefused) {
  pack(kSmallApp, "1");
  // Each name would leave the cache root or fail to name one plain folder there.
  for (const char* name : {"", "a/b", "..", ".hidden", "/abs"}) {
    try {
      AppArchive({assets(), cacheRoot(), name, {}}).extractAssetZip();
      ADD_FAILURE() << name << ": extraction succeeded";
    } catch (const ArchiveError& e) {
      EXPECT_NE(std::string(e.what()).find("cannot name a folder"), std::string::npos) << name << ": " << e.what();
    }
  }
  // Names are checked before the cache root is created, so a refusal leaves no trace on disk.
  EXPECT_FALSE(QFileInfo::exists(cacheRoot()));
}

// ---- entry rules -------------------------------------------------------------------

struct NameCase {
  const char* name;
  const char* reason;  // nullptr: the name is safe
};

TEST(ZipEntryNameTest, OnlyRelativeNamesOfPlainComponentsPass) {
  // Colons pass unless they follow a single leading letter, as in "c:x". An overlong encoding of
  // ".." is refused as invalid UTF-8 before any ".." check applies.
  const NameCase cases[] = {
      {"main.py", nullptr},
      {"a/b/c.txt", nullptr},
      {"folder/", nullptr},
      {"\xe2\x80\xa5/x", nullptr},  // U+2025 looks like ".." but is a name
      {"notes:1.txt", nullptr},
      {"", "empty name"},
      {"/etc/passwd", "absolute path"},
      {"a\\..\\b", "backslash"},
      {"C:/x", "drive letter"},
      {"c:x", "drive letter"},
      {"../x", "\"..\" component"},
      {"a/../b", "\"..\" component"},
      {"a/..", "\"..\" component"},
      {"./a", "\".\" component"},
      {"a//b", "empty path component"},
      {"a//", "empty path component"},
      {"\xff.txt", "not valid UTF-8"},
      {"\xed\xa0\x80", "not valid UTF-8"},  // a surrogate
      {"\xc0\xae\xc0\xae/x", "not valid UTF-8"},  // overlong ".."
  };
  for (const auto& c : cases) {
    const auto reason = unsafeEntryNameReason(c.name);
    if (!c.reason) {
      EXPECT_FALSE(reason) << c.name << ": " << *reason;
    } else {
      ASSERT_TRUE(reason) << c.name;
      EXPECT_NE(reason->find(c.reason), std::string::npos) << c.name << ": " << *reason;
    }
  }
}

TEST(ZipEntryRulesTest, NamesAreUniqueAndNeverBothFileAndFolder) {
  using Kind = ZipEntryRules::Kind;
  // Every entry but the last is admitted first. The last one's outcome is checked, and a failure
  // must quote its name.
  struct Sequence {
    std::vector<std::pair<const char*, Kind>> entries;
    const char* error;  // expected in the last entry's error; nullptr: all pass
  };
  const Sequence sequences[] = {
      {{{"x/y", Kind::File}, {"x/", Kind::Folder}, {"x/z", Kind::File}}, nullptr},
      {{{"a", Kind::File}, {"a", Kind::File}}, "occurs twice"},
      {{{"d/", Kind::Folder}, {"d/", Kind::Folder}}, "occurs twice"},
      {{{"d/", Kind::Folder}, {"d", Kind::File}}, "occurs twice"},
      {{{"x", Kind::File}, {"x/y", Kind::File}}, "folder \"x\" is also a file"},
      {{{"x/y", Kind::File}, {"x", Kind::File}}, "both for a file and for a folder"},
      {{{"a/b/c", Kind::File}, {"a/b", Kind::File}}, "both for a file and for a folder"},
  };
  for (const auto& s : sequences) {
    ZipEntryRules rules;
    // Earlier entries in each sequence are accepted ones, so any throw comes from the last admit.
    for (size_t i = 0; i + 1 < s.entries.size(); ++i) rules.admit(s.entries[i].first, s.entries[i].second);
    const auto& [name, kind] = s.entries.back();
    if (!s.error) {
      // The folder entry "x/" after the file "x/y" is accepted, and admit returns the name of the
      // admitted file.
      EXPECT_EQ(rules.admit(name, kind), "x/z");
      continue;
    }
    try {
      rules.admit(name, kind);
      ADD_FAILURE() << name << " was admitted";
    } catch (const ArchiveError& e) {
      EXPECT_NE(std::string(e.what()).find(s.error), std::string::npos) << e.what();
      // The error must quote the name of the entry being admitted, not the one it clashes with.
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + name + "\""), std::string::npos) << e.what();
    }
  }
}

}  // namespace
