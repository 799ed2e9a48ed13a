/*
 * Builds a drag image in a new overlay item, parented to the window's content item and stacked
 * above everything else. show either moves the given feedback host into the overlay or creates a
 * picture skin bound to the content item, then places the overlay; moveTo repositions it. hide
 * undoes what show did, so show calls it first and the destructor calls it too.
 */
#include "ui/controls/dragdrop/drag_feedback.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include "ui/element/element.h"
#include "ui/layout/control_host.h"

namespace dorvo {
namespace {

enum Property { kSourceItem, kHideSource, kWidth, kHeight };
const SkinType kPicture("impl/DragImage.qml", {"sourceItem", "hideSource", "width", "height"});

// Above the window's pages, dialogs and menus.
constexpr double kFeedbackZ = 1e6;

}  // namespace

DragFeedback::~DragFeedback() { hide(); }

void DragFeedback::show(const Element& element, ControlHost* feedback, ControlHost* content, bool hideContent,
                        QPointF scene) {
  hide();
  QQuickWindow* window = element.host()->window();
  // Without a window nothing is shown, and isShown stays false because hide has already cleared
  // the overlay.
  if (!window) return;
  overlay_ = std::make_unique<QQuickItem>();
  // The overlay belongs to overlay_, and C++ ownership keeps the QML engine from deleting it.
  QQmlEngine::setObjectOwnership(overlay_.get(), QQmlEngine::CppOwnership);
  overlay_->setParentItem(window->contentItem());
  overlay_->setZ(kFeedbackZ);
  if (feedback) {
    // The former parent is kept so that hide can put the host back.
    liftedFrom_ = feedback->parentItem();
    lifted_ = feedback;
    feedback->setParentItem(overlay_.get());
    feedback->setPosition({});
    feedback->setHidden(false);
  } else if (content) {
    picture_ = element.createSkin(kPicture);
    picture_.item()->setParentItem(overlay_.get());
    picture_.set(kSourceItem, QVariant::fromValue<QQuickItem*>(content));
    picture_.set(kHideSource, hideContent);
    picture_.set(kWidth, content->width());
    picture_.set(kHeight, content->height());
  }
  moveTo(scene);
}

void DragFeedback::moveTo(QPointF scene) {
  // The overlay's parent is the window's content item, so the scene point is mapped into it;
  // without a parent the point is used as it is.
  if (overlay_) overlay_->setPosition(overlay_->parentItem() ? overlay_->parentItem()->mapFromScene(scene) : scene);
}

void DragFeedback::hide() {
  if (lifted_) {
    lifted_->setHidden(true);
    lifted_->setParentItem(liftedFrom_);
  }
  lifted_.clear();
  liftedFrom_.clear();
  if (QQuickItem* picture = picture_.item()) {
    // Turning off hideSource before the picture goes lets the content draw in place again.
    picture_.set(kHideSource, false);
    picture->setParentItem(nullptr);
    picture->deleteLater();
  }
  picture_ = Skin();
  // Resetting deletes the overlay, so isShown is false after hide.
  overlay_.reset();
}

QQuickItem* DragFeedback::image() const { return lifted_ ? static_cast<QQuickItem*>(lifted_.data()) : picture_.item(); }

}  // namespace dorvo
