#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/command_runner.h"
#include "services/method_channel.h"

namespace zt::host::test {

// Calls a channel method and spins the event loop until the reply (at most 10 s).
zmkit::MethodReply callChannel(zmkit::MethodMessenger& messenger, const QString& channel,
                               const QString& method, const QVariant& arguments = QVariant());

// Spins the event loop until `done` holds or `ms` pass.
bool waitUntil(const std::function<bool()>& done, int ms = 10000);

QByteArray readFixture(const QString& name);

// A command runner that never starts anything: it records each call and answers from a
// table of canned outputs keyed by program and arguments (or by program alone).
class FakeCommandRunner final : public CommandRunner {
 public:
  struct Call {
    QString program;
    QStringList arguments;
    std::optional<QByteArray> input;
    std::chrono::milliseconds deadline{0};
  };

  CommandOutput run(const QString& program, const QStringList& arguments,
                    const std::optional<QByteArray>& input = std::nullopt,
                    std::chrono::milliseconds deadline = std::chrono::milliseconds{0}) override;

  void answer(const QString& program, const QStringList& arguments, CommandOutput output);
  void answerAny(const QString& program, CommandOutput output);
  QList<Call> calls() const;

  static CommandOutput exited(int code, const QByteArray& out = {}, const QByteArray& err = {});
  static CommandOutput notStarted(
      const QString& error = QStringLiteral("No such file or directory"));

 private:
  mutable std::mutex mutex_;
  QList<Call> calls_;
  QList<std::pair<QStringList, CommandOutput>> exact_;
  QList<std::pair<QString, CommandOutput>> byProgram_;
};

}  // namespace zt::host::test
