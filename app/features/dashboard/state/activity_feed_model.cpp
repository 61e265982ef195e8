#include "features/dashboard/state/activity_feed_model.h"

#include "core/records/milestone.h"
#include "features/dashboard/presenters/activity_age.h"
#include "theme/zm_glyph.h"

namespace zt::app::dashboard {
namespace {

int typeIcon(records::ActivityType type) {
  switch (type) {
    case records::ActivityType::scan:
      return kit::ZmGlyph::ScanLine;
    case records::ActivityType::clean:
      return kit::ZmGlyph::Trash2;
    case records::ActivityType::security:
      return kit::ZmGlyph::ShieldCheck;
    case records::ActivityType::network:
      return kit::ZmGlyph::Wifi;
    case records::ActivityType::system:
      break;
  }
  return kit::ZmGlyph::Info;
}

}  // namespace

QList<records::ActivityEntry> visibleActivity(const QList<records::ActivityEntry>& log,
                                              bool recordEnabled) {
  if (recordEnabled) return log;
  QList<records::ActivityEntry> shown;
  const QString milestone = records::activityCodeName(records::ActivityCode::milestone);
  for (const records::ActivityEntry& entry : log) {
    if (entry.code != milestone) shown << entry;
  }
  return shown;
}

ActivityRow activityRow(const records::ActivityEntry& entry, int position, const QDateTime& now,
                        const QLocale& locale, const AppLocalizations& l10n) {
  ActivityRow row;
  row.key = entry.id.isEmpty() ? QString::number(position) : entry.id;
  row.text = entry.text(l10n);
  row.age = activityAge(entry.timestamp, now, locale, l10n);
  row.position = position;
  switch (entry.status) {
    case records::ActivityStatus::error:
      row.icon = kit::ZmGlyph::AlertOctagon;
      row.tone = QStringLiteral("critical");
      break;
    case records::ActivityStatus::warning:
      row.icon = kit::ZmGlyph::AlertTriangle;
      row.tone = QStringLiteral("warning");
      break;
    case records::ActivityStatus::info:
    case records::ActivityStatus::success:
      row.icon = typeIcon(entry.type);
      row.tone = QStringLiteral("muted");
      break;
  }
  return row;
}

int ActivityFeedModel::rowCount(const QModelIndex& parent) const {
  return countOf(rows_.size(), parent);
}

QVariant ActivityFeedModel::data(const QModelIndex& index, int role) const {
  const ActivityRow* row = rowAt(rows_, index);
  if (!row) return {};
  switch (role) {
    case KeyRole:
      return row->key;
    case TextRole:
      return row->text;
    case AgeRole:
      return row->age;
    case IconRole:
      return row->icon;
    case ToneRole:
      return row->tone;
    case PositionRole:
      return row->position;
    default:
      return {};
  }
}

QHash<int, QByteArray> ActivityFeedModel::roleNames() const {
  return {{KeyRole, "key"},   {TextRole, "text"}, {AgeRole, "age"},
          {IconRole, "icon"}, {ToneRole, "tone"}, {PositionRole, "position"}};
}

void ActivityFeedModel::setRows(QList<ActivityRow> rows) { replaceRows(rows_, std::move(rows)); }

QString ActivityFeedModel::textAt(int row) const {
  return row >= 0 && row < rows_.size() ? rows_[row].text : QString();
}

}  // namespace zt::app::dashboard
