#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "features/tools/models/battery_report.h"

namespace zt::app::tools {

// A statistics card: label, value, its status ("normal", "warning" or "critical") and, for the
// cycle count, a bar.
struct BatteryStatCardView {
  Q_GADGET
  QML_VALUE_TYPE(batteryStatCardView)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString status MEMBER status)
  Q_PROPERTY(bool bar MEMBER bar)
  Q_PROPERTY(qreal barValue MEMBER barValue)

 public:
  QString key;
  QString label;
  QString value;
  QString status;
  bool bar = false;
  qreal barValue = 0;
  bool operator==(const BatteryStatCardView&) const = default;
};

// A labelled value with its glyph: a detail cell of the charge card or a manufacturing row.
struct BatteryLineView {
  Q_GADGET
  QML_VALUE_TYPE(batteryLineView)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)

 public:
  QString key;
  int icon = 0;
  QString label;
  QString value;
  bool operator==(const BatteryLineView&) const = default;
};

// The battery report as it stands: the toolbar, which body shows ("loading", "none" or
// "report") and the four sections of a report.
struct BatteryToolView {
  Q_GADGET
  QML_VALUE_TYPE(batteryToolView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(QString buttonLabel MEMBER buttonLabel)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString noBatteryTitle MEMBER noBatteryTitle)
  Q_PROPERTY(QString noBatteryMessage MEMBER noBatteryMessage)
  Q_PROPERTY(bool conditionKnown MEMBER conditionKnown)
  Q_PROPERTY(qreal ringValue MEMBER ringValue)
  Q_PROPERTY(QString healthValue MEMBER healthValue)
  Q_PROPERTY(QString healthLabel MEMBER healthLabel)
  Q_PROPERTY(QString healthStatus MEMBER healthStatus)
  Q_PROPERTY(QString conditionText MEMBER conditionText)
  Q_PROPERTY(QString conditionTone MEMBER conditionTone)
  Q_PROPERTY(QString statisticsTitle MEMBER statisticsTitle)
  Q_PROPERTY(QList<zt::app::tools::BatteryStatCardView> cards MEMBER cards)
  Q_PROPERTY(QString chargeTitle MEMBER chargeTitle)
  Q_PROPERTY(bool charging MEMBER charging)
  Q_PROPERTY(QString chargePercent MEMBER chargePercent)
  Q_PROPERTY(QString chargeAmount MEMBER chargeAmount)
  Q_PROPERTY(qreal chargeFraction MEMBER chargeFraction)
  Q_PROPERTY(QList<zt::app::tools::BatteryLineView> details MEMBER details)
  Q_PROPERTY(QString manufacturingTitle MEMBER manufacturingTitle)
  Q_PROPERTY(QList<zt::app::tools::BatteryLineView> facts MEMBER facts)

 public:
  QString title;
  bool loading = false;
  QString buttonLabel;
  QString body;
  QString noBatteryTitle;
  QString noBatteryMessage;
  bool conditionKnown = false;
  qreal ringValue = 0;
  QString healthValue;
  QString healthLabel;
  QString healthStatus = QStringLiteral("normal");
  QString conditionText;
  QString conditionTone;
  QString statisticsTitle;
  QList<BatteryStatCardView> cards;
  QString chargeTitle;
  bool charging = false;
  QString chargePercent;
  QString chargeAmount;
  qreal chargeFraction = 0;
  QList<BatteryLineView> details;
  QString manufacturingTitle;
  QList<BatteryLineView> facts;
  bool operator==(const BatteryToolView&) const = default;
};

QString batteryConditionText(const AppLocalizations& l10n, const QString& condition);
QString batteryPowerText(const AppLocalizations& l10n, const BatteryReportData& report);
QString batteryDurationText(const AppLocalizations& l10n, qint64 minutes);
QString batteryAgeText(const AppLocalizations& l10n, std::optional<qint64> months);
BatteryToolView batteryToolView(const BatteryReportState& state, const AppLocalizations& l10n);

}  // namespace zt::app::tools
