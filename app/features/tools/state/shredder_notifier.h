#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>

#include "features/tools/services/tools_core.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/shred_listing.h"

namespace zt::app::tools {

// One listed file with the size read when it was added.
struct ShredFile {
  QString path;
  QString name;
  qint64 sizeBytes = 0;
  QString fileKey;  // which file it is: a file is listed once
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
  // Whether a path may be listed, and its size (shredListing).
  ShredderNotifier(ToolsCore& core, ShredListing listing, QObject* parent = nullptr);

  const ShredderState& state() const { return state_; }

  // Adds the files not listed yet that exist, each once; folders and vanished files are left
  // out. Answers the paths refused: files with other names, and links.
  ShredBatch addPaths(const QStringList& paths);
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
  ShredListing listing_;
  ShredderState state_;
};

}  // namespace zt::app::tools
