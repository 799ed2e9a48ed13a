#pragma once
// ErrorControl: shown in place of a control that cannot be rendered — a red box with the
// message and, when given, the details; the text can be selected and copied.
#include <string>

#include "ui/element/control_behaviour.h"

namespace dorvo {

class ErrorControl : public ControlBehaviour {
 public:
  explicit ErrorControl(std::string message, std::string details = {})
      : message_(std::move(message)), details_(std::move(details)) {}

  void mount(Element& element) override;
  std::vector<std::string> childIds(const Element&, const AppState&) const override { return {}; }
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  const std::string& message() const { return message_; }
  const std::string& details() const { return details_; }

 private:
  std::string message_, details_;
};

}  // namespace dorvo
