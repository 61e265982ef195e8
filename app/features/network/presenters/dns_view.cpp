#include "features/network/presenters/dns_view.h"

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/install_command.h"
#include "shared/utils/shown_name.h"

namespace zt::app::network {
namespace {

QList<NetworkValueRow> configRows(const DnsConfigData& config, const AppLocalizations& l10n) {
  return {{l10n.network_dnsServers(), config.servers().isEmpty()
                                          ? l10n.network_dnsSystemDefault()
                                          : config.servers().join(QStringLiteral(", "))},
          {l10n.network_searchDomains(), config.searchDomains().isEmpty()
                                             ? l10n.network_searchDomainsNone()
                                             : config.searchDomains().join(QStringLiteral(", "))}};
}

HopRow hopRow(const TracerouteHopData& hop) {
  HopRow row;
  row.number = QString::number(hop.hop());
  row.answered = hop.address().has_value();
  if (row.answered) {
    row.host = shownPlainName(hop.hostName().value_or(QString()));
    row.address = *hop.address();
  } else {
    row.address = QStringLiteral("* * *");
  }
  row.times = {rttCell(hop.rttFirst()), rttCell(hop.rttSecond()), rttCell(hop.rttThird())};
  return row;
}

LeakRow leakRow(const DnsLeakResult& result, const AppLocalizations& l10n) {
  LeakRow row;
  row.ip = result.ip;
  row.provider =
      result.isOwnAddress ? l10n.network_resolverOwnAddress() : result.provider.value_or(QString());
  row.leak = result.isLeak;
  row.status = result.isLeak ? l10n.network_resolverLeak() : l10n.network_resolverOk();
  return row;
}

}  // namespace

RttCell rttCell(double milliseconds) {
  if (milliseconds < 0) return RttCell{QStringLiteral("*"), true, 0};
  FigureStatus status = FigureStatus::none;
  if (milliseconds >= 100) {
    status = FigureStatus::critical;
  } else if (milliseconds >= 50) {
    status = FigureStatus::warning;
  }
  return RttCell{formatDecimal(milliseconds, 1) + QStringLiteral(" ms"), false,
                 static_cast<int>(status)};
}

QString dnsErrorText(const AppLocalizations& l10n, const QString& error) {
  if (error.startsWith(kLeakTestFailedPrefix))
    return l10n.network_dnsLeakTestFailed(error.mid(kLeakTestFailedPrefix.size()));
  return error;
}

QString dnsFailureText(const AppLocalizations& l10n, const std::optional<DnsFailure>& failure,
                       TarvoPlatform platform) {
  if (!failure) return {};
  if (!failure->missingTool) return dnsErrorText(l10n, failure->text);
  const QString hint = missingToolText(l10n, platform, *failure->missingTool);
  return failure->text.startsWith(kLeakTestFailedPrefix) ? l10n.network_dnsLeakTestFailed(hint)
                                                         : hint;
}

DnsView dnsView(const DnsState& state, const AppLocalizations& l10n, TarvoPlatform platform) {
  DnsView view;
  view.loadingConfig = state.isLoadingConfig;
  view.hasConfig = state.config.has_value();
  if (state.config) view.configRows = configRows(*state.config, l10n);
  view.configUnavailable = !state.config && !state.isLoadingConfig;
  view.configError = dnsFailureText(l10n, state.configError, platform);

  view.testingLeak = state.isTestingLeak;
  view.leakButton =
      state.isTestingLeak ? l10n.network_dnsLeakTesting() : l10n.network_runDnsLeakTest();
  view.hasLeakResults = state.leakTestResults.has_value();
  view.leakError = dnsFailureText(l10n, state.leakError, platform);
  if (state.leakTestResults) {
    view.leakFound = anyLeak(*state.leakTestResults);
    view.configuredServers = state.config ? state.config->servers() : QStringList();
    if (view.configuredServers.isEmpty())
      view.configuredServers = {l10n.network_dnsSystemDefault()};
    for (const auto& result : *state.leakTestResults) view.leakRows.append(leakRow(result, l10n));
  }

  view.tracing = state.isRunningTraceroute;
  view.traceButton =
      state.isRunningTraceroute ? l10n.network_tracerouteRunning() : l10n.network_trace();
  for (const auto& hop : state.tracerouteHops) view.hops.append(hopRow(hop));
  if (state.tracerouteHops.isEmpty() && state.tracerouteRan)
    view.noHops = l10n.network_noHops(state.tracerouteTarget);
  view.traceError = dnsFailureText(l10n, state.traceError, platform);

  view.recordType = state.lookupRecordType;
  for (const QString& type : dnsRecordTypes()) view.recordTypes.append({type, type});
  view.lookingUp = state.isRunningLookup;
  view.lookupButton = state.isRunningLookup ? l10n.network_lookingUp() : l10n.network_lookup();
  for (const auto& record : state.lookupResults)
    view.records.append(
        {record.recordType(), QString::number(record.ttl()) + QLatin1Char('s'), record.value()});
  if (state.lookupResults.isEmpty() && state.lookupRan)
    view.noRecords = l10n.network_noRecordsFound(state.lookupRecordType, state.lookupHostname);

  view.lookupError = dnsFailureText(l10n, state.lookupError, platform);
  return view;
}

}  // namespace zt::app::network
