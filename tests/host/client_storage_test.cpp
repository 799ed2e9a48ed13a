// The per-user key-value store: persistence across instances, exact keys, file mode,
// prefix listing, recovery from a damaged file, several clients on one file, and one file per
// app or server.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "core/log.h"
#include "host/services/client_storage.h"

using namespace dorvo;

namespace {

// Each test gets its own temporary folder. The store file lives in a "data" subfolder that does
// not exist until something is written.
class ClientStorageTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_.isValid()); }
  // The "data" folder is not created here. ClientStorage creates it on its first successful write,
  // which lets one test block it by putting a file in its place.
  QString path() const { return temp_.path() + "/data/client_storage.json"; }
  // Writes exact bytes past ClientStorage, so tests can plant a damaged file. QFile's WriteOnly
  // mode truncates any earlier content.
  void writeRaw(const QByteArray& bytes) {
    QDir().mkpath(temp_.path() + "/data");
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Returns "<missing>" when the file cannot be opened, so a missing ".corrupt" copy shows up as a
  // value mismatch.
  static QByteArray readRaw(const QString& p) {
    QFile file(p);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir temp_;
};

TEST_F(ClientStorageTest, ValuesSurviveIntoTheNextInstanceWithKeysKeptExactly) {
  // The keys stress the file format: slashes, backslashes, quotes and newlines that JSON must
  // escape, multi-byte UTF-8, an empty key and an empty value.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"plain", "1"},
      {"a/b/c", "slashes"},
      {"back\\slash", "C:\\dir\\file"},
      {"quote\"and\nnewline", "value with \"quotes\"\tand\nlines"},
      {"unicode \xc3\xa9\xf0\x9f\x98\x80", "\xe2\x82\xac"},
      {"", "empty key"},
      {"empty value", ""},
  };
  {
    // This instance is destroyed before reopening, so the values below must come from the file,
    // not from memory.
    ClientStorage storage(path());
    for (const auto& [key, value] : entries) EXPECT_TRUE(storage.set(key, value)) << key;
  }
  ClientStorage reopened(path());
  for (const auto& [key, value] : entries) {
    EXPECT_TRUE(reopened.containsKey(key)) << key;
    EXPECT_EQ(reopened.get(key), value) << key;
  }
  // Keys are flat strings. Storing "a/b/c" creates neither "a" nor "a/b".
  EXPECT_FALSE(reopened.containsKey("a"));
  EXPECT_EQ(reopened.get("a/b"), std::nullopt);
}

