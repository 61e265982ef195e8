#include "features/network/presenters/overview_view.h"

#include <QLocale>
#include <algorithm>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::network {
namespace {

QString onOff(std::optional<bool> value, const AppLocalizations& l10n) {
  if (!value) return l10n.network_unknown();
  return *value ? l10n.network_on() : l10n.network_off();
}

constexpr qsizetype kChartPoints = 60;  // five minutes of samples

QList<double> newest(const QList<double>& history) {
  return history.size() > kChartPoints ? history.mid(history.size() - kChartPoints) : history;
}

NetworkRateFigure rateFigure(const QString& label, qint64 bytesPerSecond,
                             const AppLocalizations& l10n) {
  const ByteParts parts = splitBytes(bytesPerSecond);
  return {QLocale(l10n.localeName()).toUpper(label), parts.number,
          parts.unit + QStringLiteral("/s")};
}

void fillTraffic(NetworkOverviewView& view, const MetricsStreamState& metrics,
                 const AppLocalizations& l10n) {
  const std::optional<MetricsSnapshot>& sample = metrics.current;
  view.rates = {rateFigure(l10n.network_in(), sample ? sample->downloadRate : 0, l10n),
                rateFigure(l10n.network_out(), sample ? sample->uploadRate : 0, l10n)};
  view.inPoints = newest(metrics.downloadHistory);
  view.outPoints = newest(metrics.uploadHistory);
  view.chartShown = view.inPoints.size() >= 2;
  double largest = 0;
  for (double rate : view.inPoints + view.outPoints) largest = std::max(largest, rate);
  view.chartTop = largest > 0 ? largest * 1.15 : 1;
  view.totals = {{l10n.network_received(), formatBytes(sample ? sample->totalReceived : 0)},
                 {l10n.network_sent(), formatBytes(sample ? sample->totalSent : 0)}};
}

}  // namespace

bool overviewTwoColumns(double width) { return width >= 948; }

NetworkOverviewView networkOverviewView(const OverviewState& state,
                                        const MetricsStreamState& metrics,
                                        const AppLocalizations& l10n) {
  NetworkOverviewView view;
  fillTraffic(view, metrics, l10n);
  if (state.interfaces) {
    for (const auto& entry : *state.interfaces)
      view.interfaces.append({entry.name, entry.addresses.isEmpty()
                                              ? l10n.network_noAddress()
                                              : entry.addresses.join(QStringLiteral(", "))});
  }
  view.loadingFacts = state.isLoadingFacts && !state.facts;
  const auto& facts = state.facts;
  const QString unknown = l10n.network_unknown();
  view.connection = {
      {l10n.network_localIp(), facts && facts->localIp ? *facts->localIp : unknown},
      {l10n.network_router(), facts && facts->router ? *facts->router : unknown},
      {l10n.network_dnsServers(),
       facts && !facts->dns.isEmpty() ? facts->dns.join(QStringLiteral(", ")) : unknown},
      {l10n.network_ipv6(), facts ? onOff(facts->ipv6, l10n) : unknown},
      {l10n.network_proxy(), facts ? onOff(facts->proxy, l10n) : unknown},
  };
  return view;
}

}  // namespace zt::app::network
