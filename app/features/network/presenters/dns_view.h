#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "features/network/presenters/network_rows.h"
#include "features/network/state/dns_state.h"

namespace zt::app {
class AppLocalizations;
// Without its values: moc reads this header (see features/tools/models/platform_kind.h).
enum class TarvoPlatform;
TarvoPlatform currentPlatform();
}  // namespace zt::app

namespace zt::app::network {

// One row of the lookup results: type, TTL and value.
struct DnsRecordRow {
  Q_GADGET
  QML_VALUE_TYPE(dnsRecordRow)
  Q_PROPERTY(QString type MEMBER type)
  Q_PROPERTY(QString ttl MEMBER ttl)
  Q_PROPERTY(QString value MEMBER value)

 public:
  QString type;
  QString ttl;
  QString value;
  bool operator==(const DnsRecordRow&) const = default;
};

// One round-trip cell: "*" or the time with one decimal, and its status.
struct RttCell {
  Q_GADGET
  QML_VALUE_TYPE(rttCell)
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(bool lost MEMBER lost)
  Q_PROPERTY(int status MEMBER status)

 public:
  QString text;
  bool lost = false;
  int status = 0;  // FigureStatus
  bool operator==(const RttCell&) const = default;
};
RttCell rttCell(double milliseconds);

// One hop of a trace.
struct HopRow {
  Q_GADGET
  QML_VALUE_TYPE(hopRow)
  Q_PROPERTY(QString number MEMBER number)
  Q_PROPERTY(bool answered MEMBER answered)
  Q_PROPERTY(QString host MEMBER host)
  Q_PROPERTY(QString address MEMBER address)
  Q_PROPERTY(QList<zt::app::network::RttCell> times MEMBER times)

 public:
  QString number;
  bool answered = false;
  QString host;     // empty when there is no name
  QString address;  // "* * *" when no probe was answered
  QList<RttCell> times;
  bool operator==(const HopRow&) const = default;
};

// One row of the leak test's detected resolvers.
struct LeakRow {
  Q_GADGET
  QML_VALUE_TYPE(leakRow)
  Q_PROPERTY(QString ip MEMBER ip)
  Q_PROPERTY(QString provider MEMBER provider)
  Q_PROPERTY(bool leak MEMBER leak)
  Q_PROPERTY(QString status MEMBER status)

 public:
  QString ip;
  QString provider;
  bool leak = false;
  QString status;
  bool operator==(const LeakRow&) const = default;
};

// The DNS & Routing tab: configuration, leak test, traceroute and lookup, each card with its
// own last failure.
struct DnsView {
  Q_GADGET
  QML_VALUE_TYPE(dnsView)
  Q_PROPERTY(bool loadingConfig MEMBER loadingConfig)
  Q_PROPERTY(QString configError MEMBER configError)
  Q_PROPERTY(bool hasConfig MEMBER hasConfig)
  Q_PROPERTY(QList<zt::app::network::NetworkValueRow> configRows MEMBER configRows)
  Q_PROPERTY(bool configUnavailable MEMBER configUnavailable)
  Q_PROPERTY(bool testingLeak MEMBER testingLeak)
  Q_PROPERTY(QString leakButton MEMBER leakButton)
  Q_PROPERTY(bool hasLeakResults MEMBER hasLeakResults)
  Q_PROPERTY(QString leakError MEMBER leakError)
  Q_PROPERTY(bool leakFound MEMBER leakFound)
  Q_PROPERTY(QStringList configuredServers MEMBER configuredServers)
  Q_PROPERTY(QList<zt::app::network::LeakRow> leakRows MEMBER leakRows)
  Q_PROPERTY(bool tracing MEMBER tracing)
  Q_PROPERTY(QString traceButton MEMBER traceButton)
  Q_PROPERTY(QList<zt::app::network::HopRow> hops MEMBER hops)
  Q_PROPERTY(QString noHops MEMBER noHops)
  Q_PROPERTY(QString traceError MEMBER traceError)
  Q_PROPERTY(QString recordType MEMBER recordType)
  Q_PROPERTY(QList<zt::app::network::NetworkChoice> recordTypes MEMBER recordTypes)
  Q_PROPERTY(bool lookingUp MEMBER lookingUp)
  Q_PROPERTY(QString lookupButton MEMBER lookupButton)
  Q_PROPERTY(QList<zt::app::network::DnsRecordRow> records MEMBER records)
  Q_PROPERTY(QString noRecords MEMBER noRecords)
  Q_PROPERTY(QString lookupError MEMBER lookupError)

 public:
  bool loadingConfig = false;
  QString configError;
  bool hasConfig = false;
  QList<NetworkValueRow> configRows;
  bool configUnavailable = false;
  bool testingLeak = false;
  QString leakButton;
  bool hasLeakResults = false;
  QString leakError;
  bool leakFound = false;
  QStringList configuredServers;
  QList<LeakRow> leakRows;
  bool tracing = false;
  QString traceButton;
  QList<HopRow> hops;
  QString noHops;
  QString traceError;
  QString recordType;
  QList<NetworkChoice> recordTypes;
  bool lookingUp = false;
  QString lookupButton;
  QList<DnsRecordRow> records;
  QString noRecords;
  QString lookupError;
  bool operator==(const DnsView&) const = default;
};

DnsView dnsView(const DnsState& state, const AppLocalizations& l10n,
                TarvoPlatform platform = currentPlatform());

// A stored error in the user's language: a failed leak test is worded, anything else shows
// as it is.
QString dnsErrorText(const AppLocalizations& l10n, const QString& error);
// A card's alert: its failure, or for a missing tool which package provides it (inside the
// leak test's failure text when the test could not run); empty without a failure.
QString dnsFailureText(const AppLocalizations& l10n, const std::optional<DnsFailure>& failure,
                       TarvoPlatform platform);

}  // namespace zt::app::network
