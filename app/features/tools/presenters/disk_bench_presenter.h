#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "features/tools/presenters/disk_bench_tool_view.h"
#include "features/tools/state/disk_bench_notifier.h"

namespace zt::app::tools {

// The disk benchmark's view record and actions for QML. It holds the shared benchmark while
// its dialog is open; letting go of it stops a running benchmark unless another caller
// holds it too.
class DiskBenchPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::DiskBenchToolView view READ view NOTIFY changed)

 public:
  explicit DiskBenchPresenter(std::shared_ptr<DiskBenchNotifier> notifier,
                              QObject* parent = nullptr);

  DiskBenchToolView view() const;
  DiskBenchNotifier& notifier() { return *notifier_; }

  // The main button while idle: a non-blank folder field becomes the folder, then it runs.
  Q_INVOKABLE void run(const QString& folderField);
  // Runs again with the folder and size the benchmark holds.
  Q_INVOKABLE void runAgain() { notifier_->runBenchmark(); }
  Q_INVOKABLE void cancel() { notifier_->cancel(); }
  Q_INVOKABLE void setTestSize(int sizeMb) { notifier_->setTestSize(sizeMb); }
  Q_INVOKABLE void setVolumePath(const QString& path) { notifier_->setVolumePath(path); }

 signals:
  void changed();

 private:
  std::shared_ptr<DiskBenchNotifier> notifier_;
};

}  // namespace zt::app::tools
