#pragma once
// ItemFactory: makes skin items from the Dorvo.Ui module's compiled QML components, each
// component loaded once per engine. Every item it makes is owned by C++ (an item the QML engine
// owned could be collected while on screen).
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <functional>

#include "ui/skin/skin_type.h"

namespace dorvo {

class ItemFactory {
 public:
  explicit ItemFactory(QQmlEngine& engine);
  ~ItemFactory();
  ItemFactory(const ItemFactory&) = delete;
  ItemFactory& operator=(const ItemFactory&) = delete;

  QQmlEngine& engine() const { return engine_; }

  // Makes an item of `type`. `init`, when given, writes its properties before the item
  // completes (items that lay themselves out on every change, like text, then do it once); a
  // skin must not bind a property its behaviour writes there, or the binding wins.
  // Throws SkinError when the component has errors or makes no item; the component stays
  // usable for later items even when `init` throws.
  Skin create(const SkinType& type, const std::function<void(const Skin&)>& init = {});

 private:
  QQmlComponent& component(const SkinType& type);

  QQmlEngine& engine_;
  QHash<QString, QQmlComponent*> components_;
};

// Makes sure the module's C++ types (QML_ELEMENT) and QML files are linked in and importable
// as "Dorvo.Ui" by `engine`. Called by every ItemFactory; harmless to call again.
void prepareUiModule(QQmlEngine& engine);

}  // namespace dorvo
