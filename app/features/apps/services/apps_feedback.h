#pragma once

#include <QString>
#include <functional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::apps {

enum class AppsToast { success, error };
// A toast's text, worded in the language in force when it is shown.
using AppsToastText = std::function<QString(const AppLocalizations&)>;

// The shell's services the applications page reports to: the activity log, toasts and the
// log. Tests hand in a recorder.
class AppsFeedback {
 public:
  virtual ~AppsFeedback() = default;
  // The activity entry of a finished uninstall; `warning` when something was not removed.
  virtual void addUninstallActivity(const QString& appName, qint64 freedBytes, bool warning) = 0;
  // An uninstall that left the application installed: the activity entry says so with the
  // first reason, and the log keeps every reason line.
  virtual void addNotUninstalledActivity(const QString& appName, const QStringList& reasons) = 0;
  virtual void notify(AppsToast kind, AppsToastText text) = 0;
  virtual void logWarning(const QString& message) = 0;
  virtual void logError(const QString& message, const QString& failure) = 0;
};

}  // namespace zt::app::apps