TEST_F(ClientStorageTest, FileIsPrivateToTheUser) {
  ClientStorage storage(path());
  ASSERT_TRUE(storage.set("k", "v"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The rewrite after a change must keep mode 0600 rather than leave the file more open.
  ASSERT_TRUE(storage.set("k", "w"));  // a rewrite keeps the mode
  ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ClientStorageTest, KeysAreListedByPrefix) {
  ClientStorage storage(path());
  for (const char* key : {"app.theme", "app.size", "apple", "b", "app."}) storage.set(key, "x");
  // Matching is by plain string prefix and results come back sorted. "app." excludes "apple" but
  // "app" includes it; the empty prefix lists every key, and an unknown prefix gives an empty
  // list.
  EXPECT_EQ(storage.keys("app."), (std::vector<std::string>{"app.", "app.size", "app.theme"}));
  EXPECT_EQ(storage.keys("app"), (std::vector<std::string>{"app.", "app.size", "app.theme", "apple"}));
  EXPECT_EQ(storage.keys(""), (std::vector<std::string>{"app.", "app.size", "app.theme", "apple", "b"}));
  EXPECT_TRUE(storage.keys("c").empty());
}

TEST_F(ClientStorageTest, RemoveAndClearArePersisted) {
  {
    ClientStorage storage(path());
    storage.set("a", "1");
    storage.set("b", "2");
    EXPECT_TRUE(storage.remove("a"));
    // Removing a key that was never stored still reports success.
    EXPECT_TRUE(storage.remove("never there"));
  }
  {
    ClientStorage storage(path());
    EXPECT_FALSE(storage.containsKey("a"));
    EXPECT_EQ(storage.get("b"), "2");
    EXPECT_TRUE(storage.clear());
    EXPECT_TRUE(storage.keys("").empty());
  }
  // A new instance also sees nothing, so clear() reached the file.
  EXPECT_TRUE(ClientStorage(path()).keys("").empty());
}

TEST_F(ClientStorageTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  // The cases are cut-off JSON, an array instead of an object, a number where a string is needed,
  // bytes that are not UTF-8, and an escape for a lone surrogate.
  const QByteArray damaged[] = {"{\"a\": \"1\"", "[\"a\"]", "{\"a\": 1}", "\xff\xfe", "{\"a\": \"\\ud800\"}"};
  for (const QByteArray& bytes : damaged) {
    writeRaw(bytes);
    std::vector<std::string> log;
    // The sink collects lines only while the constructor runs, so the count below covers just the
    // messages from loading.
    setLogSink([&](std::string_view line) { log.emplace_back(line); });
    ClientStorage storage(path());
    setLogSink(nullptr);

    EXPECT_TRUE(storage.keys("").empty()) << bytes.toStdString();
    // The damaged file is renamed to its path plus ".corrupt" with its bytes unchanged.
    EXPECT_EQ(readRaw(path() + ".corrupt"), bytes);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("unusable"), std::string::npos);
    EXPECT_TRUE(storage.set("fresh", "start"));
    // After recovery, a write creates a fresh file that a new instance can read.
    EXPECT_EQ(ClientStorage(path()).get("fresh"), "start");
    QFile::remove(path());
  }
}

TEST_F(ClientStorageTest, FailedWriteReportsFailureAndKeepsTheOldValue) {
  // The storage folder's place is taken by a file, so nothing can be written.
  QFile blocker(temp_.path() + "/data");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ClientStorage storage(path());
  // With "data" taken by a plain file, the folder cannot be created and set() returns false.
  EXPECT_FALSE(storage.set("k", "v"));
  // The failed write leaves nothing behind in memory either.
  EXPECT_FALSE(storage.containsKey("k"));
  EXPECT_TRUE(storage.keys("").empty());
}

TEST_F(ClientStorageTest, ClientsSharingTheFileLoseNoKeys) {
  ClientStorage first(path());
  ClientStorage second(path());
  // Each writes on top of what the other wrote, though neither read it since.
  for (int i = 0; i < 5; ++i) {
    // The two instances alternate writes. Each write must merge with the file's current content,
    // or every later write would drop the other's keys.
    ASSERT_TRUE(first.set("first." + std::to_string(i), "1"));
    ASSERT_TRUE(second.set("second." + std::to_string(i), "2"));
  }
  ASSERT_TRUE(first.set("shared", "from first"));
  // second removes a key that only first wrote, so removals also act on the file's current
  // content.
  ASSERT_TRUE(second.remove("first.0"));
  ASSERT_TRUE(first.set("shared", "from first again"));

  const std::vector<std::string> expected = {"first.1", "first.2",  "first.3",  "first.4",  "second.0",
                                             "second.1", "second.2", "second.3", "second.4", "shared"};
  for (ClientStorage* storage : {&first, &second}) {  // reads see the other's writes too
    EXPECT_EQ(storage->keys(""), expected);
    EXPECT_EQ(storage->get("shared"), "from first again");
    EXPECT_FALSE(storage->containsKey("first.0"));
  }
  EXPECT_EQ(ClientStorage(path()).keys(""), expected);
  // A clear() through one instance empties what the other reads next.
  ASSERT_TRUE(second.clear());
  EXPECT_TRUE(first.keys("").empty());
}

TEST_F(ClientStorageTest, FileThatCannotBeReadNowIsNeitherSetAsideNorOverwritten) {
  {
    ClientStorage storage(path());
    ASSERT_TRUE(storage.set("kept", "1"));
  }
  // seenBefore loaded "kept" while the file was still readable.
  ClientStorage seenBefore(path());
  struct Case {
    const char* what;
    bool needsNonRoot;
    std::function<void()> block, unblock;
  };
  const QString aside = temp_.path() + "/aside.json";
  const Case cases[] = {
      {"a folder in its place", false,
       [&] {
         // Moving the file aside and making a folder at its path makes the store path unreadable
         // without making its content look damaged.
         ASSERT_TRUE(QFile::rename(path(), aside));
         ASSERT_TRUE(QDir().mkpath(path()));
       },
       [&] {
         ASSERT_TRUE(QDir(path()).removeRecursively());
         ASSERT_TRUE(QFile::rename(aside, path()));
       }},
      {"no permission to read", true, [&] { QFile::setPermissions(path(), QFileDevice::WriteOwner); },
       [&] { QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner); }},
  };
  for (const auto& c : cases) {
    if (c.needsNonRoot && ::geteuid() == 0) continue;  // root reads everything
    c.block();
    // Opened while the file cannot be read, this instance starts with no values.
    ClientStorage fresh(path());
    EXPECT_FALSE(fresh.containsKey("kept")) << c.what;
    EXPECT_EQ(seenBefore.get("kept"), "1") << c.what << ": the values last read stay";
    EXPECT_FALSE(fresh.set("new", "x")) << c.what << ": a change would replace what cannot be read";
    // Writes are refused even for an instance that read the file earlier, so the unreadable file
    // is not overwritten.
    EXPECT_FALSE(seenBefore.set("new", "x")) << c.what;
    // An unreadable file is not treated as damaged: nothing is moved to ".corrupt".
    EXPECT_FALSE(QFileInfo::exists(path() + ".corrupt")) << c.what;
    c.unblock();
    // get() reads the file again, so once access returns, the earlier value shows up in an
    // instance that first saw nothing.
    EXPECT_EQ(fresh.get("kept"), "1") << c.what << ": read once it can be";
    EXPECT_FALSE(fresh.containsKey("new")) << c.what;
  }
}

