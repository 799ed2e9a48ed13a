#pragma once
// SemanticsNode: the item of a "semantics" annotation, with its content inside. As a node of its
// own on the accessibility tree it offers exactly the actions the server subscribed to (none
// without a subscription), its value and the states the attached accessible properties cannot
// carry (expanded, disabled), through its own accessible interface.
#include <QAccessible>
#include <QMetaObject>
#include <QQuickItem>
#include <functional>
#include <optional>
#include <vector>

namespace dorvo {

class SemanticsNode : public QQuickItem {
  Q_OBJECT
 public:
  struct Action {
    QString name;         // as assistive technology lists it ("Press", "Scroll Up", "Copy"...)
    QString description;  // spoken with it ("" for none)
    std::function<void()> run;
  };
  explicit SemanticsNode(QQuickItem* parent = nullptr);
  ~SemanticsNode() override;

  void setActions(std::vector<Action> actions) { actions_ = std::move(actions); }
  const std::vector<Action>& actions() const { return actions_; }
  void setValue(const QString& value) { value_ = value; }
  const QString& value() const { return value_; }
  // States beyond the attached ones: expanded (none: not expandable) and disabled.
  void setExtraStates(std::optional<bool> expanded, bool disabled);
  void applyExtraStates(QAccessible::State& state) const;
  // Calls `gained(true)` when the keyboard focus moves into the node, `gained(false)` when it
  // leaves (nothing when null).
  void setFocusWatch(std::function<void(bool gained)> watch);

 private:
  void followFocus();
  std::vector<Action> actions_;
  QString value_;
  std::optional<bool> expanded_;
  bool disabled_ = false;
  std::function<void(bool)> focusWatch_;
  QMetaObject::Connection windowConnection_, focusConnection_;
  bool focusInside_ = false;
};

}  // namespace dorvo
