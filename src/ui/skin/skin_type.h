#pragma once
// SkinType: one QML component of the Dorvo.Ui module and the properties and signals its
// behaviour uses. Names are resolved once per type, on the first item made, into meta-object
// indices, and every later item is checked against them: a name the component does not have is
// an error at once, never a silently created dynamic property. Skin: an item of a skin type,
// written through those indices.
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace dorvo {

// A skin that cannot be made or written: a QML error, or a name the component lacks.
struct SkinError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SkinType {
 public:
  // `file` is relative to the module's qml folder ("impl/TextSkin.qml"). `properties` and
  // `signals` are the names the behaviour uses, addressed later by their position in the list.
  SkinType(const char* file, std::initializer_list<const char*> properties,
           std::initializer_list<const char*> signals = {});

  const QString& url() const { return url_; }
  const char* propertyName(int slot) const { return propertyNames_.at(size_t(slot)); }

  // Resolves the names against the meta-object of `item` (the first time), or checks that
  // `item` has them where they were found; throws SkinError when one is missing.
  void resolve(const QQuickItem& item) const;
  QMetaProperty property(const QObject& item, int slot) const {
    return item.metaObject()->property(propertyIndex_[size_t(slot)]);
  }
  QMetaMethod signal(const QObject& item, int slot) const {
    return item.metaObject()->method(signalIndex_[size_t(slot)]);
  }

 private:
  void find(const QMetaObject& meta) const;
  bool matches(const QMetaObject& meta) const;

  QString url_;
  std::vector<const char*> propertyNames_, signalNames_;
  // Indices stay valid across engines and items of the component; meta-objects do not (each
  // engine makes its own), so none is kept.
  mutable std::vector<int> propertyIndex_, signalIndex_;
  mutable bool resolved_ = false;
};

// The slot `signature` of the QObject class `Receiver`, for Skin::connect (invalid when it has
// no such slot, which connect refuses).
template <class Receiver>
QMetaMethod slotOf(const char* signature) {
  return Receiver::staticMetaObject.method(Receiver::staticMetaObject.indexOfSlot(signature));
}

// An item of a SkinType. Does not own the item; empty once the item is gone.
class Skin {
 public:
  Skin() = default;
  Skin(QQuickItem* item, const SkinType* type) : item_(item), type_(type) {}

  QQuickItem* item() const { return item_.data(); }
  explicit operator bool() const { return !item_.isNull(); }

  // Writes a property (by its slot in the type's list); throws SkinError when the value does not fit.
  void set(int slot, const QVariant& value) const;
  // Writes an enumeration property by the name of its value ("WrapAtWordBoundaryOrAnywhere").
  void setEnum(int slot, const char* key) const;
  QVariant get(int slot) const;

  // Connects a signal of the skin (by its slot) to `receiver`'s method `slot` (a QMetaMethod of it).
  void connect(int signalSlot, QObject* receiver, const QMetaMethod& method) const;

 private:
  QPointer<QQuickItem> item_;
  const SkinType* type_ = nullptr;
};

}  // namespace dorvo
