#pragma once

#include <QException>
#include <QString>
#include <QVariant>

namespace zt::app::native {

// An error the native host answered a channel call with: its code, message and details.
class PlatformError : public QException {
 public:
  PlatformError(QString code, QString message, QVariant details = {})
      : code_(std::move(code)), message_(std::move(message)), details_(std::move(details)) {}

  const QString& code() const { return code_; }
  const QString& message() const { return message_; }
  const QVariant& details() const { return details_; }
  // "PlatformError(code, message)", the form a log or a failed result shows.
  QString text() const;

  void raise() const override { throw *this; }
  PlatformError* clone() const override { return new PlatformError(*this); }

 private:
  QString code_;
  QString message_;
  QVariant details_;
};

// A channel answer of the wrong shape (a list element that is not a map, say).
class ChannelTypeError : public QException {
 public:
  explicit ChannelTypeError(QString text) : text_(std::move(text)) {}
  const QString& text() const { return text_; }
  void raise() const override { throw *this; }
  ChannelTypeError* clone() const override { return new ChannelTypeError(*this); }

 private:
  QString text_;
};

}  // namespace zt::app::native
