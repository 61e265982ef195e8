#include "features/network/presenters/overview_view.h"

#include "l10n/app_localizations.h"

namespace zt::app::network {
namespace {

QString onOff(std::optional<bool> value, const AppLocalizations& l10n) {
  if (!value) return l10n.network_unknown();
  return *value ? l10n.network_on() : l10n.network_off();
}

}  // namespace

bool overviewTwoColumns(double width) { return width >= 948; }

NetworkOverviewView networkOverviewView(const OverviewState& state, const AppLocalizations& l10n) {
  NetworkOverviewView view;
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
