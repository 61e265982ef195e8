#include "features/tools/state/wol_notifier.h"

#include "core/preferences/preference_store.h"
#include "l10n/app_localizations.h"

namespace zt::app::tools {

QString WolResult::text(const AppLocalizations& l10n) const {
  switch (outcome) {
    case WolOutcome::sent:
      return l10n.toolWol_sent(macAddress);
    case WolOutcome::invalidMac:
      return l10n.toolWol_invalidMac(macAddress);
    case WolOutcome::failed:
      return l10n.toolWol_sendFailed(detail);
  }
  return {};
}

WolNotifier::WolNotifier(PreferenceStore& prefs, std::shared_ptr<WolSender> sender, Clock now,
                         QObject* parent)
    : QObject(parent), prefs_(prefs), sender_(std::move(sender)), now_(std::move(now)) {
  if (!now_) now_ = [] { return QDateTime::currentDateTime(); };
  const QVariant stored = prefs_.value(kStoreKey);
  if (stored.isValid()) state_.savedDevices = decodeWolDevices(stored.toString());
}

WolNotifier::~WolNotifier() { *alive_ = false; }

void WolNotifier::publish(WolState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void WolNotifier::persist(const QList<WolDevice>& devices) {
  prefs_.setValue(kStoreKey, encodeWolDevices(devices));
}

QFuture<void> WolNotifier::sendWakePacket(const QString& mac) {
  const std::optional<QByteArray> address = parseMac(mac);
  if (!address) {
    WolState next = state_;
    next.lastResult = WolResult{WolOutcome::invalidMac, mac, {}};
    publish(std::move(next));
    return QtFuture::makeReadyFuture();
  }
  return runSend(mac, *address).future();
}

LoopTask<void> WolNotifier::runSend(QString mac, QByteArray address) {
  WolState sending = state_;
  sending.isSending = true;
  sending.lastResult.reset();
  publish(std::move(sending));

  const std::shared_ptr<bool> alive = alive_;
  QFuture<std::optional<QString>> sent = sender_->send(magicPacket(address));
  std::optional<QString> failure;
  try {
    failure = co_await awaitFuture(sent);
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  }
  if (!*alive) co_return;

  WolState next = state_;
  next.isSending = false;
  if (failure) {
    next.lastResult = WolResult{WolOutcome::failed, {}, *failure};
    publish(std::move(next));
    co_return;
  }
  const QString normalized = normalizedMac(mac);
  const QDateTime now = now_();
  for (WolDevice& device : next.savedDevices) {
    if (normalizedMac(device.macAddress) == normalized) device.lastWake = now;
  }
  persist(next.savedDevices);
  next.lastResult = WolResult{WolOutcome::sent, normalized, {}};
  publish(std::move(next));
}

void WolNotifier::setMac(const QString& mac) {
  WolState next = state_;
  next.currentMac = mac;
  next.lastResult.reset();
  publish(std::move(next));
}

void WolNotifier::saveDevice(const QString& name, const QString& mac) {
  WolState next = state_;
  next.savedDevices.append(
      WolDevice{name.trimmed(), normalizedMac(mac), std::nullopt, std::nullopt});
  persist(next.savedDevices);
  publish(std::move(next));
}

void WolNotifier::removeDevice(int index) {
  if (index < 0 || index >= state_.savedDevices.size()) return;
  WolState next = state_;
  next.savedDevices.removeAt(index);
  persist(next.savedDevices);
  publish(std::move(next));
}

}  // namespace zt::app::tools
