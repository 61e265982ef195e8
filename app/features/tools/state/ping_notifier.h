#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "features/tools/models/ping_output.h"
#include "features/tools/services/streamed_process.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

enum class PingError { noHost, invalidHost, startFailed, output };

struct PingState {
  static constexpr int kMaxResults = 1000;

  QString host;
  bool isRunning = false;
  QList<PingResult> results;  // oldest first
  PingStats stats;
  std::optional<PingError> error;
  std::optional<QString> errorDetail;
  QStringList recentHosts;  // newest first
  int count = 0;            // 0: until stopped
  double interval = 1.0;

  std::optional<QString> errorText(const AppLocalizations& l10n) const;
};

// Pings a host once a second through the system's `ping`, counting each echo request once as
// a reply or a time-out, and keeps running statistics over the newest thousand results. Destroying
// the notifier ends a running command without a further state change.
class PingNotifier : public QObject {
  Q_OBJECT
 public:
  explicit PingNotifier(StreamedProcessFactory processes,
                        TarvoPlatform platform = currentPlatform(), QObject* parent = nullptr);
  ~PingNotifier() override;

  const PingState& state() const { return state_; }

  void startPing(const QString& host, int count);
  void stopPing();
  // Ends the run and starts over, keeping the recent hosts.
  void reset();
  void setHost(const QString& host);

 signals:
  void stateChanged();

 private:
  void publish(PingState state);
  void receive(QString& buffer, const QByteArray& chunk, bool isError);
  void handleLine(const QString& line, bool isError);
  void takeOutputLine(const QString& line);
  void outputEnded();
  void startFailed(const QString& message);
  void forgetProcess();

  StreamedProcessFactory processes_;
  TarvoPlatform platform_;
  PingState state_;
  PingTally tally_{PingState::kMaxResults};
  bool alive_ = true;
  std::unique_ptr<StreamedProcess> process_;
  QString outBuffer_;
  QString errBuffer_;
};

}  // namespace zt::app::tools
