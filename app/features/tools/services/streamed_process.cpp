#include "features/tools/services/streamed_process.h"

#include <QProcess>

namespace zt::app::tools {

QtStreamedProcess::QtStreamedProcess() : process_(std::make_unique<QProcess>()) {
  process_->setInputChannelMode(QProcess::ManagedInputChannel);
  connect(process_.get(), &QProcess::readyReadStandardOutput, this,
          [this] { emit standardOutput(process_->readAllStandardOutput()); });
  connect(process_.get(), &QProcess::readyReadStandardError, this,
          [this] { emit standardError(process_->readAllStandardError()); });
  connect(process_.get(), &QProcess::finished, this, [this] {
    drain();
    emit outputEnded();
  });
  connect(process_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) emit failedToStart(process_->errorString());
  });
}

QtStreamedProcess::~QtStreamedProcess() { kill(); }

void QtStreamedProcess::start(const QString& program, const QStringList& arguments) {
  process_->start(program, arguments, QIODevice::ReadOnly);
  process_->closeWriteChannel();
}

void QtStreamedProcess::kill() {
  if (process_->state() == QProcess::NotRunning) return;
  process_->disconnect(this);
  process_->terminate();
  if (!process_->waitForFinished(500)) process_->kill();
  process_->waitForFinished(500);
}

void QtStreamedProcess::drain() {
  const QByteArray out = process_->readAllStandardOutput();
  if (!out.isEmpty()) emit standardOutput(out);
  const QByteArray err = process_->readAllStandardError();
  if (!err.isEmpty()) emit standardError(err);
}

StreamedProcessFactory qtStreamedProcesses() {
  return [] { return std::unique_ptr<StreamedProcess>(std::make_unique<QtStreamedProcess>()); };
}

}  // namespace zt::app::tools
