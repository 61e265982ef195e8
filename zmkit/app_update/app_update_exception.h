#pragma once

#include <QString>
#include <exception>
#include <optional>
#include <utility>
#include <variant>

namespace zt::kit {

// The one error of the update code: a message for the user and a code for the caller
// ("CHECK_FAILED", "NETWORK_ERROR", ...). An error from outside the update rules (a release
// field of the wrong type) travels with an empty code and its own text.
class AppUpdateException {
 public:
  AppUpdateException(QString message, QString code) noexcept
      : message_(std::move(message)), code_(std::move(code)) {}

  static AppUpdateException foreign(const QString& text) { return {text, QString()}; }

  const QString& message() const { return message_; }
  const QString& code() const { return code_; }
  bool hasCode(const QString& code) const { return code_ == code; }
  // "AppUpdateException: {message} (code: {code})".
  QString toString() const;

 private:
  QString message_;
  QString code_;
};

// The text a failure shows: the message of an update error, else the error's own text
// without a leading "Exception: ".
QString describeFailure(const AppUpdateException& failure);

namespace update_codes {
inline const QString checkFailed = QStringLiteral("CHECK_FAILED");
inline const QString networkError = QStringLiteral("NETWORK_ERROR");
inline const QString parseError = QStringLiteral("PARSE_ERROR");
inline const QString managedBySystem = QStringLiteral("MANAGED_BY_SYSTEM");
inline const QString folderNotWritable = QStringLiteral("FOLDER_NOT_WRITABLE");
inline const QString invalidFilename = QStringLiteral("INVALID_FILENAME");
inline const QString downloadFailed = QStringLiteral("DOWNLOAD_FAILED");
inline const QString downloadCancelled = QStringLiteral("DOWNLOAD_CANCELLED");
inline const QString checksumFailed = QStringLiteral("CHECKSUM_FAILED");
}  // namespace update_codes

// What an asynchronous update step answers: a value or the failure.
template <class T>
class UpdateResult {
 public:
  UpdateResult(T value) : outcome_(std::move(value)) {}  // NOLINT: implicit by design
  UpdateResult(AppUpdateException failure) : outcome_(std::move(failure)) {}  // NOLINT

  bool ok() const { return std::holds_alternative<T>(outcome_); }
  const T& value() const { return std::get<T>(outcome_); }
  const AppUpdateException& failure() const { return std::get<AppUpdateException>(outcome_); }

 private:
  std::variant<T, AppUpdateException> outcome_;
};

}  // namespace zt::kit
