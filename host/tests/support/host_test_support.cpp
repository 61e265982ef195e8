#include "support/host_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

namespace zt::host::test {

namespace {

// One QApplication for the whole test executable (the splash and clipboard need a GUI
// application; channels need an event loop).
class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "host_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) application_ = new QApplication(argc, argv);
  }

 private:
  QApplication* application_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace

bool waitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

zmkit::MethodReply callChannel(zmkit::MethodMessenger& messenger, const QString& channel,
                               const QString& method, const QVariant& arguments) {
  std::optional<zmkit::MethodReply> reply;
  messenger.invokeMethod(
      channel, method, arguments, [&](const zmkit::MethodReply& r) { reply = r; },
      std::chrono::milliseconds(10000));
  waitUntil([&] { return reply.has_value(); }, 15000);
  return reply.value_or(zmkit::MethodReply{});
}

QByteArray readFixture(const QString& name) {
  QFile file(QStringLiteral(ZT_FIXTURES_DIR "/") + name);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "missing fixture " << name.toStdString();
    return {};
  }
  return file.readAll();
}

CommandOutput FakeCommandRunner::run(const QString& program, const QStringList& arguments,
                                     const std::optional<QByteArray>& input,
                                     std::chrono::milliseconds deadline) {
  std::lock_guard lock(mutex_);
  calls_.append({program, arguments, input, deadline});
  const QStringList key = QStringList{program} + arguments;
  for (const auto& [expected, output] : exact_) {
    if (expected == key) return output;
  }
  for (const auto& [expected, output] : byProgram_) {
    if (expected == program) return output;
  }
  return notStarted();
}

void FakeCommandRunner::answer(const QString& program, const QStringList& arguments,
                               CommandOutput output) {
  std::lock_guard lock(mutex_);
  exact_.append({QStringList{program} + arguments, std::move(output)});
}

void FakeCommandRunner::answerAny(const QString& program, CommandOutput output) {
  std::lock_guard lock(mutex_);
  byProgram_.append({program, std::move(output)});
}

QList<FakeCommandRunner::Call> FakeCommandRunner::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

CommandOutput FakeCommandRunner::exited(int code, const QByteArray& out, const QByteArray& err) {
  CommandOutput output;
  output.started = true;
  output.exitCode = code;
  output.standardOutput = out;
  output.standardError = err;
  return output;
}

CommandOutput FakeCommandRunner::notStarted(const QString& error) {
  CommandOutput output;
  output.launchError = error;
  return output;
}

}  // namespace zt::host::test
