#pragma once

// Fakes of the network page's seams: the core, the program runner, the TLS prober, the
// host's Wi-Fi channel and the interface listing. Answers are ready at once unless a test
// holds them, so it can let one arrive after its notifier is gone.

#include <QFuture>
#include <QHash>
#include <QList>
#include <QPromise>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/native/native_channels.h"
#include "core/native/platform_error.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/network/services/connection_info.h"
#include "features/network/services/network_core.h"
#include "features/network/services/tls_prober.h"
#include "features/network/services/wifi_host.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::network::testing {

template <typename T>
QFuture<T> failedFuture(const std::string& text) {
  QPromise<T> promise;
  promise.start();
  promise.setException(std::make_exception_ptr(std::runtime_error(text)));
  promise.finish();
  return promise.future();
}

// One kind of answer: ready with the set value (or failed with the set text), or held
// until the test releases it.
template <typename T>
class Answer {
 public:
  QFuture<T> take() {
    ++calls;
    if (hold) {
      auto promise = std::make_shared<QPromise<T>>();
      promise->start();
      held_.push_back(promise);
      return promise->future();
    }
    if (failure) return failedFuture<T>(*failure);
    if (thrown) {
      QPromise<T> promise;
      promise.start();
      promise.setException(thrown);
      promise.finish();
      return promise.future();
    }
    return readyFuture<T>(value);
  }
  void release(T answer) {
    auto promise = held_.front();
    held_.pop_front();
    promise->addResult(std::move(answer));
    promise->finish();
  }
  // Fails with a value the core throws as it is (its error record).
  template <typename E>
  void failWith(E error) {
    thrown = std::make_exception_ptr(std::move(error));
  }
  void releaseFailure(const std::string& text) {
    auto promise = held_.front();
    held_.pop_front();
    promise->setException(std::make_exception_ptr(std::runtime_error(text)));
    promise->finish();
  }
  bool waiting() const { return !held_.empty(); }

  T value{};
  std::optional<std::string> failure;
  std::exception_ptr thrown;
  bool hold = false;
  int calls = 0;

 private:
  std::deque<std::shared_ptr<QPromise<T>>> held_;
};

class FakeNetworkCore : public NetworkCore {
 public:
  QFuture<QList<ActiveConnectionData>> activeConnections() override { return connections.take(); }
  QFuture<DnsConfigData> dnsConfig() override { return config.take(); }
  QFuture<QList<DnsRecordData>> dnsLookup(const QString& name, const QString& type) override {
    lookups.append({name, type});
    return records.take();
  }
  QFuture<QList<TracerouteHopData>> traceroute(const QString& target) override {
    traces.append(target);
    return hops.take();
  }
  QFuture<std::optional<WifiInfoData>> wifiInfo() override { return wifi.take(); }
  QFuture<QList<WifiNetworkData>> nearbyNetworks() override { return networks.take(); }
  QFuture<QList<NetworkDeviceData>> scanDevices(const QString& range) override {
    ranges.append(range);
    return devices.take();
  }
  QFuture<PortScanResultData> scanPorts(const QString& target, const QList<quint16>& ports,
                                        quint32 timeoutMs) override {
    portScans.append({target, ports, timeoutMs});
    return portResult.take();
  }

  struct PortScanCall {
    QString target;
    QList<quint16> ports;
    quint32 timeoutMs;
  };

  Answer<QList<ActiveConnectionData>> connections;
  Answer<DnsConfigData> config;
  Answer<QList<DnsRecordData>> records;
  Answer<QList<TracerouteHopData>> hops;
  Answer<std::optional<WifiInfoData>> wifi;
  Answer<QList<WifiNetworkData>> networks;
  Answer<QList<NetworkDeviceData>> devices;
  Answer<PortScanResultData> portResult;
  QList<QPair<QString, QString>> lookups;
  QStringList traces;
  QStringList ranges;
  QList<PortScanCall> portScans;
};

// Recorded tool output by program and arguments; anything else did not run.
class FakeRunner : public ProgramRunner {
 public:
  QFuture<std::optional<QString>> run(const QString& program,
                                      const QStringList& arguments) override {
    const QString call = (QStringList{program} + arguments).join(QLatin1Char(' '));
    calls.append(call);
    return readyFuture<std::optional<QString>>(
        outputs.contains(call) ? std::optional<QString>(outputs.value(call)) : std::nullopt);
  }
  // A program of `missing` does not start; any other call without recorded output exits 1.
  QFuture<ProgramOutcome> execute(const QString& program, const QStringList& arguments,
                                  int) override {
    const QString call = (QStringList{program} + arguments).join(QLatin1Char(' '));
    calls.append(call);
    ProgramOutcome outcome;
    if (!missing.contains(program)) {
      outcome.started = true;
      outcome.exitCode = outputs.contains(call) ? 0 : 1;
      outcome.output = outputs.value(call);
    }
    return readyFuture(outcome);
  }
  QHash<QString, QString> outputs;
  QStringList missing;
  QStringList calls;
};

class FakeProber : public TlsProber {
 public:
  QFuture<bool> reachable(const QString& host, quint16 port, int timeoutMs) override {
    const QString endpoint = host + QLatin1Char(':') + QString::number(port);
    probed.append(endpoint);
    lastTimeoutMs = timeoutMs;
    if (throwing.contains(endpoint)) return failedFuture<bool>("refused");
    return readyFuture(reachableEndpoints.contains(endpoint));
  }
  QStringList reachableEndpoints;
  QStringList throwing;
  QStringList probed;
  int lastTimeoutMs = 0;
};

class FakeWifiHost : public WifiHost {
 public:
  QFuture<std::optional<QVariantMap>> info() override {
    if (missingTool) return missing<std::optional<QVariantMap>>();
    return infoAnswer.take();
  }
  QFuture<std::optional<QVariantList>> scan() override {
    if (missingTool) {
      ++scanCalls;
      return missing<std::optional<QVariantList>>();
    }
    if (!scanAnswers.empty()) {
      ++scanCalls;
      auto next = scanAnswers.front();
      if (scanAnswers.size() > 1) scanAnswers.pop_front();
      return readyFuture(next);
    }
    ++scanCalls;
    return readyFuture<std::optional<QVariantList>>(std::nullopt);
  }
  Answer<std::optional<QVariantMap>> infoAnswer;
  std::deque<std::optional<QVariantList>> scanAnswers;
  int scanCalls = 0;
  // The host's program that is not installed: every call fails naming it, as the channel
  // hands the host's error on.
  std::optional<QString> missingTool;

 private:
  template <typename T>
  QFuture<T> missing() const {
    QPromise<T> promise;
    promise.start();
    promise.setException(native::PlatformError(native::kCommandNotFound,
                                               *missingTool + QStringLiteral(" is not installed"),
                                               *missingTool));
    promise.finish();
    return promise.future();
  }
};

class FakeInterfaces : public InterfaceLister {
 public:
  QList<NetworkInterfaceEntry> list() override {
    ++calls;
    if (fail) throw std::runtime_error("no listing");
    return entries;
  }
  QList<NetworkInterfaceEntry> entries;
  bool fail = false;
  int calls = 0;
};

}  // namespace zt::app::network::testing
