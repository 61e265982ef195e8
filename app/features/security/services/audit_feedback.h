#pragma once

#include <QString>
#include <functional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::security {

enum class AuditSound { sequenceClose, attention };
enum class AuditToast { success, warning, error };

// A toast's text, worded in the language in force when it is shown.
using AuditToastText = std::function<QString(const AppLocalizations&)>;

// The shell's services an audit reports to: the activity log, the mission record, the
// health score's security part, sounds, toasts and the log.
class AuditFeedback {
 public:
  virtual ~AuditFeedback() = default;
  // An activity entry "audit completed" with the number of checks that did not pass.
  virtual void addAuditActivity(int failed) = 0;
  virtual void recordMissionAudit() = 0;
  // Replaces the security part of the health score; the overall number is kept.
  virtual void updateSecurityHealth(int issues) = 0;
  virtual void playSound(AuditSound sound) = 0;
  virtual void notify(AuditToast kind, AuditToastText text) = 0;
  virtual void logError(const QString& message, const QString& failure) = 0;
};

}  // namespace zt::app::security
