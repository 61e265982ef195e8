#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "core/records/health_score.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::dashboard {

enum class ScanSound { phaseClose, sequenceClose, attention };
enum class ScanToast { success, info };

// A toast's text, worded in the language in force when it is shown.
using ScanToastText = std::function<QString(const AppLocalizations&)>;

// The shell's services a smart scan reports to: sounds, toasts, the shared health score,
// the activity log, the mission record and the log.
class SmartScanFeedback {
 public:
  virtual ~SmartScanFeedback() = default;
  virtual void playSound(ScanSound sound) = 0;
  virtual void notify(ScanToast kind, ScanToastText text) = 0;
  virtual void updateHealth(int score, const QList<records::HealthSubScore>& subScores) = 0;
  // An activity entry "smart scan completed" with the number of findings.
  virtual void addScanActivity(int findings) = 0;
  virtual void recordMissionScan(bool healthy) = 0;
  virtual void recordMissionAudit() = 0;
  // A warning line tagged "SmartScan".
  virtual void warn(const QString& message) = 0;
};

}  // namespace zt::app::dashboard
