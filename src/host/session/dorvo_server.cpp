/*
 * Runs one client session. connect builds a fresh transport for each attempt and tags its
 * callbacks with an attempt number, so late reports from a replaced transport are ignored. The
 * session registers once the transport opens. Incoming text is decoded into one action and
 * dispatched to the store; outgoing events and property changes are encoded and sent through the
 * current transport. Every end of an attempt reaches onDisconnect, which asks the reconnect policy
 * for a delay or gives up. The single-shot timer then calls connect again with the stored address.
 * disconnecting_ stops this loop for good.
 */
#include "host/session/dorvo_server.h"

#include <QDateTime>

#include "core/log.h"
#include "core/protocol/message.h"
#include "core/session/reconnect_policy.h"
#include "core/session/session_logic.h"
#include "core/store/tree_ops.h"

namespace dorvo {
namespace {

void log(const std::string& line) {
  if (logEnabled()) debugLog(line);
}

}  // namespace

DorvoServer::DorvoServer(Store& store, MethodHandlerRegistry& methodHandlers, Options options)
    : store_(store), methodHandlers_(methodHandlers), options_(std::move(options)) {
  reconnectTimer_.setSingleShot(true);
  // Each timeout re-enters connect with the last address. Because the timer is single-shot, each
  // ended attempt schedules at most one retry.
  QObject::connect(&reconnectTimer_, &QTimer::timeout, this, [this] { connect(address_); });
}

DorvoServer::~DorvoServer() {
  // Set first, so onDisconnect ignores any end report raised while the session is torn down.
  disconnecting_ = true;
  reconnectTimer_.stop();
  if (protocol_) protocol_->disconnect();
}

void DorvoServer::connect(const std::string& address) {
  if (disconnecting_) return;
  address_ = address;
  log("Connecting to Dorvo server " + address + "...");
  // Releasing the old transport lets protocol_ take the new one without destroying the old one on
  // the spot.
  if (protocol_) protocol_.release()->deleteLater();  // may still be on the call stack
  // Each connect increments attempt_. The callbacks of earlier transports then compare unequal and
  // do nothing.
  const int attempt = ++attempt_;
  try {
    TransportOptions transport = options_.transport;
    // A transport without its own clock uses the session's clock.
    if (!transport.clock) transport.clock = options_.clock;
    auto factory = options_.protocolFactory;
    if (!factory) {
      factory = [transport](const QString& address, DorvoServerProtocol::OnDisconnect onDisconnect,
                            DorvoServerProtocol::OnMessage onMessage) {
        return DorvoServerProtocol::create(address, std::move(onDisconnect), std::move(onMessage), transport);
      };
    }
    protocol_ = factory(
        QString::fromStdString(address),
        [this, attempt] {
          if (attempt == attempt_) onDisconnect();
        },
        [this](std::string&& text) { onMessage(std::move(text)); });
  } catch (const std::exception& e) {
    log(std::string("Error connecting to Dorvo server: ") + e.what());
    // A factory that throws counts as a failed attempt. protocol_ is null at this point, so
    // onDisconnect uses the remote defaults: not local, 500 ms.
    onDisconnect();
    return;
  }
  protocol_->connect([this, attempt](std::optional<QString> error) {
    // Ignores an answer from a superseded attempt, or one that arrives after disconnect.
    if (attempt != attempt_ || disconnecting_) return;
    if (error) {
      log("Error connecting to Dorvo server: " + error->toStdString());
      onDisconnect();
      return;
    }
    // Registration follows every successful open, so each reconnect registers again.
    registerWebClientInternal();
  });
}

void DorvoServer::registerWebClient(const RegisterWebClientRequest& values) {
  registration_ = values;
  // Whatever the caller passed, these three flags are always sent as the string "false".
  registration_.isPWA = registration_.isWeb = registration_.isDebug = "false";
}

void DorvoServer::registerWebClientInternal() {
  log("registerWebClientInternal");
  send(encodeRegisterWebClient(registrationRequest(registration_, store_.state())));
  registration_.pageRoute.clear();  // later registrations use the state's route
}

void DorvoServer::triggerControlEvent(const std::string& controlId, const std::string& eventName,
                                      const std::string& eventData) {
  send(encodePageEvent(PageEventFromWebRequest{controlId, eventName, eventData}));
}

void DorvoServer::updateControlState(const std::string& controlId, const StringPairs& props, bool client,
                                     bool server) {
  PropsUpdate update{controlId, {}};
  update.values.reserve(props.size());
  // Property names are lowercased (ASCII only) for both the local dispatch and the send; for
  // example, "Value" becomes "value".
  for (const auto& [name, value] : props) update.values.emplace_back(toLowerAscii(name), value);
  if (client) {
    try {
      // A local rejection is only logged; the server send below still happens.
      store_.dispatch(UpdateControlPropsAction{UpdateControlPropsPayload{{update}}});
    } catch (const std::exception& e) {
      log(std::string("Local property update rejected: ") + e.what());
    }
  }
  // update is moved only here, after the local dispatch has used it.
  if (server) send(encodeUpdateControlProps(UpdateControlPropsRequest{{std::move(update)}}));
}

void DorvoServer::subscribeMethods(const std::string& controlId, MethodHandler handler) {
  methodHandlers_.subscribe(controlId, std::move(handler));
}

void DorvoServer::unsubscribeMethods(const std::string& controlId) { methodHandlers_.unsubscribe(controlId); }

void DorvoServer::send(const std::string& text) {
  if (protocol_) protocol_->send(text);
}

void DorvoServer::disconnect() {
  log("Disconnecting from Dorvo server.");
  disconnecting_ = true;
  reconnectTimer_.stop();
  if (protocol_) protocol_->disconnect();
}

void DorvoServer::onMessage(std::string&& text) {
  // Message bodies are never logged: they may hold user data.
  log("WS message: " + std::to_string(text.size()) + " bytes");
  std::optional<Action> action;
  try {
    action = actionFromMessage(decodeMessage(text, text.capacity()));
  } catch (const std::exception& e) {
    log(std::string("Dropped a message that failed to decode: ") + e.what());
    return;
  }
  // A decoded message that maps to no action is ignored.
  if (!action) return;
  try {
    store_.dispatch(*action);
  } catch (const std::exception& e) {
    log(std::string("Dropped a message that could not be applied: ") + e.what());
  }
}

void DorvoServer::onDisconnect() {
  if (disconnecting_) return;
  ReconnectInputs in;
  in.stateDelayMs = store_.state().reconnectDelayMs;
  in.transportIsLocal = protocol_ ? protocol_->isLocalConnection() : false;
  // When no transport exists, for example after the factory threw, the attempt counts as remote
  // with a 500 ms default interval.
  in.transportDefaultMs = protocol_ ? protocol_->defaultReconnectIntervalMs() : 500;
  in.configuredIntervalMs = options_.reconnectIntervalMs;
  in.timeoutMs = options_.reconnectTimeoutMs;
  in.nowMs = nowMs();
  in.reconnectStartMs = reconnectStartMs_;
  const ReconnectDecision decision = nextReconnect(in);
  // The reconnect start time carries across attempts; the policy returns the updated value to
  // keep.
  reconnectStartMs_ = decision.reconnectStartMs;
  if (decision.giveUp) {
    // Giving up schedules no timer. The only report is the timeout message to the errors handler,
    // if one is set.
    if (options_.errorsHandler) options_.errorsHandler(QString::fromLatin1(kTimeoutMessage));
    return;
  }
  // The store learns of the pending delay before the timer starts.
  store_.dispatch(PageReconnectingAction{decision.delayMs});
  log("Reconnect in " + std::to_string(decision.delayMs) + " milliseconds");
  // The delay is clamped to kMaxReconnectDelayMs before the int conversion that QTimer needs.
  reconnectTimer_.start(int(std::min<int64_t>(decision.delayMs, kMaxReconnectDelayMs)));
}

int64_t DorvoServer::nowMs() const {
  // The same injected clock that the transports fall back to; without one, wall-clock
  // milliseconds.
  return options_.clock ? options_.clock->nowMs() : QDateTime::currentMSecsSinceEpoch();
}

}  // namespace dorvo
