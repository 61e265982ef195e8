#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QList>
#include <QString>

#include "features/tools/state/wol_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

struct WolDeviceRowView {
  Q_GADGET
  QML_VALUE_TYPE(wolDeviceRowView)
  Q_PROPERTY(int index MEMBER index)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString mac MEMBER mac)
  Q_PROPERTY(QString lastWake MEMBER lastWake)

 public:
  int index = 0;
  QString name;
  QString mac;
  QString lastWake;
  bool operator==(const WolDeviceRowView&) const = default;
};

struct WolToolView {
  Q_GADGET
  QML_VALUE_TYPE(wolToolView)
  Q_PROPERTY(QString macLabel MEMBER macLabel)
  Q_PROPERTY(QString macHint MEMBER macHint)
  Q_PROPERTY(QString nameHint MEMBER nameHint)
  Q_PROPERTY(bool sending MEMBER sending)
  Q_PROPERTY(QString wakeLabel MEMBER wakeLabel)
  Q_PROPERTY(QString saveLabel MEMBER saveLabel)
  Q_PROPERTY(bool hasResult MEMBER hasResult)
  Q_PROPERTY(QString resultTone MEMBER resultTone)
  Q_PROPERTY(QString resultText MEMBER resultText)
  Q_PROPERTY(QString info MEMBER info)
  Q_PROPERTY(QString savedTitle MEMBER savedTitle)
  Q_PROPERTY(QString savedCount MEMBER savedCount)
  Q_PROPERTY(QString emptyTitle MEMBER emptyTitle)
  Q_PROPERTY(QString emptyHint MEMBER emptyHint)
  Q_PROPERTY(QList<zt::app::tools::WolDeviceRowView> devices MEMBER devices)
  Q_PROPERTY(QString rowWakeLabel MEMBER rowWakeLabel)
  Q_PROPERTY(QString removeTip MEMBER removeTip)

 public:
  QString macLabel;
  QString macHint;
  QString nameHint;
  bool sending = false;
  QString wakeLabel;
  QString saveLabel;
  bool hasResult = false;
  QString resultTone;
  QString resultText;
  QString info;
  QString savedTitle;
  QString savedCount;
  QString emptyTitle;
  QString emptyHint;
  QList<WolDeviceRowView> devices;
  QString rowWakeLabel;
  QString removeTip;
  bool operator==(const WolToolView&) const = default;
};

WolToolView wolToolView(const WolState& state, const QDateTime& now, const AppLocalizations& l10n);

}  // namespace zt::app::tools
