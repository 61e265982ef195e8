#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zt::app::network {

// One row of a leak test: a detected address, a reachable encrypted-DNS endpoint
// ("host:port"), or the stand-in "Unable to detect resolver".
struct DnsLeakResult {
  QString ip;
  std::optional<QString> host;      // the endpoint of a probe row
  std::optional<QString> provider;  // the known resolver's or the probe's label
  bool isLeak = false;
  // The machine's own public address as the outside sees it: information, never a leak.
  bool isOwnAddress = false;
  friend bool operator==(const DnsLeakResult&, const DnsLeakResult&) = default;
};

inline const QString kUnableToDetectResolver = QStringLiteral("Unable to detect resolver");

// The label of a well-known public resolver address, by exact text.
std::optional<QString> knownResolverLabel(const QString& address);

// One dig query of the test: its arguments, and whether it reports the machine's own
// public address (the first two) rather than the resolver that asked (the third).
struct LeakQuery {
  QStringList arguments;
  bool reportsOwnAddress = false;
  bool txt = false;  // TXT answers come in double quotes
};
const QList<LeakQuery>& leakQueries();

// The addresses of one query's output: trimmed lines (quotes removed for TXT answers)
// that are a dotted quad or hold ":" and no blank.
QStringList leakQueryAddresses(const QString& output, bool txt);

// An encrypted-DNS endpoint that the test tries to reach over TLS.
struct EncryptedDnsEndpoint {
  QString host;
  quint16 port = 0;
  QString label;
};
const QList<EncryptedDnsEndpoint>& encryptedDnsEndpoints();
DnsLeakResult probeRow(const EncryptedDnsEndpoint& endpoint);

// A detected address seen by one of the queries.
struct DetectedAddress {
  QString address;
  bool ownAddress = false;  // only the own-address queries reported it
};

// The resolver rows of the detected addresses, in order: with configured servers, an
// address counts as a leak when it is neither configured (the server text before any
// "#", trimmed), nor a known public resolver, nor the machine's own address. No address
// at all gives the single stand-in row.
QList<DnsLeakResult> resolverRows(const QList<DetectedAddress>& detected,
                                  const QStringList& configuredServers);

bool anyLeak(const QList<DnsLeakResult>& rows);

}  // namespace zt::app::network
