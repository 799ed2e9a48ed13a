#pragma once
// PersistentMap<V>: a map from text keys to V with structural sharing (a hash array
// mapped trie). Copying is O(1); set/erase copy only the path to the changed entry
// (O(log32 n)), so every older copy keeps seeing its own contents. This is what lets
// the store keep one immutable controls map per state at O(changed) cost.
//
//   PersistentMap<int> a;  a.set("x", 1);
//   PersistentMap<int> b = a;  b.set("x", 2);   // a still maps "x" → 1
//
// Layout: each node covers 5 bits of the key's 64-bit hash and holds a 32-bit bitmap of
// the occupied slots plus one compact slot per set bit. A slot is either an entry or a
// subtree. Below the last hash bits a node is a collision bucket: a plain list of the
// entries whose whole hash is equal. The shape depends only on the set of keys (a subtree
// always holds at least two keys; erase pulls a lone entry back up), which lets `equals`
// compare two maps node by node and skip every subtree they share.
//
// A node is one allocation (header and slots together, so a lookup costs one cache miss per
// level) with an intrusive reference count. A node referenced by exactly one owner (this map,
// or a node this map alone owns) is changed in place; anything shared is copied first, so no
// other copy of the map can observe the change. V must be default-constructible and
// copyable. Not thread-safe: copies may not be changed concurrently from several threads.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace dorvo {

template <class V, class Hash = std::hash<std::string_view>>
class PersistentMap {
 public:
  PersistentMap() = default;

  const V* find(std::string_view key) const {
    const uint64_t h = hashOf(key);
    const Node* node = root_.get();
    for (unsigned shift = 0; node; shift += kBits) {
      if (shift >= kHashBits) return findInBucket(*node, key);
      const uint32_t bit = bitFor(h, shift);
      if (!(node->bitmap & bit)) return nullptr;
      const Slot& slot = node->slots()[position(node->bitmap, bit)];
      if (!slot.child) return slot.key == key ? &slot.value : nullptr;
      node = slot.child.get();
    }
    return nullptr;
  }

  bool contains(std::string_view key) const { return find(key) != nullptr; }

  // The value of `key`, to change in place, when no other map can see it (every node on its path
  // is this map's alone); null when the key is absent or its value is shared with another copy.
  V* findUnshared(std::string_view key) {
    const uint64_t h = hashOf(key);
    Node* node = root_ && root_.unique() ? root_.get() : nullptr;
    for (unsigned shift = 0; node; shift += kBits) {
      if (shift >= kHashBits) return const_cast<V*>(findInBucket(*node, key));
      const uint32_t bit = bitFor(h, shift);
      if (!(node->bitmap & bit)) return nullptr;
      Slot& slot = node->slots()[position(node->bitmap, bit)];
      if (!slot.child) return slot.key == key ? &slot.value : nullptr;
      node = slot.child.unique() ? slot.child.get() : nullptr;
    }
    return nullptr;
  }

  // Inserts or replaces.
  void set(std::string key, V value) {
    const uint64_t h = hashOf(key);
    if (!root_)
      root_ = NodeRef::make(1);
    else
      makeUnique(root_);
    if (insert(root_, 0, h, std::move(key), std::move(value))) ++size_;
  }

