#include "features/apps/state/app_list_model.h"

#include <QPointer>
#include <QUrl>
#include <limits>

#include "features/apps/models/app_labels.h"
#include "features/apps/models/leftover_categories.h"
#include "features/apps/models/leftover_selection.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/shown_name.h"

namespace zt::app::apps {

namespace {

QString leftoverKey(const InstalledAppData& app) { return app.bundleId() + u'\n' + app.name(); }

// The data the row counts is what the uninstall sheet would tick: a loose match that the sheet
// offers unticked is not the application's for certain.
qint64 tickedSize(const QList<LeftoverFileData>& leftovers, const InstalledAppData& app) {
  QList<LeftoverFileData> ticked;
  for (const LeftoverFileData& leftover : leftovers) {
    if (preselectLeftover(leftover, app.bundleId(), app.name())) ticked.append(leftover);
  }
  return totalSize(ticked);
}

QString detailOf(const InstalledAppData& app) {
  const QString version = app.version().isEmpty() ? QString() : u'v' + app.version();
  const QString publisher = appPublisher(app).value_or(QString());
  if (!version.isEmpty() && !publisher.isEmpty())
    return version + QStringLiteral("  · ") + publisher;
  return version + publisher;
}

}  // namespace

AppListModel::AppListModel(AppsCore& core, AppIconService& icons, QObject* parent)
    : KeyedListModel(parent), core_(core), icons_(icons) {}

void AppListModel::setApps(const QList<InstalledAppData>& apps,
                           const std::optional<QString>& selectedBundleId,
                           const AppLocalizations& l) {
  QList<Row> next;
  next.reserve(apps.size());
  for (const InstalledAppData& app : apps) {
    next.append({app.path(), app, detailOf(app), appSourceLabel(app.source(), l).toUpper(),
                 selectedBundleId == app.bundleId()});
  }
  leftoverTemplate_ = l.apps_leftoverData(QStringLiteral("%1"));
  replaceRows(rows_, std::move(next));
}

void AppListModel::forgetLeftovers() {
  ++generation_;
  leftoverBytes_.clear();
  leftoversAsked_.clear();
}

int AppListModel::rowCount(const QModelIndex& parent) const {
  return countOf(rows_.size(), parent);
}

QVariant AppListModel::data(const QModelIndex& index, int role) const {
  const Row* row = rowAt(rows_, index);
  if (!row) return {};
  switch (role) {
    case KeyRole:
      return row->key;
    case BundleIdRole:
      return row->app.bundleId();
    case NameRole:
      return shownPlainName(row->app.name());
    case DetailRole:
      return row->detail;
    case SourceRole:
      return row->source;
    case SizeRole:
      return sizeText(*row);
    case LeftoverRole:
      return leftoverText(*row);
    case InitialsRole:
      return initialsOf(row->app.name());
    case IconRole: {
      requestIcon(row->key);
      const QString file = iconFiles_.value(row->key);
      return file.isEmpty() ? QString() : QUrl::fromLocalFile(file).toString();
    }
    case SelectedRole:
      return row->selected;
    default:
      return {};
  }
}

QHash<int, QByteArray> AppListModel::roleNames() const {
  return {{KeyRole, "key"},
          {BundleIdRole, "bundleId"},
          {NameRole, "name"},
          {DetailRole, "detail"},
          {SourceRole, "source"},
          {SizeRole, "sizeText"},
          {LeftoverRole, "leftoverText"},
          {InitialsRole, "initials"},
          {IconRole, "iconSource"},
          {SelectedRole, "selected"}};
}

QString AppListModel::sizeText(const Row& row) const {
  requestLeftovers(row.app);
  const qint64 app = cappedSize(row.app.size());
  const qint64 leftovers = leftoverBytes_.value(leftoverKey(row.app));
  const qint64 total = leftovers > std::numeric_limits<qint64>::max() - app
                           ? std::numeric_limits<qint64>::max()
                           : app + leftovers;
  return total >= 1 ? formatBytes(total) : QString();
}

QString AppListModel::leftoverText(const Row& row) const {
  const qint64 leftovers = leftoverBytes_.value(leftoverKey(row.app));
  return leftovers > 0 ? leftoverTemplate_.arg(formatBytes(leftovers)) : QString();
}

void AppListModel::requestLeftovers(const InstalledAppData& app) const {
  const QString key = leftoverKey(app);
  if (leftoversAsked_.contains(key)) return;
  leftoversAsked_.insert(key);
  QPointer<AppListModel> self(const_cast<AppListModel*>(this));
  const quint64 generation = generation_;
  core_.findAppLeftovers(app.bundleId(), app.name())
      .then(self,
            [self, key, generation, app](const QList<LeftoverFileData>& found) {
              if (!self || self->generation_ != generation) return;
              self->leftoverBytes_.insert(key, tickedSize(found, app));
              self->refreshRowsOf([key](const Row& row) { return leftoverKey(row.app) == key; });
            })
      .onFailed([] {});
}

void AppListModel::requestIcon(const QString& path) const {
  if (iconsAsked_.contains(path)) return;
  iconsAsked_.insert(path);
  QPointer<AppListModel> self(const_cast<AppListModel*>(this));
  icons_.getIconPath(path).then(self, [self, path](const std::optional<QString>& file) {
    if (!self || !file) return;
    self->iconFiles_.insert(path, *file);
    self->refreshRowsOf([path](const Row& row) { return row.key == path; });
  });
}

// An answer can be ready while a view is still reading the row that asked for it (a cached
// icon, leftovers already known): the change is announced from the event loop, never from
// inside data(), where it would make the view read the row again within the same binding.
void AppListModel::refreshRowsOf(const std::function<bool(const Row&)>& matches) {
  QMetaObject::invokeMethod(
      this,
      [this, matches] {
        for (int i = 0; i < rows_.size(); ++i) {
          if (matches(rows_.at(i))) emit dataChanged(index(i), index(i));
        }
      },
      Qt::QueuedConnection);
}

}  // namespace zt::app::apps
