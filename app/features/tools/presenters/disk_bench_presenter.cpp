#include "features/tools/presenters/disk_bench_presenter.h"

#include "l10n/localization_scope.h"

namespace zt::app::tools {

DiskBenchPresenter::DiskBenchPresenter(std::shared_ptr<DiskBenchNotifier> notifier, QObject* parent)
    : QObject(parent), notifier_(std::move(notifier)) {
  connect(notifier_.get(), &DiskBenchNotifier::stateChanged, this, &DiskBenchPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &DiskBenchPresenter::changed);
}

DiskBenchToolView DiskBenchPresenter::view() const {
  return diskBenchToolView(notifier_->state(), *LocalizationScope::shared().tr());
}

void DiskBenchPresenter::run(const QString& folderField) {
  const QString folder = folderField.trimmed();
  if (!folder.isEmpty()) notifier_->setVolumePath(folder);
  notifier_->runBenchmark();
}

}  // namespace zt::app::tools
