#pragma once

#include <QVariantList>

namespace zt::host {

// The running applications without a normal window on screen. Called on background
// threads (activate on the main thread).
class BackgroundAppsSource {
 public:
  virtual ~BackgroundAppsSource() = default;
  // Application maps {pid, name, bundleId, bundlePath, cpuPercent, memoryBytes, isHidden,
  // uptimeSeconds}, largest memoryBytes first.
  virtual QVariantList list() = 0;
  virtual bool quit(qint64 pid, bool force) = 0;
  virtual bool activate(qint64 pid) = 0;
};

// One application map.
struct BackgroundApp {
  qint64 pid = 0;
  QString name;
  QString bundleId;
  QString bundlePath;
  double cpuPercent = 0;
  qint64 memoryBytes = 0;
  bool isHidden = false;
  double uptimeSeconds = 0;
};
QVariantMap toMap(const BackgroundApp& app);

// Stable sort, largest memoryBytes first (an entry without an integer counts as 0).
void sortByMemory(QVariantList& apps);

}  // namespace zt::host
