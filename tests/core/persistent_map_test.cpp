#include "core/model/persistent_map.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using dorvo::PersistentMap;

namespace {

// Every key hashes alike: everything ends up in one collision bucket at the bottom.
struct ConstantHash {
  size_t operator()(std::string_view) const { return 0x5a5a5a5a5a5a5a5aull; }
};
// Few distinct hashes, sharing long prefixes: deep chains of one-slot nodes and small buckets.
struct CoarseHash {
  size_t operator()(std::string_view k) const { return k.empty() ? 0 : size_t(k.back() % 4) << 62; }
};

template <class Map>
std::map<std::string, int> contents(const Map& m) {
  std::map<std::string, int> out;
  m.forEach([&](const std::string& k, const int& v) { EXPECT_TRUE(out.emplace(k, v).second) << "twice: " << k; });
  return out;
}

template <class Map>
void expectSame(const Map& m, const std::map<std::string, int>& expected, const std::string& where) {
  ASSERT_EQ(m.size(), expected.size()) << where;
  EXPECT_EQ(contents(m), expected) << where;
  for (const auto& [k, v] : expected) {
    const int* found = m.find(k);
    ASSERT_NE(found, nullptr) << where << " key " << k;
    EXPECT_EQ(*found, v) << where << " key " << k;
  }
}

// Random sets and erases, compared with std::map after every step; a copy of the map is kept
// every `snapshotEvery` steps and, at the end, each copy must still hold exactly what it held then.
template <class Hash>
void randomizedAgainstStdMap(unsigned seed, int steps, int keySpace, int snapshotEvery = 7) {
  std::mt19937 rng(seed);
  PersistentMap<int, Hash> map;
  std::map<std::string, int> model;
  std::vector<std::pair<PersistentMap<int, Hash>, std::map<std::string, int>>> snapshots;
  for (int step = 0; step < steps; ++step) {
    const std::string key = "_" + std::to_string(rng() % keySpace);
    const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
    if (rng() % 3 == 0) {
      EXPECT_EQ(map.erase(key), model.erase(key) == 1) << where;
    } else {
      int value = int(rng() % 1000);
      map.set(key, value);
      model[key] = value;
    }
    ASSERT_EQ(map.size(), model.size()) << where;
    const int* found = map.find(key);
    auto it = model.find(key);
    ASSERT_EQ(found != nullptr, it != model.end()) << where;
    if (found) EXPECT_EQ(*found, it->second) << where;
    if (step % snapshotEvery == 0) snapshots.emplace_back(map, model);
  }
  expectSame(map, model, "final");
  for (size_t i = 0; i < snapshots.size(); ++i) expectSame(snapshots[i].first, snapshots[i].second, "snapshot " + std::to_string(i));
}

}  // namespace

TEST(PersistentMap, SetFindEraseAndSize) {
  PersistentMap<int> m;
  EXPECT_EQ(m.size(), 0u);
  EXPECT_EQ(m.find("a"), nullptr);
  EXPECT_FALSE(m.erase("a"));
  m.set("a", 1);
  m.set("b", 2);
  m.set("a", 3);  // replace
  EXPECT_EQ(m.size(), 2u);
  EXPECT_EQ(*m.find("a"), 3);
  EXPECT_TRUE(m.contains("b"));
  EXPECT_TRUE(m.erase("a"));
  EXPECT_FALSE(m.contains("a"));
  EXPECT_EQ(m.size(), 1u);
  EXPECT_TRUE(m.erase("b"));
  EXPECT_TRUE(m.empty());
}

TEST(PersistentMap, CopiesAreIndependentBothWays) {
  PersistentMap<int> a;
  for (int i = 0; i < 1000; ++i) a.set(std::to_string(i), i);
  PersistentMap<int> b = a;
  EXPECT_TRUE(a.sharesRootWith(b));
  b.set("7", -7);
  b.erase("8");
  b.set("new", 1);
  a.set("9", -9);  // a was the sole owner of nothing now: must not leak into b either
  EXPECT_EQ(*a.find("7"), 7);
  EXPECT_TRUE(a.contains("8"));
  EXPECT_FALSE(a.contains("new"));
  EXPECT_EQ(*b.find("7"), -7);
  EXPECT_FALSE(b.contains("8"));
  EXPECT_EQ(*b.find("9"), 9);
  EXPECT_EQ(a.size(), 1000u);
  EXPECT_EQ(b.size(), 1000u);
}

TEST(PersistentMap, ErasingAnAbsentKeyCopiesNothing) {
  PersistentMap<int> a;
  a.set("x", 1);
  PersistentMap<int> b = a;
  EXPECT_FALSE(b.erase("y"));
  EXPECT_TRUE(a.sharesRootWith(b));
}

TEST(PersistentMap, RandomizedAgainstStdMap) {
  for (unsigned seed = 1; seed <= 4; ++seed) randomizedAgainstStdMap<std::hash<std::string_view>>(seed, 4000, 600);
  randomizedAgainstStdMap<std::hash<std::string_view>>(99, 20000, 20000, 499);  // mostly inserts: a deep trie
}

TEST(PersistentMap, RandomizedWithCollidingHashes) {
  randomizedAgainstStdMap<ConstantHash>(5, 1500, 60);
  randomizedAgainstStdMap<CoarseHash>(6, 3000, 200);
}

TEST(PersistentMap, EqualsComparesValuesWhateverTheHistory) {
  PersistentMap<int> a, b;
  for (int i = 0; i < 500; ++i) a.set(std::to_string(i), i);
  for (int i = 999; i >= 0; --i) b.set(std::to_string(i), i);  // other order, extra keys …
  for (int i = 500; i < 1000; ++i) b.erase(std::to_string(i));  // … removed again
  EXPECT_FALSE(a.sharesRootWith(b));
  EXPECT_TRUE(a.equals(b));
  EXPECT_TRUE(b.equals(a));

  PersistentMap<int> c = a;
  c.set("250", 0);
  EXPECT_FALSE(a.equals(c));
  c.set("250", 250);  // equal again, though no longer the same structure
  EXPECT_TRUE(a.equals(c));
  c.erase("1");
  EXPECT_FALSE(a.equals(c));
  c.set("1x", 1);  // same size, other key
  EXPECT_FALSE(a.equals(c));

  // A custom equality decides on values.
  PersistentMap<int> d = a;
  d.set("3", 1003);
  EXPECT_TRUE(a.equals(d, [](int x, int y) { return x % 1000 == y % 1000; }));
}

TEST(PersistentMap, EqualsInCollisionBucketsIgnoresOrder) {
  PersistentMap<int, ConstantHash> a, b;
  for (int i = 0; i < 20; ++i) a.set(std::to_string(i), i);
  for (int i = 19; i >= 0; --i) b.set(std::to_string(i), i);
  EXPECT_TRUE(a.equals(b));
  b.set("5", 0);
  EXPECT_FALSE(a.equals(b));
}

TEST(PersistentMap, EmptyMaps) {
  PersistentMap<int> a, b;
  EXPECT_TRUE(a.equals(b));
  b.set("x", 1);
  EXPECT_FALSE(a.equals(b));
  b.erase("x");
  EXPECT_TRUE(a.equals(b));
  int visits = 0;
  b.forEach([&](const std::string&, const int&) { ++visits; });
  EXPECT_EQ(visits, 0);
}
