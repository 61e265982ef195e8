#include "features/tools/state/ping_notifier.h"

#include "features/tools/models/recent_list.h"
#include "l10n/app_localizations.h"

namespace zt::app::tools {

std::optional<QString> PingState::errorText(const AppLocalizations& l10n) const {
  if (!error) return std::nullopt;
  switch (*error) {
    case PingError::noHost:
      return l10n.toolPing_errorNoHost();
    case PingError::invalidHost:
      return l10n.toolPing_errorInvalidHost();
    case PingError::startFailed:
      return l10n.toolPing_errorStartFailed(errorDetail.value_or(QString()));
    case PingError::output:
      return errorDetail.value_or(QString());
  }
  return std::nullopt;
}

PingNotifier::PingNotifier(StreamedProcessFactory processes, TarvoPlatform platform,
                           QObject* parent)
    : QObject(parent), processes_(std::move(processes)), platform_(platform) {}

PingNotifier::~PingNotifier() {
  alive_ = false;
  stopPing();
}

void PingNotifier::publish(PingState state) {
  if (!alive_) return;
  state_ = std::move(state);
  emit stateChanged();
}

void PingNotifier::startPing(const QString& host, int count) {
  if (state_.isRunning) return;
  const QString trimmed = host.trimmed();
  PingState next = state_;
  // A NUL ends the text for ping, which would ask another host than the one shown.
  if (trimmed.isEmpty() || trimmed.contains(QChar(u'\0'))) {
    next.error = trimmed.isEmpty() ? PingError::noHost : PingError::invalidHost;
    next.errorDetail.reset();
    publish(std::move(next));
    return;
  }
  next.host = trimmed;
  next.isRunning = true;
  next.results.clear();
  next.stats = PingStats{};
  next.error.reset();
  next.errorDetail.reset();
  next.recentHosts = withRecent(state_.recentHosts, trimmed);
  next.count = count;
  next.interval = 1.0;
  publish(std::move(next));
  outBuffer_.clear();
  errBuffer_.clear();
  tally_ = PingTally(PingState::kMaxResults);

  process_ = processes_();
  StreamedProcess* process = process_.get();
  connect(process, &StreamedProcess::standardOutput, this,
          [this](const QByteArray& chunk) { receive(outBuffer_, chunk, false); });
  connect(process, &StreamedProcess::standardError, this,
          [this](const QByteArray& chunk) { receive(errBuffer_, chunk, true); });
  connect(process, &StreamedProcess::outputEnded, this, &PingNotifier::outputEnded);
  connect(process, &StreamedProcess::failedToStart, this, &PingNotifier::startFailed);
  process->start(QStringLiteral("ping"), pingArguments(trimmed, count, platform_));
}

void PingNotifier::receive(QString& buffer, const QByteArray& chunk, bool isError) {
  buffer += QString::fromLatin1(chunk);
  qsizetype end = buffer.indexOf(QLatin1Char('\n'));
  while (end >= 0) {
    const QString line = buffer.left(end);
    buffer.remove(0, end + 1);
    handleLine(line, isError);
    end = buffer.indexOf(QLatin1Char('\n'));
  }
}

void PingNotifier::handleLine(const QString& line, bool isError) {
  if (!alive_) return;
  if (!isError) {
    takeOutputLine(line);
    return;
  }
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty()) return;
  PingState next = state_;
  next.error = PingError::output;
  next.errorDetail = trimmed;
  publish(std::move(next));
}

void PingNotifier::takeOutputLine(const QString& line) {
  if (!tally_.take(line)) return;
  PingState next = state_;
  next.results = tally_.results();
  next.stats = pingStats(next.results);
  publish(std::move(next));
}

void PingNotifier::outputEnded() {
  const QString rest = outBuffer_.trimmed();
  outBuffer_.clear();
  if (!rest.isEmpty()) handleLine(rest, false);
  if (!alive_) return;
  forgetProcess();
  PingState next = state_;
  next.isRunning = false;
  publish(std::move(next));
}

void PingNotifier::startFailed(const QString& message) {
  forgetProcess();
  PingState next = state_;
  next.isRunning = false;
  next.error = PingError::startFailed;
  next.errorDetail = message;
  publish(std::move(next));
}

void PingNotifier::forgetProcess() {
  if (!process_) return;
  process_->disconnect(this);
  // The process object may be the sender of the signal being handled.
  process_.release()->deleteLater();
}

void PingNotifier::stopPing() {
  if (process_) {
    process_->disconnect(this);
    process_->kill();
    forgetProcess();
  }
  if (!alive_ || !state_.isRunning) return;
  PingState next = state_;
  next.isRunning = false;
  publish(std::move(next));
}

void PingNotifier::reset() {
  stopPing();
  PingState next;
  next.recentHosts = state_.recentHosts;
  publish(std::move(next));
}

void PingNotifier::setHost(const QString& host) {
  PingState next = state_;
  next.host = host;
  publish(std::move(next));
}

}  // namespace zt::app::tools
