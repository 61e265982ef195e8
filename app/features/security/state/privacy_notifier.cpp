#include "features/security/state/privacy_notifier.h"

#include <QPointer>

#include "core/log/error_text.h"
#include "core/log/log.h"

namespace zt::app::security {

PrivacyNotifier::PrivacyNotifier(SecurityCore& core, QObject* parent)
    : QObject(parent), core_(core) {}

QFuture<void> PrivacyNotifier::loadPermissions() {
  if (state_.status == PrivacyStatus::loading) return QtFuture::makeReadyFuture();
  return load().future();
}

void PrivacyNotifier::publish(PrivacyState state) {
  state_ = std::move(state);
  emit stateChanged();
}

LoopTask<void> PrivacyNotifier::load() {
  publish({PrivacyStatus::loading, state_.permissions, state_.error});
  QPointer<PrivacyNotifier> self(this);
  try {
    const QList<PrivacyPermissionData> permissions =
        co_await awaitFuture(core_.privacyPermissions());
    if (!self) co_return;
    publish({PrivacyStatus::complete, permissions, std::nullopt});
  } catch (...) {
    if (!self) co_return;
    const QString failure = exceptionText(std::current_exception());
    Log::error(QStringLiteral("Privacy permissions fetch failed: ") + failure,
               QStringLiteral("Privacy"));
    publish({PrivacyStatus::error, {}, failure});
  }
}

}  // namespace zt::app::security
