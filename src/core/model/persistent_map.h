#pragma once
// PersistentMap<V>: a map from text keys to V with structural sharing (a hash array
// mapped trie). Copying is O(1); set/erase copy only the path to the changed entry
// (O(log32 n)), so every older copy keeps seeing its own contents. This is what lets
// the store keep one immutable controls map per state at O(changed) cost.
//
//   PersistentMap<int> a;  a.set("x", 1);
//   PersistentMap<int> b = a;  b.set("x", 2);   // a still maps "x" → 1
//
// Interface (implementation below):
//   const V* find(std::string_view key) const;
//   bool contains(std::string_view key) const;
//   void set(std::string key, V value);      // insert or replace
//   bool erase(std::string_view key);        // false when absent
//   size_t size() const;
//   template <class F> void forEach(F&& f) const;   // f(const std::string&, const V&), unspecified order
//   bool sharesRootWith(const PersistentMap&) const; // same structure (cheap identity test)
