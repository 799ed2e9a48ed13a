#pragma once
// DorvoAppControl ("dorvoapp"): a second application inside the page — its own store, session
// and page, connected to the address in "url" and drawn into this control's box. A different
// "url" opens a new application (the old one is closed); the same one keeps its session. A
// nested page without its own "themeMode" follows the enclosing page's. When the nested
// session gives up reconnecting, this control sends "error" with the reason.
#include <memory>
#include <string>

#include "ui/element/app_context.h"
#include "ui/element/control_behaviour.h"

class QQuickItem;

namespace dorvo {

class DorvoAppControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element&, const AppState&) const override { return {}; }
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

 private:
  void open(Element& element, const std::string& url);

  QQuickItem* area_ = nullptr;
  std::unique_ptr<NestedApp> app_;
  std::string url_;
};

}  // namespace dorvo
