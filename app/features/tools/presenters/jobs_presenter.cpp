#include "features/tools/presenters/jobs_presenter.h"

#include <QDir>
#include <QFutureWatcher>

#include "l10n/localization_scope.h"

namespace zt::app::tools {
namespace {
QLocale locale() { return QLocale(l10n().localeName()); }

}  // namespace

JobsPlaces userJobsPlaces() {
  JobsPlaces places;
  const QString home = qEnvironmentVariable("HOME");
  if (!home.isEmpty()) places.launchAgentFolders << home + QStringLiteral("/Library/LaunchAgents");
  places.launchAgentFolders << QStringLiteral("/Library/LaunchAgents");
  places.temporaryFolder = QDir::tempPath();
  return places;
}

JobsPresenter::JobsPresenter(const ToolsServices& services, JobsPlaces places, QObject* parent)
    : QObject(parent),
      services_(services),
      notifier_(services.runner, services.platform, std::move(places)) {
  connect(&notifier_, &ScheduledJobsNotifier::stateChanged, this, &JobsPresenter::reportErrors);
  connect(&notifier_, &ScheduledJobsNotifier::stateChanged, this, &JobsPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &JobsPresenter::changed);
}

JobsToolView JobsPresenter::view() const {
  return jobsToolView(notifier_.state(), services_.platform, l10n(), locale());
}

void JobsPresenter::setFilter(int mode) {
  if (mode >= 0 && mode <= static_cast<int>(JobFilterMode::systemdTimer)) {
    notifier_.setFilterMode(static_cast<JobFilterMode>(mode));
  }
}

void JobsPresenter::remove(int index) {
  auto* watcher = new QFutureWatcher<std::optional<JobDeleteRefusal>>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    watcher->deleteLater();
    const std::optional<JobDeleteRefusal> refusal = watcher->future().result();
    if (refusal) emit refused(refusal->message(l10n()));
  });
  watcher->setFuture(notifier_.deleteJob(index));
}

void JobsPresenter::copyCommand(int index) {
  if (index < 0 || index >= notifier_.state().jobs.size()) return;
  const QString command = notifier_.state().jobs.at(index).command;
  if (command.isEmpty()) return;
  services_.desktop->copy(command);
  services_.desktop->notifySuccess(
      [](const AppLocalizations& texts) { return texts.toolJobs_commandCopied(); });
}

void JobsPresenter::reveal(int index) {
  if (index < 0 || index >= notifier_.state().jobs.size()) return;
  if (const std::optional<QString> path = notifier_.state().jobs.at(index).path) {
    services_.desktop->reveal(*path);
  }
}

void JobsPresenter::reportErrors() {
  errorToast_.report(notifier_.state().errorText(l10n()), *services_.desktop,
                     [this] { notifier_.clearError(); });
}

}  // namespace zt::app::tools
