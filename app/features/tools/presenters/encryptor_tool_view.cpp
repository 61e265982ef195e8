#include "features/tools/presenters/encryptor_tool_view.h"

#include <climits>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "theme/zm_glyph.h"

namespace zt::app::tools {
namespace {

using kit::ZmGlyph::Value;

QString bodyOf(const EncryptorState& state) {
  switch (state.status) {
    case EncryptorStatus::idle:
      return state.filePath ? QStringLiteral("form") : QStringLiteral("idle");
    case EncryptorStatus::processing:
      return QStringLiteral("processing");
    case EncryptorStatus::done:
      return QStringLiteral("done");
    case EncryptorStatus::error:
      break;
  }
  return QStringLiteral("error");
}

QString sizeOrDash(const std::optional<quint64>& size) {
  return size ? formatBytesBigInt(QString::number(*size)) : QStringLiteral("-");
}

void describeStrength(PasswordStrength strength, const AppLocalizations& l10n,
                      EncryptorToolView& view) {
  view.strengthSegments = static_cast<int>(strength);
  switch (strength) {
    case PasswordStrength::none:
      return;
    case PasswordStrength::weak:
      view.strengthLabel = l10n.toolEncrypt_strengthWeak();
      view.strengthMark = QStringLiteral("critical");
      return;
    case PasswordStrength::fair:
      view.strengthLabel = l10n.toolEncrypt_strengthFair();
      view.strengthMark = QStringLiteral("warning");
      return;
    case PasswordStrength::good:
      view.strengthLabel = l10n.toolEncrypt_strengthGood();
      return;
    case PasswordStrength::strong:
      view.strengthLabel = l10n.toolEncrypt_strengthStrong();
      return;
  }
}

void describeResult(const EncryptorState& state, bool encrypting, const AppLocalizations& l10n,
                    EncryptorToolView& view) {
  view.resultTitle = encrypting ? l10n.toolEncrypt_encryptedOk() : l10n.toolEncrypt_decryptedOk();
  view.completed = l10n.tools_completedIn(
      static_cast<int>(std::min<quint64>(state.durationMs.value_or(0), INT_MAX)));
  view.stats = {
      {static_cast<int>(Value::File), l10n.toolEncrypt_originalSize(),
       sizeOrDash(state.originalSize), false},
      {static_cast<int>(encrypting ? Value::Lock : Value::LockOpen),
       encrypting ? l10n.toolEncrypt_encryptedSize() : l10n.toolEncrypt_decryptedSize(),
       sizeOrDash(state.resultSize), false},
      {static_cast<int>(Value::Folder), l10n.toolEncrypt_outputFile(),
       state.resultOutputPath.value_or(QStringLiteral("-")), true},
  };
}

}  // namespace

EncryptorToolView encryptorToolView(const EncryptorState& state, const AppLocalizations& l10n) {
  const bool encrypting = state.mode == EncryptorMode::encrypt;
  const bool processing = state.status == EncryptorStatus::processing;
  EncryptorToolView view;
  view.encrypting = encrypting;
  view.encryptLabel = l10n.toolEncrypt_modeEncrypt();
  view.decryptLabel = l10n.toolEncrypt_modeDecrypt();
  view.modesEnabled = !processing;
  view.fileBar = fileBarView(state.filePath, processing, l10n);
  view.body = bodyOf(state);
  view.modeIcon = static_cast<int>(encrypting ? Value::Lock : Value::LockOpen);
  view.idleTitle = encrypting ? l10n.toolEncrypt_pickEncrypt() : l10n.toolEncrypt_idleDecrypt();
  view.idleHint = l10n.toolEncrypt_idleHint();
  view.passwordLabel = l10n.toolEncrypt_password();
  view.passwordHint =
      encrypting ? l10n.toolEncrypt_passwordHintEncrypt() : l10n.toolEncrypt_passwordHintDecrypt();
  view.passwordVisible = state.passwordVisible;
  view.revealLabel =
      state.passwordVisible ? l10n.toolEncrypt_hidePassword() : l10n.toolEncrypt_showPassword();
  if (encrypting) describeStrength(state.passwordStrength, l10n, view);
  view.outputLabel = l10n.toolEncrypt_outputPath();
  view.outputHint = l10n.toolEncrypt_outputHint();
  view.outputPlaceholder = l10n.toolEncrypt_outputPlaceholder();
  view.outputPath = state.outputPath.value_or(QString());
  if (encrypting) view.lostPasswordWarning = l10n.toolEncrypt_lostPasswordWarning();
  view.actionLabel = encrypting ? l10n.toolEncrypt_encryptFile() : l10n.toolEncrypt_decryptFile();
  view.actionEnabled = state.canProcess();
  view.replacesInput = state.replacesInput();
  if (view.replacesInput) {
    view.replaceTitle = l10n.toolEncrypt_replaceTitle();
    view.replaceMessage = l10n.toolEncrypt_replaceMessage(
        encrypting ? QStringLiteral("encrypt") : QStringLiteral("decrypt"),
        state.filePath->section(u'/', -1));
    view.replaceConfirm = l10n.toolEncrypt_replaceConfirm();
    view.replaceCancel = l10n.common_cancel();
  }
  view.processing = encrypting ? l10n.toolEncrypt_encrypting() : l10n.toolEncrypt_decrypting();
  view.derivingKey = l10n.toolEncrypt_derivingKey();
  if (state.status == EncryptorStatus::error) {
    view.errorText = encryptorErrorText(state.error, state.errorMessage.value_or(QString()), l10n);
  }
  if (state.status == EncryptorStatus::done) describeResult(state, encrypting, l10n, view);
  return view;
}

}  // namespace zt::app::tools
