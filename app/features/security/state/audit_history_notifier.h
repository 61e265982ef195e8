#pragma once

#include <QList>
#include <QObject>
#include <functional>

#include "features/security/models/audit_history.h"

namespace zt::app {
class PreferenceStore;
}

namespace zt::app::security {

// The scores of the last twelve audits, oldest first, kept under "audit_history" of the
// preference store.
class AuditHistoryNotifier : public QObject {
  Q_OBJECT
 public:
  static inline const QString kKey = QStringLiteral("audit_history");
  using Clock = std::function<QDateTime()>;

  explicit AuditHistoryNotifier(PreferenceStore& store, Clock clock = {},
                                QObject* parent = nullptr);

  const QList<AuditHistoryEntry>& state() const { return entries_; }
  // Adds an entry for now and stores the list.
  void record(int score);

 signals:
  void stateChanged();

 private:
  PreferenceStore& store_;
  Clock clock_;
  QList<AuditHistoryEntry> entries_;
};

}  // namespace zt::app::security
