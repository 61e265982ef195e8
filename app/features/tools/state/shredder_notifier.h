#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "features/tools/services/tools_core.h"
#include "shared/utils/loop_task.h"

namespace zt::app::tools {

// One listed file with the size read when it was added.
struct ShredFile {
  QString path;
  QString name;
  qint64 sizeBytes = 0;
  bool operator==(const ShredFile&) const = default;
};

struct ShredderState {
  QList<ShredFile> files;
  int passes = 3;
  bool shredding = false;
  std::optional<ShredResultData> result;
  std::optional<QString> errorText;

  qint64 totalBytes() const;
};

// The quick shredder: a list of chosen files, the number of overwrite passes, and one
// shred in the core once the user has confirmed. Lives while its dialog is open.
class ShredderNotifier : public QObject {
  Q_OBJECT
 public:
  // The size of a regular file at the path, or none when there is none.
  using FileSize = std::function<std::optional<qint64>(const QString&)>;
  ShredderNotifier(ToolsCore& core, FileSize fileSize, QObject* parent = nullptr);

  const ShredderState& state() const { return state_; }

  // Adds the files not listed yet that exist; folders and vanished files are left out.
  void addPaths(const QStringList& paths);
  // 1, 3 or 7; other counts are ignored.
  void setPasses(int passes);
  void removeFile(int index);
  void clearAll();
  // The empty list with 3 passes.
  void reset();
  // Shreds the listed files (call only after the user confirmed).
  QFuture<void> shred();

 signals:
  void stateChanged();

 private:
  LoopTask<void> run(QStringList paths, int passes);
  void publish(ShredderState state);

  ToolsCore& core_;
  FileSize fileSize_;
  ShredderState state_;
};

}  // namespace zt::app::tools
