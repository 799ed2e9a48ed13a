// What keeps apps and instances apart: the app identity that names each app's folder, the
// working folder of each running instance, and the file locks that let clients started at the
// same time take turns.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <set>
#include <string>

#include "host/archive/app_identity.h"
#include "host/archive/archive_error.h"
#include "host/files/file_lock.h"
#include "host/python/instance_folder.h"

using namespace dorvo;

namespace {

// Creates any missing parent folders first, so a test can write a deeply nested path in one call.
// If the open fails, ASSERT_TRUE ends the current test and nothing is written.
void writeFile(const QString& path, const QByteArray& data) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(data);
}

// Returns the text "<missing>" when the file cannot be opened. A removed file then shows up as an
// ordinary value mismatch in EXPECT_EQ instead of stopping the test.
std::string readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

// Uses lstat rather than stat, so the link itself is examined and not the file it points to. A
// path that does not exist counts as not a link.
bool isLink(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Includes hidden and system entries and drops "." and "..". Lock files, dot files and leftovers
// are therefore part of any comparison of a folder's whole contents.
std::set<QString> entries(const QString& folder) {
  const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  return {names.begin(), names.end()};
}

}  // namespace

// ---- identity ----------------------------------------------------------------------------------

TEST(AppIdentityTest, ReadFromTheAssetsFolder) {
  // These bytes are only hashed, never unpacked, so they need not form a valid archive. zipDigest
  // is the lowercase hex SHA-256 that the "archive only" case expects as its digest.
  const QByteArray zip = "PK not really a zip";
  const QString zipDigest = QString::fromLatin1(QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex());
  struct Case {
    const char* what;
    std::optional<QByteArray> identity;  // app/app.zip.identity
    std::optional<QByteArray> hash;      // app/app.zip.hash
    bool withZip;
    // The outcome: the identity, or the text of the error.
    QString name, digest;
    bool packed;
    const char* error;
  };
  // The table sets out the expected outcomes. An identity file supplies the name and digest on its
  // own, and a hash file beside it must carry the same digest once blanks are trimmed. Without an
  // identity file, the name is the fallback passed to read and packed is false. The digest then
  // comes from the hash file, else from the archive's SHA-256, else is empty.
  const Case cases[] = {
      {"packed", R"({"name": "alpha", "digest": "d1"})", "d1\n", true, "alpha", "d1", true, nullptr},
      {"packed, no hash file", R"({"name":"alpha","digest":"d1"})", std::nullopt, true, "alpha", "d1", true, nullptr},
      {"older: hash only", std::nullopt, " d2 \n", true, "dorvo", "d2", false, nullptr},
      {"older: archive only", std::nullopt, std::nullopt, true, "dorvo", zipDigest, false, nullptr},
      {"older: nothing", std::nullopt, std::nullopt, false, "dorvo", "", false, nullptr},
      {"identity of another archive", R"({"name":"alpha","digest":"d1"})", "d9", true, {}, {}, true,
       "belongs to another archive"},
      {"not JSON", "name=alpha", "d1", true, {}, {}, true, "is not an app identity"},
      {"not an object", R"(["alpha","d1"])", "d1", true, {}, {}, true, "is not an app identity"},
      {"no name", R"({"digest":"d1"})", "d1", true, {}, {}, true, "is not an app identity"},
      {"empty name", R"({"name":"","digest":"d1"})", "d1", true, {}, {}, true, "is not an app identity"},
      {"digest not a text", R"({"name":"alpha","digest":1})", "d1", true, {}, {}, true, "is not an app identity"},
  };
  // Each case gets a fresh QTemporaryDir, so files written for one case cannot affect the next.
  for (const auto& c : cases) {
    QTemporaryDir assets;
    if (c.withZip) writeFile(assets.path() + "/app/app.zip", zip);
    if (c.hash) writeFile(assets.path() + "/app/app.zip.hash", *c.hash);
    if (c.identity) writeFile(assets.path() + "/app/app.zip.identity", *c.identity);
    try {
      // "dorvo" is the name read returns when no identity file supplies one, as the three "older"
      // cases expect.
      const AppIdentity identity = AppIdentity::read(assets.path(), "dorvo");
      EXPECT_FALSE(c.error) << c.what << ": read";
      EXPECT_EQ(identity.name, c.name) << c.what;
      EXPECT_EQ(identity.digest, c.digest) << c.what;
      EXPECT_EQ(identity.packed, c.packed) << c.what;
    } catch (const ArchiveError& e) {
      // If a case throws without expecting an error, ASSERT_TRUE fails and leaves the test, so the
      // remaining cases do not run. The expected error is matched as a substring of the message.
      ASSERT_TRUE(c.error) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(AppIdentityTest, FolderAndStorageNamesAreOnePlainPathComponent) {
  struct Case { QString name, digest, folder, storage; };
  // The expected values show the rules. "/", spaces, "é" and a leading "." each become "_", while
  // the inner ".." stays. The digest is lowercased and cut to 16 characters, and the name is cut
  // to 64. An empty name becomes "app", and an empty digest drops the "-". Example: "alpha" with
  // "0123456789ABCDEF0123" gives "alpha-0123456789abcdef".
  const Case cases[] = {
      {"alpha", "0123456789ABCDEF0123", "alpha-0123456789abcdef", "alpha"},
      {"My App/../x", "ab/cd", "My_App_.._x-ab_cd", "My_App_.._x"},
      {".hidden", "d", "_hidden-d", "_hidden"},
      {"", "d", "app-d", "app"},
      {"caf\u00e9", "", "caf_", "caf_"},
      {QString(100, u'n'), "d", QString(64, u'n') + "-d", QString(64, u'n')},
  };
  for (const auto& c : cases) {
    const AppIdentity identity{c.name, c.digest, true};
    EXPECT_EQ(identity.folderName(), c.folder) << c.name.toStdString();
    EXPECT_EQ(identity.storageName(), c.storage) << c.name.toStdString();
  }
  // Two apps, or two versions of one app, never share a folder.
  EXPECT_NE((AppIdentity{"a", "1", true}.folderName()), (AppIdentity{"b", "1", true}.folderName()));
  // The folder name carries the digest and the storage name does not, so a new digest for the same
  // app yields a different folder.
  EXPECT_NE((AppIdentity{"a", "1", true}.folderName()), (AppIdentity{"a", "2", true}.folderName()));
}

// ---- locks -------------------------------------------------------------------------------------

TEST(FileLockTest, OneHolderAtATime) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/x.lock";
  {
    // UntilFree waits for the lock to come free. Nobody holds it here, so the constructor returns
    // holding it.
    FileLock first(path, FileLock::Wait::UntilFree);
    ASSERT_TRUE(first.isHeld());
    // Wait::No gives up at once instead of blocking while another holder has the lock.
    FileLock second(path, FileLock::Wait::No);
    EXPECT_FALSE(second.isHeld());
    EXPECT_TRUE(second.error().isEmpty());  // held elsewhere is not an error
    // After the move, the moved-to object holds the lock and the lock stays taken, as the
    // temporary on the next line finds.
    FileLock moved(std::move(first));
    EXPECT_TRUE(moved.isHeld());
    EXPECT_FALSE(FileLock(path, FileLock::Wait::No).isHeld());
  }
  // Leaving the scope destroyed first, second and moved. That the lock can be taken again shows
  // destruction releases it.
  EXPECT_TRUE(FileLock(path, FileLock::Wait::No).isHeld());
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  // The lock file is created readable and writable by its owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // FileLock does not create missing parent folders. Opening fails, and unlike the held-elsewhere
  // case above, error() reports it.
  FileLock nowhere(dir.path() + "/missing/x.lock", FileLock::Wait::No);
  EXPECT_FALSE(nowhere.isHeld());
  EXPECT_NE(nowhere.error().toStdString().find("Cannot open"), std::string::npos);
}

// ---- instance folders --------------------------------------------------------------------------

class InstanceFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    // canonicalFilePath resolves any links in the temporary path. run() then compares equal, as a
    // string, with the paths InstanceFolder reports.
    root_ = QFileInfo(temp_.path()).canonicalFilePath() + "/alpha-d1";
    writeFile(app() + "/main.pyc", "code");
    writeFile(app() + "/assets/logo.png", "png");
    writeFile(app() + "/.hash", "d1");
    writeFile(app() + "/out.log", "shipped by mistake");  // the instance's own names are never linked
    ::chmod(QFile::encodeName(root_).constData(), 0700);
  }
  QString app() const { return root_ + "/app"; }
  // Instance folders and their ".lock" files appear side by side in this folder, next to app().
  QString run() const { return root_ + "/run"; }

  QTemporaryDir temp_;
  QString root_;
};

