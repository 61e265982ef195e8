#pragma once

#include <QList>
#include <QObject>

#include "core/records/activity_entry.h"

namespace zt::app {
class PreferenceStore;
}

namespace zt::app::records {

// The last things the user did, newest first, kept under `activity_log` in the preference
// store. Reads the store once, when built.
class ActivityNotifier : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxEntries = 50;
  static inline const QString kKey = QStringLiteral("activity_log");

  explicit ActivityNotifier(PreferenceStore& store, QObject* parent = nullptr);

  const QList<ActivityEntry>& state() const { return entries_; }
  // Puts the entry first, keeps the newest 50 and stores the list.
  void addActivity(const ActivityEntry& entry);

 signals:
  void stateChanged();

 private:
  PreferenceStore& store_;
  QList<ActivityEntry> entries_;
};

// The stored list; anything unreadable gives an empty list, unreadable elements are skipped.
QList<ActivityEntry> decodeActivityLog(const std::optional<QString>& stored);
QString encodeActivityLog(const QList<ActivityEntry>& entries);

}  // namespace zt::app::records
