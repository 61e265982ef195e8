#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QLocale>

#include "core/records/activity_entry.h"
#include "shared/utils/keyed_list_model.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::dashboard {

// What the activity feed lists: the log in its order, without the mission record's
// milestones while the record is off.
QList<records::ActivityEntry> visibleActivity(const QList<records::ActivityEntry>& log,
                                              bool recordEnabled);

// One shown entry of the feed.
struct ActivityRow {
  QString key;
  QString text;
  QString age;
  int icon = 0;
  QString tone;  // "critical", "warning" or "muted"
  int position = 0;
  bool operator==(const ActivityRow&) const = default;
};

ActivityRow activityRow(const records::ActivityEntry& entry, int position, const QDateTime& now,
                        const QLocale& locale, const AppLocalizations& l10n);

// The activity feed's rows: the first five, or all of them while expanded.
class ActivityFeedModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the dashboard scope")

 public:
  enum Role { KeyRole = Qt::UserRole + 1, TextRole, AgeRole, IconRole, ToneRole, PositionRole };
  static constexpr int kCollapsed = 5;

  using KeyedListModel::KeyedListModel;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  void setRows(QList<ActivityRow> rows);
  // The entry's text of a shown row; empty for none.
  QString textAt(int row) const;

 private:
  QList<ActivityRow> rows_;
};

}  // namespace zt::app::dashboard
