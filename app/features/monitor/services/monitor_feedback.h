#pragma once

#include <QString>

#include "core/records/activity_entry.h"

namespace zt::app::monitor {

// The shell's services the monitor reports to: toasts, the activity log, the desktop's
// file manager and the clipboard. Tests hand in a recording fake.
class MonitorFeedback {
 public:
  virtual ~MonitorFeedback() = default;
  // "Process 812 terminated".
  virtual void processTerminated(qint64 pid) = 0;
  // "Metrics exported to …" with an action that shows the file in the file manager.
  virtual void metricsExported(const QString& path) = 0;
  // "Export failed: …".
  virtual void exportFailed(const QString& error) = 0;
  // "Export failed: the folder … could not be created".
  virtual void exportFolderFailed(const QString& folder) = 0;
  virtual void addActivity(const records::ActivityEntry& entry) = 0;
  // "… could not be brought to the front", with the program it needs when that is missing
  // (`missingTool` "" otherwise).
  virtual void activationFailed(const QString& name, const QString& missingTool) = 0;
  virtual void copyText(const QString& text) = 0;
};

}  // namespace zt::app::monitor
