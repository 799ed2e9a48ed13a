#pragma once
// LayoutRoot: the item that lays out one tree of hosts. It gives its top host tight constraints
// of its own size, runs one layout pass in its polish step whenever something below is dirty,
// and then hides the hosts out of sight.
#include <QPointer>
#include <QQuickItem>

#include "ui/layout/control_host.h"

namespace dorvo {

class LayoutRoot : public QQuickItem {
  Q_OBJECT
 public:
  explicit LayoutRoot(QQuickItem* parent = nullptr);
  void setTopHost(ControlHost* host);
  ControlHost* topHost() const { return top_; }
  void requestLayout();
  // Runs the pending layout pass now, if one is pending (tests, benchmarks).
  void layoutNow();
  int passCount() const { return passes_; }

 protected:
  void updatePolish() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  QPointer<ControlHost> top_;
  bool pending_ = false;
  bool inPass_ = false;
  int passes_ = 0;
};

}  // namespace dorvo
