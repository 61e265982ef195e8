#pragma once

#include <QObject>
#include <memory>

#include "features/network/state/dns_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app {
class ProgramRunner;
}

namespace zt::app::network {

class NetworkCore;
class TlsProber;

// The DNS tab's operations: reading the configuration, one lookup and one trace at a time
// (each target checked before it is handed on), and the leak test with its dig queries and
// encrypted-DNS probes, one after another. A lookup, trace or leak test whose system tool
// is missing fails with that tool named, never with an empty result.
class DnsNotifier : public QObject {
  Q_OBJECT

 public:
  static constexpr int kProbeTimeoutMs = 2000;

  DnsNotifier(NetworkCore& core, ProgramRunner& runner, TlsProber& prober,
              QObject* parent = nullptr);
  ~DnsNotifier() override;

  const DnsState& state() const { return state_; }

  QFuture<void> loadConfig();
  void setLookupHostname(const QString& text);
  void setLookupRecordType(const QString& type);
  QFuture<void> lookup();
  void setTracerouteTarget(const QString& text);
  QFuture<void> runTraceroute();
  QFuture<void> runLeakTest();

 signals:
  void stateChanged();

 private:
  void publish(DnsState state);
  LoopTask<> readConfig();
  LoopTask<> runLookup();
  LoopTask<> trace();
  LoopTask<> leakTest();
  // The addresses the dig queries report; none when dig cannot be started.
  LoopTask<std::optional<QList<DetectedAddress>>> detectAddresses();
  // A failure because `program` is missing: the text says so (after `prefix`) in English,
  // `missingTool` names it for the card's install hint.
  static DnsFailure missingToolFailure(const QString& program, const QString& prefix = {});
  LoopTask<QList<DnsLeakResult>> probeEncryptedDns();

  NetworkCore& core_;
  ProgramRunner& runner_;
  TlsProber& prober_;
  DnsState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::network
