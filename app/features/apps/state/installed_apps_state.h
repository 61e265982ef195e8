#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app::apps {

enum class AppSortMode { name, size };

// The installed applications as the list shows them.
struct InstalledAppsState {
  QList<InstalledAppData> apps;  // the last successful scan, in the core's order
  bool isLoading = false;
  std::optional<QString> errorMessage;
  AppSortMode sortMode = AppSortMode::name;
  QString searchQuery;  // as typed, not trimmed

  // The applications the search keeps (name, bundle identifier or publisher, lower-cased),
  // in the chosen order.
  QList<InstalledAppData> filteredApps() const;
  // The installation sources present, ascending.
  QList<quint8> sources() const;
};

}  // namespace zt::app::apps
