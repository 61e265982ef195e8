#pragma once

// Helpers of the bridge client tests: waiting for futures on the event loop, reading
// their errors, and capturing log lines.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

#include "core/log/log.h"

namespace zt::app::testing {

// Runs the event loop until `done` holds or five seconds pass.
inline bool spinUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(5000);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Lets queued messages reach their handlers.
inline void drainEvents() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

template <class T>
bool settle(const QFuture<T>& future) {
  return spinUntil([&] { return future.isFinished(); });
}

// The exception a finished future failed with, or null.
template <class T>
std::exception_ptr failureOf(QFuture<T> future) {
  EXPECT_TRUE(settle(future));
  try {
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>) future.result();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// The error of the future if it is an `E`, else nullopt (and a test failure).
template <class E, class T>
std::optional<E> errorOf(QFuture<T> future) {
  std::exception_ptr error = failureOf(future);
  if (!error) {
    ADD_FAILURE() << "the future did not fail";
    return std::nullopt;
  }
  try {
    std::rethrow_exception(error);
  } catch (const E& expected) {
    return expected;
  } catch (const std::exception& other) {
    ADD_FAILURE() << "unexpected error: " << other.what();
  } catch (...) {
    ADD_FAILURE() << "unexpected error of an unknown type";
  }
  return std::nullopt;
}

template <class T>
T valueOf(QFuture<T> future) {
  EXPECT_TRUE(settle(future));
  return future.result();
}

// Collects log entries as "LEVEL [tag] message" while it lives.
class LogCapture {
 public:
  LogCapture() {
    Log::setWriter([this](LogLevel level, const QString& tag, const QString& message) {
      lines << logLevelName(level) + QStringLiteral(" [") + tag + QStringLiteral("] ") + message;
    });
  }
  ~LogCapture() { Log::setWriter({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  QStringList lines;
};

}  // namespace zt::app::testing