  // Returns false (and copies nothing) when the key is absent.
  bool erase(std::string_view key) {
    if (!contains(key)) return false;
    makeUnique(root_);
    remove(*root_, 0, hashOf(key), key);
    if (root_->size == 0) root_ = NodeRef();
    --size_;
    return true;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Calls f(const std::string& key, const V& value) for every entry, in no particular order.
  template <class F>
  void forEach(F&& f) const {
    if (root_) visit(*root_, f);
  }

  // True when both maps are the very same structure (then they are certainly equal).
  bool sharesRootWith(const PersistentMap& other) const { return root_.get() == other.root_.get(); }

  // True when no other map shares this one's structure, so set/erase change it in place
  // instead of copying the path.
  bool isSoleOwner() const { return !root_ || root_.unique(); }

  // Value equality: the same keys, and eq(value, otherValue) for each. Shared subtrees
  // are skipped without looking inside, so comparing a map with a lightly edited copy of
  // itself costs O(changed · log n).
  template <class Eq = std::equal_to<V>>
  bool equals(const PersistentMap& other, Eq eq = Eq()) const {
    if (root_.get() == other.root_.get()) return true;
    if (size_ != other.size_ || !root_ || !other.root_) return false;
    return nodesEqual(*root_, *other.root_, 0, eq);
  }

 private:
  static constexpr unsigned kBits = 5;
  static constexpr unsigned kHashBits = 64;  // from this shift on, a node is a collision bucket

  struct Node;

  // Owning pointer to a node with an intrusive count.
  class NodeRef {
   public:
    NodeRef() = default;
    NodeRef(const NodeRef& o) : p_(o.p_) {
      if (p_) p_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    NodeRef(NodeRef&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    NodeRef& operator=(NodeRef o) noexcept {
      std::swap(p_, o.p_);
      return *this;
    }
    ~NodeRef() {
      if (p_ && p_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Node::destroy(p_);
    }
    // A new empty node with room for `capacity` slots.
    static NodeRef make(uint32_t capacity) {
      NodeRef r;
      r.p_ = Node::create(capacity);
      return r;
    }
    Node* get() const { return p_; }
    Node& operator*() const { return *p_; }
    Node* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool unique() const { return p_->refs.load(std::memory_order_acquire) == 1; }

   private:
    Node* p_ = nullptr;
  };

  struct Slot {
    NodeRef child;  // set: a subtree (key and value unused)
    std::string key;
    V value{};
  };

  // Header followed directly by `capacity` slots, of which the first `size` are constructed.
  struct Node {
    std::atomic<uint32_t> refs{1};
    uint32_t bitmap = 0;  // unused in collision buckets
    uint32_t size = 0;
    uint32_t capacity = 0;

    Slot* slots() { return reinterpret_cast<Slot*>(this + 1); }
    const Slot* slots() const { return reinterpret_cast<const Slot*>(this + 1); }

    static Node* create(uint32_t capacity) {
      static_assert(sizeof(Node) % alignof(Slot) == 0);
      void* memory = ::operator new(sizeof(Node) + size_t(capacity) * sizeof(Slot));
      Node* n = new (memory) Node;
      n->capacity = capacity;
      return n;
    }
    static void destroy(Node* n) {
      for (uint32_t i = 0; i < n->size; ++i) n->slots()[i].~Slot();
      n->~Node();
      ::operator delete(n);
    }
    // A copy of `from` (every slot copied) with room for `extra` more slots.
    static NodeRef copyOf(const Node& from, uint32_t extra) {
      NodeRef r = NodeRef::make(from.size + extra);
      r->bitmap = from.bitmap;
      for (uint32_t i = 0; i < from.size; ++i) {
        new (r->slots() + i) Slot(from.slots()[i]);
        ++r->size;  // counted one by one, so a throwing copy leaves a destructible node
      }
      return r;
    }
  };

  static uint64_t hashOf(std::string_view key) { return static_cast<uint64_t>(Hash{}(key)); }
  static uint32_t bitFor(uint64_t h, unsigned shift) { return uint32_t{1} << ((h >> shift) & 31u); }
  // Bit counting by hand: without a popcount instruction enabled the library call is slower.
  static uint32_t popcount(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0fu;
    return (x * 0x01010101u) >> 24;
  }
  static uint32_t position(uint32_t bitmap, uint32_t bit) { return popcount(bitmap & (bit - 1)); }

  static void makeUnique(NodeRef& node) {
    if (!node.unique()) node = Node::copyOf(*node, 0);
  }

  // Puts `slot` at `pos` of the node `ref` owns alone, moving the node to a bigger
  // allocation when it is full.
  static void insertSlot(NodeRef& ref, uint32_t pos, Slot&& slot) {
    if (ref->size == ref->capacity) {
      const uint32_t grown = ref->size + (ref->size < 4 ? 2 : ref->size / 2);
      NodeRef bigger = NodeRef::make(std::min<uint32_t>(grown, ref->size + 32));
      bigger->bitmap = ref->bitmap;
      for (uint32_t i = 0; i < ref->size; ++i) {
        new (bigger->slots() + i) Slot(std::move(ref->slots()[i]));
        ++bigger->size;
      }
      ref = std::move(bigger);
    }
    Slot* slots = ref->slots();
    const uint32_t n = ref->size;
    if (pos == n) {
      new (slots + n) Slot(std::move(slot));
    } else {
      new (slots + n) Slot(std::move(slots[n - 1]));
      for (uint32_t i = n - 1; i > pos; --i) slots[i] = std::move(slots[i - 1]);
      slots[pos] = std::move(slot);
    }
    ++ref->size;
  }

  static void eraseSlot(Node& node, uint32_t pos) {
    Slot* slots = node.slots();
    for (uint32_t i = pos; i + 1 < node.size; ++i) slots[i] = std::move(slots[i + 1]);
    slots[node.size - 1].~Slot();
    --node.size;
  }

  static const V* findInBucket(const Node& bucket, std::string_view key) {
    for (uint32_t i = 0; i < bucket.size; ++i)
      if (bucket.slots()[i].key == key) return &bucket.slots()[i].value;
    return nullptr;
  }

  // `ref` is owned by this map alone. Returns true when a new key was added.
  static bool insert(NodeRef& ref, unsigned shift, uint64_t h, std::string&& key, V&& value) {
    Node& node = *ref;
    if (shift >= kHashBits) {
      for (uint32_t i = 0; i < node.size; ++i)
        if (node.slots()[i].key == key) {
          node.slots()[i].value = std::move(value);
          return false;
        }
      insertSlot(ref, ref->size, Slot{NodeRef(), std::move(key), std::move(value)});
      return true;
    }
    const uint32_t bit = bitFor(h, shift);
    const uint32_t pos = position(node.bitmap, bit);
    if (!(node.bitmap & bit)) {
      node.bitmap |= bit;
      insertSlot(ref, pos, Slot{NodeRef(), std::move(key), std::move(value)});
      return true;
    }
    Slot& slot = node.slots()[pos];
    if (slot.child) {
      makeUnique(slot.child);
      return insert(slot.child, shift + kBits, h, std::move(key), std::move(value));
    }
    if (slot.key == key) {
      slot.value = std::move(value);
      return false;
    }
    // Two keys share this slot: push both one level down.
    NodeRef sub = NodeRef::make(2);
    const uint64_t existingHash = hashOf(slot.key);
    insert(sub, shift + kBits, existingHash, std::move(slot.key), std::move(slot.value));
    insert(sub, shift + kBits, h, std::move(key), std::move(value));
    slot.child = std::move(sub);
    slot.key.clear();
    slot.value = V{};
    return true;
  }

  // `node` is owned by this map alone and holds `key` somewhere below.
  static void remove(Node& node, unsigned shift, uint64_t h, std::string_view key) {
    if (shift >= kHashBits) {
      for (uint32_t i = 0; i < node.size; ++i)
        if (node.slots()[i].key == key) return eraseSlot(node, i);
      return;
    }
    const uint32_t bit = bitFor(h, shift);
    const uint32_t pos = position(node.bitmap, bit);
    Slot& slot = node.slots()[pos];
    if (slot.child) {
      makeUnique(slot.child);
      remove(*slot.child, shift + kBits, h, key);
      Node& child = *slot.child;
      if (child.size == 1 && !child.slots()[0].child) {
        // A subtree left with one entry gives it back to this slot.
        Slot lone = std::move(child.slots()[0]);
        slot.child = NodeRef();
        slot.key = std::move(lone.key);
        slot.value = std::move(lone.value);
        return;
      }
      if (child.size != 0) return;
    }
    eraseSlot(node, pos);
    node.bitmap &= ~bit;
  }

  template <class F>
  static void visit(const Node& node, F& f) {
    for (uint32_t i = 0; i < node.size; ++i) {
      const Slot& slot = node.slots()[i];
      if (slot.child)
        visit(*slot.child, f);
      else
        f(slot.key, slot.value);
    }
  }

  template <class Eq>
  static bool nodesEqual(const Node& a, const Node& b, unsigned shift, Eq& eq) {
    if (&a == &b) return true;
    if (a.size != b.size) return false;
    if (shift >= kHashBits) {  // bucket order depends on history: compare as sets
      for (uint32_t i = 0; i < a.size; ++i) {
        const V* other = findInBucket(b, a.slots()[i].key);
        if (!other || !eq(a.slots()[i].value, *other)) return false;
      }
      return true;
    }
    if (a.bitmap != b.bitmap) return false;
    for (uint32_t i = 0; i < a.size; ++i) {
      const Slot& x = a.slots()[i];
      const Slot& y = b.slots()[i];
      if (bool(x.child) != bool(y.child)) return false;
      if (x.child) {
        if (!nodesEqual(*x.child, *y.child, shift + kBits, eq)) return false;
      } else if (x.key != y.key || !eq(x.value, y.value)) {
        return false;
      }
    }
    return true;
  }

  NodeRef root_;
  size_t size_ = 0;
};

}  // namespace dorvo
