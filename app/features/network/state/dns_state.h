#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "bridge/records.h"
#include "features/network/models/dns_leak.h"

namespace zt::app::network {

// The DNS tab's state for the whole run: configuration, lookup, traceroute and leak test.
// `error` holds the text of the most recent failure of any of them.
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
  std::optional<QString> error;
  // The system tool whose absence stopped the operation that set `error`.
  std::optional<QString> missingTool;

  // A new operation starts without the last one's failure.
  void clearError() {
    error.reset();
    missingTool.reset();
  }
};

// The record types a lookup offers, in order; "A" first.
const QStringList& dnsRecordTypes();

// A failed leak test keeps its error text after this prefix.
inline const QString kLeakTestFailedPrefix = QStringLiteral("DNS leak test failed: ");

}  // namespace zt::app::network
