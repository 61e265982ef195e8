#include "features/tools/services/streamed_process.h"

#include "shared/utils/program_runner.h"

namespace zt::app::tools {

QtStreamedProcess::QtStreamedProcess() : stream_(std::make_unique<ProgramStream>()) {
  connect(stream_.get(), &ProgramStream::standardOutput, this, &StreamedProcess::standardOutput);
  connect(stream_.get(), &ProgramStream::standardError, this, &StreamedProcess::standardError);
  connect(stream_.get(), &ProgramStream::ended, this, &StreamedProcess::outputEnded);
  connect(stream_.get(), &ProgramStream::failedToStart, this, &StreamedProcess::failedToStart);
}

QtStreamedProcess::~QtStreamedProcess() { kill(); }

void QtStreamedProcess::start(const QString& program, const QStringList& arguments) {
  stream_->start(program, arguments);
}

void QtStreamedProcess::kill() { stream_->stop(); }

StreamedProcessFactory qtStreamedProcesses() {
  return [] { return std::unique_ptr<StreamedProcess>(std::make_unique<QtStreamedProcess>()); };
}

}  // namespace zt::app::tools
