#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

enum class CleanerSound { phaseClose, sequenceClose, cleanDone, attention };

enum class ToastSeverity { info, success, warning, error };

// A toast's text, built from the catalogue of the language in force when it is posted.
using ToastText = std::function<QString(const AppLocalizations&)>;

enum class HealthCategory { cleaner, security, network, performance };
enum class HealthStatus { healthy, warning, critical, unknown };

struct HealthSubScore {
  HealthCategory category = HealthCategory::cleaner;
  HealthStatus status = HealthStatus::unknown;
  double metricValue = 0.0;
  friend bool operator==(const HealthSubScore&, const HealthSubScore&) = default;
};

// The shell's services the junk scan and the clean report to: sounds, toasts and the
// record-keeping stores (activity log, mission record, health score).
class CleanerFeedback {
 public:
  virtual ~CleanerFeedback() = default;
  virtual void playSound(CleanerSound sound) = 0;
  virtual void notify(ToastSeverity severity, ToastText text) = 0;
  // An activity entry "clean completed" with the freed bytes; `warning` when some failed.
  virtual void addCleanActivity(qint64 freedBytes, bool warning) = 0;
  virtual void recordMissionClean(qint64 freedBytes) = 0;
  // The deletion log's closing line of a clean: the items it removed and could not remove
  // and the bytes it freed.
  virtual void logCleanTotal(bool toTrash, qint64 removedItems, qint64 failedItems,
                             qint64 freedBytes) = 0;
  virtual int healthScore() const = 0;
  virtual QList<HealthSubScore> healthSubScores() const = 0;
  virtual void updateHealthScore(int score, const QList<HealthSubScore>& subScores) = 0;
};

}  // namespace zt::app::cleaner
