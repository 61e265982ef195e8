#include "wifi/wifi_handler.h"

#include "channels/background.h"

namespace zt::host {

void WifiHandler::route(const zmkit::MethodCall& call, const zmkit::MethodResult& result) {
  if (call.method == QLatin1String("scanNetworks")) {
    handleScanNetworks(result);
  } else if (call.method == QLatin1String("getWifiInfo")) {
    handleGetWifiInfo(result);
  } else {
    result.notImplemented();
  }
}

void WifiHandler::handleScanNetworks(const zmkit::MethodResult& result) {
  gate(Kind::Scan, result);
}

void WifiHandler::handleGetWifiInfo(const zmkit::MethodResult& result) { gate(Kind::Info, result); }

QVariant WifiHandler::refusedAnswer(Kind kind) {
  return kind == Kind::Scan ? QVariant(QVariantList()) : QVariant();
}

void WifiHandler::gate(Kind kind, const zmkit::MethodResult& result) {
  switch (authority_->status()) {
    case LocationStatus::Restricted:
    case LocationStatus::Denied:
      result.success(refusedAnswer(kind));
      return;
    case LocationStatus::NotDetermined: {
      auto& slot = kind == Kind::Scan ? pendingScanResult_ : pendingInfoResult_;
      // One slot per method: a call displaced by a later one is answered at once, so
      // every call gets exactly one answer.
      if (slot) slot->success(refusedAnswer(kind));
      slot = result;
      std::weak_ptr<WifiHandler> weak = weak_from_this();
      authority_->requestAuthorization([weak] {
        if (auto self = weak.lock()) self->locationAuthorizationChanged();
      });
      return;
    }
    case LocationStatus::Authorized:
      startRead(kind, result);
      return;
  }
}

void WifiHandler::locationAuthorizationChanged() {
  if (authority_->status() == LocationStatus::NotDetermined) return;
  if (pendingScanResult_) {
    const zmkit::MethodResult parked = *pendingScanResult_;
    pendingScanResult_.reset();
    startRead(Kind::Scan, parked);
  }
  if (pendingInfoResult_) {
    const zmkit::MethodResult parked = *pendingInfoResult_;
    pendingInfoResult_.reset();
    startRead(Kind::Info, parked);
  }
}

void WifiHandler::startRead(Kind kind, const zmkit::MethodResult& result) {
  if (const std::optional<QString> tool = source_->missingTool()) {
    result.error(QStringLiteral("commandNotFound"), *tool + QStringLiteral(" is not installed"),
                 *tool);
    return;
  }
  std::weak_ptr<WifiHandler> owner = weak_from_this();
  const QVariant whenGone = refusedAnswer(kind);
  hostPool().start([owner, result, whenGone, kind] {
    const auto self = owner.lock();
    if (!self) {
      result.success(whenGone);
      return;
    }
    const QVariant answer =
        kind == Kind::Scan ? QVariant(scanNetworks(*self->source_)) : getWifiInfo(*self->source_);
    // A tool stopped at its deadline failed the read; it did not find nothing.
    if (const std::optional<QVariantMap> timeout = self->source_->lastTimeout()) {
      result.error(QStringLiteral("timedOut"), timeout->value(QStringLiteral("message")).toString(),
                   *timeout);
      return;
    }
    result.success(answer);
  });
}

}  // namespace zt::host
