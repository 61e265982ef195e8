#include "features/network/state/dns_notifier.h"

#include <algorithm>

#include "core/log/error_text.h"
#include "features/network/models/host_target.h"
#include "features/network/services/network_core.h"
#include "features/network/services/tls_prober.h"
#include "shared/utils/program_runner.h"

namespace zt::app::network {
namespace {

const QString kDig = QStringLiteral("dig");
// dig gives up by itself well before this; the limit only ends a query that hangs.
constexpr int kQueryLimitMs = 60000;

}  // namespace

const QStringList& dnsRecordTypes() {
  static const QStringList kTypes = {
      QStringLiteral("A"),   QStringLiteral("AAAA"), QStringLiteral("MX"),
      QStringLiteral("NS"),  QStringLiteral("TXT"),  QStringLiteral("CNAME"),
      QStringLiteral("SOA"), QStringLiteral("SRV"),  QStringLiteral("PTR")};
  return kTypes;
}

DnsNotifier::DnsNotifier(NetworkCore& core, ProgramRunner& runner, TlsProber& prober,
                         QObject* parent)
    : QObject(parent), core_(core), runner_(runner), prober_(prober) {}

DnsNotifier::~DnsNotifier() { *alive_ = false; }

DnsFailure DnsNotifier::missingToolFailure(const QString& program, const QString& prefix) {
  return {prefix + program + QStringLiteral(" is not installed"), program};
}

void DnsNotifier::publish(DnsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

// --- configuration ------------------------------------------------------------------------

QFuture<void> DnsNotifier::loadConfig() { return readConfig().future(); }

LoopTask<> DnsNotifier::readConfig() {
  auto alive = alive_;
  auto started = state_;
  started.isLoadingConfig = true;
  started.configError.reset();
  publish(std::move(started));
  try {
    auto call = core_.dnsConfig();
    const DnsConfigData config = co_await awaitFuture(call);
    if (!*alive) co_return;
    auto done = state_;
    done.config = config;
    done.isLoadingConfig = false;
    publish(std::move(done));
  } catch (...) {
    if (!*alive) co_return;
    auto failed = state_;
    failed.isLoadingConfig = false;
    failed.configError = DnsFailure{exceptionText(std::current_exception()), std::nullopt};
    publish(std::move(failed));
  }
}

// --- lookup -------------------------------------------------------------------------------

void DnsNotifier::setLookupHostname(const QString& text) {
  auto next = state_;
  next.lookupHostname = text;
  publish(std::move(next));
}

void DnsNotifier::setLookupRecordType(const QString& type) {
  if (type.isEmpty()) return;
  auto next = state_;
  next.lookupRecordType = type;
  publish(std::move(next));
}

QFuture<void> DnsNotifier::lookup() {
  if (state_.isRunningLookup || state_.lookupHostname.isEmpty()) return QtFuture::makeReadyFuture();
  return runLookup().future();
}

LoopTask<> DnsNotifier::runLookup() {
  auto alive = alive_;
  auto started = state_;
  started.isRunningLookup = true;
  started.lookupRan = false;
  started.lookupResults.clear();
  started.lookupError.reset();
  publish(std::move(started));
  // A name that is no host name is answered as the core answers a refused one: no records.
  if (!isValidHostTarget(state_.lookupHostname)) {
    co_await yieldToEventLoop();
    if (!*alive) co_return;
    auto refused = state_;
    refused.isRunningLookup = false;
    refused.lookupRan = true;
    publish(std::move(refused));
    co_return;
  }
  try {
    auto call = core_.dnsLookup(state_.lookupHostname, state_.lookupRecordType);
    const QList<DnsRecordData> records = co_await awaitFuture(call);
    if (!*alive) co_return;
    auto done = state_;
    done.isRunningLookup = false;
    done.lookupRan = true;
    done.lookupResults = records;
    publish(std::move(done));
  } catch (const MissingToolData& missing) {
    if (!*alive) co_return;
    auto failed = state_;
    failed.isRunningLookup = false;
    failed.lookupError = missingToolFailure(missing.program());
    publish(std::move(failed));
  } catch (...) {
    if (!*alive) co_return;
    auto failed = state_;
    failed.isRunningLookup = false;
    failed.lookupError = DnsFailure{exceptionText(std::current_exception()), std::nullopt};
    publish(std::move(failed));
  }
}

// --- traceroute ---------------------------------------------------------------------------

void DnsNotifier::setTracerouteTarget(const QString& text) {
  auto next = state_;
  next.tracerouteTarget = text;
  publish(std::move(next));
}

QFuture<void> DnsNotifier::runTraceroute() {
  if (state_.isRunningTraceroute || state_.tracerouteTarget.isEmpty())
    return QtFuture::makeReadyFuture();
  return trace().future();
}

LoopTask<> DnsNotifier::trace() {
  auto alive = alive_;
  auto started = state_;
  started.isRunningTraceroute = true;
  started.tracerouteHops.clear();
  started.tracerouteRan = false;
  started.traceError.reset();
  publish(std::move(started));
  // A target that is no host or address is answered as the core answers a refused one.
  if (!isValidHostTarget(state_.tracerouteTarget)) {
    co_await yieldToEventLoop();
    if (!*alive) co_return;
    auto refused = state_;
    refused.isRunningTraceroute = false;
    refused.tracerouteRan = true;
    publish(std::move(refused));
    co_return;
  }
  try {
    auto call = core_.traceroute(state_.tracerouteTarget);
    const QList<TracerouteHopData> hops = co_await awaitFuture(call);
    if (!*alive) co_return;
    auto done = state_;
    done.isRunningTraceroute = false;
    done.tracerouteHops = hops;
    done.tracerouteRan = true;
    publish(std::move(done));
  } catch (const MissingToolData& missing) {
    if (!*alive) co_return;
    auto failed = state_;
    failed.isRunningTraceroute = false;
    failed.traceError = missingToolFailure(missing.program());
    publish(std::move(failed));
  } catch (...) {
    if (!*alive) co_return;
    auto failed = state_;
    failed.isRunningTraceroute = false;
    failed.traceError = DnsFailure{exceptionText(std::current_exception()), std::nullopt};
    publish(std::move(failed));
  }
}

// --- leak test ----------------------------------------------------------------------------

QFuture<void> DnsNotifier::runLeakTest() {
  if (state_.isTestingLeak) return QtFuture::makeReadyFuture();
  return leakTest().future();
}

LoopTask<> DnsNotifier::leakTest() {
  auto alive = alive_;
  auto started = state_;
  started.isTestingLeak = true;
  started.leakTestResults.reset();
  started.leakError.reset();
  publish(std::move(started));
  try {
    if (!state_.config) {
      auto call = core_.dnsConfig();
      const DnsConfigData config = co_await awaitFuture(call);
      if (!*alive) co_return;
      auto read = state_;
      read.config = config;
      publish(std::move(read));
    }
    const QStringList configured = state_.config ? state_.config->servers() : QStringList();
    auto detection = detectAddresses().future();
    const std::optional<QList<DetectedAddress>> detected = co_await awaitFuture(detection);
    if (!*alive) co_return;
    if (!detected) {
      // Without dig the test cannot run: it gives no verdict at all.
      auto failed = state_;
      failed.isTestingLeak = false;
      failed.leakError = missingToolFailure(kDig, kLeakTestFailedPrefix);
      publish(std::move(failed));
      co_return;
    }
    QList<DnsLeakResult> rows = resolverRows(*detected, configured);
    auto probing = probeEncryptedDns().future();
    rows.append(co_await awaitFuture(probing));
    if (!*alive) co_return;
    auto done = state_;
    done.isTestingLeak = false;
    done.leakTestResults = rows;
    publish(std::move(done));
  } catch (...) {
    if (!*alive) co_return;
    auto failed = state_;
    failed.isTestingLeak = false;
    failed.leakError =
        DnsFailure{kLeakTestFailedPrefix + exceptionText(std::current_exception()), std::nullopt};
    publish(std::move(failed));
  }
}

LoopTask<std::optional<QList<DetectedAddress>>> DnsNotifier::detectAddresses() {
  auto alive = alive_;
  QList<DetectedAddress> detected;
  for (const LeakQuery& query : leakQueries()) {
    auto run = runner_.execute(kDig, query.arguments, kQueryLimitMs);
    const ProgramOutcome outcome = co_await awaitFuture(run);
    if (!*alive) co_return detected;
    if (!outcome.started && !outcome.timedOut) co_return std::nullopt;
    if (!outcome.succeeded()) continue;
    for (const QString& address : leakQueryAddresses(outcome.output, query.txt)) {
      auto seen = std::find_if(detected.begin(), detected.end(),
                               [&](const DetectedAddress& d) { return d.address == address; });
      if (seen == detected.end()) {
        detected.append(DetectedAddress{address, query.reportsOwnAddress});
      } else if (!query.reportsOwnAddress) {
        // The resolver that asked happens to be this machine's own address.
        seen->ownAddress = false;
      }
    }
  }
  co_return detected;
}

LoopTask<QList<DnsLeakResult>> DnsNotifier::probeEncryptedDns() {
  auto alive = alive_;
  QList<DnsLeakResult> rows;
  for (const EncryptedDnsEndpoint& endpoint : encryptedDnsEndpoints()) {
    if (!*alive) co_return rows;
    bool reached = false;
    try {
      auto probe = prober_.reachable(endpoint.host, endpoint.port, kProbeTimeoutMs);
      reached = co_await awaitFuture(probe);
    } catch (...) {
      reached = false;
    }
    if (reached) rows.append(probeRow(endpoint));
  }
  co_return rows;
}

}  // namespace zt::app::network
