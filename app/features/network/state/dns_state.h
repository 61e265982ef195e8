#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "bridge/records.h"
#include "features/network/models/dns_leak.h"

namespace zt::app::network {

// A failed DNS operation: its text, and the system tool whose absence stopped it.
struct DnsFailure {
  QString text;
  std::optional<QString> missingTool;
  bool operator==(const DnsFailure&) const = default;
};

// The DNS tab's state for the whole run: configuration, lookup, traceroute and leak test,
// each with its own last failure (cleared when it starts again), so one card's failure never
// hides or replaces another's.
struct DnsState {
  std::optional<DnsConfigData> config;
  bool isLoadingConfig = false;
  QString tracerouteTarget;
  QList<TracerouteHopData> tracerouteHops;
  bool isRunningTraceroute = false;
  QString lookupHostname;
  QString lookupRecordType = QStringLiteral("A");
  QList<DnsRecordData> lookupResults;
  bool isRunningLookup = false;
  bool lookupRan = false;
  bool tracerouteRan = false;
  bool isTestingLeak = false;
  std::optional<QList<DnsLeakResult>> leakTestResults;
  std::optional<DnsFailure> configError;
  std::optional<DnsFailure> lookupError;
  std::optional<DnsFailure> traceError;
  std::optional<DnsFailure> leakError;
};

// The record types a lookup offers, in order; "A" first.
const QStringList& dnsRecordTypes();

// A failed leak test keeps its error text after this prefix.
inline const QString kLeakTestFailedPrefix = QStringLiteral("DNS leak test failed: ");

}  // namespace zt::app::network