TEST_F(InstanceFolderTest, EachInstanceWorksInAFolderOfItsOwnLinkedToTheApp) {
  // Held in a unique_ptr so this instance can be ended partway through the test with reset().
  auto first = std::make_unique<InstanceFolder>(app());
  InstanceFolder second(app());
  ASSERT_NE(first->path(), second.path());
  for (const InstanceFolder* instance : {first.get(), &second}) {
    const QString path = instance->path();
    EXPECT_EQ(QFileInfo(path).path(), run());
    // The app folder's ".hash" and "out.log" are not linked into the instance folder; only
    // "assets" and "main.pyc" appear.
    EXPECT_EQ(entries(path), (std::set<QString>{"assets", "main.pyc"}));
    EXPECT_TRUE(isLink(path + "/main.pyc"));
    EXPECT_EQ(readFile(path + "/main.pyc"), "code");
    EXPECT_EQ(readFile(path + "/assets/logo.png"), "png");
    // Each instance's lock file sits beside its folder, named as the folder path plus ".lock".
    EXPECT_TRUE(QFileInfo::exists(path + ".lock"));
  }
  // What one instance writes at its top level, the other does not see.
  writeFile(first->path() + "/out.log", "first");
  // Since "out.log" is not linked, each instance creates a file of its own. The app folder's copy
  // keeps its shipped content.
  writeFile(second.path() + "/out.log", "second");
  EXPECT_EQ(readFile(first->path() + "/out.log"), "first");
  EXPECT_EQ(readFile(app() + "/out.log"), "shipped by mistake");

  const QString firstPath = first->path();
  // The destructor removes the folder and its lock file; the other instance's folder and lock are
  // left in place.
  first.reset();  // the instance ends: its folder and lock go, the other's stay
  EXPECT_FALSE(QFileInfo::exists(firstPath));
  EXPECT_FALSE(QFileInfo::exists(firstPath + ".lock"));
  EXPECT_EQ(readFile(second.path() + "/out.log"), "second");
  EXPECT_EQ(readFile(app() + "/main.pyc"), "code");

  second.remove();
  // A second call to remove() finds nothing left and must not fail.
  second.remove();  // once is enough
  // run() is empty afterwards, so remove() also deleted the lock file next to the folder.
  EXPECT_TRUE(entries(run()).empty());
  EXPECT_EQ(readFile(app() + "/main.pyc"), "code");
}

