#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace zt::app {
class ProgramStream;
}

namespace zt::app::tools {

// A child process whose output arrives while it runs, chunk by chunk, on the event loop.
// Started with an argument list, never through a shell.
class StreamedProcess : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  virtual void start(const QString& program, const QStringList& arguments) = 0;
  // Ends the process with everything it started; no signal follows.
  virtual void kill() = 0;

 signals:
  void standardOutput(const QByteArray& chunk);
  void standardError(const QByteArray& chunk);
  // Standard output has ended: the process is gone, for whatever reason.
  void outputEnded();
  void failedToStart(const QString& message);
};

using StreamedProcessFactory = std::function<std::unique_ptr<StreamedProcess>()>;

// Over the App's program stream: a process group of its own, ended at its time limit, at
// kill(), when it goes and when the application closes.
class QtStreamedProcess final : public StreamedProcess {
  Q_OBJECT
 public:
  QtStreamedProcess();
  ~QtStreamedProcess() override;
  void start(const QString& program, const QStringList& arguments) override;
  void kill() override;

 private:
  std::unique_ptr<ProgramStream> stream_;
};

StreamedProcessFactory qtStreamedProcesses();

}  // namespace zt::app::tools
