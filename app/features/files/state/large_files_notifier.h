#pragma once

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "features/files/models/trash_move_result.h"
#include "features/files/services/files_core.h"
#include "features/files/state/large_files_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::files {

// The large-file finder: the largest files below one folder, ordered and filtered as the
// user picks, each movable to the Trash on its own (several at once). Lives for the whole
// run.
class LargeFilesNotifier : public QObject {
  Q_OBJECT
 public:
  LargeFilesNotifier(FilesCore& core, QString homePath, QObject* parent = nullptr);
  ~LargeFilesNotifier() override;

  const LargeFilesState& state() const { return state_; }

  QFuture<void> scan();
  void setPath(const QString& path);
  void setMinSizeBytes(qint64 bytes);
  void setKind(std::optional<int> kind);
  // The current column turns its direction; another column starts descending.
  void setSort(LargeFileSort field);
  QFuture<TrashMoveResult> deleteFile(const QString& path);

 signals:
  void stateChanged();

 private:
  LoopTask<> scanFlow();
  LoopTask<TrashMoveResult> deleteFlow(QString path);
  void change(const std::function<void(LargeFilesState::Fields&)>& edit);

  FilesCore& core_;
  LargeFilesState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::files
