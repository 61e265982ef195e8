#include "features/tools/models/encryptor.h"

#include <QRegularExpression>

#include "bridge/records.h"
#include "core/log/error_text.h"
#include "l10n/app_localizations.h"

namespace zt::app::tools {
namespace {

const QString kEncryptedSuffix = QStringLiteral(".encrypted");

struct NamedError {
  EncryptorError error;
  const char* name;
};

constexpr NamedError kErrors[] = {
    {EncryptorError::wrongPassword, "wrongPassword"},
    {EncryptorError::notEncryptedByTarvo, "notEncryptedByTarvo"},
    {EncryptorError::damaged, "damaged"},
    {EncryptorError::tooLarge, "tooLarge"},
    {EncryptorError::notAFile, "notAFile"},
    {EncryptorError::invalidPath, "invalidPath"},
    {EncryptorError::emptyPassword, "emptyPassword"},
    {EncryptorError::cannotRead, "cannotRead"},
    {EncryptorError::cannotWrite, "cannotWrite"},
    {EncryptorError::outputExists, "outputExists"},
    {EncryptorError::other, "other"},
};

bool containsAny(const QString& text, std::initializer_list<const char*> needles) {
  for (const char* needle : needles) {
    if (text.contains(QLatin1String(needle))) return true;
  }
  return false;
}

}  // namespace

QString proposedOutputPath(const QString& input, EncryptorMode mode) {
  if (mode == EncryptorMode::encrypt) return input + kEncryptedSuffix;
  if (input.endsWith(kEncryptedSuffix)) return input.chopped(kEncryptedSuffix.size());
  const qsizetype dot = input.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = input.lastIndexOf(QLatin1Char('/'));
  if (dot <= slash) return input + QStringLiteral(".decrypted");
  return input.left(dot) + QStringLiteral(".decrypted") + input.mid(dot);
}

PasswordStrength passwordStrength(const QString& password) {
  if (password.isEmpty()) return PasswordStrength::none;
  int score = 0;
  for (qsizetype length : {8, 12, 16}) score += password.size() >= length ? 1 : 0;
  static const QRegularExpression kClasses[] = {QRegularExpression(QStringLiteral("[a-z]")),
                                                QRegularExpression(QStringLiteral("[A-Z]")),
                                                QRegularExpression(QStringLiteral("[0-9]")),
                                                QRegularExpression(QStringLiteral("[^a-zA-Z0-9]"))};
  for (const QRegularExpression& characterClass : kClasses) {
    score += password.contains(characterClass) ? 1 : 0;
  }
  if (score <= 2) return PasswordStrength::weak;
  if (score <= 4) return PasswordStrength::fair;
  if (score == 5) return PasswordStrength::good;
  return PasswordStrength::strong;
}

QString modeName(EncryptorMode mode) {
  return mode == EncryptorMode::encrypt ? QStringLiteral("encrypt") : QStringLiteral("decrypt");
}

QString errorName(EncryptorError error) {
  for (const NamedError& named : kErrors) {
    if (named.error == error) return QString::fromLatin1(named.name);
  }
  return QStringLiteral("other");
}

EncryptorError errorFromCode(const QString& code) {
  for (const NamedError& named : kErrors) {
    if (code == QLatin1String(named.name)) return named.error;
  }
  return EncryptorError::other;
}

EncryptorError classifyFailure(const QString& text) {
  const QString lower = text.toLower();
  static const QRegularExpression kShortRead(
      QStringLiteral("failed to read (salt|nonce|ciphertext|chunk size)"));
  if (lower.contains(QLatin1String("decryption failed"))) return EncryptorError::wrongPassword;
  if (lower.contains(QLatin1String("invalid file format"))) {
    return EncryptorError::notEncryptedByTarvo;
  }
  if (containsAny(lower,
                  {"too small", "truncated", "unexpected end of file", "invalid chunk size"}) ||
      lower.contains(kShortRead)) {
    return EncryptorError::damaged;
  }
  if (containsAny(lower, {"too large", "larger than the supported", "exceeds"})) {
    return EncryptorError::tooLarge;
  }
  if (lower.contains(QLatin1String("not a regular file"))) return EncryptorError::notAFile;
  if (containsAny(lower, {"invalid input path", "invalid output path"})) {
    return EncryptorError::invalidPath;
  }
  if (containsAny(lower, {"input file", "failed to read input"})) {
    return EncryptorError::cannotRead;
  }
  if (containsAny(lower, {"output", "failed to write"})) return EncryptorError::cannotWrite;
  return EncryptorError::other;
}

std::pair<EncryptorError, QString> classifyFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const EncryptorFailureData& refusal) {
    return {errorFromCode(refusal.code()), refusal.message()};
  } catch (...) {
    const QString text = exceptionText(std::current_exception());
    return {classifyFailure(text), text};
  }
}

QString encryptorErrorText(std::optional<EncryptorError> error, const QString& message,
                           const AppLocalizations& l10n) {
  const QString detail = message.isEmpty() ? l10n.common_unknownError() : message;
  if (!error) return detail;
  switch (*error) {
    case EncryptorError::wrongPassword:
      return l10n.toolEncrypt_errorWrongPassword();
    case EncryptorError::notEncryptedByTarvo:
      return l10n.toolEncrypt_errorNotTarvoFile();
    case EncryptorError::damaged:
      return l10n.toolEncrypt_errorDamaged();
    case EncryptorError::tooLarge:
      return l10n.toolEncrypt_errorTooLarge();
    case EncryptorError::notAFile:
      return l10n.toolEncrypt_errorNotAFile();
    case EncryptorError::invalidPath:
      return l10n.toolEncrypt_errorInvalidPath();
    case EncryptorError::emptyPassword:
      return l10n.toolEncrypt_errorEmptyPassword();
    case EncryptorError::cannotRead:
      return l10n.toolEncrypt_errorCannotRead();
    case EncryptorError::cannotWrite:
      return l10n.toolEncrypt_errorCannotWrite();
    case EncryptorError::outputExists:
      return l10n.toolEncrypt_errorOutputExists();
    case EncryptorError::other:
      break;
  }
  return l10n.toolEncrypt_errorFailed(detail);
}

}  // namespace zt::app::tools
