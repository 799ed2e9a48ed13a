#pragma once
// SkinRelay: calls a function when a signal of a skin fires (the behaviour then reads what it
// needs from the skin's typed properties). One relay per connection, owned by its parent.
#include <QMetaMethod>
#include <QObject>
#include <functional>
#include <utility>

#include "ui/skin/skin_type.h"

namespace dorvo {

class SkinRelay : public QObject {
  Q_OBJECT
 public:
  SkinRelay(QObject* parent, std::function<void()> call) : QObject(parent), call_(std::move(call)) {}

  // Calls `call` whenever signal `signalSlot` of `skin` fires, for as long as `owner` lives.
  static void connect(const Skin& skin, int signalSlot, QObject* owner, std::function<void()> call) {
    auto* relay = new SkinRelay(owner, std::move(call));
    skin.connect(signalSlot, relay, slotOf<SkinRelay>("fire()"));
  }

 public Q_SLOTS:
  void fire() {
    if (call_) call_();
  }

 private:
  std::function<void()> call_;
};

}  // namespace dorvo
