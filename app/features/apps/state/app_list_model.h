#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QSet>
#include <functional>
#include <optional>

#include "features/apps/services/app_icon_service.h"
#include "features/apps/services/apps_core.h"
#include "shared/utils/keyed_list_model.h"
#include "zt_bridge/app_records.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::apps {

// The rows of the installed list. A row's icon and its leftover bytes are looked up when a
// view first reads them, so only rows that are built start a look-up; the answers are kept
// for the run (the leftovers until the next scan of the list).
class AppListModel : public zt::app::KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the applications page")

 public:
  enum Role {
    KeyRole = Qt::UserRole + 1,  // the bundle path
    BundleIdRole,
    NameRole,
    DetailRole,
    SourceRole,
    SizeRole,
    LeftoverRole,
    InitialsRole,
    IconRole,  // a file URL, or empty for the initials
    SelectedRole,
  };

  struct Row {
    QString key;
    InstalledAppData app;
    QString detail;
    QString source;
    bool selected = false;
  };

  AppListModel(AppsCore& core, AppIconService& icons, QObject* parent = nullptr);

  void setApps(const QList<InstalledAppData>& apps, const std::optional<QString>& selectedBundleId,
               const AppLocalizations& l);
  // Forgets the leftover sizes (after a fresh scan of the list).
  void forgetLeftovers();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QString sizeText(const Row& row) const;
  QString leftoverText(const Row& row) const;
  void requestLeftovers(const InstalledAppData& app) const;
  void requestIcon(const QString& path) const;
  void refreshRowsOf(const std::function<bool(const Row&)>& matches);

  AppsCore& core_;
  AppIconService& icons_;
  QList<Row> rows_;
  mutable QHash<QString, qint64> leftoverBytes_;  // by bundle identifier and name
  mutable QSet<QString> leftoversAsked_;
  mutable QHash<QString, QString> iconFiles_;  // by bundle path; empty = none
  mutable QSet<QString> iconsAsked_;
  QString leftoverTemplate_;
  quint64 generation_ = 0;
};

}  // namespace zt::app::apps
