#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <optional>

#include "features/tools/presenters/error_toast.h"
#include "features/tools/presenters/jobs_tool_view.h"
#include "features/tools/presenters/tools_services.h"
#include "features/tools/state/scheduled_jobs_notifier.h"

namespace zt::app::tools {

// The scheduled jobs' view record and actions for QML; lives while the dialog is open.
// Failures are shown once as an error toast; a refused delete is handed to the view.
class JobsPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::JobsToolView view READ view NOTIFY changed)

 public:
  JobsPresenter(const ToolsServices& services, JobsPlaces places, QObject* parent = nullptr);

  JobsToolView view() const;
  ScheduledJobsNotifier& notifier() { return notifier_; }

  Q_INVOKABLE void load() { notifier_.loadJobs(); }
  Q_INVOKABLE void setFilter(int mode);
  Q_INVOKABLE void setSearchQuery(const QString& text) { notifier_.setSearchQuery(text); }
  // `index` is the job's place in the state's list (the row's index).
  Q_INVOKABLE void toggle(int index) { notifier_.toggleJob(index); }
  Q_INVOKABLE void remove(int index);
  Q_INVOKABLE void copyCommand(int index);
  Q_INVOKABLE void reveal(int index);

 signals:
  void changed();
  // A delete that changed nothing, in words.
  void refused(const QString& message);

 private:
  void reportErrors();

  const ToolsServices& services_;
  ScheduledJobsNotifier notifier_;
  ErrorToast errorToast_;
};

// The folders of launch agents and the temporary folder of this user.
JobsPlaces userJobsPlaces();

}  // namespace zt::app::tools
