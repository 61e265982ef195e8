#include "core/records/activity_notifier.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "core/preferences/preference_store.h"
#include "core/preferences/typed_preference.h"

namespace zt::app::records {

QList<ActivityEntry> decodeActivityLog(const std::optional<QString>& stored) {
  if (!stored) return {};
  const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
  if (!document.isArray()) return {};
  QList<ActivityEntry> entries;
  for (const QJsonValue& element : document.array()) {
    if (!element.isObject()) continue;
    if (auto entry = ActivityEntry::fromJson(element.toObject())) entries.append(std::move(*entry));
  }
  return entries;
}

QString encodeActivityLog(const QList<ActivityEntry>& entries) {
  QJsonArray list;
  for (const ActivityEntry& entry : entries) list.append(entry.toJson());
  return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

ActivityNotifier::ActivityNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent),
      store_(store),
      entries_(decodeActivityLog(stringFromStored(store.value(kKey)))) {}

void ActivityNotifier::addActivity(const ActivityEntry& entry) {
  entries_.prepend(entry);
  if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
  emit stateChanged();
  store_.setValue(kKey, encodeActivityLog(entries_));
}

}  // namespace zt::app::records
