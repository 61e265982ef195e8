#pragma once

// Turns the bytes of a reply (or of one stream item) into its value or its error. The
// first byte is the reply action; the value that follows must fill the reply exactly.

#include <QByteArray>
#include <type_traits>

#include "bridge_client_wire.h"
#include "core/bridge/bridge_errors.h"
#include "zt_bridge/client_records.h"

namespace zt::app {

// A close-stream reply. It ends a stream normally; any other call fails with it.
class StreamClosedSignal : public BridgeReplyError {
 public:
  explicit StreamClosedSignal(const char* operation)
      : BridgeReplyError(QStringLiteral("The core closed a stream where ") +
                         QString::fromLatin1(operation) + QStringLiteral(" expected a reply")) {}
};

namespace reply_detail {

using bridge::client::WireFormatError;
using bridge::client::WireReader;

inline void expectEnd(const WireReader& in, qsizetype size) {
  if (!in.atEnd()) {
    throw WireFormatError("the reply holds " + std::to_string(size - in.position()) +
                          " bytes after its value");
  }
}

template <class Error>
[[noreturn]] void throwErrorValue(WireReader& in, const char* operation, const uchar* data,
                                  qsizetype size) {
  if constexpr (std::is_void_v<Error>) {
    throw BridgeReplyError(
        QStringLiteral("The core sent an error reply to ") + QString::fromLatin1(operation) +
        QStringLiteral(", which declares no error value; reply bytes: ") +
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), size).toHex(' ')));
  } else if constexpr (std::is_same_v<Error, CoreException>) {
    QString message = in.readText();
    expectEnd(in, size);
    throw CoreException(std::move(message));
  } else if constexpr (std::is_same_v<Error, QString>) {
    const QString text = in.readText();
    expectEnd(in, size);
    throw CoreTextError(text);
  } else {
    Error error = bridge::client::read<Error>(in);
    expectEnd(in, size);
    throw error;
  }
}

}  // namespace reply_detail

// `Result` void reads no value; `Error` void means the operation has no error value.
template <class Result, class Error>
Result decodeReply(const char* operation, const uchar* data, qsizetype size) {
  using namespace reply_detail;
  WireReader in(data, size);
  const quint8 action = in.readU8();
  switch (action) {
    case bridge::client::kReplySuccess:
      if constexpr (std::is_void_v<Result>) {
        expectEnd(in, size);
        return;
      } else {
        Result value = bridge::client::read<Result>(in);
        expectEnd(in, size);
        return value;
      }
    case bridge::client::kReplyError:
      throwErrorValue<Error>(in, operation, data, size);
    case bridge::client::kReplyCloseStream:
      throw StreamClosedSignal(operation);
    case bridge::client::kReplyPanic:
      throw CorePanic(in.readText());
    default:
      throw BridgeReplyError(QStringLiteral("Unsupported message (action=") +
                             QString::number(action) + QLatin1Char(')'));
  }
}

}  // namespace zt::app
