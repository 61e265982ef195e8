#include "features/security/state/audit_history_notifier.h"

#include "core/preferences/preference_store.h"

namespace zt::app::security {

namespace {

std::optional<QString> storedText(const PreferenceStore& store, const QString& key) {
  if (!store.contains(key)) return std::nullopt;
  return store.value(key).toString();
}

}  // namespace

AuditHistoryNotifier::AuditHistoryNotifier(PreferenceStore& store, Clock clock, QObject* parent)
    : QObject(parent),
      store_(store),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })),
      entries_(decodeAuditHistory(storedText(store, kKey))) {}

void AuditHistoryNotifier::record(int score) {
  entries_ = appendAuditHistory(entries_, {clock_(), score});
  emit stateChanged();
  store_.setValue(kKey, encodeAuditHistory(entries_));
}

}  // namespace zt::app::security
