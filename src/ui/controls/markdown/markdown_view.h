#pragma once
// MarkdownView: a laid-out Markdown document as one item. The rows of the document lie one below
// the other (MarkdownLayout); only the rows in sight, and a margin of them around, have items of
// their own (MdRowItem): the view looks at what of it can be seen once per frame and makes and
// drops row items as that changes, so a long document costs what is on screen. Pictures are
// loaded when their row first comes near, and kept.
#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/highlight/code_theme.h"
#include "ui/controls/markdown/markdown_layout.h"
#include "ui/media/picture_files.h"

namespace dorvo {

class MdRowItem;

class MarkdownView : public QQuickItem {
  Q_OBJECT
 public:
  struct Hooks {
    // A link was activated (clicked, or Enter/Space on it): its document-wide index.
    std::function<void(uint32_t link)> activateLink;
    // Loads the picture of an image source; `done` gets nothing when it cannot be had.
    std::function<void(const std::string& source, std::function<void(std::optional<PictureData>)> done)> loadPicture;
    // The view's size needs may have changed (a picture arrived).
    std::function<void()> sizeChanged;
  };

  explicit MarkdownView(QQuickItem* parent = nullptr);
  ~MarkdownView() override;

  void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
  // New content (a new document, or new rows after a change of the sheet): row items are made anew.
  void setContent(std::shared_ptr<const MdDocument> document, MdRows rows, const MarkdownStyleSheet& sheet);
  // The code colour theme by name (an unknown name: the default colours).
  void setCodeTheme(const std::string& name);
  void setSelectable(bool selectable);

  MarkdownLayout& layout() { return layout_; }
  const CodeTheme& codeTheme() const { return codeThemeNamed(codeThemeName_); }
  bool selectable() const { return selectable_; }

  // Makes and drops row items for what is in sight now (also done once per frame by itself).
  void syncRows();
  // The row items that exist, by row (tests).
  const std::map<size_t, MdRowItem*>& rowItems() const { return items_; }
  // The picture of a source, once loaded (null while loading or after a failure).
  const PictureData* picture(const std::string& source) const;
  // Asks for the picture of `source` (once); the rows showing it are refreshed when it arrives.
  void requestPicture(const std::string& source);
  void activateLink(uint32_t link);

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void updatePolish() override;

 private:
  QRectF visibleRect() const;
  // Follows the scrolling viewports above: when one moves, other rows come into sight.
  void watchViewports();
  void clearRows();
  void pictureArrived(const std::string& source, std::optional<PictureData> picture);
  // Measures a slice of the rows that were only estimated; goes on until none is left.
  void refineSlice();

  Hooks hooks_;
  MarkdownLayout layout_;
  std::string codeThemeName_;
  bool selectable_ = false;
  std::map<size_t, MdRowItem*> items_;
  QRectF synced_;  // the part in sight at the last sync
  bool stale_ = true;
  QMetaObject::Connection frame_;
  std::vector<QPointer<QQuickItem>> viewports_;
  std::vector<QMetaObject::Connection> scrolls_;
  std::unordered_map<std::string, PictureData> pictures_;
  std::unordered_set<std::string> requested_;
  QTimer refiner_;
};

}  // namespace dorvo
