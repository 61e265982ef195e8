#include "features/apps/state/installed_apps_state.h"

#include <algorithm>

#include "features/apps/models/app_labels.h"

namespace zt::app::apps {

QList<InstalledAppData> InstalledAppsState::filteredApps() const {
  QList<InstalledAppData> shown;
  const QString query = searchQuery.toLower();
  for (const InstalledAppData& app : apps) {
    if (query.isEmpty() || app.name().toLower().contains(query) ||
        app.bundleId().toLower().contains(query) || app.publisher().toLower().contains(query)) {
      shown.append(app);
    }
  }
  if (sortMode == AppSortMode::name) {
    std::sort(shown.begin(), shown.end(), [](const InstalledAppData& a, const InstalledAppData& b) {
      return a.name().toLower() < b.name().toLower();
    });
  } else {
    std::sort(shown.begin(), shown.end(), [](const InstalledAppData& a, const InstalledAppData& b) {
      return a.size() > b.size();
    });
  }
  return shown;
}

QList<quint8> InstalledAppsState::sources() const {
  QList<quint8> codes;
  for (const InstalledAppData& app : apps) {
    if (!codes.contains(app.source())) codes.append(app.source());
  }
  std::sort(codes.begin(), codes.end());
  return codes;
}

}  // namespace zt::app::apps
