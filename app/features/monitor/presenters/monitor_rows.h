#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace zt::app::monitor {

// One tab of the page's tab bar, with an optional small text after its label.
struct MonitorTab {
  Q_GADGET
  QML_VALUE_TYPE(monitorTab)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString label MEMBER label)
  // The tab's element key.
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString trailing MEMBER trailing)

 public:
  int icon = 0;
  QString label;
  QString key;
  QString trailing;
  bool operator==(const MonitorTab&) const = default;
};

// A label with its value; `status` colours the value: 0 none, 1 warning, 2 critical.
struct MonitorValueRow {
  Q_GADGET
  QML_VALUE_TYPE(monitorValueRow)
  Q_PROPERTY(int glyph MEMBER glyph)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(int status MEMBER status)

 public:
  int glyph = 0;
  QString label;
  QString value;
  int status = 0;
  bool operator==(const MonitorValueRow&) const = default;
};

// One processor core of the per-core grid: its number, its load as a bar and a figure.
struct CoreCell {
  Q_GADGET
  QML_VALUE_TYPE(coreCell)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(double fraction MEMBER fraction)
  Q_PROPERTY(QString value MEMBER value)

 public:
  QString label;
  double fraction = 0;
  QString value;
  bool operator==(const CoreCell&) const = default;
};

}  // namespace zt::app::monitor
