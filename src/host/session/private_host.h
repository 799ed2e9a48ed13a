#pragma once
// isPrivateHost: whether a host is on this machine or a private network. IP literals are
// classified at once; names are looked up and the first address found is classified.
#include <QString>
#include <functional>
#include <optional>

namespace dorvo {

// Calls `done(true/false)`, or `done(nullopt)` with the error text in `error` when the name
// cannot be resolved ("Cannot resolve host: " + host).
void isPrivateHost(const QString& host, std::function<void(std::optional<bool> isPrivate, QString error)> done);

}  // namespace dorvo
