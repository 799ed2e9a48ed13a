// Skins: made from the compiled Dorvo.Ui module, written through checked property indices. A
// name a skin lacks is an error at once, a failing initialisation leaves the component usable,
// and the shared state layer is a QML type of the module.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

#include "ui/paint/state_layer.h"
#include "ui/skin/item_factory.h"

using namespace dorvo;

namespace {

const SkinType kBox("impl/ErrorControl.qml", {"message", "details"});
const SkinType kMisspelt("impl/ErrorControl.qml", {"mesage"});
const SkinType kMissingFile("impl/NoSuchSkin.qml", {});

TEST(Skins, PropertiesAreWrittenThroughCheckedNames) {
  QQmlEngine engine;
  ItemFactory items(engine);
  const Skin box = items.create(kBox, [](const Skin& skin) { skin.set(0, QStringLiteral("set before completion")); });
  std::unique_ptr<QQuickItem> owner(box.item());
  EXPECT_EQ(box.get(0).toString(), "set before completion");
  EXPECT_EQ(QQmlEngine::objectOwnership(box.item()), QQmlEngine::CppOwnership);
  EXPECT_THROW(items.create(kMisspelt), SkinError);
  EXPECT_THROW(items.create(kMissingFile), SkinError);
  EXPECT_THROW(box.set(1, QVariant::fromValue(QSizeF(1, 2))), SkinError);  // not text
}

// A component left half-made by a throwing initialisation would refuse every later item.
TEST(Skins, AThrowingInitialisationLeavesTheComponentUsable) {
  QQmlEngine engine;
  ItemFactory items(engine);
  EXPECT_THROW(items.create(kBox, [](const Skin&) { throw SkinError("during init"); }), SkinError);
  const Skin later = items.create(kBox);
  std::unique_ptr<QQuickItem> owner(later.item());
  EXPECT_NE(later.item(), nullptr);
}

TEST(Skins, TheStateLayerIsAModuleTypeForQmlSkins) {
  QQmlEngine engine;
  ItemFactory items(engine);  // makes the module importable
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nimport Dorvo.Ui\nStateLayer { width: 40; height: 20; radius: 4; hovered: true }",
                    QUrl(QStringLiteral("qrc:/state_layer_test.qml")));
  std::unique_ptr<QObject> object(component.create());
  ASSERT_NE(object, nullptr) << component.errorString().toStdString();
  auto* layer = qobject_cast<StateLayer*>(object.get());
  ASSERT_NE(layer, nullptr);
  EXPECT_DOUBLE_EQ(layer->overlayOpacity(), StateLayer::kHoverOpacity);
  layer->setFocused(true);
  layer->setPressed(true);
  EXPECT_DOUBLE_EQ(layer->overlayOpacity(), StateLayer::kPressOpacity);
  EXPECT_TRUE(layer->showsRing());
  EXPECT_EQ(layer->rippleCount(), 1);
}

}  // namespace
