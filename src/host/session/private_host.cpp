/*
 * Classifies a host as private or not. IP literals are answered synchronously, before
 * isPrivateHost returns. Names are answered later, from the lookup callback.
 */
#include "host/session/private_host.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QObject>
#include <memory>

#include "core/protocol/address.h"

namespace dorvo {

void isPrivateHost(const QString& host, std::function<void(std::optional<bool>, QString)> done) {
  if (auto literal = isPrivateIpLiteral(host.toStdString())) {
    done(*literal, {});
    return;
  }
  auto callback = std::make_shared<std::function<void(std::optional<bool>, QString)>>(std::move(done));
  QHostInfo::lookupHost(host, [host, callback](const QHostInfo& info) {
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
      (*callback)(std::nullopt, QStringLiteral("Cannot resolve host: ") + host);
      return;
    }
    // Only the first resolved address is classified. Text that is not recognized as an IP literal
    // counts as not private.
    const auto text = info.addresses().first().toString().toStdString();
    (*callback)(isPrivateIpLiteral(text).value_or(false), {});
  });
}

}  // namespace dorvo
