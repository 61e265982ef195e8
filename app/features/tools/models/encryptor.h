#pragma once

#include <QString>
#include <exception>
#include <optional>
#include <utility>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

enum class EncryptorMode { encrypt, decrypt };
enum class PasswordStrength { none, weak, fair, good, strong };
enum class EncryptorError {
  wrongPassword,
  notEncryptedByTarvo,
  damaged,
  tooLarge,
  notAFile,
  invalidPath,
  emptyPassword,
  cannotRead,
  cannotWrite,
  // Something (a dangling link too) is at the output path: it is never replaced. Found by
  // the tool before it starts, or by the core's final move when it appeared meanwhile.
  outputExists,
  other,
};

// The output path proposed for an input: "x.encrypted" when encrypting; when decrypting,
// the input without ".encrypted", else with ".decrypted" before the last dot of its name.
QString proposedOutputPath(const QString& input, EncryptorMode mode);
// Advice only: one point per length of 8, 12 and 16 and per character class present.
PasswordStrength passwordStrength(const QString& password);

QString modeName(EncryptorMode mode);
QString errorName(EncryptorError error);
// The kind of a core failure code; unknown codes are `other`.
EncryptorError errorFromCode(const QString& code);
// The kind of a failure known only by its text.
EncryptorError classifyFailure(const QString& text);
// The kind and the message of any failure of an encryption or decryption.
std::pair<EncryptorError, QString> classifyFailure(const std::exception_ptr& failure);
// What the user reads for a failure (`message` stands in for a kind without text of its own).
QString encryptorErrorText(std::optional<EncryptorError> error, const QString& message,
                           const AppLocalizations& l10n);

}  // namespace zt::app::tools