TEST_F(InstanceFolderTest, FoldersOfEndedInstancesAreRemovedAtTheNextStart) {
  writeFile(run() + "/crashed/out.log", "left behind");
  writeFile(run() + "/crashed.lock", "");
  writeFile(run() + "/halfmade/dorvo.sock", "");  // no lock file: never finished
  writeFile(run() + "/running/out.log", "alive");
  // Holding this lock makes "running" look alive to the clean-up that the InstanceFolder
  // constructor performs.
  FileLock running(run() + "/running.lock", FileLock::Wait::UntilFree);
  ASSERT_TRUE(running.isHeld());

  InstanceFolder next(app());
  const QString own = QFileInfo(next.path()).fileName();
  // "crashed" (an unheld lock file) and "halfmade" (no lock file) are gone, along with
  // "crashed.lock". Only the new instance and the one whose lock is held remain.
  EXPECT_EQ(entries(run()), (std::set<QString>{own, own + ".lock", "running", "running.lock"}));
  EXPECT_EQ(readFile(run() + "/running/out.log"), "alive");
}

TEST_F(InstanceFolderTest, AnAppFolderThatCannotHoldInstancesIsAnError) {
  // A plain file where run() should be stops any instance folder from being made, so the
  // constructor throws ArchiveError.
  writeFile(run(), "a file where the folder belongs");
  EXPECT_THROW(InstanceFolder{app()}, ArchiveError);
}
