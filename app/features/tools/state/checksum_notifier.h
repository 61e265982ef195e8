#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "bridge/records.h"
#include "features/tools/models/checksum.h"
#include "features/tools/services/tools_core.h"
#include "shared/utils/loop_task.h"

namespace zt::app::tools {

enum class ChecksumStatus { idle, computing, done, error };
enum class ChecksumError { unreadable, failed };

struct ChecksumState {
  ChecksumStatus status = ChecksumStatus::idle;
  std::optional<QString> filePath;
  std::optional<ChecksumResultData> result;
  QString compareHash;
  std::optional<CompareResult> compareResult;
  std::optional<ChecksumError> error;
  std::optional<QString> errorMessage;
};

// The checksum verifier: one file's four digests from the core, and the verdict on a
// pasted expected hash. Lives while the tool's dialog is open.
class ChecksumNotifier : public QObject {
  Q_OBJECT
 public:
  explicit ChecksumNotifier(ToolsCore& core, QObject* parent = nullptr);

  const ChecksumState& state() const { return state_; }

  // A fresh state for the file (no result, no expected hash).
  void selectFile(const QString& path);
  // Computes the digests of the chosen file; nothing without one.
  QFuture<void> compute();
  void setCompareHash(const QString& text);
  void reset();

 signals:
  void stateChanged();

 private:
  LoopTask<void> run(QString path);
  void publish(ChecksumState state);
  void evaluate(ChecksumState& state) const;

  ToolsCore& core_;
  ChecksumState state_;
};

}  // namespace zt::app::tools
