#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "features/tools/models/encryptor.h"
#include "features/tools/services/tools_core.h"
#include "shared/utils/loop_task.h"

namespace zt::app::tools {

enum class EncryptorStatus { idle, processing, done, error };

// The file encryptor's state. The password lives here and in the view's field only.
struct EncryptorState {
  EncryptorMode mode = EncryptorMode::encrypt;
  EncryptorStatus status = EncryptorStatus::idle;
  std::optional<QString> filePath;
  std::optional<QString> outputPath;
  QString password;
  bool passwordVisible = false;
  PasswordStrength passwordStrength = PasswordStrength::none;
  std::optional<quint64> originalSize;
  std::optional<quint64> resultSize;
  std::optional<quint64> durationMs;
  std::optional<QString> resultOutputPath;
  std::optional<EncryptorError> error;
  std::optional<QString> errorMessage;

  // A password is typed and an output path is given.
  bool canProcess() const;
  // The output path names the input file itself: the result takes its place.
  bool replacesInput() const;
};

// The file encryptor: chooses the paths, holds the password and runs one encryption or
// decryption in the core, ending in a result summary or a classified error.
class EncryptorNotifier : public QObject {
  Q_OBJECT
 public:
  using PathExists = std::function<bool(const QString&)>;
  EncryptorNotifier(ToolsCore& core, PathExists pathExists, QObject* parent = nullptr);

  const EncryptorState& state() const { return state_; }

  // A fresh state in the mode: file, output, password, result and error all go.
  void setMode(EncryptorMode mode);
  // The file and its proposed output; the password stays.
  void selectFile(const QString& path);
  void setOutputPath(const QString& path);
  void setPassword(const QString& password);
  void togglePasswordVisibility();
  void reset();
  // Runs the operation; nothing without a file, an output path and a password. Neither
  // mode replaces a file that exists at the output path: it is refused and left untouched.
  QFuture<void> process();
  // Runs it with the output taking the input's place, once the user has agreed to that; an
  // output path that names anything but the input is refused as `process` refuses it.
  QFuture<void> processReplacingInput();

 signals:
  void stateChanged();

 private:
  QFuture<void> start(bool replaceInput);
  LoopTask<void> run(EncryptorState request, bool replaceInput);
  void publish(EncryptorState state);
  void fail(EncryptorMode mode, EncryptorError error, const QString& message);

  ToolsCore& core_;
  PathExists pathExists_;
  EncryptorState state_;
};

}  // namespace zt::app::tools
