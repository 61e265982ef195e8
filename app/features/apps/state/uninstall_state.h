#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "features/apps/models/leftover_categories.h"
#include "zt_bridge/app_records.h"

namespace zt::app::apps {

enum class UninstallStatus { idle, scanningLeftovers, confirming, uninstalling, complete, error };

// One application's uninstall, from the leftover search to the result.
struct UninstallState {
  UninstallStatus status = UninstallStatus::idle;
  QList<LeftoverFileData> leftovers;  // in the core's order
  QStringList selectedPaths;          // ticked leftovers, in the order they were ticked
  std::optional<UninstallResultData> result;
  std::optional<QString> errorMessage;
  QString appName;
  QString appPath;
  QString bundleId;
  qint64 appSize = 0;
  std::optional<QString> linuxPlan;  // "kind:target"
  bool linuxPlanRead = false;
  bool toTrash = true;
  bool dataKeptForOtherInstall = false;
  // The uninstaller's call itself failed: the sheet stays to say so.
  bool uninstallFailed = false;

  QList<LeftoverGroup> groupedLeftovers() const { return groupByFirstAppearance(leftovers); }
  qint64 totalLeftoverSize() const { return totalSize(leftovers); }
  qint64 selectedSize() const;
  qint64 removalSize() const;
  int removalCount() const;
  // Whether the result says the application itself went (paths compared without their
  // trailing separators).
  bool appRemoved() const;
  // Whether every leftover of the category that can be ticked is ticked (and one can).
  bool categoryTicked(const QString& category) const;
  // A leftover the uninstaller would refuse: offered with its reason, never ticked.
  bool refused(const QString& path) const;
  // The Uninstall button holds back while the Linux plan is known to be missing.
  bool planMissing() const { return linuxPlanRead && !linuxPlan; }
  // The Uninstall button: held back while the plan is missing or the application is known
  // to run (a check still running, or one that could not tell, does not hold it back).
  bool canConfirm(std::optional<bool> running) const {
    return !planMissing() && running != std::optional<bool>(true);
  }
};

// Another copy of the application with the same name (trimmed, case-blind) at another path.
bool hasOtherInstall(const QList<InstalledAppData>& apps, const InstalledAppData& app);

}  // namespace zt::app::apps
