#pragma once
// FieldLayout: the size of a field-like control (text fields, the dropdown). It takes the whole
// width it is offered, or 300 pixels where the width is unbounded (inside a row, say); its height
// is the skin's at that width. A change of the skin's height lays it out again.
//
// The prefix and suffix controls of a field are child elements laid over its skin: the layout
// measures them, tells the skin's decoration frame their sizes (which makes room beside the
// editor) and places them where the frame says, hidden while the frame hides them.
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "ui/layout/layout_strategy.h"
#include "ui/skin/skin_type.h"

class QQuickItem;

namespace dorvo {

struct AppState;
struct Control;
class ControlHost;
class Element;

// The first visible children of a field named "prefix" and "suffix".
struct FieldAffixes {
  const Control* prefix = nullptr;
  const Control* suffix = nullptr;
  std::vector<std::string> ids() const;
};
FieldAffixes fieldAffixes(const Control& field, const AppState& state);

// The decoration frames of the two designs (the item named "decorationFrame" in a field skin).
extern const SkinType kMaterialFieldFrame;
extern const SkinType kCupertinoFieldFrame;

class FieldLayout : public LayoutStrategy {
 public:
  static constexpr double kUnboundedWidth = 300;

  FieldLayout();
  ~FieldLayout() override;

  // Finds the frame of the skin `element` shows now (of `frameType`) and which of its children
  // are the prefix and the suffix; call after the skin or the children changed.
  void follow(const Element& element, const SkinType& frameType);

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  Skin frame_;
  QPointer<ControlHost> prefix_, suffix_;
  std::unique_ptr<QObject> relay_;  // lays the host out again when the frame moves the affixes
};

// Lays `host` out again whenever `skin`'s implicit height changes (lines added, a helper text).
QMetaObject::Connection relayoutOnHeightChange(QQuickItem* skin, ControlHost* host);

}  // namespace dorvo
