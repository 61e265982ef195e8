#pragma once

#include <QList>
#include <QString>

#include "features/network/presenters/network_rows.h"
#include "features/network/state/overview_state.h"
#include "shared/metrics/metrics_stream_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::network {

// One rate of the throughput card: the label in capitals, the number and its unit per second.
struct NetworkRateFigure {
  Q_GADGET
  QML_VALUE_TYPE(networkRateFigure)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString number MEMBER number)
  Q_PROPERTY(QString unit MEMBER unit)

 public:
  QString label;
  QString number;
  QString unit;  // "KB/s"
  bool operator==(const NetworkRateFigure&) const = default;
};

// The overview's four cards: throughput with its chart, interfaces, the connection's facts
// and the totals since boot.
struct NetworkOverviewView {
  Q_GADGET
  QML_VALUE_TYPE(networkOverviewView)
  Q_PROPERTY(QList<zt::app::network::NetworkValueRow> interfaces MEMBER interfaces)
  Q_PROPERTY(bool loadingFacts MEMBER loadingFacts)
  Q_PROPERTY(QList<zt::app::network::NetworkValueRow> connection MEMBER connection)
  Q_PROPERTY(QList<zt::app::network::NetworkRateFigure> rates MEMBER rates)
  Q_PROPERTY(bool chartShown MEMBER chartShown)
  Q_PROPERTY(QList<double> inPoints MEMBER inPoints)
  Q_PROPERTY(QList<double> outPoints MEMBER outPoints)
  Q_PROPERTY(double chartTop MEMBER chartTop)
  Q_PROPERTY(QList<zt::app::network::NetworkValueRow> totals MEMBER totals)

 public:
  QList<NetworkValueRow> interfaces;  // name, addresses joined by ", "
  bool loadingFacts = false;
  QList<NetworkValueRow> connection;
  QList<NetworkRateFigure> rates;  // in, then out
  bool chartShown = false;         // from two download points on
  QList<double> inPoints;          // the newest 60 rates, oldest first
  QList<double> outPoints;
  double chartTop = 1;
  QList<NetworkValueRow> totals;  // received, sent
  bool operator==(const NetworkOverviewView&) const = default;
};

NetworkOverviewView networkOverviewView(const OverviewState& state,
                                        const MetricsStreamState& metrics,
                                        const AppLocalizations& l10n);

// Two columns from 948 points of width on.
bool overviewTwoColumns(double width);

}  // namespace zt::app::network
