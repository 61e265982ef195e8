#include "features/apps/state/uninstall_state.h"

#include <limits>

#include "features/apps/models/app_labels.h"

namespace zt::app::apps {

namespace {

QString withoutTrailingSeparators(QString path) {
  while (path.endsWith(u'/') || path.endsWith(u'\\')) path.chop(1);
  return path;
}

qint64 heldSum(qint64 a, qint64 b) {
  return b > std::numeric_limits<qint64>::max() - a ? std::numeric_limits<qint64>::max() : a + b;
}

}  // namespace

qint64 UninstallState::selectedSize() const {
  qint64 sum = 0;
  for (const LeftoverFileData& leftover : leftovers) {
    if (selectedPaths.contains(leftover.path())) sum = heldSum(sum, cappedSize(leftover.size()));
  }
  return sum;
}

qint64 UninstallState::removalSize() const { return heldSum(appSize, selectedSize()); }

int UninstallState::removalCount() const {
  return static_cast<int>(selectedPaths.size()) + (appPath.isEmpty() ? 0 : 1);
}

bool UninstallState::appRemoved() const {
  if (!result) return false;
  if (appPath.isEmpty() || !result->removedPackage().isEmpty()) return true;
  const QString app = withoutTrailingSeparators(appPath);
  for (const QString& removed : result->removedPaths()) {
    if (withoutTrailingSeparators(removed) == app) return true;
  }
  return false;
}

bool UninstallState::categoryTicked(const QString& category) const {
  bool tickable = false;
  for (const LeftoverFileData& leftover : leftovers) {
    if (leftover.category() != category || leftover.refusal()) continue;
    if (!selectedPaths.contains(leftover.path())) return false;
    tickable = true;
  }
  return tickable;
}

bool UninstallState::refused(const QString& path) const {
  for (const LeftoverFileData& leftover : leftovers) {
    if (leftover.path() == path && leftover.refusal()) return true;
  }
  return false;
}

bool hasOtherInstall(const QList<InstalledAppData>& apps, const InstalledAppData& app) {
  const QString name = app.name().trimmed().toLower();
  for (const InstalledAppData& other : apps) {
    if (other.name().trimmed().toLower() == name && other.path() != app.path()) return true;
  }
  return false;
}

}  // namespace zt::app::apps
