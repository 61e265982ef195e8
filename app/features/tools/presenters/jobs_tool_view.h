#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/tools/presenters/tool_filter_chip.h"
#include "features/tools/state/scheduled_jobs_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// One detail line of an opened job.
struct JobDetailLine {
  Q_GADGET
  QML_VALUE_TYPE(jobDetailLine)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)

 public:
  QString label;
  QString value;
  bool operator==(const JobDetailLine&) const = default;
};

// One shown job: its place in the state's list, name, description, source badge,
// switch, details and what its buttons may do.
struct JobRowView {
  Q_GADGET
  QML_VALUE_TYPE(jobRowView)
  Q_PROPERTY(int index MEMBER index)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString source MEMBER source)
  Q_PROPERTY(bool crontab MEMBER crontab)
  Q_PROPERTY(bool enabled MEMBER enabled)
  Q_PROPERTY(QList<zt::app::tools::JobDetailLine> details MEMBER details)
  Q_PROPERTY(bool canCopy MEMBER canCopy)
  Q_PROPERTY(bool canReveal MEMBER canReveal)

 public:
  int index = 0;
  QString name;
  QString description;
  QString source;
  bool crontab = true;
  bool enabled = true;
  QList<JobDetailLine> details;
  bool canCopy = false;
  bool canReveal = false;
  bool operator==(const JobRowView&) const = default;
};

struct JobsToolView {
  Q_GADGET
  QML_VALUE_TYPE(jobsToolView)
  Q_PROPERTY(QString searchHint MEMBER searchHint)
  Q_PROPERTY(QList<zt::app::tools::ToolFilterChip> chips MEMBER chips)
  Q_PROPERTY(QString shownCount MEMBER shownCount)
  Q_PROPERTY(QString refreshTip MEMBER refreshTip)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(QString unreadable MEMBER unreadable)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString scanning MEMBER scanning)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString retryLabel MEMBER retryLabel)
  Q_PROPERTY(QString emptyText MEMBER emptyText)
  Q_PROPERTY(QList<zt::app::tools::JobRowView> rows MEMBER rows)
  Q_PROPERTY(QString deleteTip MEMBER deleteTip)
  Q_PROPERTY(QString copyLabel MEMBER copyLabel)
  Q_PROPERTY(QString revealLabel MEMBER revealLabel)
  Q_PROPERTY(QString cannotDeleteTitle MEMBER cannotDeleteTitle)
  Q_PROPERTY(QString okLabel MEMBER okLabel)

 public:
  QString searchHint;
  QList<ToolFilterChip> chips;
  QString shownCount;
  QString refreshTip;
  bool loading = false;
  // What could not be read at the last load, one line per source; empty when all could.
  QString unreadable;
  QString body;  // "loading", "error", "empty" or "list"
  QString scanning;
  QString errorText;
  QString retryLabel;
  QString emptyText;
  QList<JobRowView> rows;
  QString deleteTip;
  QString copyLabel;
  QString revealLabel;
  QString cannotDeleteTitle;
  QString okLabel;
  bool operator==(const JobsToolView&) const = default;
};

JobsToolView jobsToolView(const ScheduledJobsState& state, TarvoPlatform platform,
                          const AppLocalizations& l10n, const QLocale& locale);

}  // namespace zt::app::tools
