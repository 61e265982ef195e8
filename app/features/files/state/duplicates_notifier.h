#pragma once

#include <QFuture>
#include <QObject>
#include <QSet>
#include <memory>
#include <optional>

#include "features/files/models/trash_move_result.h"
#include "features/files/services/files_core.h"
#include "features/files/services/files_feedback.h"
#include "features/files/state/duplicates_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::files {

// The duplicate finder: searches one folder for files of identical content, keeps the
// user's choice of files to remove (every file but the core's keeper at first), and moves
// the choice to the Trash, recording it and searching again. Lives for the whole run.
class DuplicatesNotifier : public QObject {
  Q_OBJECT
 public:
  DuplicatesNotifier(FilesCore& core, FilesFeedback& feedback, QString homePath,
                     QObject* parent = nullptr);
  ~DuplicatesNotifier() override;

  const DuplicatesState& state() const { return state_; }

  QFuture<void> scan();
  void setPath(const QString& path);
  void setIncludeHidden(bool includeHidden);
  void setMinSizeBytes(qint64 bytes);
  void toggleFile(const QString& path);
  void selectAllInGroup(const DuplicateGroupData& group);
  void deselectAllInGroup(const DuplicateGroupData& group);
  // Moves the selection (only its paths within `restriction` when one is given).
  QFuture<TrashMoveResult> deleteSelected(std::optional<QSet<QString>> restriction = {});

 signals:
  void stateChanged();

 private:
  LoopTask<> scanFlow();
  LoopTask<TrashMoveResult> deleteFlow(QStringList before, QStringList targets);
  void publish(DuplicatesState state);

  FilesCore& core_;
  FilesFeedback& feedback_;
  DuplicatesState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::files
