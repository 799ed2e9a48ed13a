#pragma once
// BackdropBlur: blurs what lies behind a host's box. What lies behind is taken to be the parent
// host's own content and the siblings drawn before the host that reach under the box; each is
// copied live (a texture of it, not a second item tree) into the blur, which is clipped to the
// box's shape.
#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "core/decode/blur.h"
#include "ui/paint/box_decoration.h"
#include "ui/paint/shape_mask.h"

namespace dorvo {

class ControlHost;
class ItemFactory;

class BackdropBlur {
 public:
  BackdropBlur(ControlHost& host, ItemFactory& items);
  ~BackdropBlur();
  BackdropBlur(const BackdropBlur&) = delete;
  BackdropBlur& operator=(const BackdropBlur&) = delete;

  void setBlur(const BlurFilter& blur);
  // Lays the blur on `outline` (host coordinates) and copies what lies behind it there.
  void update(const BoxOutline& outline);

  QQuickItem* item() const { return frame_.item(); }

 private:
  std::vector<QQuickItem*> itemsBehind(const QRectF& box) const;

  QPointer<ControlHost> host_;
  ItemFactory& items_;
  Skin frame_;
  std::unique_ptr<ShapeMask> mask_;
  std::vector<QPointer<QQuickItem>> copies_;
};

}  // namespace dorvo