TEST(ClientStoragePathsTest, OneFilePerAppAndPerServer) {
  // Test mode sends QStandardPaths to a separate test location, so the user's real storage folder
  // is not touched.
  QStandardPaths::setTestModeEnabled(true);
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // Per-app files sit under "storage/apps", named after the app plus ".json".
  EXPECT_EQ(ClientStorage::filePathForApp("alpha"), folder + "/storage/apps/alpha.json");
  EXPECT_NE(ClientStorage::filePathForApp("alpha"), ClientStorage::filePathForApp("beta"));
  EXPECT_NE(ClientStorage::filePathForApp("alpha"), ClientStorage::defaultFilePath());

  // "app/" and "app_" differ only in one character, so simply swapping "/" for "_" would give both
  // servers one file.
  const QString servers[] = {"tcp://127.0.0.1:8550", "tcp://127.0.0.1:8551", "http://example.com/app/",
                             "http://example.com/app_", "/run/a.sock", "/run/b.sock"};
  std::set<QString> paths;
  for (const QString& address : servers) {
    const QString file = ClientStorage::filePathForServer(address);
    EXPECT_TRUE(file.startsWith(folder + "/storage/servers/")) << file.toStdString();
    EXPECT_FALSE(QFileInfo(file).fileName().contains(u'/'));
    // The same address maps to the same file on every call.
    EXPECT_EQ(file, ClientStorage::filePathForServer(address));
    paths.insert(file);
  }
  EXPECT_EQ(paths.size(), std::size(servers));  // also for addresses that read alike
  // A relative socket path counts by where it leads.
  const QString previous = QDir::currentPath();
  // Switching to /tmp makes the relative "dorvo.sock" lead to /tmp/dorvo.sock.
  QDir::setCurrent("/tmp");
  EXPECT_EQ(ClientStorage::filePathForServer("dorvo.sock"), ClientStorage::filePathForServer("/tmp/dorvo.sock"));
  // The working folder and test mode are restored so later tests run under the usual settings.
  QDir::setCurrent(previous);
  QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
