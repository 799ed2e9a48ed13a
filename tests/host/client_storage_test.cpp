// The per-user key-value store: persistence across instances, exact keys, file mode,
// prefix listing, and recovery from a damaged file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/log.h"
#include "host/services/client_storage.h"

using namespace dorvo;

namespace {

class ClientStorageTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_.isValid()); }
  QString path() const { return temp_.path() + "/data/client_storage.json"; }
  void writeRaw(const QByteArray& bytes) {
    QDir().mkpath(temp_.path() + "/data");
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray readRaw(const QString& p) {
    QFile file(p);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir temp_;
};

TEST_F(ClientStorageTest, ValuesSurviveIntoTheNextInstanceWithKeysKeptExactly) {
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
    ClientStorage storage(path());
    for (const auto& [key, value] : entries) EXPECT_TRUE(storage.set(key, value)) << key;
  }
  ClientStorage reopened(path());
  for (const auto& [key, value] : entries) {
    EXPECT_TRUE(reopened.containsKey(key)) << key;
    EXPECT_EQ(reopened.get(key), value) << key;
  }
  EXPECT_FALSE(reopened.containsKey("a"));
  EXPECT_EQ(reopened.get("a/b"), std::nullopt);
}

TEST_F(ClientStorageTest, FileIsPrivateToTheUser) {
  ClientStorage storage(path());
  ASSERT_TRUE(storage.set("k", "v"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_TRUE(storage.set("k", "w"));  // a rewrite keeps the mode
  ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ClientStorageTest, KeysAreListedByPrefix) {
  ClientStorage storage(path());
  for (const char* key : {"app.theme", "app.size", "apple", "b", "app."}) storage.set(key, "x");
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
    EXPECT_TRUE(storage.remove("never there"));
  }
  {
    ClientStorage storage(path());
    EXPECT_FALSE(storage.containsKey("a"));
    EXPECT_EQ(storage.get("b"), "2");
    EXPECT_TRUE(storage.clear());
    EXPECT_TRUE(storage.keys("").empty());
  }
  EXPECT_TRUE(ClientStorage(path()).keys("").empty());
}

TEST_F(ClientStorageTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  const QByteArray damaged[] = {"{\"a\": \"1\"", "[\"a\"]", "{\"a\": 1}", "\xff\xfe", "{\"a\": \"\\ud800\"}"};
  for (const QByteArray& bytes : damaged) {
    writeRaw(bytes);
    std::vector<std::string> log;
    setLogSink([&](std::string_view line) { log.emplace_back(line); });
    ClientStorage storage(path());
    setLogSink(nullptr);

    EXPECT_TRUE(storage.keys("").empty()) << bytes.toStdString();
    EXPECT_EQ(readRaw(path() + ".corrupt"), bytes);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("unusable"), std::string::npos);
    EXPECT_TRUE(storage.set("fresh", "start"));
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
  EXPECT_FALSE(storage.set("k", "v"));
  EXPECT_FALSE(storage.containsKey("k"));
  EXPECT_TRUE(storage.keys("").empty());
}

}  // namespace
