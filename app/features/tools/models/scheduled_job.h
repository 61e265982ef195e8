#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "features/tools/models/job_schedule.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// Where a job comes from; the order is that of the filter chips.
enum class JobSource { crontab, launchd, taskScheduler, systemdTimer };

QString jobSourceLabel(JobSource source, const AppLocalizations& l10n);

struct ScheduledJob {
  QString name;
  QString scheduleText;
  JobSchedule schedule;
  QString command;
  bool enabled = true;
  std::optional<int> lastExitStatus;
  JobSource source = JobSource::crontab;
  int lineIndex = 0;
  std::optional<QString> path;
  std::optional<QString> label;
  bool runAtLoad = false;
  // crontab: the line exactly as listed, so that a change can check it is still there.
  QString rawLine;
  bool operator==(const ScheduledJob&) const = default;
};

// A crontab line (already trimmed; for a job switched off, the text after its marker) as a
// job, or none. "@" forms ("@reboot", "@daily", ...) are jobs like five-field lines.
std::optional<ScheduledJob> parseCronLine(const QString& line, int lineIndex, bool enabled);
// The program name of a command: its first word after the last "/", cut to 40 characters.
QString truncateCommand(const QString& command);

// Values of a property list in its XML form, read with plain patterns (no entity decoding).
std::optional<QString> plistString(const QString& xml, const QString& key);
bool plistBool(const QString& xml, const QString& key);
std::optional<int> plistInt(const QString& xml, const QString& key);
QStringList plistProgramArguments(const QString& xml);
// The schedule text and schedule of a launch agent.
std::pair<QString, JobSchedule> scheduleFromPlist(const QString& xml);

// A job this tool switched off is kept as a comment behind the marker "# disabled: ";
// every other comment is no job. The job's text for such a line, else none.
std::optional<QString> switchedOffCronJob(const QString& line);
// The crontab line switched on (the marker removed; any other line stays as it is) or off
// (the marker in front of the line without its leading white space).
QString enabledCronLine(const QString& line);
QString disabledCronLine(const QString& line);

}  // namespace zt::app::tools
