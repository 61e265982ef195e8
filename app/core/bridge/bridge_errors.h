#pragma once

#include <QString>
#include <exception>
#include <stdexcept>
#include <string>

// The errors of the bridge client. Besides these, an operation's own error value is
// thrown as it is: the record EncryptorFailureData for encryption and decryption, and
// MissingToolData for a DNS lookup or trace whose system tool is not installed.

namespace zt::app {

// The bridge is in the wrong state for the request (not initialised, initialised twice,
// the two sides out of sync, a stream that ended without its result).
class BridgeStateError : public std::logic_error {
 public:
  explicit BridgeStateError(const QString& message) : std::logic_error(message.toStdString()) {}
};

// The core library cannot serve the request (cannot be loaded, lacks an entry).
class BridgeArgumentError : public std::invalid_argument {
 public:
  explicit BridgeArgumentError(const QString& message)
      : std::invalid_argument(message.toStdString()) {}
};

// A reply that the client cannot interpret: an unknown reply action, or an error reply of
// an operation that declares no error value.
class BridgeReplyError : public std::runtime_error {
 public:
  explicit BridgeReplyError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A failure the core reports with a message. Its text form is the type's name followed
// by the message in parentheses.
class CoreMessageError : public std::exception {
 public:
  CoreMessageError(const char* typeName, QString message)
      : message_(std::move(message)),
        text_(std::string(typeName) + "(" + message_.toStdString() + ")") {}
  const QString& message() const { return message_; }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  QString message_;
  std::string text_;
};

// The error item of a progress stream.
class CoreException : public CoreMessageError {
 public:
  explicit CoreException(QString message) : CoreMessageError("CoreException", std::move(message)) {}
};

// An unexpected failure inside the core (a panic reply), or a failure while a
// synchronous call was dispatched.
class CorePanic : public CoreMessageError {
 public:
  explicit CorePanic(QString message) : CoreMessageError("CorePanic", std::move(message)) {}
};

// The error value of an operation whose error is a plain text (set_app_data_dir): what()
// is that text.
class CoreTextError : public std::runtime_error {
 public:
  explicit CoreTextError(const QString& text) : std::runtime_error(text.toStdString()) {}
  QString text() const { return QString::fromStdString(what()); }
};

// Text of any error the bridge can raise, the operation's own error values included.
QString bridgeErrorText(const std::exception_ptr& error);

}  // namespace zt::app
