#pragma once

#include <QFuture>
#include <QObject>
#include <memory>

#include "features/files/services/files_core.h"
#include "features/files/state/shredder_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::files {

// The shredder: the files chosen for destruction and the pass count, handed to the
// core's shred; keeps the result until it is dismissed. Lives for the whole run.
class ShredderNotifier : public QObject {
  Q_OBJECT
 public:
  explicit ShredderNotifier(FilesCore& core, QObject* parent = nullptr);
  ~ShredderNotifier() override;

  const ShredderState& state() const { return state_; }

  // Appends the entries whose file is not listed yet, each once: the confirmation's count is
  // the number of files the shred will destroy.
  void addFiles(const QList<ShredderFile>& files);
  void removeFile(const QString& path);
  void clearFiles();
  void setPasses(int passes);
  // Shreds the chosen files; nothing while shredding or with none chosen.
  QFuture<void> shred();
  void reset();

 signals:
  void stateChanged();

 private:
  LoopTask<> shredFlow(QStringList paths, int passes);
  void publish(ShredderState state);

  FilesCore& core_;
  ShredderState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::files
