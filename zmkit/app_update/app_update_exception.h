#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <utility>
#include <variant>

namespace zt::kit {

// Why a request failed where the update code stopped it itself; `system` when the failing
// operation's own error text says why.
enum class NetworkReason { system, timedOut, redirectRefused, tooMuchData, closed };

// The one error of the update code: a message in English for the log, a code for the caller
// ("CHECK_FAILED", "NETWORK_ERROR", ...) and the values the message names (the HTTP status,
// the folder, the network's error), from which the screens word it in the user's language
// (updateFailureText). An error from outside the update rules (a release field of the wrong
// type) travels with an empty code and its own text.
class AppUpdateException {
 public:
  AppUpdateException(QString message, QString code, QStringList values = {},
                     NetworkReason reason = NetworkReason::system) noexcept
      : message_(std::move(message)),
        code_(std::move(code)),
        values_(std::move(values)),
        reason_(reason) {}

  static AppUpdateException foreign(const QString& text) { return {text, QString()}; }
  // The download's folder cannot take the file.
  static AppUpdateException cannotSaveIn(const QString& folder);

  const QString& message() const { return message_; }
  const QString& code() const { return code_; }
  // What the message names: the HTTP status; the network's error; the folder, then the name
  // that found no free place there.
  const QStringList& values() const { return values_; }
  // For a network error: what {error} is.
  NetworkReason reason() const { return reason_; }
  bool hasCode(const QString& code) const { return code_ == code; }
  // "AppUpdateException: {message} (code: {code})".
  QString toString() const;

  bool operator==(const AppUpdateException&) const = default;

 private:
  QString message_;
  QString code_;
  QStringList values_;
  NetworkReason reason_ = NetworkReason::system;
};

// The text a failure is logged with: the message of an update error, else the error's own
// text without a leading "Exception: ". The screens word it with updateFailureText.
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
