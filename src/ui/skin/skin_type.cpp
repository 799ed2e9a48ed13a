/*
 * Builds a skin type's URL under the module root and turns its property and signal names into
 * meta-object indices on first use. It finds them again when a later item's meta-object does not
 * match. Skin reaches properties and signals through those indices. It does nothing, or returns an
 * empty QVariant, once its item is gone. Failed writes, enum lookups and connects throw SkinError
 * naming the component.
 */
#include "ui/skin/skin_type.h"

namespace dorvo {

namespace {

// Where the module's QML files live in the resources (qt_add_qml_module, RESOURCE_PREFIX /).
constexpr char kModuleRoot[] = "qrc:/Dorvo/Ui/qml/";

}  // namespace

SkinType::SkinType(const char* file, std::initializer_list<const char*> properties,
                   std::initializer_list<const char*> signals)
    : url_(QLatin1String(kModuleRoot) + QLatin1String(file)), propertyNames_(properties), signalNames_(signals) {}

void SkinType::resolve(const QQuickItem& item) const {
  const QMetaObject& meta = *item.metaObject();
  // Found once; found again for an item laid out otherwise (another engine's compilation).
  if (!resolved_ || !matches(meta)) find(meta);
}

void SkinType::find(const QMetaObject& meta) const {
  // Indices are gathered into locals and stored only after every name is found, so a throw leaves
  // the earlier indices and resolved_ untouched.
  std::vector<int> properties, signals;
  for (const char* name : propertyNames_) {
    const int index = meta.indexOfProperty(name);
    if (index < 0) throw SkinError("skin " + url_.toStdString() + " has no property \"" + name + "\"");
    properties.push_back(index);
  }
  for (const char* signature : signalNames_) {
    // The signature is normalized first, so a signature written with different spacing still
    // matches.
    const int index = meta.indexOfSignal(QMetaObject::normalizedSignature(signature).constData());
    if (index < 0) throw SkinError("skin " + url_.toStdString() + " has no signal " + signature);
    signals.push_back(index);
  }
  propertyIndex_ = std::move(properties);
  signalIndex_ = std::move(signals);
  resolved_ = true;
}

bool SkinType::matches(const QMetaObject& meta) const {
  for (size_t i = 0; i < propertyNames_.size(); ++i) {
    const int index = propertyIndex_[i];
    // A property must sit at the same index under the same name. Signals are only checked to be
    // within range.
    if (index >= meta.propertyCount() || qstrcmp(meta.property(index).name(), propertyNames_[i]) != 0) return false;
  }
  for (size_t i = 0; i < signalNames_.size(); ++i)
    if (signalIndex_[i] >= meta.methodCount()) return false;
  return true;
}

void Skin::set(int slot, const QVariant& value) const {
  if (!item_) return;
  // A failed write throws, for example when the value cannot be converted to the property's type.
  if (!type_->property(*item_, slot).write(item_.data(), value))
    throw SkinError(std::string("cannot write ") + type_->propertyName(slot) + " of " + type_->url().toStdString());
}

void Skin::setEnum(int slot, const char* key) const {
  if (!item_) return;
  const QMetaProperty property = type_->property(*item_, slot);
  bool ok = false;
  const int value = property.enumerator().keyToValue(key, &ok);
  if (!ok) throw SkinError(std::string("no value ") + key + " for " + type_->propertyName(slot));
  set(slot, value);
}

QVariant Skin::get(int slot) const { return item_ ? type_->property(*item_, slot).read(item_.data()) : QVariant(); }

void Skin::connect(int signalSlot, QObject* receiver, const QMetaMethod& method) const {
  // With no item the connect is skipped silently; otherwise a failed connect, for example to an
  // invalid method from slotOf, throws.
  if (item_ && !QObject::connect(item_.data(), type_->signal(*item_, signalSlot), receiver, method))
    throw SkinError("cannot connect a signal of " + type_->url().toStdString());
}

}  // namespace dorvo
