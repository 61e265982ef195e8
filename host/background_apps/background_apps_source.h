#pragma once

#include <QList>
#include <QVariantList>
#include <optional>

namespace zt::host {

// One application map, and what tells its process from a later one with the same pid.
struct BackgroundApp {
  qint64 pid = 0;
  QString name;
  QString bundleId;
  QString bundlePath;
  double cpuPercent = 0;
  qint64 memoryBytes = 0;
  bool isHidden = false;
  double uptimeSeconds = 0;
  quint64 startTicks = 0;  // not part of the map
};
QVariantMap toMap(const BackgroundApp& app);

// The running applications without a normal window on screen. Called on background
// threads.
class BackgroundAppsSource {
 public:
  virtual ~BackgroundAppsSource() = default;
  // None when it cannot be told here which applications own a window.
  virtual std::optional<QList<BackgroundApp>> list() = 0;
  // Both act only while `app` is still the same process and still listed.
  virtual bool quit(const BackgroundApp& app, bool force) = 0;
  virtual bool activate(const BackgroundApp& app) = 0;
};

// Stable sort, largest memoryBytes first (an entry without an integer counts as 0).
void sortByMemory(QVariantList& apps);

}  // namespace zt::host
