#pragma once
// ClipboardService: the system clipboard's plain text for the "setClipboard" and
// "getClipboard" page methods. Results arrive as events on the UI loop, like every other
// asynchronous page-method result.
#include <QObject>

#include "core/ports.h"

namespace dorvo {

class ClipboardService : public QObject, public ClipboardPort {
  Q_OBJECT
 public:
  explicit ClipboardService(QObject* parent = nullptr);

  std::optional<std::string> setText(const std::string& text) override;
  void getText(std::function<void(std::optional<std::string> text, std::optional<std::string> error)> done) override;
};

}  // namespace dorvo
